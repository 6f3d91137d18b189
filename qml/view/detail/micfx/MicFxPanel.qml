import QtQuick
import view.common
import view.common.style

// A panel of the mic effect view: 648 wide at x 160, with the icon of its effect at x 38,
// vertically centred, and a bold title at x 171 (panels whose rows carry their own titles leave
// it empty).
Rectangle {
    id: root

    property string title: ""
    property url iconSource: ""
    property real iconWidth: 32
    property real iconHeight: 30
    property bool toolTipOn: true
    property string toolTipText: ""

    x: 160
    width: 648
    radius: 10
    color: Style.current.functionBackColor
    border.width: 1
    border.color: Style.current.functionBorderColor

    Accessible.role: Accessible.Grouping
    Accessible.name: title

    Image {
        visible: String(root.iconSource) !== ""
        x: 38
        anchors.verticalCenter: parent.verticalCenter
        width: root.iconWidth
        height: root.iconHeight
        sourceSize.width: root.iconWidth * 2
        sourceSize.height: root.iconHeight * 2
        source: root.iconSource
    }

    GmToolTipText {
        visible: root.title !== ""
        x: 171
        anchors.verticalCenter: parent.verticalCenter
        state: GmText.Bold18p
        text: root.title
        color: Style.current.micFxTitleColor
        toolTipOn: root.toolTipOn
        toolTipText: root.toolTipText
    }
}
