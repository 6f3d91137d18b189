import QtQuick
import QtTest
import Qt.labs.settings
import com.korvan.kpx
import PXApplication

// The mic effect view in the real main window against a virtual PX01: reached from the side
// menu, it re-selects its voices after the unit's data is refreshed, and a close of the
// application first deals with an open voice changer screen.
TestCase {
    id: testCase
    name: "MicFxInMainWindow"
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

    // The window's questions are popups of its overlay layer, under the window itself.
    function child(name) {
        return findChild(main.contentItem, name) ?? findChild(main, name)
    }
    function view() {
        return main.views[2]
    }
    function transpose() {
        return unit.current("vic_trn_hrm_trn", 0)
    }
    function choose(name, transposeValue) {
        const list = findChild(view(), "voice1List")
        const index = view().voice1Model.findIndex(entry => entry.name === name)
        verify(index >= 0, name)
        mouseClick(list)
        tryCompare(list.popup, "opened", true, 5000)
        mouseClick(list.popup.contentItem.itemAtIndex(index))
        tryCompare(list.popup, "visible", false, 5000)
        tryVerify(() => transpose() === transposeValue, 20000)
    }
    function storeAll() {
        if (unit.current("dirty_mic_fx") === 0)
            return
        // The window has heard of the edit: the save covers its category.
        tryVerify(() => main.anyUnsaved(), 20000)
        main.views[0].sendSaveConfig()
        tryVerify(() => unit.current("dirty_mic_fx") === 0, 20000)
    }

    function initTestCase() {
        seen.markAll()
        const component = Qt.createComponent(mainDocument)
        verify(component.status === Component.Ready, component.errorString())
        main = component.createObject(null)
        verify(main)
        tryVerify(() => main.splashComplete && main.instanceValid && !child("waitView").visible && !child("splash").visible, 30000)
        main.guideOff()
        mouseClick(child("tab2"))
        tryCompare(main, "viewIndex", 2, 5000)
        verify(view().visible)
        tryVerify(() => view().voice1Model.length >= 6, 20000)
    }
    function cleanupTestCase() {
        main.closed = true
        main.destroy()
    }
    function init() {
        tryVerify(() => !child("busy").visible, 20000)
    }

    // RESET discards the category on the unit; the unit's data comes again and the lists follow
    // the unit's records.
    function test_resetReselectsTheStoredVoice() {
        choose("Alto voice", 4)
        storeAll()
        tryVerify(() => !child("busy").visible, 20000)
        choose("Bass voice", -9)
        tryVerify(() => unit.current("dirty_mic_fx") !== 0, 20000)
        const reset = findChild(view(), "reset")
        tryVerify(() => reset.visible, 20000)
        mouseClick(reset)
        const discard = findChild(view(), "discardPopup")
        tryCompare(discard, "opened", true, 5000)
        mouseClick(findChild(discard.contentItem, "centerButton"))
        tryVerify(() => transpose() === 4, 20000)
        tryCompare(view(), "voice1Index", 1, 20000)
        compare(PXApplication.micEffectVo1CurrentPreset, "Alto voice")
    }

    // A close with a screen open: the screen is cancelled first (its edit goes back), then the
    // close goes on to the exit question.
    function test_closeDealsWithTheOpenScreenFirst() {
        choose("Tenor voice", -3)
        mouseClick(findChild(view(), "edit1"))
        const screen = view().screen0
        tryCompare(screen, "opened", true, 5000)
        screen.stagePage(0).row(0).slider.forceActiveFocus()
        keyClick(Qt.Key_Right)
        tryVerify(() => transpose() === -2, 20000)

        main.close()
        // The edit was changed: the discard confirmation asks, and the window stays.
        tryCompare(screen.discardPopup, "opened", true, 5000)
        verify(main.visible)
        verify(!main.closed)
        mouseClick(findChild(screen.discardPopup.contentItem, "centerButton"))
        tryCompare(screen, "visible", false, 5000)
        tryVerify(() => transpose() === -3, 20000)
        // Unsaved edits remain (the voice chosen before): the close goes on to the question.
        const question = child("exitQuestion")
        tryVerify(() => question.visible, 10000)
        mouseClick(findChild(question, "leftButton")) // CANCEL
        tryVerify(() => !question.visible, 5000)
        verify(!main.closed)
    }
}
