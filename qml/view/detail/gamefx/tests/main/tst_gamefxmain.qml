import QtQuick
import QtTest
import Qt.labs.settings
import com.korvan.kpx
import PXApplication
import view.detail.preset

// The game effect view in the real main window against a virtual PX01: the home view shows the
// slots' presets, the "1" … "3" keys switch the slots unless the list is being edited, and the
// data refresh after RESET re-selects the unit's records.
TestCase {
    id: testCase
    name: "GameFxInMainWindow"
    when: windowShown

    property var main: null

    Settings {
        id: seen
        function markAll() {
            for (const key of ["homeGuide", "micSettingsGuide", "micFxGuide", "gameFxGuide",
                               "headPhoneMonitorGuide", "streamOutputMixerGuide"])
                setValue(key, true)
            sync()
        }
    }

    function child(name) {
        return findChild(main.contentItem, name)
    }
    function view() {
        return main.views[3]
    }
    function setOnUnit(tag, value, sub) {
        if (unit.current(tag, sub ?? 0) === value)
            return
        const command = { "cmd": "set", "tag": tag, "value": value }
        if (sub !== undefined)
            command.sub = sub
        verify(unit.command(command))
        tryVerify(() => unit.current(tag, sub ?? 0) === value, 20000)
    }
    function clickMaker(name) {
        const list = view().presets.makerList
        const index = list.getListObjectsOfCurrentSort().map(e => e.key).indexOf(name)
        verify(index >= 0, name)
        const grid = findChild(list, "presetGrid")
        grid.forceLayout()
        grid.positionViewAtIndex(index, GridView.Contain)
        mouseClick(findChild(list, "presetButton" + index), 20, 20)
    }

    function initTestCase() {
        seen.markAll()
        const component = Qt.createComponent(mainDocument)
        verify(component.status === Component.Ready, component.errorString())
        main = component.createObject(null)
        verify(main)
        tryVerify(() => main.splashComplete && main.instanceValid && !child("waitView").visible && !child("splash").visible, 30000)
        main.guideOff()
        mouseClick(child("tab3"))
        tryCompare(main, "viewIndex", 3, 5000)
        tryVerify(() => view().unitReady, 20000)
    }
    function cleanupTestCase() {
        main.closed = true
        main.destroy()
    }
    function init() {
        tryVerify(() => !child("busy").visible, 20000)
        for (const tag of ["game_fx_a", "game_fx_b", "game_fx_c"])
            setOnUnit(tag, 0)
        tryCompare(view(), "activeSlot", -1, 20000)
    }

    // The home view names the preset of each button.
    function test_homeShowsTheSlotsPresets() {
        setOnUnit("game_fx_c", 1)
        tryCompare(view(), "activeSlot", 2, 20000)
        clickMaker("Dramatic")
        tryVerify(() => unit.current("gam_fx_type", 2) === 4, 20000)
        compare(main.homeView.presetC, "Dramatic")
        compare(findChild(main.homeView, "gameName3").text, "Dramatic")
    }

    // "2" switches button 2, but not while the preset list is being edited.
    function test_keysSwitchTheSlots() {
        view().forceActiveFocus()
        keyClick(Qt.Key_2)
        tryVerify(() => unit.current("game_fx_b") === 1, 20000)
        tryCompare(view(), "activeSlot", 1, 20000)
        keyClick(Qt.Key_2)
        tryVerify(() => unit.current("game_fx_b") === 0, 20000)
        view().presets.menu.selectIndex = EditListMenu.Sort_Mode
        keyClick(Qt.Key_2)
        keyClick(Qt.Key_3)
        view().presetEditCancel()
        compare(view().editIndex, -1)
        // Nothing was switched meanwhile: one more switch shows the unit has heard all.
        keyClick(Qt.Key_1)
        tryVerify(() => unit.current("game_fx_a") === 1, 20000)
        compare(unit.current("game_fx_b"), 0)
        compare(unit.current("game_fx_c"), 0)
    }

    // RESET discards the category on the unit; its data comes again and the view follows the
    // unit's records: button 1's preset as it was stored.
    function test_resetReselectsTheStoredPreset() {
        setOnUnit("game_fx_a", 1)
        tryCompare(view(), "activeSlot", 0, 20000)
        clickMaker("Search")
        tryVerify(() => unit.current("gam_fx_type", 0) === 3, 20000)
        main.views[0].sendSaveConfig()
        tryVerify(() => unit.current("dirty_game_fx") === 0, 20000)
        tryVerify(() => !child("busy").visible, 20000)
        clickMaker("Arena")
        tryVerify(() => unit.current("gam_fx_type", 0) === 6 && unit.current("dirty_game_fx") !== 0, 20000)
        const reset = findChild(view(), "reset")
        tryVerify(() => reset.visible, 20000)
        mouseClick(reset)
        const discard = findChild(view(), "discardPopup")
        tryCompare(discard, "opened", true, 5000)
        mouseClick(findChild(discard.contentItem, "centerButton"))
        tryVerify(() => unit.current("gam_fx_type", 0) === 3, 20000)
        tryCompare(view(), "currentPresetName", "Search", 20000)
        compare(view().presets.currentName(), "Search")
        compare(PXApplication.gameFxCurrentPreset, "Search")
    }
}
