import QtQuick
import QtQuick.Controls.Basic

// The round "?" button: checked, the operation guide is shown. It never takes the keyboard
// focus, which stays with the view below.
AbstractButton {
    id: root

    width: 30
    height: 30
    padding: 0
    checkable: true
    focusPolicy: Qt.NoFocus

    Accessible.role: Accessible.Button
    Accessible.checkable: true
    Accessible.checked: checked
    // The words live in the guides' catalogue context.
    Accessible.name: qsTranslate("HomeGuide", "13200000")

    background: Rectangle {
        radius: width / 2
        color: root.checked ? "#6FC23A" : "#cccccc"
        border.width: 2
        border.color: root.checked ? "#ffffff" : "#444444"
    }

    contentItem: Text {
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        font.family: "Noto Sans CJK JP"
        font.pixelSize: 23
        font.bold: true
        color: root.checked ? "#ffffff" : "#444444"
        text: "?"
        Accessible.ignored: true
    }
}
