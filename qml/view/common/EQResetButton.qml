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
            color: root.down ? "#e6e6e6" : "white"
        }
    }

    background: Rectangle {
        radius: 6
        color: root.down ? "#1a1a1a" : Style.current.collabo ? Style.current.btnBackColor : "#4d4d4d"
        border.width: 1
        border.color: root.visualFocus ? Style.current.venderColor : Style.current.btnBorderColor
    }
}
