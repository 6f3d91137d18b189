import QtQuick
import QtQuick.Controls.Basic
import view.common.style

// One preset of a preset list: the preset's friendly name on up to two lines. In normal mode the
// chosen preset (`checked`) has a frame in the highlight colour, faint while its category's EQ
// is off; in an edit mode the picked presets (`selected`) are lit grey. The list decides what a
// click means, so the button never changes its own state.
Button {
    id: root

    // true while the list is in an edit mode (Copy, Import, Export, Sort, Delete) ...
    property bool editMode: false
    // ... and while that mode is Sort, where presses pick a button up to drag it.
    property bool sortMode: false
    property bool selected: false
    property bool dragging: false
    property bool eqOn: true

    readonly property bool lit: editMode ? selected : checked
    readonly property color highlight: Style.current.venderColor

    implicitWidth: 108
    implicitHeight: 45
    padding: 6
    checkable: false

    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.checkable: true
    Accessible.checked: lit

    contentItem: GmText {
        state: GmText.Regular12p
        text: root.text
        horizontalAlignment: Text.AlignHCenter
        // Names break between words; only a word too long for the button breaks inside.
        wrapMode: Text.Wrap
        maximumLineCount: 2
        elide: Text.ElideRight
        lineHeight: 0.9
        color: root.down && !root.sortMode ? "#b3b3b3" : "#e6e6e6"
    }

    background: Rectangle {
        radius: 10
        border.width: 2
        border.color: !root.editMode && root.checked
                      ? Qt.rgba(root.highlight.r, root.highlight.g, root.highlight.b, root.eqOn ? 1 : 0.3)
                      : Style.current.btnBorderColor
        color: {
            if (root.sortMode)
                return root.down || root.dragging ? "#808080" : "#1a1a1a"
            if (root.down)
                return root.editMode && root.selected ? "#4d4d4d" : "#1a1a1a"
            if (root.editMode && root.selected)
                return "#808080"
            return Style.current.collabo ? Style.current.btnBackColor : "#262626"
        }
    }
}
