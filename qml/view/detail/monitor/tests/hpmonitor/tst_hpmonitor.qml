import QtQuick
import QtTest
import QuickToolkit
import com.korvan.kpx
import com.korvan.kqframework
import PXApplication
import view
import view.common
import view.common.style
import view.detail.preset

// The headphone monitor view against a virtual unit (PX01 or PX02), with real mouse and key
// events: what the unit holds and what lies in the preset folders is the truth. The maker presets
// differ in their low shelf's gain (raw 40, 39, 46, 41); the EQ screen edits the four v2 bands.
Item {
    id: root
    width: 960
    height: 540

    ParameterModelBridge { id: bridge }

    HeadPhoneMonitorView {
        id: view
        objectName: "view"
    }

    SignalSpy { id: closeAgain; target: view; signalName: "openSaveToPopup_Setting" }

    KQParameterAccessor { id: eqOn; paramID: KQParamID.PARAM_MONITOR_EQ_ONF; channelNo: 0 }
    KQParameterAccessor { id: band1Gain; paramID: KQParamID.PARAM_MONITOR_EQ_V2_1_G; channelNo: 0 }
    KQParameterAccessor { id: band2Gain; paramID: KQParamID.PARAM_MONITOR_EQ_V2_2_G; channelNo: 0 }
    KQParameterAccessor { id: band3Gain; paramID: KQParamID.PARAM_MONITOR_EQ_V2_3_G; channelNo: 0 }
    KQParameterAccessor { id: band4Gain; paramID: KQParamID.PARAM_MONITOR_EQ_V2_4_G; channelNo: 0 }
    KQParameterAccessor { id: band1Freq; paramID: KQParamID.PARAM_MONITOR_EQ_V2_1_F; channelNo: 0 }
    KQParameterAccessor { id: band4Freq; paramID: KQParamID.PARAM_MONITOR_EQ_V2_4_F; channelNo: 0 }

    TestCase {
        id: test
        name: "HeadphoneMonitor"
        when: windowShown

        readonly property string category: "/Korvan/PX/Presets/01 Monitor EQ"
        readonly property var lowGain: ({ "Gaming Headphones": 40, "Headphones": 39, "Earphones": 46, "TQ-S55": 41 })
        readonly property var makers: ["Gaming Headphones", "Headphones", "Earphones", "TQ-S55"]
        readonly property var bandGains: [band1Gain, band2Gain, band3Gain, band4Gain]
        readonly property bool px02: unitModel === "PX02"
        readonly property var section: view.presets

        function setOnUnit(tag, value) {
            if (unit.current(tag) === value)
                return
            verify(unit.command({ "cmd": "set", "tag": tag, "value": value }))
            tryVerify(() => unit.current(tag) === value, 20000)
        }
        // Once the unit holds this write, it holds the ones before it too.
        function settleWrites() {
            const mark = band4Freq.currentValue === 60 ? 61 : 60
            band4Freq.setValue(mark)
            tryVerify(() => unit.current("monitor_eq_v2_4_F") === mark, 20000)
        }
        function item(name, parent) {
            const found = findChild(parent ?? view, name)
            verify(found, name)
            return found
        }
        function userFolder() {
            return GmPreset.presetPass(true, category)
        }
        function filesIn(folder) {
            return NewPath.fromPath(folder).glob(["*.pxpreset"]).map(p => p.filePath)
        }
        function namesIn(folder) {
            return filesIn(folder).map(p => GmPreset.friendlyName(p)).sort()
        }
        function keys(list) {
            return list.getListObjectsOfCurrentSort().map(e => e.key)
        }
        function button(list, index) {
            const grid = findChild(list, "presetGrid")
            grid.forceLayout()
            grid.positionViewAtIndex(index, GridView.Contain)
            return item("presetButton" + index, list)
        }
        function clickMaker(name) {
            const index = keys(section.makerList).indexOf(name)
            verify(index >= 0, name)
            mouseClick(button(section.makerList, index), 20, 20)
        }
        function clickUser(name) {
            const index = keys(section.userList).indexOf(name)
            verify(index >= 0, name)
            mouseClick(button(section.userList, index), 20, 20)
        }
        function chooseAndWait(name) {
            clickMaker(name)
            tryVerify(() => unit.current("mon_eq_lo_g") === lowGain[name], 20000)
            compare(view.shownName, name)
        }
        function makeUserPresets(names) {
            for (const name of names)
                verify(GmPreset.createPreset(GmPreset.PresetType_Headphone, 1, 0, name, false), name)
            view.selectLoadPreset(false)
        }
        function openScreen(asNew) {
            mouseClick(asNew ? section.plusButton : item("editButton"))
            const screen = view.screen
            verify(screen)
            tryCompare(screen, "opened", true, 5000)
            return screen
        }
        function typeName(screen, text) {
            mouseClick(item("clearButton", screen.contentItem))
            const field = item("presetNameField", screen.contentItem)
            tryVerify(() => field.activeFocus, 5000)
            for (const c of text)
                keyClick(c)
            compare(field.text, text)
        }
        function pressOk(screen) {
            mouseClick(item("okButton", screen.okCancelButton))
        }

        function initTestCase() {
            Style.load(px02 ? "Model0001Style" : "Model0000Style")
            tryVerify(() => bridge.instanceValid() && eqOn.active && band1Gain.active && band4Freq.active, 20000)
            view.selectLoadPreset(false)
        }
        function init() {
            closeAgain.clear()
            view.closeConfirmation()
            // The hints are the frame's (tested with the preset section).
            view.notNextCopyChangeState(true)
            view.notNextDeleteChangeState(true)
            view.notNextExportChangeState(true)
            setOnUnit("mon_eq_onf", 1)
            // The unit holds a maker preset, so that no user preset is made again from it.
            section.selectMaker("Gaming Headphones")
            view.choose(false, "Gaming Headphones", section.makerPath("Gaming Headphones"))
            tryVerify(() => unit.current("mon_eq_lo_g") === lowGain["Gaming Headphones"], 20000)
            for (const file of filesIn(userFolder()))
                verify(GmPreset.deleteFile(file))
            section.order = []
            view.selectLoadPreset(false)
            compare(section.currentName(), "Gaming Headphones")
        }
        function cleanup() {
            view.closeConfirmation()
            tryVerify(() => !view.screenOpen, 5000)
            PXApplication.loadingPreset = false
        }

        function test_layoutOfTheModel() {
            compare(keys(section.makerList), makers)
            compare(PXApplication.hpVenderPresetList.map(e => e.key), makers)
            compare(section.userList.rowCount, px02 ? 2 : 1)
            compare(section.userList.y, px02 ? 288 : 265)
            compare(section.makerList.y, px02 ? 146 : 126)
            compare(section.plusButton.x, px02 ? 352 : 343)
            compare(section.menu.y, px02 ? 288 : 266)
            compare(view.eqPanel.height, px02 ? 440 : 352)
            compare(item("presetLine", view.eqPanel).y, px02 ? 220 : 198)
            // The mic monitor level is a PX01's alone.
            compare(findChild(view, "micMonitorPanel") !== null, !px02)
        }

        function test_earphonesWithTheEqOffSwitchItOnAndSend() {
            chooseAndWait("Headphones")
            setOnUnit("mon_eq_onf", 0)
            tryCompare(view, "eqIsOn", false, 20000)
            compare(item("presetName", view.eqPanel).opacity, 0.3)
            clickMaker("Earphones")
            tryVerify(() => unit.current("mon_eq_onf") === 1, 20000)
            tryVerify(() => unit.current("mon_eq_lo_g") === lowGain["Earphones"], 20000)
            compare(item("presetName", view.eqPanel).text, "Earphones")
            compare(PXApplication.hpMonitorCurrentPreset, "Earphones")
            // Recorded by the unit: a refresh finds it again.
            view.selectLoadPreset(false)
            compare(section.currentName(), "Earphones")
            verify(!section.currentIsUser())
        }

        // "+" with the EQ off: on, all four bands to their defaults; CANCEL puts the chosen preset
        // and the bands back.
        function test_plusResetsAndCancelRestores() {
            // A user preset with bands away from their defaults, chosen.
            band1Gain.setValue(44)
            band4Gain.setValue(30)
            band1Freq.setValue(band1Freq.initialValue + 3)
            // The preset is made from the unit's data: every band written first.
            tryVerify(() => unit.current("monitor_eq_v2_1_G") === 44 && unit.current("monitor_eq_v2_4_G") === 30
                            && unit.current("monitor_eq_v2_1_F") === band1Freq.initialValue + 3, 20000)
            settleWrites()
            makeUserPresets(["Base"])
            clickUser("Base")
            tryCompare(view, "shownName", "Base", 20000)
            settleWrites()
            setOnUnit("monitor_eq_v2_4_G", 20)
            setOnUnit("mon_eq_onf", 0)
            tryCompare(view, "eqIsOn", false, 20000)
            const screen = openScreen(true)
            tryVerify(() => unit.current("mon_eq_onf") === 1, 20000)
            compare(item("presetNameField", screen.contentItem).text, "")
            for (const gain of bandGains)
                tryVerify(() => gain.currentValue === gain.initialValue, 20000)
            tryVerify(() => unit.current("monitor_eq_v2_1_G") === band1Gain.initialValue
                            && unit.current("monitor_eq_v2_4_G") === band4Gain.initialValue
                            && unit.current("monitor_eq_v2_1_F") === band1Freq.initialValue, 20000)
            mouseClick(item("cancelButton", screen.okCancelButton))
            tryCompare(screen.discardPopup, "opened", true, 5000)
            mouseClick(item("centerButton", screen.discardPopup.contentItem))
            tryCompare(screen, "visible", false, 5000)
            tryVerify(() => unit.current("monitor_eq_v2_1_G") === 44 && unit.current("monitor_eq_v2_4_G") === 30
                            && unit.current("monitor_eq_v2_1_F") === band1Freq.initialValue + 3, 20000)
            compare(view.shownName, "Base")
            compare(namesIn(userFolder()), ["Base"])
        }

        // OK refuses an empty name and a maker's name; a free name becomes a user preset, chosen.
        function test_okChecksTheName() {
            chooseAndWait("Earphones")
            const screen = openScreen(true)
            pressOk(screen)
            // No name: the field has the focus, the screen stays.
            const field = item("presetNameField", screen.contentItem)
            tryVerify(() => field.activeFocus, 5000)
            verify(screen.visible)
            typeName(screen, "Earphones")
            pressOk(screen)
            tryCompare(view.nameTakenAlert, "opened", true, 5000)
            compare(view.nameTakenAlert.upperText,
                    "Unable to store because a Preset with the same name already exists.\nChange the Preset name.")
            verify(view.confirmationOpeneds)
            mouseClick(item("rightButton", view.nameTakenAlert.contentItem))
            tryCompare(view.nameTakenAlert, "visible", false, 5000)
            verify(screen.visible)
            compare(filesIn(userFolder()), [])
            typeName(screen, "Mine")
            const edited = band2Gain.currentValue === 30 ? 31 : 30
            band2Gain.setValue(edited)
            tryVerify(() => unit.current("monitor_eq_v2_2_G") === edited, 20000)
            pressOk(screen)
            tryCompare(screen, "visible", false, 5000)
            compare(namesIn(userFolder()), ["Mine"])
            compare(keys(section.userList), ["Mine"])
            verify(section.currentIsUser())
            compare(view.shownName, "Mine")
            compare(PXApplication.hpMonitorCurrentPreset, "Mine")
            compare(PXApplication.hpUserPresetList.map(e => e.key), ["Mine"])
            // The stored preset brings the edit back.
            chooseAndWait("Headphones")
            band2Gain.setValue(edited === 30 ? 31 : 30)
            clickUser("Mine")
            tryVerify(() => unit.current("monitor_eq_v2_2_G") === edited, 20000)
        }

        // An edited user preset keeps its own name, or takes a new one.
        function test_editingAUserPresetRewritesIt() {
            makeUserPresets(["A", "B"])
            const fileOfA = section.userPath("A")
            clickUser("A")
            tryCompare(view, "shownName", "A", 20000)
            let screen = openScreen(false)
            compare(item("presetNameField", screen.contentItem).text, "A")
            pressOk(screen)
            tryCompare(screen, "visible", false, 5000)
            compare(namesIn(userFolder()), ["A", "B"])
            screen = openScreen(false)
            typeName(screen, "B")
            pressOk(screen)
            tryCompare(view.nameTakenAlert, "opened", true, 5000)
            mouseClick(item("rightButton", view.nameTakenAlert.contentItem))
            typeName(screen, "C")
            pressOk(screen)
            tryCompare(screen, "visible", false, 5000)
            compare(namesIn(userFolder()), ["B", "C"])
            compare(keys(section.userList).sort(), ["B", "C"])
            compare(section.userPath("C"), fileOfA)
            compare(PXApplication.hpMonitorCurrentPreset, "C")
        }

        function test_eqOffWhileEditingEndsTheEdit() {
            chooseAndWait("Gaming Headphones")
            const screen = openScreen(false)
            band3Gain.setValue(band3Gain.currentValue === 20 ? 21 : 20)
            setOnUnit("mon_eq_lo_g", 10)
            setOnUnit("mon_eq_onf", 0)
            const notice = screen.terminationPopup
            tryCompare(notice, "opened", true, 20000)
            compare(notice.upperText,
                    "HEADPHONE MONITOR SETTINGS was changed while editing the Effect, and the edit was discarded.")
            mouseClick(item("rightButton", notice.contentItem))
            tryCompare(screen, "visible", false, 5000)
            tryVerify(() => unit.current("mon_eq_lo_g") === lowGain["Gaming Headphones"], 20000)
        }

        // Another preset chosen while editing (by the Stream Deck link): the notice, then it.
        function test_theLinkChoosesAndFollows() {
            chooseAndWait("Headphones")
            const screen = openScreen(false)
            PXApplication.hpMonitorCurrentPreset = "TQ-S55"
            tryCompare(screen.terminationPopup, "opened", true, 20000)
            mouseClick(item("rightButton", screen.terminationPopup.contentItem))
            tryCompare(screen, "visible", false, 5000)
            tryVerify(() => unit.current("mon_eq_lo_g") === lowGain["TQ-S55"], 20000)
            compare(section.currentName(), "TQ-S55")
            // A name the lists lack clears the property; the choice stays.
            PXApplication.hpMonitorCurrentPreset = "Studio"
            compare(PXApplication.hpMonitorCurrentPreset, "")
            compare(section.currentName(), "TQ-S55")
        }

        // The unit records a user preset whose file has gone: it is made again from the unit.
        function test_aMissingUserPresetIsRecreated() {
            makeUserPresets(["Lost"])
            clickUser("Lost")
            tryCompare(view, "shownName", "Lost", 20000)
            settleWrites()
            const file = section.userPath("Lost")
            verify(GmPreset.deleteFile(file))
            view.selectLoadPreset(false)
            compare(namesIn(userFolder()), ["Lost"])
            compare(section.currentName(), "Lost")
            verify(section.currentIsUser())
            compare(view.shownName, "Lost")
        }

        // Empty, damaged and foreign files in the folder are left out of the list (and logged).
        function test_badFilesAreLeftOut() {
            makeUserPresets(["Good"])
            const folder = userFolder()
            const good = section.userPath("Good")
            verify(GmPreset.exportFile("/dev/null", folder + "/x.pxpreset"))                       // null.pxpreset
            verify(GmPreset.exportFile(NewPath.fromUrl(mainDocument).filePath, folder + "/x.pxpreset")) // text
            const game = GmPreset.presetList(GmPreset.PresetType_GameFxVender)[0].path
            verify(GmPreset.exportFile(game, folder + "/x.pxpreset"))                               // another kind
            section.reload()
            compare(keys(section.userList), ["Good"])
            compare(section.skippedFiles.length, 3)
            verify(section.skippedFiles.includes("null.pxpreset"))
            compare(PXApplication.hpUserPresetList.map(e => e.key), ["Good"])
            verify(NewPath.fromPath(good).exists())
        }

        // Export into a folder that refuses writes, import of a file that cannot be read, and
        // import into a category folder that cannot be written: reported, nothing lost.
        function test_refusingFoldersLoseNothing() {
            makeUserPresets(["Keep"])
            const before = filesIn(userFolder())
            section.menu.selectIndex = EditListMenu.Export_Mode
            clickUser("Keep")
            mouseClick(item("okButton", item("editListButtons", section.menu)))
            tryVerify(() => section.exportDialog.visible, 20000)
            section.exportDialog.selectedFolder = "file:///proc"
            section.exportDialog.accept()
            tryCompare(section.writeError, "opened", true, 20000)
            mouseClick(item("rightButton", section.writeError.contentItem))
            tryCompare(section, "editIndex", -1, 20000)
            compare(filesIn(userFolder()), before)
            compare(keys(section.userList), ["Keep"])

            const unreadable = section.userList.importFiles(["file:///proc/self/mem"], 3)
            compare(unreadable.imported, 0)
            compare(unreadable.skipped, ["mem"])

            // The category folder is a file for a moment: the import cannot write.
            verify(GmPreset.exportFile(before[0], GmPreset.presetPass(true, "") + "/x.pxpreset"))
            const exported = GmPreset.presetPass(true, "") + "/Keep.pxpreset"
            for (const file of before)
                verify(GmPreset.deleteFile(file))
            verify(NewPath.fromPath(userFolder()).rmdir())
            verify(GmPreset.exportFile("/dev/null", GmPreset.presetPass(true, "/Korvan/PX/Presets") + "/x.pxpreset"))
            verify(NewPath.fromPath(GmPreset.presetPass(true, "/Korvan/PX/Presets") + "/null.pxpreset")
                   .rename(NewPath.fromPath(userFolder())))
            // As the import dialog hands the file over.
            section.runImport(["file://" + exported])
            tryCompare(section.writeError, "opened", true, 20000)
            compare(section.lastImport.failed.length, 1)
            verify(NewPath.fromPath(exported).exists())
            mouseClick(item("rightButton", section.writeError.contentItem))
            verify(NewPath.fromPath(userFolder()).unlink())
            verify(NewPath.fromPath(userFolder()).mkdir())
            verify(NewPath.fromPath(exported).unlink())
        }

        // After a delete with nothing chosen any more, the first maker preset is chosen and
        // sent; an EQ that was off stays off.
        function test_deletingTheChosenPreset() {
            makeUserPresets(["Gone"])
            clickUser("Gone")
            tryCompare(view, "shownName", "Gone", 20000)
            settleWrites()
            setOnUnit("mon_eq_lo_g", 12)
            setOnUnit("mon_eq_onf", 0)
            tryCompare(view, "eqIsOn", false, 20000)
            section.menu.selectIndex = EditListMenu.Delete_Mode
            clickUser("Gone")
            mouseClick(item("okButton", item("editListButtons", section.menu)))
            tryCompare(section.deleteQuestion, "opened", true, 20000)
            mouseClick(item("rightButton", section.deleteQuestion.contentItem))
            tryCompare(section, "editIndex", -1, 20000)
            compare(filesIn(userFolder()), [])
            compare(section.currentName(), "Gaming Headphones")
            tryVerify(() => unit.current("mon_eq_lo_g") === lowGain["Gaming Headphones"], 20000)
            settleWrites()
            compare(unit.current("mon_eq_onf"), 0)
            compare(PXApplication.loadingPreset, false)
            compare(view.shownName, "Gaming Headphones")
        }

        function test_closeSettingCancelsAndLetsTheCloseGoOn() {
            chooseAndWait("Earphones")
            const screen = openScreen(false)
            setOnUnit("mon_eq_lo_g", 9)
            verify(view.closeSetting())
            tryCompare(screen, "visible", false, 5000)
            tryCompare(closeAgain, "count", 1, 5000)
            tryVerify(() => unit.current("mon_eq_lo_g") === lowGain["Earphones"], 20000)
            verify(!view.closeSetting())
        }

        // The unit goes away during a list edit: the question closes, the edit ends, nothing is
        // deleted and nothing reaches the next unit.
        function test_unitLeavingDuringAListEdit() {
            makeUserPresets(["Stay"])
            chooseAndWait("Headphones")
            section.menu.selectIndex = EditListMenu.Delete_Mode
            clickUser("Stay")
            mouseClick(item("okButton", item("editListButtons", section.menu)))
            tryCompare(section.deleteQuestion, "opened", true, 20000)
            verify(unit.command({ "cmd": "unplug" }))
            tryCompare(section.deleteQuestion, "visible", false, 20000)
            compare(section.editIndex, -1)
            verify(unit.command({ "cmd": "plug" }))
            tryVerify(() => bridge.instanceValid() && eqOn.active && band4Freq.active, 30000)
            setOnUnit("mon_eq_lo_g", 7)
            settleWrites()
            compare(unit.current("mon_eq_lo_g"), 7)
            compare(namesIn(userFolder()), ["Stay"])
        }

        // The unit goes away under an EQ edit: the screen closes and writes nothing to the next.
        function test_unitLeavingMidEditWritesNothing() {
            chooseAndWait("Headphones")
            const screen = openScreen(false)
            const edited = band1Gain.currentValue === 50 ? 51 : 50
            band1Gain.setValue(edited)
            tryVerify(() => unit.current("monitor_eq_v2_1_G") === edited, 20000)
            verify(unit.command({ "cmd": "unplug" }))
            tryCompare(screen, "visible", false, 20000)
            verify(unit.command({ "cmd": "plug" }))
            tryVerify(() => bridge.instanceValid() && eqOn.active && band4Freq.active, 30000)
            settleWrites()
            compare(unit.current("monitor_eq_v2_1_G"), edited)
            compare(view.screenOpen, false)
        }

        function test_micMonitorLevel() {
            if (px02)
                skip("a PX01's panel")
            const slider = item("micMonitorLevel")
            const before = unit.current("mon_level")
            slider.forceActiveFocus()
            keyClick(before > 0 ? Qt.Key_Left : Qt.Key_Right)
            tryVerify(() => unit.current("mon_level") === before + (before > 0 ? -1 : 1), 20000)
        }
    }
}
