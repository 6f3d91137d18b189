import QtQuick
import com.korvan.kqframework
import com.korvan.pxui
import PXApplication
import view.common
import view.common.style

// The PX02's part of the home view's right-hand panel: the mic-effect button with the choice of
// what it switches (voice changer or SE), the SE push button, and the single game-effect button
// with the name of the preset in its slot. Placed in the home view's coordinates.
Item {
    id: root

    property bool toolTipOn: true
    // The game effect preset in the unit's only slot.
    property string presetA: ""

    // The mic-effect button plays the SE while held when the unit assigns the SE to it, and
    // switches the voice changer otherwise.
    readonly property bool micButtonIsSE: func1.currentValue !== 0
    // Until the panel is first initialised, the mic-effect button shows the state remembered
    // from the last run rather than a unit that may not have reported yet.
    property bool controllersSet: false

    // First call only (the main window calls it on every style load).
    function settingControllers() {
        if (controllersSet)
            return
        controllersSet = true
        gameSwitch.settle()
    }

    // The "1" key of the main window toggles the only slot; "2" and "3" have none.
    function switchingPreset(n: int) {
        if (n === 0)
            onfA.setValue(onfA.currentValue !== 0 ? 0 : 1)
    }

    // The unit has gone away: the game-effect button shows off until it reports again.
    function showGameEffectOff() {
        gameSwitch.showOff()
    }

    width: 960
    height: 540

    KQParameterAccessor {
        id: func1
        paramID: KQParamID.PARAM_MIC_EFFECT_BUTTON_FUNC1
        channelNo: 0
    }
    KQParameterAccessor {
        id: voiceOn
        paramID: KQParamID.PARAM_PRESET_VOICE_ONF1
        channelNo: 0
    }
    KQParameterAccessor {
        id: onfA
        paramID: KQParamID.PARAM_GAME_EFFECT_ONFA
        channelNo: 0
    }
    // A PX02 has one slot; B and C stay inactive (0) unless a unit offers them.
    KQParameterAccessor {
        id: onfB
        paramID: KQParamID.PARAM_GAME_EFFECT_ONFB
        channelNo: 0
    }
    KQParameterAccessor {
        id: onfC
        paramID: KQParamID.PARAM_GAME_EFFECT_ONFC
        channelNo: 0
    }
    KQParameterAccessor {
        id: currentButton
        paramID: KQParamID.PARAM_CURRENT_GAME_EFFECT_BUTTON
        channelNo: 0
    }

    GameEffectSwitch {
        id: gameSwitch
        flagA: onfA.currentValue
        flagB: onfB.currentValue
        flagC: onfC.currentValue
        onFlagWrite: (slot, value) => [onfA, onfB, onfC][slot].setValue(value)
        onCurrentButtonWrite: value => currentButton.setValue(value)
    }

    // The mic-effect button and what it switches.
    GmRoundButton {
        id: micButton
        objectName: "micButton"
        x: 688
        y: 65
        width: 50
        height: 50
        imageWidth: 30
        imageHeight: 30
        offline: !root.controllersSet
        paramID: root.micButtonIsSE ? KQParamID.PARAM_SE_ONF : KQParamID.PARAM_PRESET_VOICE_ONF1
        channelNo: 0
        onRelease: root.micButtonIsSE
        source: "qrc:/images/tab_micfx.svg"
        // Taken over by the parameter once the button is bound.
        onValue: PXApplication.micEffectOnf
        Accessible.name: "MIC EFFECT"
    }
    GmText {
        objectName: "micButtonText"
        x: 748
        y: 80
        height: 20
        state: GmText.Bold14p
        text: root.micButtonIsSE ? "SE" : "VOICE CHANGER ON/OFF"
    }

    // Connectors from the button to the two choices: grey to the chosen one, black to the other.
    // A trunk left of the choices, from the button's left edge down to the SE choice.
    Rectangle {
        x: 683
        y: 89
        width: 6
        height: 1
        color: "#808080"
    }
    Rectangle {
        x: 683
        y: 89
        width: 1
        height: 143 - 89
        color: "#808080"
    }
    Rectangle {
        objectName: "voiceBranch"
        x: 683
        y: 143
        width: 698 - 683
        height: 1
        color: root.micButtonIsSE ? "black" : "#808080"
    }
    Rectangle {
        objectName: "seBranch"
        x: 683
        y: 143
        width: 1
        height: 190 - 143
        color: root.micButtonIsSE ? "#808080" : "black"
    }
    Rectangle {
        x: 683
        y: 190
        width: 698 - 683
        height: 1
        color: root.micButtonIsSE ? "#808080" : "black"
    }

    // The choices write the unit's assignment and follow it: a click does not check by itself.
    GmRadioButton {
        id: voiceChoice
        objectName: "voiceChoice"
        x: 698
        y: 131
        height: 24
        checkable: false
        autoExclusive: false
        checked: !root.micButtonIsSE
        text: "VOICE CHANGER"
        onClicked: func1.setValue(0)
    }
    GmText {
        objectName: "voiceState"
        x: 900
        y: 131
        height: 24
        state: GmText.Bold14p
        text: voiceOn.currentValue !== 0 ? "ON" : "OFF"
        color: voiceOn.currentValue !== 0 ? Style.current.venderColor : Style.current.btnOfTextColor
    }
    GmText {
        objectName: "voicePreset"
        x: 732
        y: 155
        width: 200
        height: 18
        state: GmText.Regular12p
        text: PXApplication.micEffectVo1CurrentPreset
    }
    GmRadioButton {
        id: seChoice
        objectName: "seChoice"
        x: 698
        y: 178
        height: 24
        checkable: false
        autoExclusive: false
        checked: root.micButtonIsSE
        text: "SE"
        onClicked: func1.setValue(1)
    }
    GmRoundButton {
        id: sePush
        objectName: "sePush"
        x: 799
        y: 178
        width: 54
        height: 24
        imageWidth: 20
        imageHeight: 20
        paramID: KQParamID.PARAM_SE_ONF
        channelNo: 0
        onRelease: true
        source: "qrc:/images/icon_SE_push.svg"
        Accessible.name: "SE"
    }

    // The game-effect button stands for the slot flags together.
    GmRoundButton {
        id: gameButton
        objectName: "gameButton"
        x: 688
        y: 246
        width: 50
        height: 50
        imageWidth: 30
        imageHeight: 30
        offline: true
        onValue: gameSwitch.on
        source: "qrc:/images/tab_gamefx.svg"
        Accessible.name: "GAME EFFECT"
        onUserSwitched: on => gameSwitch.switchTo(on)
    }
    // The user's switch sets the button's own flag, which ends the binding above: from then on
    // the state is assigned.
    Connections {
        target: gameSwitch
        function onOnChanged() {
            gameButton.onValue = gameSwitch.on
        }
    }
    GmToolTipText {
        objectName: "gameName"
        x: 748
        y: 261
        width: 192
        height: 20
        elide: Text.ElideMiddle
        maximumLineCount: 1
        state: GmText.Regular12p
        text: root.presetA
        toolTipOn: root.toolTipOn
        toolTipText: truncated ? root.presetA : ""
    }
}
