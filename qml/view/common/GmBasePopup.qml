import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import com.korvan.pxui
import view.common.style

// The frame of every edit screen: a modal page over the whole window with the views' title
// bar, an optional preset name field, and OK/CANCEL (or BACK) at the bar's right end. Only
// its buttons close it; Escape does not. OK inverts `ok`, CANCEL inverts `cancel` (after
// asking, when the screen was edited); the owner reacts to those.
Popup {
    id: root

    property string title: ""
    // The background image, drawn over the whole 960 × 540 page at the window's scale.
    property url source
    property real scaleFactor: 1
    // true: OK and CANCEL; false: BACK alone.
    property bool popupType: true
    // The preset name field, whether it can be edited, and its clear button.
    property bool presetType: false
    property bool editEnable: true
    property bool visibleClearButton: false
    property string presetName: ""
    // Set by every edit on the screen; the owner clears it when it (re)initialises the screen.
    property bool localDirty: false
    // The owner closes the screen itself after OK.
    property bool childrenClose: false
    // The screen is being closed as part of quitting the application.
    property bool closeApp: false
    property bool ok: false
    property bool cancel: false
    property bool willClose: false
    // An edit screen with confirmations of its own adds them to this binding.
    property bool confirmationOpened: alert.visible || discard.visible

    readonly property alias alertPopup: alert
    readonly property alias discardPopup: discard
    readonly property alias okCancelButton: okCancel

    function setOk() {
        if (presetType && editEnable && !ValueText.presetNameFits(nameField.text)) {
            alert.open()
            return
        }
        if (presetType)
            presetName = nameField.text
        ok = !ok
        if (!childrenClose)
            close()
    }

    function setCancel() {
        if (localDirty) {
            discard.open()
            return
        }
        close()
        cancel = !cancel
        if (closeApp)
            willClose = !willClose
    }

    // Window coordinates, wherever the owner declares the popup.
    parent: T.Overlay.overlay
    x: 0
    y: 0
    width: 960
    height: 540
    padding: 0
    modal: true
    dim: false
    focus: true
    closePolicy: Popup.NoAutoClose

    onAboutToShow: nameField.text = presetName
    onAboutToHide: {
        alert.close()
        discard.close()
    }
    onPresetNameChanged: {
        if (!nameField.activeFocus)
            nameField.text = presetName
    }

    background: Image {
        source: root.source
        sourceSize.width: 960 * root.scaleFactor
        sourceSize.height: 540 * root.scaleFactor
    }

    Item {
        anchors.fill: parent

        Accessible.role: Accessible.Pane
        Accessible.name: root.title

        // The title bar; only its lower corners are round.
        Item {
            id: titleBar
            x: 161
            y: 1
            width: 648
            height: 48
            clip: true

            Rectangle {
                y: -radius
                width: parent.width
                height: parent.height + radius
                radius: 10
                color: Style.current.titleBarBackColor
            }

            GmText {
                x: 20
                y: 10
                width: (root.presetType ? nameBox.x : okCancel.x) - x - 8
                state: GmText.Bold18p
                text: root.title
                elide: Text.ElideRight
            }

            Rectangle {
                id: nameBox
                x: 244
                y: 9
                width: 260
                height: 30
                radius: 18
                color: Style.current.titleBarPresetColor
                visible: root.presetType

                GmTextInput {
                    id: nameField
                    objectName: "presetNameField"
                    x: 14
                    width: parent.width - x - (clearButton.visible ? clearButton.width + 6 : 14)
                    height: parent.height
                    state: GmTextInput.Regular12p
                    readOnly: !root.editEnable
                    activeFocusOnTab: root.editEnable

                    Accessible.name: "Preset name"
                    Accessible.description: text

                    onTextEdited: root.localDirty = true
                    onAccepted: {
                        root.presetName = text
                        focus = false
                    }
                    onActiveFocusChanged: {
                        if (!activeFocus)
                            root.presetName = text
                    }
                    Keys.onEscapePressed: focus = false
                }

                // The whole name, when the field cannot show it.
                GmToolTipText {
                    anchors.fill: nameField
                    text: ""
                    toolTipText: nameField.text
                    toolTipOn: nameField.contentWidth > nameField.width
                }

                AbstractButton {
                    id: clearButton
                    objectName: "clearButton"
                    x: parent.width - width - 4
                    y: (parent.height - height) / 2
                    width: 24
                    height: 24
                    visible: root.visibleClearButton && root.editEnable
                    focusPolicy: Qt.NoFocus

                    Accessible.role: Accessible.Button
                    Accessible.name: "Clear"

                    contentItem: Image {
                        sourceSize.width: 24
                        sourceSize.height: 24
                        source: clearButton.down ? "qrc:/images/btn_text_clear_on.svg"
                                                 : "qrc:/images/btn_text_clear.svg"
                    }

                    onClicked: {
                        if (nameField.text !== "") {
                            nameField.clear()
                            root.localDirty = true
                        }
                        nameField.forceActiveFocus()
                    }
                }
            }

            GmOkCancelButton {
                id: okCancel
                x: 517
                y: 1
                popupType: root.popupType
                onCheckOkChanged: root.setOk()
                onCheckCancelChanged: root.setCancel()
            }
        }

        GmAlertPopup {
            id: alert
            upperText: "The preset name is too long."
            iconSource: "qrc:/images/icon_alert.svg"
        }

        SaveMessagePopup {
            id: discard
            specified: SaveMessagePopup.Warn
            buttons: 1
            centerButtonText: "OK"
            rightButtonText: "CANCEL"
            upperText: qsTr("15200005")
            lowerText: qsTr("15100000")
            lowerTextVisible: true
            onClickedCbuttonChanged: {
                root.close()
                root.cancel = !root.cancel
            }
        }
    }
}
