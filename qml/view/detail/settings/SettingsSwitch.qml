import QtQuick
import view.common
import view.common.style

// An on/off switch over an application setting, drawn as the parameter switches are: "OFF" left,
// "ON" right. A click, Space or the arrows change it and report `toggled(on)`; the owner sets
// `checked` from its setting.
Item {
    id: root

    property bool checked: false

    signal toggled(bool on)

    function set(on: bool) {
        if (on !== checked)
            toggled(on)
    }

    width: 54
    height: 30
    activeFocusOnTab: true

    Accessible.role: Accessible.CheckBox
    Accessible.checkable: true
    Accessible.checked: checked
    Accessible.name: "ON/OFF"
    Accessible.onToggleAction: set(!checked)
    Accessible.onPressAction: set(!checked)

    Keys.onPressed: event => {
        switch (event.key) {
        case Qt.Key_Left:
        case Qt.Key_Down:
            root.set(false)
            break
        case Qt.Key_Right:
        case Qt.Key_Up:
            root.set(true)
            break
        case Qt.Key_Space:
            if (!event.isAutoRepeat)
                root.set(!root.checked)
            break
        default:
            return
        }
        event.accepted = true
    }

    GmText {
        anchors.right: body.left
        anchors.rightMargin: 6
        anchors.verticalCenter: body.verticalCenter
        state: GmText.Bold12p
        text: "OFF"
    }

    Rectangle {
        id: body
        anchors.fill: parent
        radius: 18
        color: root.checked ? Style.current.switchOnBackColor : Style.current.switchOfBackColor
        border.color: root.activeFocus ? Style.current.venderColor : Style.current.switchBorderColor
        border.width: 1

        Rectangle {
            width: 26
            height: 26
            radius: 13
            anchors.verticalCenter: parent.verticalCenter
            x: root.checked ? parent.width - width - 2 : 2
            color: root.checked ? "white" : "#666666"
        }
    }

    GmText {
        anchors.left: body.right
        anchors.leftMargin: 6
        anchors.verticalCenter: body.verticalCenter
        state: GmText.Bold12p
        text: "ON"
    }

    MouseArea {
        anchors.fill: parent
        onPressed: {
            root.forceActiveFocus()
            root.set(!root.checked)
        }
    }
}
