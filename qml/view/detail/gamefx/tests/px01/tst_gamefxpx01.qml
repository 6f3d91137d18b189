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

// The game effect view of a PX01 against a virtual PX01, with real mouse and key events: what
// the unit holds is the truth. The maker presets differ in their focus type (Engage-M 0 …
// Arena 6); the tests' user presets carry types of their own.
Item {
    id: root
    width: 960
    height: 540

    ParameterModelBridge { id: bridge }

    GameFxView {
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
    KQParameterAccessor { id: onfA; paramID: KQParamID.PARAM_GAME_EFFECT_ONFA; channelNo: 0 }

    TestCase {
        id: test
        name: "GameFxPX01"
        when: windowShown

        readonly property string category: "/Korvan/PX/Presets/01 Game Effect"

        function setOnUnit(tag, value, sub) {
            if (unit.current(tag, sub ?? 0) === value)
                return
            const command = { "cmd": "set", "tag": tag, "value": value }
            if (sub !== undefined)
                command.sub = sub
            verify(unit.command(command))
            tryVerify(() => unit.current(tag, sub ?? 0) === value, 20000)
        }
        // The unit holds the focus type `type` in `slot`, and the controller has heard all the
        // unit said before (the unit answers a preset with its new values, which must not cross
        // the edits that follow).
        function waitType(slot, type) {
            tryVerify(() => focusType(slot) === type, 20000)
            const value = marker.currentValue === 40 ? 41 : 40
            verify(unit.command({ "cmd": "set", "tag": "mic_gate_level", "value": value }))
            tryCompare(marker, "currentValue", value, 20000)
        }
        function settleWrites() {
            const value = marker.currentValue === 30 ? 31 : 30
            marker.setValue(value)
            tryVerify(() => unit.current("mic_gate_level") === value, 20000)
        }
        // Only the given slot on (-1: none), as the unit's buttons would leave it.
        function slotsOn(slot) {
            for (const [index, tag] of ["game_fx_a", "game_fx_b", "game_fx_c"].entries())
                setOnUnit(tag, index === slot ? 1 : 0)
            tryCompare(view, "activeSlot", slot, 20000)
        }
        function focusType(slot) {
            return unit.current("gam_fx_type", slot)
        }
        function item(name, parent) {
            const found = findChild(parent ?? view, name)
            verify(found, name)
            return found
        }
        function userFolder() {
            return GmPreset.presetPass(true, category)
        }
        function userFiles() {
            return GmPreset.presetList(GmPreset.PresetType_GameFxUser)
        }
        function keys(list) {
            return list.getListObjectsOfCurrentSort().map(e => e.key)
        }
        function presetButton(list, name) {
            const index = keys(list).indexOf(name)
            verify(index >= 0, name + " in " + keys(list))
            const grid = findChild(list, "presetGrid")
            grid.forceLayout()
            grid.positionViewAtIndex(index, GridView.Contain)
            const found = findChild(list, "presetButton" + index)
            verify(found, name)
            return found
        }
        // Clicking the chosen preset again sends nothing: another one first, so that the preset
        // is sent whatever an earlier test left chosen.
        function clickMaker(name) {
            if (view.presets.currentName() === name && !view.presets.currentIsUser() && view.activeSlot >= 0)
                mouseClick(presetButton(view.presets.makerList, name === "Relax" ? "Music" : "Relax"), 20, 20)
            mouseClick(presetButton(view.presets.makerList, name), 20, 20)
        }
        function clickUser(name) {
            if (view.presets.currentName() === name && view.presets.currentIsUser() && view.activeSlot >= 0)
                mouseClick(presetButton(view.presets.makerList, "Relax"), 20, 20)
            mouseClick(presetButton(view.presets.userList, name), 20, 20)
        }
        // A user preset made from slot 0 of the unit with focus type `type`, listed.
        function makeUserPreset(name, type) {
            slotsOn(0)
            setOnUnit("gam_fx_onf", 1, 0)
            setOnUnit("gam_fx_type", type, 0)
            tryVerify(() => findTypeOnPlugin(type), 20000)
            verify(GmPreset.createPreset(GmPreset.PresetType_GameFx, 1, 0, name, false), name)
            view.presets.reload()
            verify(keys(view.presets.userList).includes(name))
        }
        function findTypeOnPlugin(type) {
            return typeAccessor.currentValue === type
        }
        function openEdit() {
            mouseClick(item("editButton"))
            const screen = view.screen
            verify(screen)
            tryCompare(screen, "opened", true, 5000)
            return screen
        }
        function okButton(popup) {
            return findChild(popup.okCancelButton, "okButton")
        }
        function cancelButton(popup) {
            return findChild(popup.okCancelButton, "cancelButton")
        }
        function popupButton(popup, name) {
            const button = findChild(popup.contentItem, name)
            verify(button, name)
            return button
        }
        // The list fades in; its entries take clicks from the moment it shows.
        function pickEntry(menu, index) {
            mouseClick(menu)
            tryVerify(() => menu.popup.visible && menu.popup.contentItem.itemAtIndex(index) !== null, 5000)
            mouseClick(menu.popup.contentItem.itemAtIndex(index))
            tryCompare(menu.popup, "visible", false, 5000)
        }
        function typeName(screen, text) {
            mouseClick(item("clearButton", screen.contentItem))
            for (const character of text)
                keyClick(character)
        }
        function enterMode(mode) {
            view.presets.menu.selectIndex = mode
            compare(view.editIndex, mode)
        }
        function menuOk() {
            mouseClick(findChild(findChild(view.presets.menu, "editListButtons"), "okButton"))
        }

        KQParameterAccessor { id: typeAccessor; paramID: KQParamID.PARAM_GAME_FX_TYPE; channelNo: 0 }

        function initTestCase() {
            Style.load("Model0000Style")
            tryVerify(() => bridge.instanceValid() && marker.active && onfA.active && typeAccessor.active, 20000)
            tryVerify(() => view.unitReady, 20000)
            compare(keys(view.presets.makerList), ["Engage-M", "Engage-C", "Engage-R", "Search", "Dramatic",
                                                   "Immersive", "Arena", "Music", "Relax"])
            view.notNextCopy = true
            view.notNextDelete = true
            view.notNextExport = true
        }

        function init() {
            closeAgain.clear()
            for (const entry of userFiles())
                verify(GmPreset.deleteFile(entry.path))
            view.presets.reload()
            slotsOn(-1)
        }
        function cleanup() {
            if (view.screen)
                view.screen.dismiss()
            view.presets.closeAll()
            findChild(view, "fileAlert").close()
            PXApplication.loadingPreset = false
        }

        function test_listsArePublished() {
            compare(PXApplication.gameVenderPresetList.map(e => e.key), keys(view.presets.makerList))
            makeUserPreset("Night", 4)
            compare(PXApplication.gameUserPresetList.map(e => e.key), ["Night"])
        }

        // With every effect off, a maker preset switches button 1 on with it.
        function test_makerPresetWithAllOffSwitchesSlotOneOn() {
            clickMaker("Arena")
            tryVerify(() => unit.current("game_fx_a") === 1, 20000)
            waitType(0, 6)
            compare(unit.current("game_fx_b"), 0)
            compare(view.presetA, "Arena")
            compare(item("nameLine").text, "1 : Arena")
            compare(PXApplication.gameFxCurrentPreset, "Arena")
            compare(PXApplication.gameFxEffect1Preset, "Arena")
        }

        // A preset goes to the active slot only; the slot's name follows.
        function test_choosingSendsToTheActiveSlot() {
            slotsOn(1)
            clickMaker("Search")
            waitType(1, 3)
            compare(view.presetB, "Search")
            compare(item("nameLine").text, "2 : Search")
            // Button 3 with a slot that holds a known preset shows it.
            clickMaker("Dramatic")
            waitType(1, 4)
            slotsOn(0)
            clickMaker("Engage-R")
            waitType(0, 2)
            slotsOn(1)
            tryCompare(item("nameLine"), "text", "2 : Dramatic", 20000)
            compare(view.presets.currentName(), "Dramatic")
        }

        // The slot buttons switch the unit's slot flags, and wait while the list is edited.
        function test_slotButtons() {
            mouseClick(item("slotButton3"))
            tryVerify(() => unit.current("game_fx_c") === 1, 20000)
            tryCompare(view, "activeSlot", 2, 20000)
            enterMode(EditListMenu.Sort_Mode)
            verify(!item("slotButton1").enabled)
            verify(!item("editButton").enabled)
            verify(!view.presets.plusButton.enabled)
            view.presetEditCancel()
            compare(view.editIndex, -1)
            verify(item("slotButton1").enabled)
        }

        // The Stream Deck link names a preset: it is chosen; a name no list holds is cleared.
        function test_linkChoosesByName() {
            makeUserPreset("Night", 4)
            slotsOn(0)
            PXApplication.gameFxCurrentPreset = "Search"
            waitType(0, 3)
            compare(view.presets.currentName(), "Search")
            PXApplication.gameFxCurrentPreset = "Night"
            waitType(0, 4)
            verify(view.presets.currentIsUser())
            PXApplication.gameFxCurrentPreset = "Nowhere"
            compare(PXApplication.gameFxCurrentPreset, "")
            settleWrites()
            compare(focusType(0), 4)
        }

        // A user preset on buttons 1 and 3 is edited on button 1: OK sends the stored data to both.
        function test_editedUserPresetReachesEveryButtonHoldingIt() {
            makeUserPreset("Night", 4)
            slotsOn(2)
            clickUser("Night")
            waitType(2, 4)
            slotsOn(0)
            clickMaker("Arena")
            waitType(0, 6)
            clickUser("Night")
            waitType(0, 4)
            compare(view.presetC, "Night")

            const screen = openEdit()
            compare(screen.title, "GAME EFFECT SETTINGS")
            compare(screen.presetName, "Night")
            pickEntry(item("focusType", screen.contentItem), 1)
            waitType(0, 1)
            verify(screen.localDirty)
            mouseClick(okButton(screen))
            tryCompare(screen, "visible", false, 5000)
            waitType(2, 1)
            compare(userFiles().map(e => e.key), ["Night"])
            compare(view.presets.currentName(), "Night")
            compare(view.presetA, "Night")
            compare(view.presetC, "Night")
            // The slot in between kept its own.
            compare(unit.current("game_fx_b"), 0)
        }

        // Edited maker preset: stored as a new user preset; a maker name is refused.
        function test_storingUnderAMakerNameIsRefused() {
            slotsOn(0)
            clickMaker("Engage-C")
            waitType(0, 1)
            const screen = openEdit()
            // A maker preset needs a name of its own: an empty one keeps the screen open.
            typeName(screen, "")
            mouseClick(okButton(screen))
            verify(screen.visible)
            tryVerify(() => findChild(screen.contentItem, "presetNameField").activeFocus, 5000)
            for (const name of ["Arena", "arena", "Engage-C"]) {
                typeName(screen, name)
                mouseClick(okButton(screen))
                tryCompare(screen.nameTakenNotice, "opened", true, 5000)
                compare(screen.nameTakenNotice.specified, SaveMessagePopup.Critical)
                mouseClick(popupButton(screen.nameTakenNotice, "rightButton"))
                tryCompare(screen.nameTakenNotice, "visible", false, 5000)
                verify(screen.visible, name)
                compare(userFiles().length, 0)
            }
            typeName(screen, "Callouts")
            mouseClick(okButton(screen))
            tryCompare(screen, "visible", false, 5000)
            compare(userFiles().map(e => e.key), ["Callouts"])
            verify(view.presets.currentIsUser())
            compare(view.presetA, "Callouts")
            compare(item("nameLine").text, "1 : Callouts")
        }

        // Deleting the user preset button 3 holds leaves it the first maker preset.
        function test_deletingTheSlotsPresetFallsBackToTheFirstMaker() {
            makeUserPreset("Gone", 5)
            slotsOn(2)
            setOnUnit("gam_fx_type", 0, 2)
            clickUser("Gone")
            waitType(2, 5)
            compare(view.presetC, "Gone")
            enterMode(EditListMenu.Delete_Mode)
            clickUser("Gone")
            menuOk()
            tryVerify(() => view.presets.deleteQuestion.opened, 20000)
            mouseClick(popupButton(view.presets.deleteQuestion, "rightButton"))
            tryCompare(view, "editIndex", -1, 5000)
            compare(userFiles().length, 0)
            waitType(2, 0)
            compare(view.presetC, "Engage-M")
            compare(view.presets.currentName(), "Engage-M")
            compare(PXApplication.gameFxEffect3Preset, "Engage-M")
        }

        // "+" with every effect off: button 1 on, its settings to the defaults; CANCEL sends back
        // the preset it held.
        function test_plusThenCancel() {
            slotsOn(0)
            clickMaker("Arena")
            tryVerify(() => focusType(0) === 6 && unit.current("bina_g_onf", 0) === 1, 20000)
            setOnUnit("game_eq_v2_3_G", 50, 0)
            setOnUnit("bina_v_pos", 16, 0)
            slotsOn(-1)
            mouseClick(view.presets.plusButton)
            const screen = view.screen
            tryCompare(screen, "opened", true, 5000)
            verify(screen.newPreset)
            compare(findChild(screen.contentItem, "presetNameField").text, "")
            tryVerify(() => unit.current("game_fx_a") === 1, 20000)
            tryVerify(() => unit.current("gam_fx_onf", 0) === 0 && focusType(0) === 0
                      && unit.current("bina_g_onf", 0) === 0 && unit.current("bina_v_onf", 0) === 0
                      && unit.current("game_eq_v2_3_G", 0) === 36 && unit.current("bina_v_pos", 0) === 0
                      && unit.current("gam_eq_t_onf", 0) === 0, 20000)
            mouseClick(cancelButton(screen))
            tryCompare(screen, "visible", false, 5000)
            tryVerify(() => focusType(0) === 6 && unit.current("bina_g_onf", 0) === 1
                      && unit.current("gam_fx_onf", 0) === 1, 20000)
            compare(view.presets.currentName(), "Arena")
            compare(userFiles().length, 0)
        }

        // "+" then OK: a name is needed; the new preset is the slot's.
        function test_plusThenOkStoresANewPreset() {
            slotsOn(1)
            clickMaker("Search")
            waitType(1, 3)
            mouseClick(view.presets.plusButton)
            const screen = view.screen
            tryCompare(screen, "opened", true, 5000)
            tryVerify(() => focusType(1) === 0 && unit.current("gam_fx_onf", 1) === 0, 20000)
            mouseClick(item("switch", item("focusPanel", screen.contentItem)))
            tryVerify(() => unit.current("gam_fx_onf", 1) === 1, 20000)
            mouseClick(okButton(screen))
            verify(screen.visible)
            typeName(screen, "Fresh")
            mouseClick(okButton(screen))
            tryCompare(screen, "visible", false, 5000)
            compare(userFiles().map(e => e.key), ["Fresh"])
            compare(view.presetB, "Fresh")
            compare(unit.current("gam_fx_onf", 1), 1)
        }

        // The chat space: "Top" writes 16; the unit's location moves the menu.
        function test_positionMenu() {
            slotsOn(0)
            clickMaker("Arena")
            tryVerify(() => unit.current("bina_v_onf", 0) === 1, 20000)
            const screen = openEdit()
            mouseClick(item("chatEdit", screen.contentItem))
            const chat = screen.chatScreen
            tryCompare(chat, "opened", true, 5000)
            compare(chat.title, "3D CHAT SPACE")
            pickEntry(chat.positionMenu, 10)
            tryVerify(() => unit.current("bina_v_pos", 0) === 16, 20000)
            verify(chat.localDirty)
            verify(screen.localDirty)
            setOnUnit("bina_v_pos", 7, 0)
            tryCompare(chat.positionMenu, "currentIndex", 5, 20000)
            compare(chat.positionMenu.displayText, "Back High Left")
            // A location the menu does not offer shows the first entry.
            setOnUnit("bina_v_pos", 4, 0)
            tryCompare(chat.positionMenu, "currentIndex", 0, 20000)
            // The chat space switched off closes its screen.
            setOnUnit("bina_v_onf", 0, 0)
            tryCompare(chat, "visible", false, 20000)
            verify(screen.visible)
        }

        // The game EQ screen edits the slot and closes when the EQ goes off.
        function test_eqScreen() {
            slotsOn(2)
            clickMaker("Music")
            settleWrites()
            const screen = openEdit()
            compare(screen.channelNo, 2)
            const eqSwitch = item("switch", item("eqPanel", screen.contentItem))
            if (unit.current("gam_eq_t_onf", 2) === 0) {
                mouseClick(eqSwitch)
                tryVerify(() => unit.current("gam_eq_t_onf", 2) === 1, 20000)
            }
            mouseClick(item("eqEdit", screen.contentItem))
            const eq = screen.eqScreen
            tryCompare(eq, "opened", true, 5000)
            compare(eq.title, "GAME EFFECT EQ")
            compare(eq.channelNo, 2)
            compare(eq.presetName, "Music")
            setOnUnit("gam_eq_t_onf", 0, 2)
            tryCompare(eq, "visible", false, 20000)
            verify(screen.visible)
        }

        // The last slot switching off ends the edit: CLOSE sends the slot its recorded preset.
        function test_terminationNotice() {
            slotsOn(0)
            clickMaker("Dramatic")
            waitType(0, 4)
            const screen = openEdit()
            pickEntry(item("focusType", screen.contentItem), 2)
            waitType(0, 2)
            setOnUnit("game_fx_a", 0)
            const notice = findChild(screen, "terminationNotice")
            tryCompare(notice, "opened", true, 20000)
            verify(notice.upperTextLabel.text.indexOf("GAME EFFECT was changed") === 0)
            mouseClick(popupButton(notice, "rightButton"))
            tryCompare(screen, "visible", false, 5000)
            waitType(0, 4)
        }

        // Files that are no game effect presets (damaged, or of another kind) are not listed; a
        // listed file damaged since is refused when chosen: nothing of it reaches the unit.
        function test_damagedPresetsAreRefused() {
            makeUserPreset("Later", 5)
            slotsOn(0)
            clickMaker("Search")
            waitType(0, 3)
            const document = NewPath.fromUrl(mainDocument).filePath
            verify(GmPreset.exportFile(document, userFolder() + "/x.pxpreset"))
            const voice = GmPreset.presetList(GmPreset.PresetType_MicFx)[0]
            verify(GmPreset.exportFile(voice.path, userFolder() + "/x.pxpreset"), voice.path)
            view.presets.reload()
            compare(keys(view.presets.userList), ["Later"])
            compare(PXApplication.gameUserPresetList.map(e => e.key), ["Later"])
            // "Later" now lives in main.pxpreset, which is then overwritten by a text file.
            verify(GmPreset.deleteFile(userFolder() + "/main.pxpreset"))
            verify(GmPreset.renameFile(userFiles()[0].path, "main"))
            view.presets.reload()
            verify(GmPreset.deleteFile(userFolder() + "/main.pxpreset"))
            verify(GmPreset.exportFile(document, userFolder() + "/x.pxpreset"))
            clickUser("Later")
            const alert = findChild(view, "fileAlert")
            tryCompare(alert, "opened", true, 5000)
            verify(alert.upperTextLabel.text.indexOf("Later could not be loaded") === 0, alert.upperTextLabel.text)
            compare(view.presets.currentName(), "Search")
            mouseClick(popupButton(alert, "rightButton"))
            tryCompare(alert, "visible", false, 5000)
            settleWrites()
            compare(focusType(0), 3)
            compare(view.presetA, "Search")
        }

        // A user preset whose file went missing is made again from the unit at the next refresh.
        function test_refreshRecreatesAMissingUserPreset() {
            makeUserPreset("Keep", 5)
            slotsOn(1)
            clickUser("Keep")
            waitType(1, 5)
            verify(GmPreset.deleteFile(userFiles()[0].path))
            view.loadPreset(true, false, true)
            view.selectLoadPreset()
            compare(userFiles().map(e => e.key), ["Keep"])
            compare(view.presets.currentName(), "Keep")
            settleWrites()
            compare(focusType(1), 5)
        }

        // The unit leaves with the settings screen open: the screen closes, nothing is sent; with a
        // list edit going, the edit ends.
        function test_unplugWhileEditing() {
            slotsOn(0)
            clickMaker("Immersive")
            waitType(0, 5)
            const screen = openEdit()
            verify(unit.command({ "cmd": "unplug" }))
            tryVerify(() => !bridge.instanceValid(), 20000)
            tryCompare(screen, "visible", false, 20000)
            verify(unit.command({ "cmd": "plug" }))
            tryVerify(() => bridge.instanceValid() && onfA.active, 20000)
            tryVerify(() => view.unitReady, 20000)
            compare(focusType(0), 5)
            tryCompare(view, "currentPresetName", "Immersive", 20000)

            enterMode(EditListMenu.Copy_Mode)
            verify(unit.command({ "cmd": "unplug" }))
            tryCompare(view, "editIndex", -1, 20000)
            verify(unit.command({ "cmd": "plug" }))
            tryVerify(() => bridge.instanceValid() && view.unitReady, 20000)
        }

        // A close of the application with the screen open: cancelled, then the close goes on.
        function test_closeSettingCancelsTheEdit() {
            slotsOn(0)
            clickMaker("Engage-R")
            waitType(0, 2)
            const screen = openEdit()
            pickEntry(item("focusType", screen.contentItem), 5)
            waitType(0, 5)
            verify(view.closeSetting())
            tryCompare(screen.discardPopup, "opened", true, 5000)
            mouseClick(popupButton(screen.discardPopup, "centerButton"))
            tryCompare(screen, "visible", false, 5000)
            waitType(0, 2)
            tryCompare(closeAgain, "count", 1, 5000)
            verify(!view.closeSetting())
        }
    }
}
