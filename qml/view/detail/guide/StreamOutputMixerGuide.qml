import QtQuick

// The notes of the streaming view: the row buttons and level slider, the outputs and the
// monitor. The PX02 adds the knob links and has no USB and HDMI switches.
GuidePage {
    id: root

    title: qsTr("13200000") + ":" + qsTr("13260000")

    Item {
        anchors.fill: parent
        visible: !root.px02

        // VOICE "FX", MIC mute and MIC level.
        GuideLabel { x: 277; y: 181; number: 1; text: qsTr("13260001"); side: GuideLabel.Left }
        GuideLabel { x: 395; y: 93; number: 2; text: qsTr("13260002") }
        GuideLabel { x: 488; y: 136; number: 3; text: qsTr("13260003"); side: GuideLabel.Below }
        // The USB and HDMI switches, and "MONITOR".
        GuideLabel { x: 315; y: 430; number: 4; text: qsTr("13260004"); side: GuideLabel.Left; textWidth: 140 }
        GuideLabel { x: 468; y: 388; number: 5; text: qsTr("13260005"); side: GuideLabel.Above }
    }

    Item {
        anchors.fill: parent
        visible: root.px02

        // MIC knob link, VOICE "FX", GAME mute and GAME level.
        GuideLabel { x: 283; y: 124; number: 1; text: qsTr("13260006"); textWidth: 320 }
        GuideLabel { x: 341; y: 198; number: 2; text: qsTr("13260001") }
        GuideLabel { x: 399; y: 279; number: 3; text: qsTr("13260002") }
        GuideLabel { x: 488; y: 322; number: 4; text: qsTr("13260003"); side: GuideLabel.Below }
        // "MONITOR".
        GuideLabel { x: 409; y: 467; number: 5; text: qsTr("13260005") }
    }
}
