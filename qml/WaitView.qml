import QtQuick
import view.common
import view.common.style

// Shown while no unit is connected: the maker's logo and "Connect your device". Takes every
// click, so nothing behind it can be edited.
Rectangle {
    id: root

    property int fadeTime: 200
    property string text
    // The message is made (the main window sets this after its first frame).
    property bool messageMade: true

    width: 960
    height: 540
    color: "black"
    visible: opacity > 0

    Behavior on opacity {
        NumberAnimation { duration: root.fadeTime }
    }

    Accessible.role: Accessible.AlertMessage
    Accessible.name: root.text

    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.AllButtons
        onWheel: wheel => wheel.accepted = true
    }
    Image {
        x: 298
        y: 168
        width: 362
        height: 79
        source: "qrc:/images/logo_korvan.svg"
        sourceSize: Qt.size(724, 158)
    }
    Rectangle {
        x: 276
        y: 280
        width: 408
        height: 94
        radius: 10
        color: Style.current.waitBoxColor

        // Text comes only after the window's first frame, once the fonts are there.
        Loader {
            anchors.fill: parent
            active: root.messageMade
            sourceComponent: GmText {
                objectName: "connectMessage"
                text: root.text
                horizontalAlignment: Text.AlignHCenter
                state: GmText.Regular21p
            }
        }
    }
}
