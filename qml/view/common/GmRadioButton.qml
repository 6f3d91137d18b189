import QtQuick
import QtQuick.Controls.Basic
import view.common.style

// A radio button: a grey disc whose centre lights in the highlight colour when chosen. Radio
// buttons with the same parent, or in one ButtonGroup, exclude each other.
RadioButton {
    id: root

    property bool toolTipOn: false
    property string toolTipText: ""

    spacing: 10
    padding: 0

    Accessible.role: Accessible.RadioButton
    Accessible.name: text

    indicator: Rectangle {
        x: root.leftPadding
        y: root.topPadding + (root.availableHeight - height) / 2
        implicitWidth: 24
        implicitHeight: 24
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

    contentItem: GmToolTipText {
        leftPadding: root.indicator.width + root.spacing
        state: GmText.Bold18p
        text: root.text
        elide: Text.ElideRight
        color: root.checked ? "#cecece" : "#707070"
        toolTipOn: root.toolTipOn
        toolTipText: root.toolTipText
    }
}
