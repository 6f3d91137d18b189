import QtQuick

// The notes of the headphone monitor view: the PX01's own-voice level first, then the EQ switch,
// the preset lists, "EDIT" and the edit-list menu.
GuidePage {
    id: root

    title: qsTr("13200000") + ":" + qsTr("13250000")

    Item {
        anchors.fill: parent
        visible: !root.px02

        // The "MIC MONITOR LEVEL" panel's top edge.
        GuideLabel { x: 172; y: 438; number: 1; text: qsTr("13250001"); textWidth: 440 }
        GuideLabel { x: 339; y: 100; number: 2; text: qsTr("13250002"); side: GuideLabel.Left; textWidth: 260 }
        GuideLabel { x: 161; y: 138; number: 3; text: qsTr("13250003") }
        GuideLabel { x: 705; y: 86; number: 4; text: qsTr("13250004"); side: GuideLabel.Left }
        GuideLabel { x: 551; y: 266; number: 5; text: qsTr("13250005"); side: GuideLabel.Left }
    }

    Item {
        anchors.fill: parent
        visible: root.px02

        GuideLabel { x: 339; y: 100; number: 1; text: qsTr("13250002"); side: GuideLabel.Left; textWidth: 260 }
        GuideLabel { x: 161; y: 158; number: 2; text: qsTr("13250003") }
        GuideLabel { x: 705; y: 86; number: 3; text: qsTr("13250004"); side: GuideLabel.Left }
        GuideLabel { x: 551; y: 288; number: 4; text: qsTr("13250005"); side: GuideLabel.Left }
    }
}
