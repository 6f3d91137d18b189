import QtQuick
import QtTest
import com.korvan.kpx
import com.korvan.kqframework
import PXApplication
import view
import view.common
import view.common.style

// The mic effect view of a PX01 against a virtual PX01, with real mouse and key events: what the
// unit holds is the truth. The voices differ in their transpose (Soprano 10, Alto 4, Tenor -3,
// Bass -9); "Custom 1" and "Custom 2" start plain (0).
Item {
    id: root
    width: 960
    height: 540

    ParameterModelBridge { id: bridge }

    MicFxView {
        id: view
        objectName: "view"
    }

    SignalSpy {
        id: closeAgain
        target: view
        signalName: "openSaveToPopup_Setting"
    }

    // Written from here after the writes under test: once the unit holds it, it holds them too.
    KQParameterAccessor { id: marker; paramID: KQParamID.PARAM_MIC_GATE_LEVEL; channelNo: 0 }
    KQParameterAccessor { id: func2; paramID: KQParamID.PARAM_MIC_EFFECT_BUTTON_FUNC2; channelNo: 0 }
    KQParameterAccessor { id: voiceOn1; paramID: KQParamID.PARAM_PRESET_VOICE_ONF1; channelNo: 0 }
    KQParameterAccessor { id: transpose0; paramID: KQParamID.PARAM_VOICE_TRANS_HARM_TRANSPOSE; channelNo: 0 }

    TestCase {
        id: test
        name: "MicFxPX01"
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
        function item(name, parent) {
            const found = findChild(parent ?? view, name)
            verify(found, name)
            return found
        }
        function transpose(block) {
            return unit.current("vic_trn_hrm_trn", block)
        }
        // Chooses a voice with the mouse in the list of a block.
        function choose(block, name) {
            const list = item(block === 0 ? "voice1List" : "voice2List")
            const index = view.listOf(block).findIndex(entry => entry.name === name)
            verify(index >= 0, name)
            mouseClick(list)
            tryCompare(list.popup, "opened", true, 5000)
            const entry = list.popup.contentItem.itemAtIndex(index)
            verify(entry)
            mouseClick(entry)
            tryCompare(list.popup, "visible", false, 5000)
        }
        function chooseAndWait(block, name, transposeValue) {
            choose(block, name)
            tryVerify(() => transpose(block) === transposeValue, 20000)
            compare(view.chosenName(block), name)
        }
        function openScreen(block) {
            mouseClick(item(block === 0 ? "edit1" : "edit2"))
            const screen = view.screenOf(block)
            verify(screen)
            tryCompare(screen, "opened", true, 5000)
            return screen
        }
        function okButton(screen) {
            return findChild(screen.okCancelButton, "okButton")
        }
        function cancelButton(screen) {
            return findChild(screen.okCancelButton, "cancelButton")
        }
        // The transpose fader of FX 1, one step up with the keyboard.
        function stepTranspose(screen, key) {
            mouseClick(findChild(screen.stageTab(0), "stageTitle"))
            const slider = screen.stagePage(0).row(0).slider
            slider.forceActiveFocus()
            keyClick(key ?? Qt.Key_Right)
        }
        function popupButton(popup, name) {
            const button = findChild(popup.contentItem, name)
            verify(button, name)
            return button
        }

        function initTestCase() {
            Style.load("Model0000Style")
            tryVerify(() => bridge.instanceValid() && marker.active && func2.active && voiceOn1.active, 20000)
            // The user's custom presets, plain, as the first start makes them.
            for (const block of [1, 2]) {
                if (!GmPreset.presetList(GmPreset.PresetType_MicFx).some(entry => entry.key === "Custom " + block))
                    verify(GmPreset.saveCustomPreset(GmPreset.PresetType_MicFx, 1, block))
            }
            view.selectLoadPreset(false)
            // The unit's records are bound: the lists are there.
            tryVerify(() => view.voice1Model.length === 8, 20000)
            view.selectLoadPreset(false)
            settleWrites()
        }

        function init() {
            view.notNextPreset = false
            closeAgain.clear()
            setOnUnit("mic_func2", 0)
            setOnUnit("pre_vic_on1", 1)
            setOnUnit("pre_vic_on2", 1)
            tryVerify(() => func2.currentValue === 0 && voiceOn1.currentValue === 1, 20000)
        }
        function cleanup() {
            for (const block of [0, 1]) {
                const screen = view.screenOf(block)
                if (screen)
                    screen.dismiss()
            }
            findChild(view, "fileAlert").close()
        }

        function test_listsOfferTheVoicesInOrder() {
            const names = ["Soprano voice", "Alto voice", "Tenor voice", "Bass voice", "Radio voice", "Sing",
                           "Custom 1", "Custom 2"]
            compare(view.voice1Model.map(entry => entry.name), names)
            compare(view.voice2Model.map(entry => entry.name), names)
            // As the Stream Deck link reads them.
            compare(PXApplication.micFxVoicePresetList.map(entry => entry.key), names)
            compare(PXApplication.micFxSePresetList, ["Low", "Medium", "High"])
            compare(PXApplication.micFxEchoPresetList, ["Short", "Middle", "Long"])
        }

        function test_choosingAVoiceSendsItToItsBlock() {
            chooseAndWait(0, "Bass voice", -9)
            compare(PXApplication.micEffectVo1CurrentPreset, "Bass voice")
            chooseAndWait(1, "Alto voice", 4)
            compare(PXApplication.micEffectVo2CurrentPreset, "Alto voice")
            compare(transpose(0), -9)
            compare(item("voice1List").displayText, "Bass voice")
            // The unit records which voice each block holds.
            view.selectLoadPreset(false)
            compare(view.chosenName(0), "Bass voice")
            compare(view.chosenName(1), "Alto voice")
        }

        // The Stream Deck link writes the current preset's name: the view chooses it.
        function test_aNameFromTheLinkChoosesThePreset() {
            chooseAndWait(0, "Tenor voice", -3)
            PXApplication.micEffectVo1CurrentPreset = "Soprano voice"
            tryVerify(() => transpose(0) === 10, 20000)
            compare(item("voice1List").displayText, "Soprano voice")
            // A name the list does not offer changes nothing.
            PXApplication.micEffectVo1CurrentPreset = "Whisper"
            compare(PXApplication.micEffectVo1CurrentPreset, "Soprano voice")
            compare(view.chosenName(0), "Soprano voice")
        }

        function test_radioButtonsWriteButtonTwo() {
            mouseClick(item("seChoice"))
            tryVerify(() => unit.current("mic_func2") === 1, 20000)
            tryVerify(() => item("seChoice").checked && !item("voice2Choice").checked, 20000)
            mouseClick(item("voice2Choice"))
            tryVerify(() => unit.current("mic_func2") === 0, 20000)
        }

        function test_levels_data() {
            return [
                { tag: "SE level", name: "seLevel", param: "se_level" },
                { tag: "echo time", name: "echoTime", param: "ech_time" },
            ]
        }
        function test_levels(data) {
            setOnUnit(data.param, 1)
            const level = item(data.name).slider
            tryCompare(level, "value", 1, 20000)
            mouseClick(level, level.width - 4, level.height / 2)
            tryVerify(() => unit.current(data.param) === 2, 20000)
            mouseClick(level, 4, level.height / 2)
            tryVerify(() => unit.current(data.param) === 0, 20000)
        }

        // Choosing a voice 2 preset while button 2 plays the SE gives button 2 back to the voice.
        function test_voiceTwoPresetSelectsVoiceChangerTwo() {
            setOnUnit("mic_func2", 1)
            tryCompare(func2, "currentValue", 1, 20000)
            chooseAndWait(1, "Sing", 0)
            tryVerify(() => unit.current("mic_func2") === 0, 20000)
            // Not while the views re-select after a refresh.
            setOnUnit("mic_func2", 1)
            tryCompare(func2, "currentValue", 1, 20000)
            PXApplication.loadingPreset = true
            chooseAndWait(1, "Radio voice", 0)
            PXApplication.loadingPreset = false
            settleWrites()
            compare(unit.current("mic_func2"), 1)
        }

        function test_editThenCancelRestoresThePreset() {
            chooseAndWait(0, "Alto voice", 4)
            setOnUnit("pre_vic_on1", 0)
            tryCompare(voiceOn1, "currentValue", 0, 20000)
            const screen = openScreen(0)
            compare(screen.title, "VOICE CHANGER 1 SETTINGS")
            // Opening switches the voice changer on.
            tryVerify(() => unit.current("pre_vic_on1") === 1, 20000)
            stepTranspose(screen)
            tryVerify(() => transpose(0) === 5, 20000)
            verify(screen.localDirty)
            mouseClick(cancelButton(screen))
            const discard = screen.discardPopup
            tryCompare(discard, "opened", true, 5000)
            mouseClick(popupButton(discard, "centerButton"))
            tryCompare(screen, "visible", false, 5000)
            tryVerify(() => transpose(0) === 4, 20000)
            compare(view.chosenName(0), "Alto voice")
        }

        function test_okStoresCustomOneAfterTheNotice() {
            chooseAndWait(0, "Tenor voice", -3)
            const screen = openScreen(0)
            stepTranspose(screen, Qt.Key_Left)
            tryVerify(() => transpose(0) === -4, 20000)
            mouseClick(okButton(screen))
            const notice = findChild(screen, "storeNotice")
            tryCompare(notice, "opened", true, 5000)
            verify(notice.upperTextLabel.text.indexOf("Custom1") >= 0)
            verify(screen.visible)
            keyClick(Qt.Key_Return) // OK has the focus
            tryCompare(screen, "visible", false, 5000)
            compare(view.chosenName(0), "Custom 1")
            compare(PXApplication.micEffectVo1CurrentPreset, "Custom 1")
            verify(!view.notNextPreset)
            // The edit lives on in "Custom 1".
            chooseAndWait(0, "Soprano voice", 10)
            chooseAndWait(0, "Custom 1", -4)
        }

        function test_storingCustomOneUpdatesTheOtherBlockShowingIt() {
            view.notNextPreset = true
            choose(0, "Custom 1")
            tryCompare(view, "voice1Index", 6, 20000)
            choose(1, "Custom 1")
            tryCompare(view, "voice2Index", 6, 20000)
            settleWrites()
            const screen = openScreen(0)
            const before = transpose(0)
            stepTranspose(screen, before < 12 ? Qt.Key_Right : Qt.Key_Left)
            const edited = before < 12 ? before + 1 : before - 1
            tryVerify(() => transpose(0) === edited, 20000)
            mouseClick(okButton(screen)) // no notice: suppressed
            tryCompare(screen, "visible", false, 5000)
            tryVerify(() => transpose(1) === edited, 20000)
        }

        function test_voiceOffOnTheUnitEndsTheEdit() {
            chooseAndWait(0, "Soprano voice", 10)
            const screen = openScreen(0)
            stepTranspose(screen, Qt.Key_Left)
            tryVerify(() => transpose(0) === 9, 20000)
            setOnUnit("pre_vic_on1", 0)
            const notice = findChild(screen, "terminationNotice")
            tryCompare(notice, "opened", true, 20000)
            compare(notice.upperTextLabel.text,
                    "MIC EFFECT was changed while editing the Effect, and the edit was discarded.")
            mouseClick(popupButton(notice, "rightButton")) // CLOSE
            tryCompare(screen, "visible", false, 5000)
            tryVerify(() => transpose(0) === 10, 20000)
        }

        // The SE takes button 2 while voice changer 2 is edited: the screen closes, the edit stays.
        function test_seOnButtonTwoClosesTheVoiceTwoScreen() {
            chooseAndWait(1, "Bass voice", -9)
            const screen = openScreen(1)
            compare(screen.title, "VOICE CHANGER 2 SETTINGS")
            stepTranspose(screen)
            tryVerify(() => transpose(1) === -8, 20000)
            setOnUnit("mic_func2", 1)
            tryCompare(screen, "visible", false, 20000)
            settleWrites()
            compare(transpose(1), -8)
        }

        function test_stagesAndTypes() {
            const screen = openScreen(0)
            compare(screen.selectedStage, 0)
            setOnUnit("vic_rev_on", 0)
            setOnUnit("vic_rev_type", 0)
            const tab = screen.stageTab(2)
            const page = screen.stagePage(2)
            // Toggling a stage's switch chooses its tab and marks the screen.
            screen.localDirty = false
            mouseClick(tab.stageSwitch)
            tryVerify(() => unit.current("vic_rev_on") === 1, 20000)
            compare(screen.selectedStage, 2)
            verify(page.visible && !screen.stagePage(0).visible)
            verify(screen.localDirty)
            verify(Qt.colorEqual(findChild(tab, "stageTitle").color, Style.current.venderColor))
            // The type writes its parameter; the rows stay the reverb's.
            mouseClick(findChild(page.selector, "type2"))
            tryVerify(() => unit.current("vic_rev_type") === 2, 20000)
            compare(page.row(1).title, "REVERB TIME")
            // Off: the page is disabled and the title grey.
            mouseClick(tab.stageSwitch)
            tryVerify(() => unit.current("vic_rev_on") === 0, 20000)
            verify(!page.enabled)
            verify(Qt.colorEqual(findChild(tab, "stageTitle").color, "#666666"))
            // FX 2's rows follow its type.
            const fx2 = screen.stagePage(1)
            setOnUnit("vic_fx_type", 1)
            tryCompare(fx2.row(0), "title", "SPEED", 20000)
            setOnUnit("vic_fx_type", 0)
            tryCompare(fx2.row(0), "title", "FREQUENCY BAND", 20000)
        }

        // The radio cutoff is shown and typed on a scale of 0 to 63.
        function test_frequencyBandOnItsOwnScale() {
            const screen = openScreen(0)
            setOnUnit("vic_fx_on", 1)
            setOnUnit("vic_fx_type", 0)
            mouseClick(findChild(screen.stageTab(1), "stageTitle"))
            const slider = screen.stagePage(1).row(0).slider
            tryCompare(slider, "enabled", true, 20000)
            mouseClick(findChild(slider, "display"))
            keyClick(Qt.Key_6)
            keyClick(Qt.Key_3)
            keyClick(Qt.Key_Return)
            tryVerify(() => unit.current("vic_fx_rdo_cut") === 127, 20000)
            compare(findChild(slider, "display").text, "63")
        }

        function test_closeSetting_data() {
            return [
                { tag: "notices shown: cancelled", notNext: false, stored: false },
                { tag: "notices suppressed: stored", notNext: true, stored: true },
            ]
        }
        function test_closeSetting(data) {
            chooseAndWait(0, "Radio voice", 0)
            compare(view.closeSetting(), false)
            view.notNextPreset = data.notNext
            const screen = openScreen(0)
            verify(view.closeSetting())
            tryCompare(screen, "visible", false, 5000)
            tryCompare(closeAgain, "count", 1, 5000)
            compare(view.chosenName(0), data.stored ? "Custom 1" : "Radio voice")
        }

        // An edit abandoned when the application ends: the chosen preset goes back.
        function test_terminateSendsTheChosenPresetAgain() {
            chooseAndWait(1, "Tenor voice", -3)
            const screen = openScreen(1)
            stepTranspose(screen)
            tryVerify(() => transpose(1) === -2, 20000)
            view.terminate()
            verify(!screen.visible)
            tryVerify(() => transpose(1) === -3, 20000)
        }

        // A file of another kind under an offered name: refused with a message, nothing applied.
        function test_aPresetOfAnotherKindIsRefused() {
            chooseAndWait(0, "Bass voice", -9)
            const micInput = GmPreset.presetList(GmPreset.PresetType_MicInput)[0]
            verify(micInput)
            const custom2 = view.voice1Model[7]
            verify(GmPreset.deleteFile(custom2.path))
            const fake = GmPreset.createNewFilename(custom2.path)
            verify(GmPreset.copyFile(micInput.path, fake, true))
            verify(GmPreset.setFrieandName(fake, "Custom 2"))
            view.selectLoadPreset(false)
            compare(view.voice1Model[7].path, fake)

            choose(0, "Custom 2")
            const alert = findChild(view, "fileAlert")
            tryCompare(alert, "opened", true, 5000)
            verify(alert.upperTextLabel.text.indexOf("Custom 2") >= 0)
            compare(view.chosenName(0), "Bass voice")
            compare(item("voice1List").displayText, "Bass voice")
            compare(PXApplication.micEffectVo1CurrentPreset, "Bass voice")
            settleWrites()
            compare(transpose(0), -9)
            mouseClick(popupButton(alert, "rightButton"))

            // The real "Custom 2" again, from block 1.
            verify(GmPreset.deleteFile(fake))
            verify(GmPreset.saveCustomPreset(GmPreset.PresetType_MicFx, 1, 2))
            view.selectLoadPreset(false)
            compare(view.voice1Model.length, 8)
        }

        // A record naming a user preset whose file is gone: made again from the unit's data.
        function test_aMissingCustomPresetIsMadeFromTheUnit() {
            view.notNextPreset = true
            choose(0, "Custom 1")
            tryCompare(view, "voice1Index", 6, 20000)
            const screen = openScreen(0)
            setOnUnit("vic_trn_hrm_trn", 6, 0)
            tryCompare(transpose0, "currentValue", 6, 20000)
            mouseClick(okButton(screen))
            tryCompare(screen, "visible", false, 5000)
            verify(GmPreset.deleteFile(view.voice1Model[6].path))
            view.selectLoadPreset(true)
            compare(view.voice1Model.length, 8)
            compare(view.chosenName(0), "Custom 1")
            chooseAndWait(0, "Alto voice", 4)
            chooseAndWait(0, "Custom 1", 6)
        }

        // The unit goes away with a screen open: it closes, and nothing reaches the unit when it
        // (or another) comes back.
        function test_aUnitLeavingMidEditClosesTheScreen() {
            chooseAndWait(0, "Radio voice", 0)
            const screen = openScreen(0)
            stepTranspose(screen)
            tryVerify(() => transpose(0) === 1, 20000)
            verify(unit.command({ "cmd": "unplug" }))
            tryVerify(() => !bridge.instanceValid(), 20000)
            tryCompare(screen, "visible", false, 5000)
            verify(unit.command({ "cmd": "plug" }))
            tryVerify(() => bridge.instanceValid() && marker.active && voiceOn1.active, 20000)
            settleWrites()
            compare(transpose(0), 1)
            chooseAndWait(0, "Soprano voice", 10)
        }
    }
}
