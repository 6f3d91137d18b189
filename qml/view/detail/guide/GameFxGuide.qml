import QtQuick

// The notes of the game effect view: the slot buttons (PX01) or the on/off button (PX02), the
// preset lists, "EDIT" and the edit-list menu.
GuidePage {
    id: root

    title: qsTr("13200000") + ":" + qsTr("13240000")

    Item {
        anchors.fill: parent
        visible: !root.px02

        // Above the slot buttons "1", "2", "3".
        GuideLabel { x: 149; y: 120; number: 1; text: qsTr("13240001"); side: GuideLabel.Above }
        GuideLabel { x: 215; y: 146; number: 2; text: qsTr("13240002") }
        GuideLabel { x: 741; y: 86; number: 3; text: qsTr("13240003"); side: GuideLabel.Left }
        GuideLabel { x: 603; y: 288; number: 4; text: qsTr("13240004"); side: GuideLabel.Left }
    }

    Item {
        anchors.fill: parent
        visible: root.px02

        GuideLabel { x: 166; y: 108; number: 1; text: qsTr("13240005"); side: GuideLabel.Left; textWidth: 110 }
        GuideLabel { x: 161; y: 146; number: 2; text: qsTr("13240002") }
        GuideLabel { x: 705; y: 86; number: 3; text: qsTr("13240003"); side: GuideLabel.Left }
        GuideLabel { x: 551; y: 288; number: 4; text: qsTr("13240004"); side: GuideLabel.Left }
    }
}
