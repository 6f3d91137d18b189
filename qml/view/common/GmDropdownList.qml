pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import view.common.style

// A drop-down list of the `name` entries of its model. The keyboard (Up and Down step, Space
// opens) and the wheel choose entries as well as the mouse; views react to `activated`.
ComboBox {
    id: root

    // When non-zero, the list's top relative to the box, so that views can keep it inside the
    // window at large scales.
    property real relocationSize: 0
    // Show each entry's `color` as a swatch (the highlight colour menu).
    property bool colorPanelVisible: false

    readonly property real entryHeight: 30
    readonly property real listRadius: 10
    readonly property real swatchSize: 22

    implicitWidth: 132
    implicitHeight: 30
    textRole: "name"
    valueRole: colorPanelVisible ? "color" : ""
    wheelEnabled: true

    Accessible.role: Accessible.ComboBox
    Accessible.name: displayText

    background: Rectangle {
        radius: 15
        color: Style.current.textBoxBackColor
        border.width: root.visualFocus ? 2 : 0
        border.color: Style.current.venderColor
    }

    contentItem: Item {
        Rectangle {
            x: 8
            anchors.verticalCenter: parent.verticalCenter
            width: root.swatchSize
            height: root.swatchSize
            visible: root.colorPanelVisible && root.currentIndex >= 0 && root.currentIndex < root.count
            color: visible ? root.currentValue : "transparent"
        }
        GmText {
            x: root.colorPanelVisible ? 8 + root.swatchSize + 4 : 8
            width: parent.width - x - (root.indicator ? root.indicator.width : 0) - 4
            height: parent.height
            state: GmText.Regular12p
            text: root.displayText
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            color: !root.enabled ? "grey" : root.pressed ? "#a0a0a0" : "white"
        }
    }

    indicator: Image {
        x: root.width - width - 6
        y: (root.height - height) / 2
        width: 24
        height: 24
        sourceSize.width: width
        sourceSize.height: height
        source: root.pressed ? "qrc:/images/btn_pulldown_on.svg" : "qrc:/images/btn_pulldown.svg"
        visible: root.enabled
    }

    delegate: ItemDelegate {
        id: entry

        required property int index
        readonly property bool first: index === 0
        readonly property bool last: index === root.count - 1

        width: ListView.view ? ListView.view.width : root.width
        height: root.entryHeight
        padding: 0
        highlighted: root.highlightedIndex === index

        Accessible.role: Accessible.ListItem
        Accessible.name: root.textAt(index)

        // The highlight rounds the list's outer corners on the first and last entries.
        background: Item {
            clip: true
            visible: entry.highlighted
            Rectangle {
                y: entry.last && !entry.first ? -radius : 0
                width: parent.width
                height: parent.height + (entry.first && entry.last ? 0 : radius)
                radius: entry.first || entry.last ? root.listRadius : 0
                color: "#484848"
            }
        }
        contentItem: Item {
            Rectangle {
                x: 8
                anchors.verticalCenter: parent.verticalCenter
                width: root.swatchSize
                height: root.swatchSize
                visible: root.colorPanelVisible
                color: visible ? root.valueAt(entry.index) : "transparent"
            }
            GmText {
                x: root.colorPanelVisible ? 8 + root.swatchSize + 4 : 8
                width: parent.width - x - 8
                height: parent.height
                state: GmText.Regular12p
                text: root.textAt(entry.index)
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideRight
                color: entry.highlighted ? "white" : "#a0a0a0"
            }
        }
    }

    popup: Popup {
        y: root.relocationSize !== 0 ? root.relocationSize : root.height
        width: root.width
        implicitHeight: contentItem.implicitHeight
        padding: 0

        enter: Transition {
            NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 200 }
        }
        exit: Transition {
            NumberAnimation { property: "opacity"; from: 1; to: 0; duration: 200 }
        }

        contentItem: ListView {
            implicitHeight: contentHeight
            clip: true
            model: root.delegateModel
            currentIndex: root.highlightedIndex
            boundsBehavior: Flickable.StopAtBounds

            Accessible.role: Accessible.List
            Accessible.name: root.displayText
        }

        background: Rectangle {
            radius: root.listRadius
            color: Style.current.textBoxBackColor
        }
    }
}
