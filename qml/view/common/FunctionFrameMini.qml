import QtQuick
import view.common.style

// A smaller titled panel (the settings pages use it as a frame only). `setColor` re-tints the
// background when the panel opacity is changed in the settings.
Rectangle {
    id: root

    property string title: ""
    property int titleState: GmText.Bold18p
    property bool toolTipOn: true
    property string toolTipText: ""
    property bool miniFrame: false
    property bool borderOnly: false

    property color backColor: Style.current.functionBackColor

    // Black at the given percent, the unit of the style's panel opacity.
    function setColor(percent: real) {
        backColor = Qt.rgba(0, 0, 0, percent / 100)
    }

    implicitWidth: miniFrame ? 266 : 470
    implicitHeight: 70
    radius: 10
    color: borderOnly ? "transparent" : backColor
    border.width: 1
    border.color: Style.current.functionBorderColor

    Accessible.role: Accessible.Grouping
    Accessible.name: title

    GmToolTipText {
        x: 28
        anchors.verticalCenter: parent.verticalCenter
        state: root.titleState
        text: root.title
        color: root.enabled ? "#e6e6e6" : "grey"
        toolTipOn: root.toolTipOn
        toolTipText: root.toolTipText
    }
}
