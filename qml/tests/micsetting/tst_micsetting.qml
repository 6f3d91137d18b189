import QtQuick
import QtTest
import com.korvan.kpx
import com.korvan.kqframework
import com.korvan.pxui
import PXApplication
import view
import view.common
import view.common.style

// The mic setting view against a virtual unit (PX01 or PX02), with real mouse and key events:
// what the unit holds is the truth. The maker presets differ in their low band's gain
// (Headset 2.5 dB, Dynamic -4 dB, Condenser -6 dB: raw 41, 28, 24).
Item {
    id: root
    width: 960
    height: 540

    ParameterModelBridge { id: bridge }

    MicSettingView {
        id: view
        objectName: "view"
    }

    SignalSpy {
        id: closeAgain
        target: view
        signalName: "openSaveToPopup_Setting"
    }

    // Written from here after the writes under test: once the unit holds it, it holds them too.
    KQParameterAccessor { id: marker; paramID: KQParamID.PARAM_MIC_LIMITER_LEVEL; channelNo: 0 }
    KQParameterAccessor { id: eqOn; paramID: KQParamID.PARAM_MIC_EQ_ONF; channelNo: 0 }
    // Stands for an edit on the EQ screen (the screen counts every change while it is open).
    KQParameterAccessor { id: band1Gain; paramID: KQParamID.PARAM_MIC_EQ_V2_1_G; channelNo: 0 }
    KQCompGraphCalc { id: calc }

    TestCase {
        id: test
        name: "MicSetting"
        when: windowShown

        readonly property var lowGain: ({ "Headset Mic.": 41, "Dynamic Mic.": 28, "Condenser Mic.": 24 })

        function setOnUnit(tag, value) {
            if (unit.current(tag) === value)
                return
            verify(unit.command({ "cmd": "set", "tag": tag, "value": value }))
            tryVerify(() => unit.current(tag) === value, 20000)
        }
        function settleWrites() {
            const value = marker.currentValue === 30 ? 31 : 30
            marker.setValue(value)
            tryVerify(() => unit.current("mic_limt_level") === value, 20000)
        }
        function item(name, parent) {
            const found = findChild(parent ?? view, name)
            verify(found, name)
            return found
        }
        function choose(name) {
            const list = view.presetList
            const index = view.presetModel.findIndex(entry => entry.name === name)
            verify(index >= 0, name)
            mouseClick(list)
            tryCompare(list.popup, "opened", true, 5000)
            const entry = list.popup.contentItem.itemAtIndex(index)
            verify(entry)
            mouseClick(entry)
            tryCompare(list.popup, "visible", false, 5000)
        }
        function chooseAndWait(name) {
            choose(name)
            tryVerify(() => unit.current("mic_eq_lo_g") === lowGain[name], 20000)
            compare(view.chosenName(), name)
        }
        function openScreen() {
            mouseClick(item("eqEdit"))
            const screen = view.screen
            verify(screen)
            tryCompare(screen, "opened", true, 5000)
            return screen
        }
        function button(parent, name) {
            const found = findChild(parent, name)
            verify(found, name)
            return found
        }
        // An edit on the open screen: the first band's gain one raw step away.
        function editOnScreen() {
            const value = band1Gain.currentValue === 40 ? 41 : 40
            band1Gain.setValue(value)
            tryVerify(() => unit.current("mic_eq_v2_1_G") === value, 20000)
            return value
        }

        function initTestCase() {
            Style.load(unitModel === "PX02" ? "Model0001Style" : "Model0000Style")
            tryVerify(() => bridge.instanceValid() && marker.active && eqOn.active && band1Gain.active, 20000)
            // The user's "Custom", as the first start makes it.
            if (!GmPreset.presetList(GmPreset.PresetType_MicInput).some(entry => entry.key === "Custom"))
                verify(GmPreset.saveCustomPreset(GmPreset.PresetType_MicInput, 1, 0))
            view.selectLoadPreset(false)
            tryVerify(() => view.presetModel.length === 4, 20000)
            settleWrites()
        }
        function init() {
            view.notNextPreset = false
            closeAgain.clear()
            setOnUnit("mic_eq_onf", 1)
            tryVerify(() => eqOn.currentValue === 1, 20000)
        }
        function cleanup() {
            view.closeConfirmation()
            tryVerify(() => !view.screenOpen, 5000)
        }

        function test_listOffersTheMicPresetsInOrder() {
            const names = ["Headset Mic.", "Dynamic Mic.", "Condenser Mic.", "Custom"]
            compare(view.presetModel.map(entry => entry.name), names)
            // As the Stream Deck link reads them.
            compare(PXApplication.micSettingsPresetList.map(entry => entry.key), names)
        }

        function test_choosingAPresetSendsAndRecordsIt() {
            chooseAndWait("Condenser Mic.")
            compare(PXApplication.micSettingsCurrentPreset, "Condenser Mic.")
            compare(view.presetList.displayText, "Condenser Mic.")
            chooseAndWait("Dynamic Mic.")
            // The unit records it: a refresh finds it again.
            view.selectLoadPreset(false)
            compare(view.chosenName(), "Dynamic Mic.")
        }

        function test_choosingSwitchesTheEqOn() {
            chooseAndWait("Headset Mic.")
            setOnUnit("mic_eq_onf", 0)
            chooseAndWait("Dynamic Mic.")
            tryVerify(() => unit.current("mic_eq_onf") === 1, 20000)
            // Not while the views re-select after an all-data message.
            setOnUnit("mic_eq_onf", 0)
            PXApplication.loadingPreset = true
            view.choosePreset(2)
            PXApplication.loadingPreset = false
            tryVerify(() => unit.current("mic_eq_lo_g") === lowGain["Condenser Mic."], 20000)
            settleWrites()
            compare(unit.current("mic_eq_onf"), 0)
        }

        // The Stream Deck link writes the current preset's name.
        function test_aNameFromTheLinkChoosesThePreset() {
            chooseAndWait("Headset Mic.")
            PXApplication.micSettingsCurrentPreset = "Condenser Mic."
            tryVerify(() => unit.current("mic_eq_lo_g") === lowGain["Condenser Mic."], 20000)
            compare(view.presetList.displayText, "Condenser Mic.")
            PXApplication.micSettingsCurrentPreset = "Ribbon Mic."
            compare(PXApplication.micSettingsCurrentPreset, "Condenser Mic.")
        }

        function test_editSwitchesTheEqOnFirst() {
            setOnUnit("mic_eq_onf", 0)
            tryCompare(eqOn, "currentValue", 0, 20000)
            const screen = openScreen()
            tryVerify(() => unit.current("mic_eq_onf") === 1, 20000)
            compare(screen.title, "MIC EQ")
            compare(screen.terminationPopup.visible, false)
        }

        function test_okWithTheNoticeSuppressedStoresAsCustom() {
            chooseAndWait("Dynamic Mic.")
            view.notNextPreset = true
            const screen = openScreen()
            const edited = editOnScreen()
            mouseClick(button(screen.okCancelButton, "okButton"))
            tryCompare(screen, "visible", false, 5000)
            compare(view.chosenName(), "Custom")
            compare(PXApplication.micSettingsCurrentPreset, "Custom")
            // The Custom file holds the edit: another preset, then Custom again, brings it back.
            chooseAndWait("Headset Mic.")
            choose("Custom")
            tryVerify(() => unit.current("mic_eq_v2_1_G") === edited, 20000)
            tryVerify(() => unit.current("mic_eq_lo_g") === lowGain["Dynamic Mic."], 20000)
        }

        function test_okAsksFirstAndCancelGoesBack() {
            chooseAndWait("Headset Mic.")
            const screen = openScreen()
            editOnScreen()
            mouseClick(button(screen.okCancelButton, "okButton"))
            const notice = view.storeNotice
            tryCompare(notice, "opened", true, 5000)
            compare(notice.upperText, "It will be stored as a Custom Preset.")
            // CANCEL: back on the screen, nothing stored.
            mouseClick(button(notice.contentItem, "rightButton"))
            tryCompare(notice, "visible", false, 5000)
            verify(screen.visible)
            compare(view.chosenName(), "Headset Mic.")
            // OK with the box ticked: stored, and the notice is suppressed from now on.
            mouseClick(button(screen.okCancelButton, "okButton"))
            tryCompare(notice, "opened", true, 5000)
            mouseClick(button(notice.contentItem, "notNextBox"))
            mouseClick(button(notice.contentItem, "centerButton"))
            tryCompare(screen, "visible", false, 5000)
            compare(view.notNextPreset, true)
            compare(view.chosenName(), "Custom")
        }

        function test_cancelSendsTheChosenPresetAgain() {
            chooseAndWait("Condenser Mic.")
            const before = unit.current("mic_eq_v2_1_G")
            const screen = openScreen()
            editOnScreen()
            mouseClick(button(screen.okCancelButton, "cancelButton"))
            // Edited: the discard question first.
            const discard = screen.discardPopup
            tryCompare(discard, "opened", true, 5000)
            mouseClick(button(discard.contentItem, "centerButton"))
            tryCompare(screen, "visible", false, 5000)
            tryVerify(() => unit.current("mic_eq_v2_1_G") === before, 20000)
            compare(view.chosenName(), "Condenser Mic.")
        }

        function test_eqOffOnTheUnitEndsTheEdit() {
            chooseAndWait("Dynamic Mic.")
            const screen = openScreen()
            editOnScreen()
            setOnUnit("mic_eq_onf", 0)
            const notice = screen.terminationPopup
            tryCompare(notice, "opened", true, 20000)
            compare(notice.upperText, "MIC SETTINGS was changed while editing the Effect, and the edit was discarded.")
            mouseClick(button(notice.contentItem, "rightButton"))
            tryCompare(screen, "visible", false, 5000)
            // The pre-edit preset is back on the unit.
            tryVerify(() => unit.current("mic_eq_lo_g") === lowGain["Dynamic Mic."], 20000)
            compare(view.chosenName(), "Dynamic Mic.")
        }

        // Another preset chosen while editing (here by the link): the notice, then that preset.
        function test_anotherPresetWhileEditingEndsTheEdit() {
            chooseAndWait("Headset Mic.")
            const screen = openScreen()
            PXApplication.micSettingsCurrentPreset = "Condenser Mic."
            tryCompare(screen.terminationPopup, "opened", true, 20000)
            mouseClick(button(screen.terminationPopup.contentItem, "rightButton"))
            tryCompare(screen, "visible", false, 5000)
            tryVerify(() => unit.current("mic_eq_lo_g") === lowGain["Condenser Mic."], 20000)
        }

        // After a save, a unit holding "Custom" has the Custom file rewritten from its data.
        function test_afterASaveCustomFollowsTheUnit() {
            choose("Custom")
            tryCompare(view, "presetIndex", 3, 20000)
            settleWrites()
            const edited = editOnScreen()
            view.selectLoadPreset(true)
            chooseAndWait("Headset Mic.")
            choose("Custom")
            tryVerify(() => unit.current("mic_eq_v2_1_G") === edited, 20000)
        }

        function test_gateLevelFollowsTheGateSwitch() {
            setOnUnit("mic_gate_onf", 0)
            const level = item("gateLevel")
            tryCompare(level, "enabled", false, 20000)
            const before = unit.current("mic_gate_level")
            mouseClick(level, 20, level.height / 2)
            settleWrites()
            compare(unit.current("mic_gate_level"), before)
            setOnUnit("mic_gate_onf", 1)
            tryCompare(level, "enabled", true, 20000)
            // The switch with the mouse writes the unit.
            mouseClick(item("gateSwitch"))
            tryVerify(() => unit.current("mic_gate_onf") === 0, 20000)
        }

        // The curve is the calculator's for what the unit holds: -30 dB, 3:1, knee 2, 0 dB gain.
        function test_compressorCurveFollowsTheUnit() {
            setOnUnit("mic_comp_thhold", 30)
            const curve = item("compCurve")
            calc.canvasWidth = curve.width
            calc.canvasHeight = curve.height
            calc.inputMin = -60
            calc.inputMax = 0
            calc.outputMin = -60
            calc.outputMax = 0
            calc.setCompParam(KQCompGraphCalc.Threshold, -30)
            calc.setCompParam(KQCompGraphCalc.Ratio, 2 / 3)
            calc.setCompParam(KQCompGraphCalc.Knee, unit.current("mic_comp_knee") * 2)
            calc.setCompParam(KQCompGraphCalc.Gain, unit.current("mic_comp_outgain") / 2)
            const expected = calc.generateGraphPath()
            tryVerify(() => curve.points.length === expected.length
                            && Math.abs(curve.points[expected.length - 1].y - expected[expected.length - 1].y) < 1e-6, 20000)
            for (let i = 0; i < expected.length; ++i)
                fuzzyCompare(curve.points[i].y, expected[i].y, 1e-6)
            setOnUnit("mic_comp_thhold", 40)
        }

        function test_closeSettingCancelsAndLetsTheCloseGoOn() {
            chooseAndWait("Headset Mic.")
            const screen = openScreen()
            verify(view.closeSetting())
            tryCompare(screen, "visible", false, 5000)
            tryCompare(closeAgain, "count", 1, 5000)
            verify(!view.closeSetting())
        }

        // Closing with an edit: the discard question; CANCEL keeps the application open.
        function test_closeSettingKeptEditing() {
            const screen = openScreen()
            editOnScreen()
            verify(view.closeSetting())
            tryCompare(screen.discardPopup, "opened", true, 5000)
            mouseClick(button(screen.discardPopup.contentItem, "rightButton"))
            tryCompare(screen.discardPopup, "visible", false, 5000)
            verify(screen.visible)
            // A later OK stores; it does not close the application.
            view.notNextPreset = true
            mouseClick(button(screen.okCancelButton, "okButton"))
            tryCompare(screen, "visible", false, 5000)
            settleWrites()
            compare(closeAgain.count, 0)
        }

        // The unit goes away under an edit: the screen closes and nothing is written to the unit
        // that comes next.
        function test_unitLeavingMidEditWritesNothing() {
            chooseAndWait("Dynamic Mic.")
            const screen = openScreen()
            const edited = editOnScreen()
            verify(unit.command({ "cmd": "unplug" }))
            tryCompare(screen, "visible", false, 20000)
            compare(view.storeNotice.visible, false)
            verify(unit.command({ "cmd": "plug" }))
            tryVerify(() => bridge.instanceValid() && marker.active && band1Gain.active, 30000)
            settleWrites()
            compare(unit.current("mic_eq_v2_1_G"), edited)
            compare(view.screenOpen, false)
        }
    }
}
