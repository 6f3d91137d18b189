import QtQuick
import QtQuick.Controls.impl
import PXApplication
import view.common.style

// The meter tab at the bottom of the side menu: folded short (the meter icon), or open long with
// the source switch, the ripple meter and the pop-out button. While the meter window is open it
// stays short and a press brings the window to the front.
Item {
    id: root

    // The long form is shown.
    property bool activeButton: false
    // The meter window is open (bound by the main window to the window's state).
    property bool meterWindowOpened: false
    // The source this tab shows: true USB, false HDMI (its own copy of the shared flag).
    property bool usb: true
    // The main window's scale, so that the artwork stays sharp.
    property real xScale: 1

    // The user asked for the meter window.
    signal openPXMeterWindow()
    // The user pressed the tab while the meter window is open.
    signal aroundTopPXMeterWindow()

    function initInputSwitch() {
        usb = PXApplication.meterType
        meter.clear()
    }

    // Ctrl+M: short, long on HDMI, long on USB, short again; nothing while the window is open.
    function displaySwitching() {
        if (meterWindowOpened)
            return
        meter.clear()
        if (!activeButton) {
            usb = false
            activeButton = true
        } else if (!usb) {
            usb = true
        } else {
            activeButton = false
        }
    }

    // A press on the tab: folds or opens it, or brings the open window to the front.
    function press() {
        if (meterWindowOpened) {
            aroundTopPXMeterWindow()
            return
        }
        meter.clear()
        activeButton = !activeButton
        if (activeButton)
            initInputSwitch()
    }

    // Folded, the meter is not seen: it starts afresh whenever the tab opens.
    function updateMeter(count: int) {
        if (activeButton)
            meter.updateMeter(count)
    }

    function clear() {
        meter.clear()
    }

    readonly property string artwork: Style.current.collabo ? "qrc:/images/Vega_svg/meter/" : "qrc:/images/"

    width: activeButton ? 171 : meterWindowOpened ? 48 : 57
    height: 48

    onMeterWindowOpenedChanged: {
        if (meterWindowOpened) {
            meter.clear()
            activeButton = false
        }
    }

    Accessible.role: Accessible.PageTab
    Accessible.name: "Meter"
    Accessible.onPressAction: root.press()

    // The folded tab.
    Item {
        id: shortForm
        objectName: "shortTab"
        visible: !root.activeButton
        width: root.meterWindowOpened ? 48 : 57
        height: 48

        Image {
            visible: !root.meterWindowOpened
            anchors.fill: parent
            source: root.artwork + "tab_meter.svg"
            sourceSize.width: Math.ceil(57 * root.xScale)
            sourceSize.height: Math.ceil(48 * root.xScale)
        }
        ColorImage {
            visible: root.meterWindowOpened
            width: 48
            height: 48
            source: "qrc:/images/tab_round_short.svg"
            sourceSize.width: Math.ceil(48 * root.xScale)
            sourceSize.height: Math.ceil(48 * root.xScale)
            color: Style.current.tabBackColor
        }
        ColorImage {
            objectName: "tabIcon"
            x: 9
            y: 9
            width: 28
            height: 28
            source: root.artwork + "meter_icon.svg"
            sourceSize.width: Math.ceil(28 * root.xScale)
            sourceSize.height: Math.ceil(28 * root.xScale)
            color: root.meterWindowOpened ? Style.current.meterTabIconOpenColor : Style.current.tabIconColor
        }
    }

    // The open tab, raised so that its bottom stays in place.
    Item {
        id: longForm
        objectName: "longTab"
        visible: root.activeButton
        y: -46
        width: 171
        height: 94

        Image {
            anchors.fill: parent
            source: root.artwork + "tab_meter_L.svg"
            sourceSize.width: Math.ceil(171 * root.xScale)
            sourceSize.height: Math.ceil(94 * root.xScale)
        }
    }

    // A press anywhere on the tab but its buttons; it also keeps hovering from the views below.
    MouseArea {
        id: tabArea
        objectName: "tabArea"
        y: root.activeButton ? -46 : 0
        width: root.width
        height: root.activeButton ? 94 : 48
        hoverEnabled: true
        onPressed: root.press()
    }

    PXSourceSwitch {
        id: sourceSwitch
        objectName: "tabSource"
        visible: root.activeButton
        x: 15
        y: -46 + 57
        usb: root.usb
        pixelScale: root.xScale
        onToggled: {
            root.usb = !root.usb
            PXApplication.meterType = root.usb
            meter.clear()
        }
    }

    PXRippleMeter {
        id: meter
        objectName: "tabMeter"
        visible: root.activeButton
        x: 62
        y: -46 + 4
        usb: root.usb
        pixelScale: root.xScale
    }

    // The pop-out button: the window opens when it is released over it.
    MouseArea {
        id: popOut
        objectName: "popOut"
        visible: root.activeButton
        x: 136
        y: -46
        width: 26
        height: 26
        Accessible.role: Accessible.Button
        Accessible.name: "Open the meter window"
        Accessible.onPressAction: root.openPXMeterWindow()
        onClicked: {
            meter.clear()
            root.openPXMeterWindow()
        }

        // Tinted while pressed.
        ColorImage {
            x: 8.5
            y: 8.5
            width: 9
            height: 9
            source: "qrc:/images/meter_popup.svg"
            sourceSize.width: Math.ceil(9 * root.xScale)
            sourceSize.height: Math.ceil(9 * root.xScale)
            color: popOut.pressed ? Style.current.venderColor : "transparent"
        }
    }
}
