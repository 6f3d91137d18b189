import QtQuick
import QtQuick.Window
import QtQuick.Controls.impl
import com.korvan.pxui
import PXApplication
import view.common.style

// The meter window: a small frameless window of its own (not owned by the main window, so that
// it stays where the user put it, on any screen) with the ripple meter, the source switch, a
// close button and a resize grip. Its content is laid out for the minimum size and scaled to the
// window; the height follows the width. Pressing anywhere else moves it.
Window {
    id: root

    // "PXMeter_OFF", "PXMeter_First_OFF" or "PXMeter_ON"; shown only in "PXMeter_ON".
    property string state: "PXMeter_OFF"
    // Set when the user closes the window.
    property bool closed: false
    // Where it was when last closed.
    property int windowX: 0
    property int windowY: 0
    // The position and size to keep.
    property int settingsX: 0
    property int settingsY: 0
    property int settingsWidth: baseWidth
    property int settingsHeight: baseHeight
    // Toggled when the user resized or moved it.
    property bool resized: false
    property bool moved: false
    // Where the opening starts from: the main window's left edge and its bottom less two tabs.
    property real parentX: 0
    property real parentButtom: 0
    // The application is closing: a close from the system menu then only records the position.
    property bool terminating: false
    // The source this window shows: true USB, false HDMI (its own copy of the shared flag).
    property bool usb: true

    readonly property int baseWidth: PXApplication.pxMeterWindowWidth
    readonly property int baseHeight: PXApplication.pxMeterWindowHeight
    readonly property real xScale: width / baseWidth
    readonly property real yScale: height / baseHeight
    readonly property real pixelScale: Math.max(xScale, yScale) * Screen.devicePixelRatio
    readonly property alias meter: meter
    // Set while the window moves or sizes itself, so that it does not take that for the user's.
    property bool placing: false

    function updateMeter(count: int) {
        if (visible)
            meter.updateMeter(count)
    }

    function initInputSwitch() {
        usb = PXApplication.meterType
        meter.clear()
    }

    // Enters a state; with `update` the window first takes the position and size to keep.
    function setState(name: string, update: bool) {
        if (update)
            updateWindowsPos()
        state = name
    }

    // Moves and sizes the window to the position and size to keep.
    function updateWindowsPos() {
        placing = true
        width = settingsWidth
        height = settingsHeight
        x = settingsX
        y = settingsY
        placing = false
    }

    // The close button, the system menu's close, or the owner. While the application is closing
    // only the ripples and the position go, so that the window opens again at the next start.
    function closeWindow(terminating: bool) {
        meter.clear()
        windowX = x
        windowY = y
        if (terminating)
            return
        closed = true
        setState("PXMeter_OFF", false)
    }

    // The window moved by the user (or by the system menu's move): that is the place to keep.
    function takeOverPosition() {
        if (placing || state !== "PXMeter_ON" || (settingsX === x && settingsY === y))
            return
        settingsX = x
        settingsY = y
        moved = !moved
    }

    // Any size the user did not ask for through the grip goes back to the size to keep.
    function keepSize() {
        if (width === settingsWidth && height === settingsHeight)
            return
        placing = true
        width = settingsWidth
        height = settingsHeight
        placing = false
    }

    objectName: "pxMeterWindow"
    title: "PX Meter"
    flags: Qt.Window | Qt.FramelessWindowHint | Qt.WindowSystemMenuHint
    transientParent: null
    modality: Qt.NonModal
    color: "transparent"
    visible: state === "PXMeter_ON"
    width: baseWidth
    height: baseHeight
    minimumWidth: baseWidth
    minimumHeight: baseHeight

    onXChanged: if (!placing) positionCheck.restart()
    onYChanged: if (!placing) positionCheck.restart()
    onWidthChanged: if (!placing && !resizer.dragging) sizeCheck.restart()
    onHeightChanged: if (!placing && !resizer.dragging) sizeCheck.restart()
    onClosing: close => {
        close.accepted = root.terminating
        root.closeWindow(root.terminating)
    }

    // A move or a size change is looked at once the event that made it is over (x and y, width
    // and height change one after the other).
    Timer {
        id: positionCheck
        interval: 0
        onTriggered: root.takeOverPosition()
    }
    Timer {
        id: sizeCheck
        interval: 0
        onTriggered: root.keepSize()
    }

    MeterResizer {
        id: resizer
        minimumWidth: root.baseWidth
        minimumHeight: root.baseHeight
        interval: 100
        onResizeRequested: (w, h) => {
            root.settingsWidth = w
            root.settingsHeight = h
            root.placing = true
            root.width = w
            root.height = h
            root.placing = false
            root.resized = !root.resized
        }
    }

    Item {
        id: content
        objectName: "content"
        width: root.baseWidth
        height: root.baseHeight
        opacity: root.state === "PXMeter_ON" ? 1 : 0
        transform: Scale {
            xScale: root.xScale
            yScale: root.yScale
        }

        // The shape: a band right of the meter, a band under it, and the round top.
        Rectangle {
            x: 38
            width: root.baseWidth - 38
            height: root.baseHeight
            radius: 10
            color: Style.current.tabBackColor
        }
        Rectangle {
            y: 45.5
            width: root.baseWidth
            height: root.baseHeight - 45.5
            radius: 10
            color: Style.current.tabBackColor
        }
        Rectangle {
            width: root.baseWidth
            height: root.baseWidth
            radius: 60
            color: Style.current.tabBackColor
        }

        // Pressing anywhere but the controls moves the window.
        MouseArea {
            id: moveArea
            property size pressSize: Qt.size(0, 0)
            anchors.fill: parent
            onPressed: {
                pressSize = Qt.size(root.width, root.height)
                root.startSystemMove()
            }
            onReleased: {
                root.takeOverPosition()
                root.settingsWidth = pressSize.width
                root.settingsHeight = pressSize.height
                root.keepSize()
            }
        }

        PXRippleMeter {
            id: meter
            objectName: "windowMeter"
            x: 5
            y: 4
            usb: root.usb
            pixelScale: root.pixelScale
        }

        PXSourceSwitch {
            objectName: "windowSource"
            x: 8
            y: 96
            horizontal: true
            usb: root.usb
            pixelScale: root.pixelScale
            onToggled: {
                root.usb = !root.usb
                PXApplication.meterType = root.usb
                meter.clear()
            }
        }

        MouseArea {
            id: closeButton
            objectName: "closeButton"
            x: 79
            width: 22
            height: 22
            Accessible.role: Accessible.Button
            Accessible.name: "Close"
            Accessible.onPressAction: root.closeWindow(false)
            onClicked: root.closeWindow(false)

            // Tinted while pressed.
            ColorImage {
                x: 10
                y: 5
                width: 7
                height: 7
                source: "qrc:/images/meter_close.svg"
                sourceSize.width: Math.ceil(7 * root.pixelScale)
                sourceSize.height: Math.ceil(7 * root.pixelScale)
                color: closeButton.pressed ? Style.current.venderColor : "transparent"
            }
        }

        // The grip: the width follows the pointer, the height the width.
        MouseArea {
            id: grip
            objectName: "grip"
            x: root.baseWidth - 22
            y: root.baseHeight - 22
            width: 22
            height: 22
            cursorShape: Qt.SizeFDiagCursor
            onPressed: mouse => resizer.begin(mapToGlobal(mouse.x, mouse.y).x, root.width)
            onPositionChanged: mouse => resizer.drag(mapToGlobal(mouse.x, mouse.y).x)
            onReleased: resizer.end()
            onCanceled: resizer.end()

            Image {
                x: 9
                y: 9
                width: 9
                height: 9
                source: "qrc:/images/expansion.svg"
                sourceSize.width: Math.ceil(9 * root.pixelScale)
                sourceSize.height: Math.ceil(9 * root.pixelScale)
            }
        }
    }
}
