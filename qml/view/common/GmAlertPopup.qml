import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T

// A small alert in the middle of the window with one "OK", which inverts `clickedRbutton`.
// Escape closes it as well, without the event.
Popup {
    id: root

    property string iconSource: "qrc:/images/icon_alert.svg"
    property string upperText: "Alert."
    property string lowerText: ""
    property bool clickedRbutton: false

    // Window coordinates, wherever the owner declares the popup.
    parent: T.Overlay.overlay
    x: (960 - width) / 2
    y: (540 - height) / 2
    width: 400
    height: 150
    padding: 0
    modal: true
    dim: false
    focus: true
    closePolicy: Popup.CloseOnEscape

    onOpened: okButton.forceActiveFocus()

    background: Rectangle {
        radius: 10
        color: "#808080"
        border.width: 1
        border.color: "black"
    }

    Item {
        anchors.fill: parent

        Accessible.role: Accessible.AlertMessage
        Accessible.name: root.lowerText !== "" ? root.upperText + " " + root.lowerText : root.upperText

        Image {
            id: icon
            x: 24
            y: 22
            width: 35
            height: 35
            sourceSize.width: width
            sourceSize.height: height
            source: root.iconSource
            visible: root.iconSource !== ""
        }

        Column {
            x: 74
            y: 22
            width: root.width - x - 24
            spacing: 2

            GmText {
                width: parent.width
                height: root.lowerText === "" ? icon.height : implicitHeight
                state: GmText.Regular21p
                text: root.upperText
                elide: Text.ElideRight
            }
            GmText {
                width: parent.width
                state: GmText.Regular14p
                text: root.lowerText
                visible: text !== ""
                elide: Text.ElideRight
            }
        }

        GmPushButton {
            id: okButton
            objectName: "okButton"
            x: (root.width - width) / 2
            y: root.height - height - 14
            width: 108
            height: 45
            radius: 10
            text: "OK"
            onClicked: {
                root.close()
                root.clickedRbutton = !root.clickedRbutton
            }
        }
    }
}
