import QtQuick
import QtQuick.Window
import view.common.style
import view.detail.binaural

// The 3-D chat space as its screen shows it (the screen's background, the panel at (92, 68), the
// scene at (18, 18) in it), in the 960 × 540 base space scaled as the main window scales, for
// the screenshot tool and the benchmark. Properties the tool sets: `styleName`, `scaleFactor`,
// `location` (a location value), `turn`, `dragging` (true: the scene turns continuously, as a
// drag turns it, one step per frame), `pulseStep` (ms between the pulse's steps; 0 keeps the scene's own, negative stops it once
// drawn), `backdrop` (false: the scene alone).
Window {
    id: window

    property string styleName: "Model0000Style"
    property real scaleFactor: 1.0
    property int location: 0
    property real turn: -1
    property bool dragging: false
    property int pulseStep: 0
    // false: the scene alone on black, without the screen's background and panel.
    property bool backdrop: true
    property int frames: 0
    // Pictured with the selected point at its brightest.
    readonly property bool ready: frames > 3 && (pulseStep < 0 || scene.pulse.brightness > 0.9)

    width: 960 * scaleFactor
    height: 540 * scaleFactor
    visible: true
    color: "black"
    title: "PX Controller — 3D chat space"

    contentItem.transformOrigin: Item.TopLeft
    contentItem.scale: scaleFactor

    Component.onCompleted: {
        Style.load(styleName)
        if (turn >= 0)
            scene.turn = turn
        if (pulseStep > 0)
            scene.pulse.stepInterval = pulseStep
    }
    onFrameSwapped: ++frames
    onReadyChanged: {
        if (ready && pulseStep < 0)
            scene.pulse.running = false
    }

    Image {
        visible: window.backdrop
        width: 960
        height: 540
        source: Style.current.chatSpaceBack
        sourceSize: Qt.size(960 * window.scaleFactor, 540 * window.scaleFactor)
    }

    Rectangle {
        x: 92
        y: 68
        width: 786
        height: 440
        radius: 10
        color: window.backdrop ? Qt.rgba(0, 0, 0, Style.current.labelOpacity / 100) : "transparent"
        border.width: window.backdrop ? 1 : 0
        border.color: Style.current.functionBorderColor

        PXBinauralizer3D {
            id: scene
            objectName: "scene"
            x: 18
            y: 18
            pixelScale: window.scaleFactor
            selectedLocation: window.location
            onPointClicked: value => window.location = value
        }
    }

    // A drag as the pointer makes it: 0.1° per pixel, a pixel per frame or so.
    FrameAnimation {
        running: window.dragging
        onTriggered: scene.turn = scene.turn + 1
    }
}
