import QtQuick
import com.korvan.kqframework
import com.korvan.pxui
import view.common.style

// An on/off switch over a parameter, with "OFF" left and "ON" right. A user toggle writes 1 or 0
// and inverts `toggled`; with `parentOn`, switching on is left to the owner (which confirms and
// writes).
Item {
    id: root

    property alias paramID: accessor.paramID
    property alias channelNo: accessor.channelNo
    property bool parentOn: false
    property bool visibleOff: true
    property bool toggled: false
    property bool changingValue: false
    readonly property bool isOn: accessor.currentValue !== 0

    function setValue(v) {
        accessor.setValue(v)
    }
    function initial() {
        accessor.setValue(accessor.initialValue)
    }
    // A key or a wheel turn towards on or off: the same path as a click, so that an owner
    // that confirms switching on (`parentOn`) is asked here too.
    function userSwitch(on: bool) {
        if (on !== isOn)
            userToggle()
    }
    function userToggle() {
        if (!isOn && parentOn) {
            toggled = !toggled
            return
        }
        accessor.setValue(isOn ? 0 : 1)
        toggled = !toggled
    }

    width: 54
    height: 30
    opacity: enabled ? 1 : 0.8
    activeFocusOnTab: true

    Accessible.role: Accessible.CheckBox
    Accessible.checkable: true
    Accessible.checked: isOn
    Accessible.name: "ON/OFF"
    Accessible.onToggleAction: userToggle()
    Accessible.onPressAction: userToggle()

    Keys.onPressed: event => {
        switch (event.key) {
        case Qt.Key_Left:
        case Qt.Key_Down:
            root.userSwitch(false)
            break
        case Qt.Key_Right:
        case Qt.Key_Up:
            root.userSwitch(true)
            break
        case Qt.Key_Space:
            if (!event.isAutoRepeat)
                root.userToggle()
            break
        case Qt.Key_Escape:
            root.changingValue = false
            break
        default:
            return
        }
        event.accepted = true
    }

    KQParameterAccessor {
        id: accessor
    }
    WheelStepper {
        id: wheel
    }

    GmText {
        visible: root.visibleOff
        anchors.right: body.left
        anchors.rightMargin: 6
        anchors.verticalCenter: body.verticalCenter
        state: GmText.Bold12p
        text: "OFF"
        color: root.enabled ? "white" : "#808080"
    }

    Rectangle {
        id: body
        anchors.fill: parent
        radius: 18
        color: root.isOn ? (root.enabled ? Style.current.switchOnBackColor : "#105776")
                         : Style.current.switchOfBackColor
        border.color: root.activeFocus ? Style.current.venderColor : Style.current.switchBorderColor
        border.width: 1

        Rectangle {
            width: 26
            height: 26
            radius: 13
            anchors.verticalCenter: parent.verticalCenter
            x: root.isOn ? parent.width - width - 2 : 2
            color: root.isOn ? "white" : "#666666"
        }
    }

    GmText {
        anchors.left: body.right
        anchors.leftMargin: 6
        anchors.verticalCenter: body.verticalCenter
        state: GmText.Bold12p
        text: "ON"
        color: root.enabled ? "white" : "#808080"
    }

    MouseArea {
        anchors.fill: parent
        onPressed: mouse => {
            root.forceActiveFocus()
            root.changingValue = true
            if (mouse.modifiers & Qt.ControlModifier) {
                root.initial()
                return
            }
            root.userToggle()
        }
        onReleased: root.changingValue = false
        onCanceled: root.changingValue = false
        onWheel: wheelEvent => {
            root.forceActiveFocus()
            const steps = wheel.take(wheelEvent.angleDelta.y !== 0 ? wheelEvent.angleDelta.y : wheelEvent.angleDelta.x)
            if (steps !== 0)
                root.userSwitch(steps > 0)
        }
    }
}
