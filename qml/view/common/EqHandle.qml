import QtQuick
import QtQuick.Shapes
import com.korvan.pxui
import view.common.style

// One band's handle on the EQ graph: a numbered disc centred on the band's frequency and gain.
// Dragging it asks for a new frequency and gain (within its limits, wherever the pointer goes);
// Alt-dragging a bell band asks for a new Q instead; the wheel over a selected handle steps the
// gain. The band applies what is asked and places the handle from what the unit then holds.
Item {
    id: root

    required property int band
    // Shared by every handle: the mapping, the limits and the round hit area.
    required property EqHandleGeometry geometry
    property bool selected: false
    // Alt-drag changes Q only on bell bands.
    property bool bellShape: true
    property int qValue: 0
    property int qMinimum: 0
    property int qMaximum: 0
    // Highlighted from outside: a strip control or a shape button in use.
    property bool externalHighlight: false

    readonly property bool hovered: area.containsMouse
    readonly property bool dragging: area.dragging
    readonly property bool qMode: area.qMode
    // Dragged, or wheeled a moment ago.
    readonly property bool inOperation: area.dragging || wheelHold.running
    readonly property bool highlighted: hovered || dragging || externalHighlight

    signal selectRequested()
    // A drag asks for this frequency (hertz) or gain (decibels); only what moved is asked for.
    signal frequencyRequested(real frequency)
    signal gainRequested(real gain)
    signal qRequested(int value)
    signal gainStepsRequested(int steps)

    width: 2 * geometry.radius
    height: 2 * geometry.radius
    z: selected ? 2 : 1
    scale: dragging ? 1.3 : highlighted ? 1.1 : 1.0
    containmentMask: geometry
    activeFocusOnTab: false

    Accessible.role: Accessible.Slider
    Accessible.name: "Band " + (band + 1)

    // The disc with its number over its shadow; both scale with the handle. The shadow is a
    // radial gradient rather than a blur effect: no off-screen layer per handle, and the software
    // renderer draws it too.
    Shape {
        readonly property real inner: 10.5
        readonly property real outer: inner + 6
        anchors.centerIn: parent
        width: 2 * outer
        height: 2 * outer

        ShapePath {
            strokeWidth: -1
            strokeColor: "transparent"
            fillGradient: RadialGradient {
                centerX: 16.5
                centerY: 16.5
                centerRadius: 16.5
                focalX: 16.5
                focalY: 16.5
                GradientStop { position: 0; color: Style.current.eqHandleShadowColor }
                GradientStop { position: 10.5 / 16.5; color: Style.current.eqHandleShadowColor }
                GradientStop { position: 1; color: "transparent" }
            }
            PathSvg {
                path: "M 0 16.5 A 16.5 16.5 0 1 0 33 16.5 A 16.5 16.5 0 1 0 0 16.5 Z"
            }
        }
    }
    Rectangle {
        readonly property color base: root.highlighted ? Style.current.handleOnColor : Style.current.handleOfColor
        anchors.centerIn: parent
        width: 21
        height: 21
        radius: width / 2
        color: Qt.rgba(base.r, base.g, base.b, root.highlighted ? 0.4 : 0.3)
    }
    GmText {
        anchors.centerIn: parent
        state: GmText.Bold10p
        text: root.band + 1
        color: root.highlighted ? Style.current.handleOnTextColor : Style.current.handleOfTextColor
    }

    WheelStepper {
        id: wheel
    }
    // The strip shows the handle in operation while the wheel turns.
    Timer {
        id: wheelHold
        interval: 400
    }

    MouseArea {
        id: area

        property bool dragging: false
        property bool qMode: false
        property point pressPoint
        property point startPosition
        property point lastPosition
        property int startQ: 0

        function inLayer(mouse) {
            return mapToItem(root.parent, mouse.x, mouse.y)
        }

        anchors.fill: parent
        hoverEnabled: true
        preventStealing: true
        onPressed: mouse => {
            root.forceActiveFocus()
            root.selectRequested()
            pressPoint = inLayer(mouse)
            startPosition = Qt.point(root.x, root.y)
            lastPosition = startPosition
            startQ = root.qValue
            qMode = root.bellShape && mouse.modifiers === Qt.AltModifier
            dragging = true
        }
        onPositionChanged: mouse => {
            if (!pressed || !dragging)
                return
            const at = inLayer(mouse)
            const dx = at.x - pressPoint.x
            const dy = at.y - pressPoint.y
            if (qMode) {
                const q = root.geometry.draggedQ(startQ, dx, dy, root.qMinimum, root.qMaximum)
                if (q !== root.qValue)
                    root.qRequested(q)
                return
            }
            const position = root.geometry.dragTo(startPosition, Qt.point(dx, dy))
            const values = root.geometry.valuesAt(position)
            // Compared with the pointer's last place, not the handle's: the band puts the handle
            // on the step the unit took.
            const movedX = position.x !== lastPosition.x
            const movedY = position.y !== lastPosition.y
            lastPosition = position
            root.x = position.x
            root.y = position.y
            if (movedX)
                root.frequencyRequested(values.x)
            if (movedY)
                root.gainRequested(values.y)
        }
        onReleased: {
            qMode = false
            dragging = false
        }
        onCanceled: {
            qMode = false
            dragging = false
        }
        onWheel: event => {
            root.forceActiveFocus()
            if (!root.selected) {
                wheel.reset()
                root.selectRequested()
                return
            }
            wheelHold.restart()
            const steps = wheel.take(event.angleDelta.y)
            if (steps !== 0)
                root.gainStepsRequested(steps)
        }
    }
}
