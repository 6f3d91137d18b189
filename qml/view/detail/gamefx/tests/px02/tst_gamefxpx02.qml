import QtQuick
import QtTest
import com.korvan.kpx
import com.korvan.kqframework
import PXApplication
import view
import view.common
import view.common.style

// The game effect view of a PX02 (one slot, the single button) against a virtual PX02, with real
// mouse events: what the unit holds is the truth.
Item {
    id: root
    width: 960
    height: 540

    ParameterModelBridge { id: bridge }

    GameFxView {
        id: view
        objectName: "view"
    }

    KQParameterAccessor { id: marker; paramID: KQParamID.PARAM_MIC_GATE_LEVEL; channelNo: 0 }
    KQParameterAccessor { id: onfA; paramID: KQParamID.PARAM_GAME_EFFECT_ONFA; channelNo: 0 }
    KQParameterAccessor { id: currentButton; paramID: KQParamID.PARAM_CURRENT_GAME_EFFECT_BUTTON; channelNo: 0 }

    TestCase {
        name: "GameFxPX02"
        when: windowShown

        function setOnUnit(tag, value, sub) {
            if (unit.current(tag, sub ?? 0) === value)
                return
            const command = { "cmd": "set", "tag": tag, "value": value }
            if (sub !== undefined)
                command.sub = sub
            verify(unit.command(command))
            tryVerify(() => unit.current(tag, sub ?? 0) === value, 20000)
        }
        function settleWrites() {
            const value = marker.currentValue === 30 ? 31 : 30
            marker.setValue(value)
            tryVerify(() => unit.current("mic_gate_level") === value, 20000)
        }
        function effectOn(on) {
            setOnUnit("game_fx_a", on ? 1 : 0)
            tryCompare(view, "activeSlot", on ? 0 : -1, 20000)
        }
        function focusType() {
            return unit.current("gam_fx_type", 0)
        }
        function item(name, parent) {
            const found = findChild(parent ?? view, name)
            verify(found, name)
            return found
        }
        function keys(list) {
            return list.getListObjectsOfCurrentSort().map(e => e.key)
        }
        function clickMaker(name) {
            const list = view.presets.makerList
            const index = keys(list).indexOf(name)
            verify(index >= 0, name)
            const grid = findChild(list, "presetGrid")
            grid.forceLayout()
            grid.positionViewAtIndex(index, GridView.Contain)
            mouseClick(findChild(list, "presetButton" + index), 20, 20)
        }

        function initTestCase() {
            Style.load("Model0001Style")
            tryVerify(() => bridge.instanceValid() && marker.active && onfA.active, 20000)
            tryVerify(() => view.unitReady, 20000)
            verify(view.px02)
            compare(view.slotCount, 1)
        }
        function init() {
            for (const entry of GmPreset.presetList(GmPreset.PresetType_GameFxUser))
                verify(GmPreset.deleteFile(entry.path))
            view.presets.reload()
            effectOn(false)
        }
        function cleanup() {
            if (view.screen)
                view.screen.dismiss()
        }

        // The PX02's own layout: the single button, no numbered name line.
        function test_layout() {
            verify(item("singleButton").visible)
            verify(!findChild(view, "slotButton1"))
            compare(item("gameFxPanel").x, 160)
            compare(item("gameFxPanel").width, 648)
            compare(item("editButton").x, 705)
            compare(view.presets.makerList.labelTipText, qsTranslate("GameFxView", "52000100"))
        }

        // With the effect off, a maker preset switches the single effect on with it.
        function test_makerPresetSwitchesTheEffectOn() {
            setOnUnit("current_game_effect_button", 2)
            tryCompare(currentButton, "currentValue", 2, 20000)
            clickMaker("Arena")
            tryVerify(() => unit.current("game_fx_a") === 1 && focusType() === 6, 20000)
            tryVerify(() => unit.current("current_game_effect_button") === 0, 20000)
            compare(item("nameLine").text, "Arena")
            tryVerify(() => item("singleButton").onValue, 5000)
            compare(view.presetA, "Arena")
        }

        // The single button switches slot A; off, the lists keep slot A's preset shown.
        function test_singleButton() {
            clickMaker("Search")
            tryVerify(() => focusType() === 3 && unit.current("game_fx_a") === 1, 20000)
            mouseClick(item("singleButton"))
            tryVerify(() => unit.current("game_fx_a") === 0, 20000)
            tryCompare(view, "activeSlot", -1, 20000)
            compare(view.presets.currentName(), "Search")
            compare(item("nameLine").text, "Search")
            compare(item("nameLine").opacity, 0.3)
            mouseClick(item("singleButton"))
            tryVerify(() => unit.current("game_fx_a") === 1, 20000)
            settleWrites()
            compare(focusType(), 3)
        }

        // The first initialisation: the button from the flags and the unit's current button A.
        function test_settingControllers() {
            clickMaker("Dramatic")
            tryVerify(() => focusType() === 4, 20000)
            effectOn(false)
            setOnUnit("current_game_effect_button", 1)
            tryCompare(currentButton, "currentValue", 1, 20000)
            view.settingControllers()
            tryVerify(() => unit.current("current_game_effect_button") === 0, 20000)
            verify(!item("singleButton").onValue)
            compare(view.presets.currentName(), "Dramatic")
            settleWrites()
            compare(unit.current("game_fx_a"), 0)
        }

        // "+" with the effect off: on, the defaults; CANCEL sends back the preset it held.
        function test_plusThenCancel() {
            clickMaker("Immersive")
            tryVerify(() => focusType() === 5 && unit.current("bina_g_onf", 0) === 1, 20000)
            effectOn(false)
            mouseClick(view.presets.plusButton)
            const screen = view.screen
            tryCompare(screen, "opened", true, 5000)
            tryVerify(() => unit.current("game_fx_a") === 1 && focusType() === 0
                      && unit.current("bina_g_onf", 0) === 0 && unit.current("gam_fx_onf", 0) === 0, 20000)
            mouseClick(findChild(screen.okCancelButton, "cancelButton"))
            tryCompare(screen, "visible", false, 5000)
            tryVerify(() => focusType() === 5 && unit.current("bina_g_onf", 0) === 1, 20000)
        }
    }
}
