import QtQuick

// The notes of the mic effect view: PX01 with its two voice changer panels and the echo panel,
// PX02 with its one voice changer panel and the echo button.
GuidePage {
    id: root

    title: qsTr("13200000") + ":" + qsTr("13230000")

    Item {
        anchors.fill: parent
        visible: !root.px02

        // The "VOICE CHANGER 1" panel's top edge.
        GuideLabel { x: 172; y: 67; number: 1; text: qsTr("13230001") }
        // The voice changer 2 and SE radio buttons.
        GuideLabel { x: 277; y: 272; number: 2; text: qsTr("13230002"); side: GuideLabel.Left }
        // The voice changer 1 preset list and its "EDIT".
        GuideLabel { x: 505; y: 108; number: 3; text: qsTr("13230003"); side: GuideLabel.Above }
        GuideLabel { x: 682; y: 99; number: 4; text: qsTr("13230004"); side: GuideLabel.Above }
        // The SE level and the echo time sliders.
        GuideLabel { x: 484; y: 320; number: 5; text: qsTr("13230005"); side: GuideLabel.Below }
        GuideLabel { x: 484; y: 451; number: 6; text: qsTr("13230006"); side: GuideLabel.Below }
    }

    Item {
        anchors.fill: parent
        visible: root.px02

        // The voice changer and SE radio buttons.
        GuideLabel { x: 176; y: 209; number: 1; text: qsTr("13230002"); side: GuideLabel.Left }
        // The round mic-effect button.
        GuideLabel { x: 232; y: 108; number: 2; text: qsTr("13230007") }
        // The voice preset list and its "EDIT".
        GuideLabel { x: 540; y: 170; number: 3; text: qsTr("13230003"); side: GuideLabel.Above }
        GuideLabel { x: 704; y: 163; number: 4; text: qsTr("13230004"); side: GuideLabel.Above }
        // The SE level slider and the SE push button.
        GuideLabel { x: 508; y: 262; number: 5; text: qsTr("13230005"); side: GuideLabel.Below }
        GuideLabel { x: 250; y: 247; number: 6; text: qsTr("13230008"); side: GuideLabel.Below }
        // The voice changer switch.
        GuideLabel { x: 250; y: 170; number: 7; text: qsTr("13230009"); side: GuideLabel.Above }
        // The echo time slider.
        GuideLabel { x: 508; y: 377; number: 8; text: qsTr("13230006"); side: GuideLabel.Below }
    }
}
