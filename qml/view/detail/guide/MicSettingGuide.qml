import QtQuick

// The notes of the mic setting view, each on the top edge of the panel it explains: gate,
// compressor, EQ, limiter and the meters. Both models share them.
GuidePage {
    title: qsTr("13200000") + ":" + qsTr("13220000")

    GuideLabel { x: 172; y: 68; number: 1; text: qsTr("13220001") }
    GuideLabel { x: 172; y: 156; number: 2; text: qsTr("13220002") }
    GuideLabel { x: 172; y: 244; number: 3; text: qsTr("13220003") }
    GuideLabel { x: 172; y: 332; number: 4; text: qsTr("13220004") }
    GuideLabel { x: 172; y: 420; number: 5; text: qsTr("13220005") }
}
