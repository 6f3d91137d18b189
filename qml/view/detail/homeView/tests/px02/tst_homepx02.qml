import QtQuick
import QtTest
import com.korvan.kpx
import com.korvan.kqframework
import PXApplication
import view
import view.common
import view.common.style

// The home view of a PX02 against a virtual PX02: what the unit holds is the truth. A PX02 has
// one game effect slot (A); the single button's rules over all three flags are tested in C++.
Item {
    id: root
    width: 960
    height: 540

    ParameterModelBridge { id: bridge }

    HomeView { id: home }

    Component {
        id: freshHome
        HomeView {}
    }

    KQParameterAccessor { id: func1; paramID: KQParamID.PARAM_MIC_EFFECT_BUTTON_FUNC1; channelNo: 0 }
    KQParameterAccessor { id: monitorSelect; paramID: KQParamID.PARAM_MONITOR_SELECT; channelNo: 0 }
    KQParameterAccessor { id: currentButton; paramID: KQParamID.PARAM_CURRENT_GAME_EFFECT_BUTTON; channelNo: 0 }
    // Written from here after the writes under test: once the unit holds it, it holds them too.
    KQParameterAccessor { id: marker; paramID: KQParamID.PARAM_MIC_GATE_LEVEL; channelNo: 0 }

    TestCase {
        name: "HomePX02"
        when: windowShown

        // A knob of the unit moves. Only when it must: the unit reports even an unchanged
        // momentary button, and that late report would undo the test's own press.
        function setOnUnit(tag, value) {
            if (unit.current(tag) === value)
                return
            verify(unit.command({ "cmd": "set", "tag": tag, "value": value }))
            tryVerify(() => unit.current(tag) === value, 20000)
        }
        // The unit's current game-effect button moves, and the application has heard of it (a
        // write of the value it believes the unit already holds would be dropped).
        function setCurrentButton(value) {
            setOnUnit("current_game_effect_button", value)
            tryVerify(() => currentButton.currentValue === value, 20000)
        }
        // Waits until the unit has taken every write sent so far.
        function settleWrites() {
            const value = marker.currentValue === 30 ? 31 : 30
            marker.setValue(value)
            tryVerify(() => unit.current("mic_gate_level") === value, 20000)
        }
        function item(name, view) {
            const found = findChild(view ?? home, name)
            verify(found, name)
            return found
        }

        function initTestCase() {
            Style.load("Model0001Style")
            tryVerify(() => bridge.instanceValid() && func1.isActive() && monitorSelect.isActive()
                      && currentButton.isActive() && marker.isActive(), 20000)
            home.updateLogoVersionPosition("Korvan") // selects button A on the unit
            settleWrites()
        }
        function cleanupTestCase() {
            Style.load("Model0000Style")
        }

        function test_gameEffectButtonFollowsTheSlot() {
            const button = item("gameButton")
            setOnUnit("game_fx_a", 1)
            tryVerify(() => button.onValue, 20000)
            setOnUnit("game_fx_a", 0)
            tryVerify(() => !button.onValue, 20000)
        }

        function test_switchingOffWritesZeroToTheSlotAlone() {
            const button = item("gameButton")
            setCurrentButton(2)
            setOnUnit("game_fx_a", 1)
            tryVerify(() => button.onValue, 20000)
            mouseClick(button)
            verify(!button.onValue)
            tryVerify(() => unit.current("game_fx_a") === 0, 20000)
            settleWrites()
            compare(unit.current("current_game_effect_button"), 2)
        }

        function test_switchingOnWithAllOffTurnsOnA() {
            const button = item("gameButton")
            setOnUnit("game_fx_a", 0)
            setCurrentButton(2)
            tryVerify(() => !button.onValue, 20000)
            mouseClick(button)
            verify(button.onValue)
            tryVerify(() => unit.current("game_fx_a") === 1 && unit.current("current_game_effect_button") === 0,
                      20000)
            verify(button.onValue)
        }

        // The unit went away: shown off until the unit reports a change or the user switches.
        function test_closeConfirmationShowsTheGameEffectOff() {
            const button = item("gameButton")
            setOnUnit("game_fx_a", 1)
            tryVerify(() => button.onValue, 20000)
            home.closeConfirmation()
            verify(!button.onValue)
            setCurrentButton(2)
            // Switching on while the slot is already on keeps it and selects it.
            mouseClick(button)
            verify(button.onValue)
            tryVerify(() => unit.current("current_game_effect_button") === 0, 20000)
            settleWrites()
            compare(unit.current("game_fx_a"), 1)
        }

        function test_numberKeysToggleTheOnlySlot() {
            setOnUnit("game_fx_a", 0)
            home.switchingPreset(0)
            tryVerify(() => unit.current("game_fx_a") === 1, 20000)
            tryVerify(() => item("gameButton").onValue, 20000)
            home.switchingPreset(1) // no slot 2 on a PX02
            home.switchingPreset(2)
            settleWrites()
            compare(unit.current("game_fx_a"), 1)
            home.switchingPreset(0)
            tryVerify(() => unit.current("game_fx_a") === 0, 20000)
        }

        // First call only: the state from the slot, button A selected, the mic-effect button
        // bound to the unit instead of the remembered state.
        function test_settingControllersTakesEffectOnce() {
            setOnUnit("mic_func1", 0)
            setOnUnit("pre_vic_on1", 0)
            setOnUnit("game_fx_a", 1)
            setCurrentButton(2)
            PXApplication.micEffectOnf = true
            const view = createTemporaryObject(freshHome, root)
            const micButton = item("micButton", view)
            verify(micButton.offline)
            verify(micButton.onValue) // the remembered state
            PXApplication.micEffectOnf = false
            verify(!micButton.onValue)
            PXApplication.micEffectOnf = true

            view.updateLogoVersionPosition("Korvan")
            verify(!micButton.offline)
            tryVerify(() => !micButton.onValue, 20000) // the unit's
            verify(item("gameButton", view).onValue)
            tryVerify(() => unit.current("current_game_effect_button") === 0, 20000)

            setCurrentButton(1)
            view.updateLogoVersionPosition("Korvan")
            settleWrites()
            compare(unit.current("current_game_effect_button"), 1)
        }

        function test_micEffectButton_data() {
            return [
                { tag: "voice changer: latching", func1: 0, param: "pre_vic_on1", latching: true,
                  text: "VOICE CHANGER ON/OFF", chosen: "voiceChoice", other: "seChoice" },
                { tag: "SE: on while held", func1: 1, param: "se_onf", latching: false, text: "SE",
                  chosen: "seChoice", other: "voiceChoice" },
            ]
        }
        function test_micEffectButton(data) {
            setOnUnit("mic_func1", data.func1)
            tryVerify(() => func1.currentValue === data.func1, 20000)
            const button = item("micButton")
            compare(item("micButtonText").text, data.text)
            verify(item(data.chosen).checked)
            verify(!item(data.other).checked)
            // The connector to the chosen branch is grey, the other black.
            compare(item("voiceBranch").color, Qt.color(data.func1 === 0 ? "#808080" : "black"))
            compare(item("seBranch").color, Qt.color(data.func1 === 0 ? "black" : "#808080"))

            setOnUnit(data.param, 0)
            tryVerify(() => !button.onValue, 20000)
            mousePress(button)
            tryVerify(() => unit.current(data.param) === 1, 20000)
            mouseRelease(button)
            if (data.latching) {
                verify(button.onValue)
                compare(unit.current(data.param), 1)
                mouseClick(button)
            }
            tryVerify(() => unit.current(data.param) === 0, 20000)
        }

        function test_choicesWriteTheAssignment() {
            setOnUnit("mic_func1", 0)
            tryVerify(() => item("voiceChoice").checked, 20000)
            mouseClick(item("seChoice"))
            tryVerify(() => unit.current("mic_func1") === 1, 20000)
            tryVerify(() => item("seChoice").checked && !item("voiceChoice").checked, 20000)
            mouseClick(item("voiceChoice"))
            tryVerify(() => unit.current("mic_func1") === 0, 20000)
            tryVerify(() => item("voiceChoice").checked && !item("seChoice").checked, 20000)
        }

        function test_sePushButtonIsOnWhileHeld() {
            const push = item("sePush")
            compare(Qt.point(push.x, push.y), Qt.point(799, 178))
            compare(push.width, 54)
            setOnUnit("se_onf", 0)
            tryVerify(() => !push.onValue, 20000)
            mousePress(push)
            tryVerify(() => unit.current("se_onf") === 1, 20000)
            mouseRelease(push)
            tryVerify(() => unit.current("se_onf") === 0, 20000)
        }

        function test_voiceChangerStateAndPreset() {
            setOnUnit("pre_vic_on1", 1)
            const state = item("voiceState")
            tryCompare(state, "text", "ON")
            compare(state.color, Style.current.venderColor)
            setOnUnit("pre_vic_on1", 0)
            tryCompare(state, "text", "OFF")
            PXApplication.micEffectVo1CurrentPreset = "Robot"
            compare(item("voicePreset").text, "Robot")
            PXApplication.micEffectVo1CurrentPreset = ""
        }

        function test_levelSliderFollowsTheMonitorSelection_data() {
            return [
                { tag: "headphones", select: 0, param: KQParamID.PARAM_MONITOR_HP_VOLUME, tag1: "mon_hp_vol",
                  other: "mon_sp_vol" },
                { tag: "speakers", select: 1, param: KQParamID.PARAM_MONITOR_SP_VOLUME, tag1: "mon_sp_vol",
                  other: "mon_hp_vol" },
            ]
        }
        function test_levelSliderFollowsTheMonitorSelection(data) {
            const slider = item("levelSlider")
            setOnUnit("mon_hp_vol", 100)
            setOnUnit("mon_sp_vol", 100)
            setOnUnit("mon_select", data.select) // the unit's own switch
            tryCompare(slider, "paramID", data.param)
            const handle = findChild(slider, "handle")
            mouseClick(slider, handle.x + 12, 12) // on the handle: takes the focus, writes nothing
            keyClick(Qt.Key_Right)
            tryVerify(() => unit.current(data.tag1) === 101, 20000)
            settleWrites()
            compare(unit.current(data.other), 100)
            // Taken again at each editor initialisation.
            home.chanegeMonitorSelect()
            compare(slider.paramID, data.param)
        }

        function test_presetAName() {
            const name = item("gameName")
            compare(name.width, 192)
            home.setPrestA("Engage-M")
            compare(name.text, "Engage-M")
            tryCompare(name, "truncated", false)
            compare(name.toolTipText, "")
            const longName = "Immersive Battle Royale at Night, Long Range Edition"
            home.setPrestA(longName)
            tryCompare(name, "truncated", true)
            compare(name.elide, Text.ElideMiddle)
            compare(name.lineCount, 1)
            compare(name.toolTipText, longName)
        }

        function test_mainOutputInsteadOfTheMonitorButton() {
            verify(item("mainOutputLevel").visible)
            compare(item("mainOutputLevel").text, "MAIN OUTPUT LEVEL")
            verify(!item("micMonitorLevel").visible)
            compare(item("micLevelLabel").toolTipText, qsTranslate("HomeView", "35150000"))
            compare(item("logo").source, Qt.url("qrc:/images/PX02_logo.svg"))
            verify(findChild(home, "voiceButton1") === null) // only the PX02 panel exists
        }
    }
}
