import QtQuick
import QtQuick.Controls.Basic
import view.common.style

// A plain push button. Return and Enter press it while it has the focus; Space does nothing,
// so that a confirmation is never answered by a stray Space.
Button {
    id: root

    property real radius: 30
    property color disabledTextColor: "#938E78"

    implicitWidth: 88
    implicitHeight: 46
    padding: 4

    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.onPressAction: root.clicked()

    Keys.onPressed: (event) => {
        if (event.key === Qt.Key_Space) {
            event.accepted = true
        } else if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
            event.accepted = true
            if (!event.isAutoRepeat)
                root.clicked()
        }
    }
    Keys.onReleased: (event) => {
        if (event.key === Qt.Key_Space)
            event.accepted = true
    }

    contentItem: GmText {
        state: GmText.Bold12p
        text: root.text
        horizontalAlignment: Text.AlignHCenter
        color: !root.enabled ? root.disabledTextColor : root.down ? "#e6e6e6" : "white"
    }

    background: Rectangle {
        implicitWidth: root.implicitWidth
        implicitHeight: root.implicitHeight
        radius: root.radius
        color: root.down ? "#1a1a1a" : Style.current.collabo ? Style.current.btnBackColor : "#4d4d4d"
        border.width: 2
        border.color: root.visualFocus ? Style.current.venderColor : Style.current.btnBorderColor
    }
}
