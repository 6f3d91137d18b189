import QtQuick
import view.common

// The "+" of a preset section: starts a new preset. A push button with the plus icon and a tip.
GmPushButton {
    id: root

    property bool toolTipOn: true
    property string toolTipText: ""

    width: 58
    height: 29
    radius: 5
    text: ""

    Accessible.name: "+"

    Image {
        anchors.centerIn: parent
        width: 16
        height: 16
        sourceSize.width: 32
        sourceSize.height: 32
        source: "qrc:/images/button_plus_off.svg"
        opacity: root.enabled ? 1 : 0.3
    }
    GmToolTipText {
        anchors.fill: parent
        text: ""
        buttonType: true
        toolTipOn: root.toolTipOn
        toolTipText: root.toolTipText
    }
}
