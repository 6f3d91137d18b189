import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import view.common.style

// The confirmation, question and notice of the whole interface. A button click closes it and
// inverts `clickedLbutton`, `clickedCbutton` or `clickedRbutton`; the centre button, the usual
// "yes", also takes the check box into `notNext`. Escape closes it without any button event.
Popup {
    id: root

    // Values of `specified`.
    enum Type { None, Question, Info, Warn, Critical }

    property int specified: SaveMessagePopup.None
    // 0: the right button alone; 1: centre and right; 2: left, centre and right.
    property int buttons: 2
    property string leftButtonText: "DON'T SAVE"
    property string centerButtonText: "SAVE"
    property string rightButtonText: "CANCEL"
    property string longText: ""
    // Where the long text sits and in which text style.
    property real longTextY: 60
    property int longTextState: GmText.Regular21p
    property string upperText: qsTr("15200002")
    property string lowerText: "Are you sure ?"
    property bool lowerTextVisible: false
    // The don't-show-again answer, and the check box that asks for it (Info only).
    property bool notNext: false
    property bool checkbox: false
    property string checkboxText: qsTr("15100001")
    // -1: the right button with one or three buttons, the centre one with two; 0 left,
    // 1 centre, 2 right.
    property int defaultFocus: -1
    // false: the buttons report without closing; the owner closes when it has dealt with the
    // answer.
    property bool autoClose: true
    property bool clickedLbutton: false
    property bool clickedCbutton: false
    property bool clickedRbutton: false

    readonly property bool overWriteLayout: content.overWrite
    // The texts, check box and buttons exist once the popup has first been shown.
    readonly property Item longTextLabel: content.item ? content.item.longLabel : null
    readonly property Item upperTextLabel: content.item ? content.item.upperLabel : null
    readonly property Item lowerTextLabel: content.item ? content.item.lowerLabel : null

    // The layout of the overwrite question: the owner closes it, the name line stays on one
    // line, and both lines move up and left to make room.
    function settingOverWriteMsgProperty() {
        autoClose = false
        content.overWrite = true
    }

    function getCheckBox(): bool {
        return checkbox
    }

    function focusedButton(): Item {
        const choice = defaultFocus >= 0 ? defaultFocus : buttons === 1 ? 1 : 2
        const layout = content.item
        const candidates = [layout.leftButton, layout.centerButton, layout.rightButton]
        const wanted = candidates[choice]
        return wanted.visible ? wanted : layout.rightButton
    }

    function answer(which: int) {
        if (which === 1)
            notNext = checkbox
        if (autoClose)
            close()
        if (which === 0)
            clickedLbutton = !clickedLbutton
        else if (which === 1)
            clickedCbutton = !clickedCbutton
        else
            clickedRbutton = !clickedRbutton
    }

    // Window coordinates, wherever the owner declares the popup.
    parent: T.Overlay.overlay
    x: 183
    y: 103
    width: 583
    height: 334
    padding: 0
    modal: true
    dim: false
    focus: true
    closePolicy: Popup.CloseOnEscape

    onOpened: focusedButton().forceActiveFocus()

    background: Rectangle {
        radius: 10
        color: Style.current.popupBackColor
        border.width: 1
        border.color: Style.current.popupBorderColor
    }

    onAboutToShow: content.shownOnce = true

    // The interface holds some sixty of these popups and most are never opened, so what they
    // show is made when one is first about to show, and then kept.
    Loader {
        id: content

        property bool shownOnce: false
        // The overwrite question's layout, which its owner may choose before the first showing.
        property bool overWrite: false

        anchors.fill: parent
        active: shownOnce

        sourceComponent: Item {
            id: layout

            readonly property alias longLabel: longLabel
            readonly property alias upperLabel: upperLabel
            readonly property alias lowerLabel: lowerLabel
            readonly property alias leftButton: leftButton
            readonly property alias centerButton: centerButton
            readonly property alias rightButton: rightButton

            Accessible.role: Accessible.Dialog
            Accessible.name: root.longText !== "" ? root.longText + " " + root.upperText : root.upperText

            GmText {
                id: longLabel
                x: 60
                y: root.longTextY
                width: 460
                state: root.longTextState
                text: root.longText
                visible: text !== ""
                wrapMode: Text.Wrap
                elide: Text.ElideNone
            }

            GmText {
                id: upperLabel
                x: content.overWrite ? 48 : 90
                y: content.overWrite ? 102 : 123
                width: 420
                state: GmText.Regular21p
                text: root.upperText
                wrapMode: content.overWrite ? Text.NoWrap : Text.Wrap
                elide: content.overWrite ? Text.ElideRight : Text.ElideNone
            }

            GmText {
                id: lowerLabel
                x: upperLabel.x
                y: upperLabel.y + upperLabel.height + 8
                width: 420
                state: content.overWrite ? GmText.Regular21p : GmText.Bold18p
                text: root.lowerText
                visible: root.lowerTextVisible
                wrapMode: Text.Wrap
                elide: Text.ElideNone
            }

            CheckBox {
                id: notNextBox
                objectName: "notNextBox"
                x: 90
                y: 200
                visible: root.specified === SaveMessagePopup.Info
                checked: root.checkbox
                text: root.checkboxText
                padding: 0
                spacing: 10
                onToggled: root.checkbox = checked

                Accessible.role: Accessible.CheckBox
                Accessible.name: text

                indicator: Rectangle {
                    x: notNextBox.leftPadding
                    y: notNextBox.topPadding + (notNextBox.availableHeight - height) / 2
                    implicitWidth: 20
                    implicitHeight: 20
                    radius: 3
                    color: Style.current.textBoxBackColor
                    border.width: notNextBox.visualFocus ? 2 : 1
                    border.color: notNextBox.visualFocus ? Style.current.venderColor
                                                         : Style.current.popupBorderColor

                    Rectangle {
                        anchors.centerIn: parent
                        width: 10
                        height: 10
                        radius: 2
                        color: Style.current.venderColor
                        visible: notNextBox.checked
                    }
                }
                contentItem: GmText {
                    leftPadding: notNextBox.indicator.width + notNextBox.spacing
                    state: GmText.Regular14p
                    text: notNextBox.text
                    elide: Text.ElideRight
                }
            }

            GmPushButton {
                id: leftButton
                objectName: "leftButton"
                x: 88
                y: 248
                width: 108
                height: 45
                radius: 10
                visible: root.buttons === 2
                text: root.leftButtonText
                onClicked: root.answer(0)
            }

            GmPushButton {
                id: centerButton
                objectName: "centerButton"
                x: root.buttons === 1 ? 163 : 236
                y: 248
                width: 108
                height: 45
                radius: 10
                visible: root.buttons >= 1
                text: root.centerButtonText
                onClicked: root.answer(1)
            }

            GmPushButton {
                id: rightButton
                objectName: "rightButton"
                x: root.buttons === 0 ? 236 : root.buttons === 1 ? 311 : 384
                y: 248
                width: 108
                height: 45
                radius: 10
                text: root.rightButtonText
                onClicked: root.answer(2)
            }
        }
    }
}
