import QtQuick
import QtQuick.Controls.Basic
import view.common.style

// The upright "RESET" button beside the EQ graph.
Button {
    id: root

    implicitWidth: 43
    implicitHeight: 100
    padding: 0
    text: "RESET"

    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.onPressAction: root.clicked()

    Keys.onPressed: event => {
        if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
            event.accepted = true
            if (!event.isAutoRepeat)
                root.clicked()
        }
    }

    contentItem: Item {
        GmText {
            anchors.centerIn: parent
            rotation: -90
            state: GmText.Bold12p
            text: root.text
            color: root.down ? Style.current.eqButtonTextPressedColor : Style.current.eqButtonTextColor
        }
    }

    background: Rectangle {
        radius: 6
        color: root.down ? Style.current.eqButtonPressedColor
                          : Style.current.collabo ? Style.current.btnBackColor : Style.current.eqButtonColor
        border.width: 1
        border.color: root.visualFocus ? Style.current.venderColor : Style.current.btnBorderColor
    }
}
