import QtQuick
import QtQuick.Controls.Basic
import view.common.style

// The edit menu of a preset list. Choosing an item sets `selectIndex` (0 Copy, 1 Import,
// 2 Export, 3 Sort, 4 Delete) and closes the menu; Escape or a click elsewhere closes it and
// leaves `selectIndex` as it was.
Menu {
    id: root

    property int selectIndex: -1

    readonly property real itemWidth: 226
    readonly property real itemHeight: 40

    width: itemWidth
    padding: 0
    margins: 0
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside

    enter: Transition {
        NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 200 }
    }
    exit: Transition {
        NumberAnimation { property: "opacity"; from: 1; to: 0; duration: 200 }
    }

    background: Item {
        implicitWidth: root.itemWidth
    }

    contentItem: ListView {
        implicitHeight: contentHeight
        model: root.contentModel
        spacing: 1
        interactive: false
        clip: true
        currentIndex: root.currentIndex

        Accessible.role: Accessible.PopupMenu
        Accessible.name: "Edit list"
    }

    // One item; the first and last round their outer corners (a taller rounded rectangle
    // clipped on the inner side).
    component EditItem: MenuItem {
        id: item

        required property int mode
        property url iconSource
        readonly property bool first: mode === 0
        readonly property bool last: mode === 4

        width: 226
        height: 40
        padding: 0

        Accessible.role: Accessible.MenuItem
        Accessible.name: text

        background: Item {
            clip: true
            Rectangle {
                y: item.last ? -radius : 0
                width: parent.width
                height: parent.height + radius
                radius: item.first || item.last ? 10 : 0
                color: item.hovered || item.highlighted ? Style.current.editMenuOnColor
                                                        : Style.current.editMenuOfColor
            }
        }
        contentItem: Item {
            GmText {
                x: 23
                height: parent.height
                state: GmText.Regular14p
                text: item.text
            }
            Image {
                x: 192
                anchors.verticalCenter: parent.verticalCenter
                width: 20
                height: 20
                sourceSize.width: width
                sourceSize.height: height
                source: item.iconSource
            }
        }
    }

    EditItem {
        mode: 0
        text: "Copy"
        iconSource: "qrc:/images/icon_copy.svg"
        onTriggered: root.selectIndex = mode
    }
    EditItem {
        mode: 1
        text: "Import"
        iconSource: "qrc:/images/icon_inport.svg"
        onTriggered: root.selectIndex = mode
    }
    EditItem {
        mode: 2
        text: "Export"
        iconSource: "qrc:/images/icon_export.svg"
        onTriggered: root.selectIndex = mode
    }
    EditItem {
        mode: 3
        text: "Sort"
        iconSource: "qrc:/images/icon_sort.svg"
        onTriggered: root.selectIndex = mode
    }
    EditItem {
        mode: 4
        text: "Delete"
        iconSource: "qrc:/images/icon_delete.svg"
        onTriggered: root.selectIndex = mode
    }
}
