import QtQuick
import QtTest
import Qt.labs.settings

// Closing the main window against a virtual PX01: unsaved edits are never lost without asking,
// and SAVE quits only once the unit has stored them.
TestCase {
    id: testCase
    name: "Close"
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
    function setOnUnit(tag, value) {
        if (unit.current(tag) === value)
            return
        verify(unit.command({ "cmd": "set", "tag": tag, "value": value }))
        tryVerify(() => unit.current(tag) === value, 20000)
    }
    function open() {
        seen.markAll()
        const component = Qt.createComponent(mainDocument)
        verify(component.status === Component.Ready, component.errorString())
        main = component.createObject(null)
        tryVerify(() => main.splashComplete && main.instanceValid && !child("waitView").visible && !child("splash").visible, 30000)
        main.guideOff()
    }
    // An edit on the unit that is not stored yet.
    function editMicLevel(): int {
        setOnUnit("mic_level", unit.current("mic_level") === 40 ? 41 : 40)
        tryVerify(() => unit.current("dirty_flag_mic") !== 0, 20000)
        tryVerify(() => main.anyUnsaved(), 20000)
        return unit.current("mic_level")
    }
    function answer(button) {
        const question = child("exitQuestion")
        tryVerify(() => question.visible, 5000)
        mouseClick(findChild(question, button))
    }

    function cleanup() {
        if (!main)
            return
        main.closed = true
        main.destroy()
        tryVerify(() => main === null, 20000)
    }

    function test_cancelKeepsEverything() {
        open()
        const edited = editMicLevel()
        main.close()
        answer("leftButton") // CANCEL
        tryVerify(() => !child("exitQuestion").visible, 5000)
        verify(main.visible)
        verify(!main.closed)
        compare(unit.current("mic_level"), edited)
        verify(unit.current("dirty_flag_mic") !== 0)
        // Asked again at the next close.
        main.close()
        tryVerify(() => child("exitQuestion").visible, 5000)
        keyClick(Qt.Key_Escape)
    }

    function test_dontSaveQuitsWithoutStoring() {
        open()
        const before = unit.stored("mic_level")
        editMicLevel()
        main.close()
        answer("centerButton") // DON'T SAVE
        tryVerify(() => !main.visible, 20000)
        compare(unit.stored("mic_level"), before)
        verify(unit.current("dirty_flag_mic") !== 0)
    }

    function test_saveQuitsOnceTheUnitStored() {
        open()
        const edited = editMicLevel()
        main.close()
        answer("rightButton") // SAVE
        tryVerify(() => !main.visible, 20000)
        compare(unit.stored("mic_level"), edited)
        compare(unit.current("dirty_flag_mic"), 0)
    }

    function test_nothingUnsavedClosesAtOnce() {
        open()
        if (unit.current("dirty_flag_mic") !== 0) {
            main.views[0].sendSaveConfig()
            tryVerify(() => unit.current("dirty_flag_mic") === 0, 20000)
        }
        tryVerify(() => !main.anyUnsaved(), 20000)
        main.close()
        tryVerify(() => !main.visible, 20000)
        verify(!child("exitQuestion").visible)
    }
}
