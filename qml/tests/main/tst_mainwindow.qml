import QtQuick
import QtTest
import Qt.labs.settings
import com.korvan.kqframework
import PXApplication
import view.common.style

// The main window against a virtual PX01: the editor comes up, knobs on the unit mark the
// categories dirty, "Save to" and RESET reach the unit, navigation and shortcuts, the guide, and
// losing the unit.
TestCase {
    id: testCase
    name: "MainWindow"
    when: windowShown

    property var main: null

    // The guides count as seen, so that none covers the controls under test.
    Settings {
        id: seen
        function markAll() {
            for (const key of ["homeGuide", "micSettingsGuide", "micFxGuide", "gameFxGuide",
                               "headPhoneMonitorGuide", "streamOutputMixerGuide"])
                setValue(key, true)
            sync()
        }
    }

    // The window's questions are popups of its overlay layer, under the window itself.
    function child(name) {
        return findChild(main.contentItem, name) ?? findChild(main, name)
    }
    function view(index) {
        return main.views[index]
    }
    // A knob of the unit moves (only when it must: the unit reports even unchanged values of
    // some controls, and a late report would undo the test's own action).
    function setOnUnit(tag, value) {
        if (unit.current(tag) === value)
            return
        verify(unit.command({ "cmd": "set", "tag": tag, "value": value }))
        tryVerify(() => unit.current(tag) === value, 20000)
    }
    // Saves everything through the unit so that every test starts clean.
    function storeAll() {
        if (unit.current("dirty_flag_mic") === 0 && unit.current("dirty_game_fx") === 0)
            return
        main.views[0].sendSaveConfig()
        tryVerify(() => unit.current("dirty_flag_mic") === 0 && unit.current("dirty_game_fx") === 0, 20000)
    }

    function initTestCase() {
        seen.markAll()
        const component = Qt.createComponent(mainDocument)
        verify(component.status === Component.Ready, component.errorString())
        main = component.createObject(null)
        verify(main)
        monitor = Qt.createQmlObject("import com.korvan.kqframework; KQParameterAccessor { "
                                     + "paramID: KQParamID.PARAM_STREAMING_MONITOR; channelNo: 0 }", testCase)
        tryVerify(() => main.splashComplete && main.instanceValid && !child("waitView").visible && !child("splash").visible, 30000)
        compare(Style.current.modelName, "PX01")
        compare(PXApplication.modelID, 0)
    }

    function cleanupTestCase() {
        main.closed = true
        main.destroy()
    }

    // Made once the main window's device model exists: an accessor registers with the model
    // that exists when its ids are set.
    property var monitor: null

    function init() {
        setOnUnit("strm_monitor", 0)
        tryVerify(() => monitor.value() === 0, 20000)
        storeAll()
        // A save or discard keeps the busy overlay up for a moment.
        tryVerify(() => !child("busy").visible, 20000)
        main.viewIndex = 0
        tryCompare(main, "viewIndex", 0)
        main.guideOff()
    }

    function test_aKnobMarksItsCategory() {
        const level = unit.current("mic_level")
        setOnUnit("mic_level", level === 40 ? 41 : 40)
        tryVerify(() => unit.current("dirty_flag_mic") !== 0, 20000)
        tryVerify(() => findChild(view(0), "saveTo").visible, 20000)
        tryVerify(() => findChild(child("tab1"), "marker").visible, 20000)
        verify(!findChild(child("tab3"), "marker").visible)
        main.selectView(1)
        verify(findChild(view(1), "dirtyMarker").visible)
        verify(findChild(view(1), "reset").visible)
    }

    function test_saveToSendsTheDirtyCategories() {
        setOnUnit("mic_level", unit.current("mic_level") === 40 ? 41 : 40)
        const wanted = unit.current("mic_level")
        setOnUnit("bina_v_rev_rev_hpf", unit.current("bina_v_rev_rev_hpf") === 8 ? 9 : 8)
        tryVerify(() => unit.current("dirty_flag_mic") !== 0 && unit.current("dirty_game_fx") !== 0, 20000)
        // Ctrl+S asks first (the confirmation is not suppressed).
        keySequence(StandardKey.Save)
        const store = findChild(view(0), "storePopup")
        tryVerify(() => store.visible, 5000)
        keyClick(Qt.Key_Return) // OK has the focus
        tryVerify(() => unit.current("dirty_flag_mic") === 0 && unit.current("dirty_game_fx") === 0, 20000)
        tryVerify(() => !findChild(view(0), "saveTo").visible, 20000)
        compare(unit.stored("mic_level"), wanted)
    }

    function test_resetDiscardsTheViewsOwnCategory() {
        const kept = unit.current("mic_level")
        setOnUnit("mic_level", kept === 40 ? 41 : 40)
        tryVerify(() => unit.current("dirty_flag_mic") !== 0, 20000)
        main.selectView(1)
        const reset = findChild(view(1), "reset")
        tryVerify(() => reset.visible, 20000)
        mouseClick(reset)
        const discard = findChild(view(1), "discardPopup")
        tryVerify(() => discard.visible, 5000)
        keyClick(Qt.Key_Return)
        tryVerify(() => unit.current("mic_level") === kept && unit.current("dirty_flag_mic") === 0, 20000)
        compare(unit.stored("mic_level"), kept)
    }

    function test_shortcutsNavigate() {
        keySequence(StandardKey.NextChild)
        tryCompare(main, "viewIndex", 1)
        for (let i = 0; i < 5; ++i)
            keySequence(StandardKey.NextChild)
        tryCompare(main, "viewIndex", 6)
        keySequence(StandardKey.NextChild)
        tryCompare(main, "viewIndex", 0)
        main.selectView(4)
        keySequence("Ctrl+H")
        tryCompare(main, "viewIndex", 0)
    }

    function test_tabsSelectViewsWithTheirTitles_data() {
        return [
            { tag: "mic", index: 1, title: "MIC SETTINGS" },
            { tag: "mic effect", index: 2, title: "MIC EFFECT" },
            { tag: "game effect", index: 3, title: "GAME EFFECT" },
            { tag: "monitor", index: 4, title: "HEADPHONE MONITOR SETTINGS" },
            { tag: "streaming", index: 5, title: "STREAMING OUTPUT MIXER" },
            { tag: "settings", index: 6, title: "SETTINGS" },
        ]
    }

    function test_tabsSelectViewsWithTheirTitles(data) {
        mouseClick(child("tab" + data.index))
        tryCompare(main, "viewIndex", data.index)
        compare(view(data.index).name, data.title)
        verify(view(data.index).visible)
        verify(!view(0).visible)
        main.guideOff()
    }

    function test_leavingStreamingWithTheMonitorOnAsks() {
        setOnUnit("strm_monitor", 1)
        tryVerify(() => monitor.value() === 1, 20000)
        main.selectView(5)
        tryCompare(main, "viewIndex", 5)
        main.selectView(0)
        const question = child("streamingMonitorQuestion")
        tryVerify(() => question.visible, 5000)
        compare(main.viewIndex, 5)
        keyClick(Qt.Key_Escape) // no answer: stays
        compare(main.viewIndex, 5)
        main.selectView(0)
        tryVerify(() => question.visible, 5000)
        keyClick(Qt.Key_Return) // OK
        tryCompare(main, "viewIndex", 0)
        tryVerify(() => unit.current("strm_monitor") === 0, 20000)
    }

    function test_unpluggingShowsTheWaitView() {
        main.selectView(2)
        findChild(view(0), "storePopup").open()
        verify(unit.command({ "cmd": "unplug" }))
        tryVerify(() => child("waitView").visible, 20000)
        compare(child("connectMessage").text, "Connect your device")
        compare(main.viewIndex, 0)
        verify(!findChild(view(0), "storePopup").visible)
        verify(unit.command({ "cmd": "plug" }))
        tryVerify(() => main.instanceValid && !child("waitView").visible, 30000)
    }
}
