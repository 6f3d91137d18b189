import QtQuick
import view.common.style

// The radio button set in a 30 × 30 black disc, for radio buttons drawn over artwork.
GmRadioButton {
    id: root

    indicator: Rectangle {
        x: root.leftPadding
        y: root.topPadding + (root.availableHeight - height) / 2
        implicitWidth: 30
        implicitHeight: 30
        radius: 15
        color: "black"

        Rectangle {
            anchors.centerIn: parent
            width: 24
            height: 24
            radius: 12
            color: "#505050"
            opacity: root.enabled ? 1 : 0.5

            Rectangle {
                anchors.centerIn: parent
                width: 14
                height: 14
                radius: 7
                color: root.checked ? Style.current.venderColor : "#1c1c1c"
            }
        }
    }
}
