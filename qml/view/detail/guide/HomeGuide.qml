import QtQuick
import view.common.style

// The notes of the home view: the side menu's tabs, then the home panel of the model.
GuidePage {
    id: root

    title: qsTr("13200000") + ":" + qsTr("13210000")

    // Beside the side menu's tabs (48 wide from x 1) and the meter tab below them.
    GuideLabel { x: 62; y: 149; number: 1; text: qsTr("13210001") }
    GuideLabel { x: 62; y: 198; number: 2; text: qsTr("13210002") }
    GuideLabel { x: 62; y: 247; number: 3; text: qsTr("13210003") }
    GuideLabel { x: 62; y: 296; number: 4; text: qsTr("13210004") }
    GuideLabel { x: 62; y: 345; number: 5; text: qsTr("13210005") }
    GuideLabel { x: 62; y: 413; number: 6; text: qsTr("13210006") }
    GuideLabel { x: 71; y: 512; number: 7; text: qsTr("13210007") }

    // PX01: one note for both effect blocks, each framed, the second with its number only.
    Item {
        id: px01Panel

        anchors.fill: parent
        visible: !root.px02

        readonly property BaseStyle style: Style.current
        // Both frames reach from the block titles to the right of the third game effect name.
        readonly property real frameX: style.home_voiceFx_titleX - 12
        readonly property real frameWidth: style.home_gameFx_button3X + 25 + 34 + 8 - frameX

        Rectangle {
            id: micEffectFrame
            objectName: "guideFrame"
            x: px01Panel.frameX
            y: px01Panel.style.home_voiceFx_titleY - 8
            width: px01Panel.frameWidth
            height: px01Panel.style.home_voiceFx_labelY + 32 - y
            radius: 10
            color: "transparent"
            border.width: 2
            border.color: "#7ac943"
            Accessible.ignored: true
        }
        Rectangle {
            id: gameEffectFrame
            objectName: "guideFrame"
            x: px01Panel.frameX
            y: px01Panel.style.home_gameFx_titleY - 8
            width: px01Panel.frameWidth
            height: px01Panel.style.home_gameFx_labelY + 24 - y
            radius: 10
            color: "transparent"
            border.width: 2
            border.color: "#7ac943"
            Accessible.ignored: true
        }
        GuideLabel {
            x: micEffectFrame.x
            y: micEffectFrame.y + micEffectFrame.height / 2
            number: 2
            text: qsTr("13210008")
            side: GuideLabel.Left
        }
        GuideLabel {
            x: gameEffectFrame.x
            y: gameEffectFrame.y + gameEffectFrame.height / 2
            number: 3
        }
        // "MIC SETTINGS" and "MIC MONITOR LEVEL".
        GuideLabel { x: 695; y: 338; number: 1; text: qsTr("13210009"); side: GuideLabel.Left }
        GuideLabel { x: 695; y: 455; number: 4; text: qsTr("13210010"); side: GuideLabel.Left }
    }

    // PX02: the mic effect and game effect buttons, "MIC SETTINGS" and the main output level.
    Item {
        anchors.fill: parent
        visible: root.px02

        GuideLabel { x: 676; y: 90; number: 2; text: qsTr("13210011"); side: GuideLabel.Left }
        GuideLabel { x: 676; y: 271; number: 3; text: qsTr("13210012"); side: GuideLabel.Left }
        GuideLabel { x: 695; y: 338; number: 1; text: qsTr("13210009"); side: GuideLabel.Left }
        GuideLabel { x: 695; y: 455; number: 8; text: qsTr("13210013"); side: GuideLabel.Left }
    }
}
