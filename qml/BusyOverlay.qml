import QtQuick
import QtQuick.Controls.Basic

// Over the editor while a save, discard, restore or initialise command runs: darkens the window,
// swallows clicks and spins.
Rectangle {
    id: root

    property bool running: false

    width: 960
    height: 540
    color: Qt.rgba(0, 0, 0, 0.3)
    visible: running

    Accessible.role: Accessible.Indicator
    Accessible.name: "Busy"

    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.AllButtons
        onWheel: wheel => wheel.accepted = true
    }
    BusyIndicator {
        x: 457
        y: 246
        running: root.running
        palette.dark: "white"
    }
}
