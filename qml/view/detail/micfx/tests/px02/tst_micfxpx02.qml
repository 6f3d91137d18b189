import QtQuick
import QtTest
import com.korvan.kpx
import com.korvan.kqframework
import PXApplication
import view
import view.common
import view.common.style

// The mic effect view of a PX02 against a virtual PX02, with real mouse and key events: one voice
// changer, whose button plays the voice or the SE, and the echo button.
Item {
    id: root
    width: 960
    height: 540

    ParameterModelBridge { id: bridge }

    MicFxView {
        id: view
    }

    KQParameterAccessor { id: marker; paramID: KQParamID.PARAM_MIC_GATE_LEVEL; channelNo: 0 }
    KQParameterAccessor { id: func1; paramID: KQParamID.PARAM_MIC_EFFECT_BUTTON_FUNC1; channelNo: 0 }
    KQParameterAccessor { id: voiceOn1; paramID: KQParamID.PARAM_PRESET_VOICE_ONF1; channelNo: 0 }
    KQParameterAccessor { id: echo; paramID: KQParamID.PARAM_ECHO_ONF; channelNo: 0 }

    TestCase {
        name: "MicFxPX02"
        when: windowShown

        function setOnUnit(tag, value) {
            if (unit.current(tag) === value)
                return
            verify(unit.command({ "cmd": "set", "tag": tag, "value": value }))
            tryVerify(() => unit.current(tag) === value, 20000)
        }
        function settleWrites() {
            const value = marker.currentValue === 30 ? 31 : 30
            marker.setValue(value)
            tryVerify(() => unit.current("mic_gate_level") === value, 20000)
        }
        function item(name) {
            const found = findChild(view, name)
            verify(found, name)
            return found
        }
        function choose(name) {
            const list = item("voice1List")
            const index = view.voice1Model.findIndex(entry => entry.name === name)
            verify(index >= 0, name)
            mouseClick(list)
            tryCompare(list.popup, "opened", true, 5000)
            mouseClick(list.popup.contentItem.itemAtIndex(index))
            tryCompare(list.popup, "visible", false, 5000)
            tryCompare(view, "voice1Index", index, 5000)
        }
        function waitForUnit() {
            tryVerify(() => bridge.instanceValid() && marker.active && func1.active && voiceOn1.active && echo.active,
                      20000)
        }

        function initTestCase() {
            Style.load("Model0001Style")
            waitForUnit()
            // The user's custom presets as the first start makes them ("Custom 2" is of no use
            // to a PX02, which has one block, but the library holds it).
            const custom1 = () => GmPreset.presetList(GmPreset.PresetType_MicFx).find(entry => entry.key === "Custom 1")
            if (!custom1())
                verify(GmPreset.saveCustomPreset(GmPreset.PresetType_MicFx, 1, 1))
            if (!GmPreset.presetList(GmPreset.PresetType_MicFx).some(entry => entry.key === "Custom 2")) {
                const copy = GmPreset.createNewFilename(custom1().path)
                verify(GmPreset.copyFile(custom1().path, copy, true))
                verify(GmPreset.setFrieandName(copy, "Custom 2"))
            }
            view.selectLoadPreset(false)
            tryVerify(() => view.voice1Model.length === 7, 20000)
            view.selectLoadPreset(false)
            settleWrites()
        }
        function cleanupTestCase() {
            Style.load("Model0000Style")
        }
        function init() {
            setOnUnit("mic_func1", 0)
            tryCompare(func1, "currentValue", 0, 20000)
        }
        function cleanup() {
            if (view.screen0)
                view.screen0.dismiss()
        }

        function test_theOnlyListHasNoCustomTwo() {
            compare(view.voice1Model.map(entry => entry.name),
                    ["Soprano voice", "Alto voice", "Tenor voice", "Bass voice", "Radio voice", "Sing", "Custom 1"])
            // The Stream Deck link gets the whole list and leaves "Custom 2" out itself.
            compare(PXApplication.micFxVoicePresetList.length, 8)
            compare(findChild(view, "voice2List"), null)
        }

        function test_choicesRebindTheMicEffectButton_data() {
            return [
                { tag: "voice changer: latching", func1: 0, param: "pre_vic_on1", latching: true,
                  text: "VOICE CHANGER ON/OFF", chosen: "voiceChoice", other: "seChoice" },
                { tag: "SE: on while held", func1: 1, param: "se_onf", latching: false, text: "SE",
                  chosen: "seChoice", other: "voiceChoice" },
            ]
        }
        function test_choicesRebindTheMicEffectButton(data) {
            mouseClick(item(data.chosen))
            tryVerify(() => unit.current("mic_func1") === data.func1, 20000)
            tryVerify(() => item(data.chosen).checked && !item(data.other).checked, 20000)
            compare(item("micButtonText").text, data.text)
            compare(item("voiceBranch").color, Qt.color(data.func1 === 0 ? "#808080" : "black"))

            const button = item("micButton")
            setOnUnit(data.param, 0)
            tryVerify(() => !button.onValue, 20000)
            mousePress(button)
            tryVerify(() => unit.current(data.param) === 1, 20000)
            mouseRelease(button)
            if (data.latching) {
                verify(button.onValue)
                settleWrites()
                compare(unit.current(data.param), 1)
                mouseClick(button)
            }
            tryVerify(() => unit.current(data.param) === 0, 20000)
        }

        function test_sePushSoundsOnlyWhileHeld() {
            const push = item("sePush")
            setOnUnit("se_onf", 0)
            mousePress(push)
            tryVerify(() => unit.current("se_onf") === 1, 20000)
            settleWrites()
            compare(unit.current("se_onf"), 1)
            mouseRelease(push)
            tryVerify(() => unit.current("se_onf") === 0, 20000)
        }

        function test_aShortTapKeepsTheEchoOnForASecond() {
            const button = item("echoButton")
            setOnUnit("ech_on", 0)
            tryVerify(() => !button.onValue, 20000)
            mouseClick(button)
            tryVerify(() => unit.current("ech_on") === 1, 20000)
            verify(button.holding)
            // On after the release until the second has passed, then off.
            tryVerify(() => !button.holding, 5000)
            tryVerify(() => unit.current("ech_on") === 0, 20000)
        }

        function test_radioVoiceSwitchesTheVoiceOn() {
            choose("Alto voice")
            setOnUnit("pre_vic_on1", 0)
            tryCompare(voiceOn1, "currentValue", 0, 20000)
            choose("Radio voice")
            tryVerify(() => unit.current("pre_vic_on1") === 1, 20000)
            tryVerify(() => unit.current("vic_fx_on") === 1, 20000)
            compare(PXApplication.micEffectVo1CurrentPreset, "Radio voice")
        }

        function test_theScreenOfTheOnlyVoiceChanger() {
            choose("Tenor voice")
            tryVerify(() => unit.current("vic_trn_hrm_trn") === -3, 20000)
            setOnUnit("pre_vic_on1", 0)
            tryCompare(voiceOn1, "currentValue", 0, 20000)
            mouseClick(item("edit1"))
            const screen = view.screen0
            tryCompare(screen, "opened", true, 5000)
            compare(screen.title, "VOICE CHANGER SETTINGS")
            tryVerify(() => unit.current("pre_vic_on1") === 1, 20000)
            // TONE: the high band one step down with the keyboard.
            setOnUnit("vic_tc_on", 1)
            mouseClick(findChild(screen.stageTab(3), "stageTitle"))
            compare(screen.selectedStage, 3)
            const high = screen.stagePage(3).row(0).slider
            tryCompare(high, "enabled", true, 20000)
            const before = unit.current("vic_tc_hi_g")
            high.forceActiveFocus()
            keyClick(Qt.Key_Left)
            tryVerify(() => unit.current("vic_tc_hi_g") === before - 1, 20000)
            // CANCEL with the discard confirmation puts the preset back.
            mouseClick(findChild(screen.okCancelButton, "cancelButton"))
            tryCompare(screen.discardPopup, "opened", true, 5000)
            mouseClick(findChild(screen.discardPopup.contentItem, "centerButton"))
            tryCompare(screen, "visible", false, 5000)
            tryVerify(() => unit.current("vic_tc_hi_g") === before, 20000)
        }

        // The mic-effect button shows the remembered state while no unit reports its own; a held
        // SE is released cleanly when the unit goes away, and nothing reaches it when it returns.
        function test_theUnitGoingAwayWhileTheSEIsHeld() {
            setOnUnit("mic_func1", 1)
            tryCompare(func1, "currentValue", 1, 20000)
            const push = item("sePush")
            const button = item("micButton")
            setOnUnit("se_onf", 0)
            mousePress(push)
            tryVerify(() => unit.current("se_onf") === 1, 20000)
            verify(unit.command({ "cmd": "unplug" }))
            tryVerify(() => !bridge.instanceValid(), 20000)
            mouseRelease(push)
            verify(!push.pressed)
            verify(button.offline)
            PXApplication.micEffectOnf = false
            verify(!button.onValue)
            PXApplication.micEffectOnf = true
            verify(button.onValue)

            // The wait view's step: voices are no longer switched on by a choice.
            view.closeConfirmation()
            verify(!view.autoSwitchOn)

            verify(unit.command({ "cmd": "plug" }))
            waitForUnit()
            // The unit still sounds the SE it was told to; the buttons show what it holds.
            tryVerify(() => push.onValue === (unit.current("se_onf") === 1), 20000)
            mouseClick(push)
            tryVerify(() => unit.current("se_onf") === 0, 20000)
            verify(!button.offline)

            setOnUnit("mic_func1", 0)
            setOnUnit("pre_vic_on1", 0)
            tryCompare(voiceOn1, "currentValue", 0, 20000)
            choose(view.chosenName(0) === "Bass voice" ? "Sing" : "Bass voice")
            settleWrites()
            compare(unit.current("pre_vic_on1"), 0)
            view.autoSwitchOn = true
        }
    }
}
