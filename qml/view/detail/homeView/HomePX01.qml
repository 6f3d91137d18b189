import QtQuick
import com.korvan.kqframework
import view.common
import view.common.style

// The PX01's part of the home view's right-hand panel: the two mic-effect buttons and the three
// game-effect buttons with the names of the presets in their slots. Placed in the home view's
// coordinates; the positions come from the style.
Item {
    id: root

    property bool toolTipOn: true
    // The game effect presets in slots 1, 2 and 3.
    property string presetA: ""
    property string presetB: ""
    property string presetC: ""

    // The second mic-effect button plays the sound effect while held when the unit assigns the
    // SE to it, and is the second voice changer otherwise.
    readonly property bool secondIsSE: func2.currentValue !== 0

    // The "1", "2", "3" keys of the main window: toggles game-effect button n + 1.
    function switchingPreset(n: int) {
        const button = [gameButton1, gameButton2, gameButton3][n]
        if (button)
            button.setValue2(button.value() !== 0 ? 0 : 1)
    }

    width: 960
    height: 540

    KQParameterAccessor {
        id: func2
        paramID: KQParamID.PARAM_MIC_EFFECT_BUTTON_FUNC2
        channelNo: 0
    }

    GmText {
        x: Style.current.home_voiceFx_titleX
        y: Style.current.home_voiceFx_titleY
        state: GmText.Bold14p
        text: "MIC EFFECT"
    }
    GmRoundButton {
        id: voiceButton1
        objectName: "voiceButton1"
        x: Style.current.home_voiceFx_button1X
        y: Style.current.home_voiceFx_buttonY
        width: 50
        height: 50
        imageWidth: 30
        imageHeight: 30
        paramID: KQParamID.PARAM_PRESET_VOICE_ONF1
        channelNo: 0
        source: "qrc:/images/icon_presetvoice1.svg"
        Accessible.name: "VOICE CHANGER 1"
    }
    GmText {
        objectName: "voiceLabel1"
        anchors.horizontalCenter: voiceButton1.horizontalCenter
        // Two lines sit higher than one, so that the label keeps close to its button.
        y: Style.current.home_voiceFx_labelY - 6
        horizontalAlignment: Text.AlignHCenter
        state: GmText.Bold10p
        text: "VOICE\nCHANGER 1"
    }
    GmRoundButton {
        id: voiceButton2
        objectName: "voiceButton2"
        x: Style.current.home_voiceFx_button2X
        y: Style.current.home_voiceFx_buttonY
        width: 50
        height: 50
        imageWidth: 30
        imageHeight: 30
        paramID: root.secondIsSE ? KQParamID.PARAM_SE_ONF : KQParamID.PARAM_PRESET_VOICE_ONF2
        channelNo: 0
        onRelease: root.secondIsSE
        source: root.secondIsSE ? "qrc:/images/icon_SE_push.svg" : "qrc:/images/icon_presetvoice2.svg"
        Accessible.name: root.secondIsSE ? "SE" : "VOICE CHANGER 2"
    }
    GmText {
        objectName: "voiceLabel2"
        anchors.horizontalCenter: voiceButton2.horizontalCenter
        y: Style.current.home_voiceFx_labelY - (root.secondIsSE ? 0 : 6)
        horizontalAlignment: Text.AlignHCenter
        state: GmText.Bold10p
        text: root.secondIsSE ? "SE" : "VOICE\nCHANGER 2"
    }

    GmText {
        x: Style.current.home_gameFx_titleX
        y: Style.current.home_gameFx_titleY
        state: GmText.Bold14p
        text: "GAME EFFECT"
    }
    // The preset's name under its button, on one line: a long one is cut in the middle and
    // offered whole as a tip.
    component SlotName: GmToolTipText {
        id: slotName
        property real buttonX
        property string name
        x: slotName.buttonX + 25 - width / 2
        y: Style.current.home_gameFx_labelY
        width: 68
        height: 16
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideMiddle
        maximumLineCount: 1
        state: GmText.Regular10p
        text: slotName.name
        toolTipOn: root.toolTipOn
        toolTipText: slotName.truncated ? slotName.name : ""
    }
    SlotName {
        objectName: "gameName1"
        buttonX: Style.current.home_gameFx_button1X
        name: root.presetA
    }
    SlotName {
        objectName: "gameName2"
        buttonX: Style.current.home_gameFx_button2X
        name: root.presetB
    }
    SlotName {
        objectName: "gameName3"
        buttonX: Style.current.home_gameFx_button3X
        name: root.presetC
    }
    GmRoundButton {
        id: gameButton1
        objectName: "gameButton1"
        x: Style.current.home_gameFx_button1X
        y: Style.current.home_gameFx_buttonY
        width: 50
        height: 50
        paramID: KQParamID.PARAM_GAME_EFFECT_ONFA
        channelNo: 0
        text: "1"
    }
    GmRoundButton {
        id: gameButton2
        objectName: "gameButton2"
        x: Style.current.home_gameFx_button2X
        y: Style.current.home_gameFx_buttonY
        width: 50
        height: 50
        paramID: KQParamID.PARAM_GAME_EFFECT_ONFB
        channelNo: 0
        text: "2"
    }
    GmRoundButton {
        id: gameButton3
        objectName: "gameButton3"
        x: Style.current.home_gameFx_button3X
        y: Style.current.home_gameFx_buttonY
        width: 50
        height: 50
        paramID: KQParamID.PARAM_GAME_EFFECT_ONFC
        channelNo: 0
        text: "3"
    }
}
