import QtQuick
import QtTest
import Qt.labs.settings
import com.korvan.kpx

// The firmware update popup in the main window against a virtual PX01 whose main program is
// older than the (small) update the test carries, in a tenth of the real time: the start-up check
// opens it, a whole update runs from START, a forced update from INSTALL is cut by unplugging the
// unit and completed by trying again, and an up-to-date unit is left alone.
TestCase {
    id: testCase
    name: "FirmwareUpdateView"
    when: windowShown

    readonly property int generous: 60000
    property var main: null
    property var popup: null
    property var statuses: []

    Settings {
        id: stored
        function markAll() {
            for (const key of ["homeGuide", "micSettingsGuide", "micFxGuide", "gameFxGuide",
                               "headPhoneMonitorGuide", "streamOutputMixerGuide"])
                setValue(key, true)
            sync()
        }
    }

    Connections {
        target: testCase.popup ? testCase.popup.updater : null
        function onUpdateStatusMessageChanged() {
            const status = testCase.popup.updater.updateStatusMessage
            if (status !== "" && testCase.statuses[testCase.statuses.length - 1] !== status)
                testCase.statuses = testCase.statuses.concat([status])
        }
    }

    function item(name) {
        const found = findChild(popup.contentItem, name)
        verify(found, name)
        return found
    }
    // The window's questions are popups of its overlay layer, under the window itself.
    function child(name) {
        const found = findChild(main.contentItem, name) ?? findChild(main, name)
        verify(found, name)
        return found
    }
    function unitMain() {
        return String(GmUtility.firmVersionParts(1))
    }

    function initTestCase() {
        stored.markAll()
        const component = Qt.createComponent(mainDocument)
        verify(component.status === Component.Ready, component.errorString())
        main = component.createObject(null)
        verify(main)
        tryVerify(() => main.splashComplete && main.instanceValid, 30000)
        popup = child("firmwareUpdateLoader").view
        verify(popup)
    }
    function cleanupTestCase() {
        main.closed = true
        main.destroy()
    }

    // The update carries V1.50.7 with a build text; the unit runs V1.50.6.
    function test_aStartupCheckOffersTheUpdate() {
        tryVerify(() => popup.opened, 30000)
        verify(popup.focusOk)
        tryCompare(popup, "stateName", "updatable", generous)
        compare(item("mainLine").text, "V1.50.6   =>   V1.50.7      build 00999")
        compare(item("bootLine").text, "V1.00")
        verify(item("startButton").visible && item("cancelButton").visible && !item("okButton").visible)
        tryVerify(() => item("startButton").activeFocus, 5000)
        // The window does not close while the popup is open.
        main.close()
        verify(main.visible)
        verify(!main.closed && !main.terminating)
        verify(!child("exitQuestion").visible)
    }

    function test_bUpdateRunsToTheEnd() {
        verify(popup.opened)
        statuses = []
        keyClick(Qt.Key_Return) // START has the focus
        tryVerify(() => popup.updating(), 20000)
        verify(!item("cancelButton").enabled && !item("startButton").enabled)
        keyClick(Qt.Key_Escape)
        verify(popup.visible)
        tryVerify(() => statuses.indexOf("Executing...") >= 0, generous)
        tryVerify(() => item("progressFill").width > 0, generous)
        tryVerify(() => statuses.indexOf("Completed.") >= 0, generous)
        compare(statuses, ["Starting...", "Executing...", "Update is completed", "Rebooting...", "Completed."])
        tryCompare(popup, "stateName", "isNotHaveToUpdate", 20000)
        verify(item("okButton").visible && !item("startButton").visible)
        compare(item("statusLine").text, "Completed.")
        // The unit came back with the new program; the check did not run over the open popup.
        tryVerify(() => main.instanceValid && unitMain() === "V1.50.7", 30000)
        mouseClick(item("okButton"))
        tryVerify(() => !popup.visible, 5000)
        compare(popup.deviceID, "")
    }

    // Forced from INSTALL, the update is cut by an unplug: the failure shows, the popup stays
    // over the wait view, and START once the unit is back (waiting in its updater) checks it
    // afresh and finishes the update.
    function test_cUnplugDuringAnUpdateAndTryAgain() {
        tryVerify(() => main.instanceValid && !child("waitView").visible, 30000)
        main.selectView(6)
        tryCompare(main, "viewIndex", 6)
        const install = findChild(main.views[6].hardwarePage, "installButton")
        verify(install)
        mouseClick(install, install.width / 2, install.height / 2, Qt.LeftButton, Qt.ControlModifier | Qt.ShiftModifier)
        tryVerify(() => popup.opened, 5000)
        verify(popup.modifierPressed)
        verify(!main.views[6].modifierPressed)
        tryCompare(popup, "stateName", "updatable", generous)
        // Forced over an equal version: START, an empty status line and no arrow.
        compare(item("statusLine").text, "")
        compare(item("mainLine").text, "V1.50.7      build 00999")
        statuses = []
        mouseClick(item("startButton"))
        tryVerify(() => statuses.indexOf("Executing...") >= 0, generous)
        verify(unit.command({ "cmd": "unplug" }))
        tryVerify(() => child("waitView").visible, 20000)
        verify(popup.visible)
        tryVerify(() => popup.updateState.status === "Update failed. Please check the connection.", generous)
        verify(popup.visible)
        compare(item("statusLine").text, "Update failed. Please check the connection.")
        verify(item("startButton").enabled && item("cancelButton").enabled)

        verify(unit.command({ "cmd": "plug" }))
        statuses = []
        mouseClick(item("startButton"))
        tryVerify(() => statuses.indexOf("Completed.") >= 0, generous)
        tryVerify(() => main.instanceValid && !child("waitView").visible && unitMain() === "V1.50.7", 30000)
        tryVerify(() => item("okButton").visible, 20000)
        verify(!popup.modifierPressed)
        mouseClick(item("okButton"))
        tryVerify(() => !popup.visible, 5000)
    }

    // The unit now runs the carried version: its arrival offers nothing; INSTALL says so and
    // Escape closes.
    function test_dUpToDateUnitIsLeftAlone() {
        verify(unit.command({ "cmd": "unplug" }))
        tryVerify(() => !main.instanceValid, 20000)
        verify(unit.command({ "cmd": "plug" }))
        tryVerify(() => main.instanceValid && unitMain() === "V1.50.7" && !popup.checkPending, 30000)
        verify(!popup.visible)

        main.selectView(6)
        tryVerify(() => !child("waitView").visible, 30000)
        mouseClick(findChild(main.views[6].hardwarePage, "installButton"))
        tryVerify(() => popup.opened, 5000)
        tryCompare(popup, "stateName", "isNotHaveToUpdate", generous)
        compare(item("statusLine").text, "Already updated.")
        tryVerify(() => item("okButton").activeFocus, 5000)
        keyClick(Qt.Key_Escape)
        tryVerify(() => !popup.visible, 5000)
    }
}
