import QtQuick
import QtTest
import Qt.labs.settings
import com.korvan.kqframework
import PXApplication
import view.common.style

// The streaming output mixer in the real main window of a PX02: leaving it with the stream
// monitor on asks first, and OK switches the monitor off before the next view shows.
TestCase {
    id: testCase
    name: "StreamingLeaving"
    when: windowShown

    property var main: null
    // Made once the main window's device model exists.
    property var monitor: null
    // The unit's monitor value as the main window switched views.
    property int monitorAtSwitch: -1

    Settings {
        id: seen
        function markAll() {
            for (const key of ["homeGuide", "micSettingsGuide", "micFxGuide", "gameFxGuide",
                               "headPhoneMonitorGuide", "streamOutputMixerGuide"])
                setValue(key, true)
            sync()
        }
    }
    Connections {
        target: testCase.main
        function onViewIndexChanged() {
            testCase.monitorAtSwitch = testCase.monitor.currentValue
        }
    }

    // The window's questions are popups of its overlay layer, under the window itself.
    function child(name) {
        const found = findChild(main.contentItem, name) ?? findChild(main, name)
        verify(found, name)
        return found
    }
    function streaming() {
        return main.views[5]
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
        compare(Style.current.modelName, "PX02")
    }
    function cleanupTestCase() {
        main.closed = true
        main.destroy()
    }

    function test_leavingWithTheMonitorOnAsksFirst() {
        mouseClick(child("tab5"))
        tryCompare(main, "viewIndex", 5)
        const button = findChild(streaming(), "monitorButton")
        verify(button)
        mouseClick(button)
        tryVerify(() => unit.current("strm_monitor") === 1, 20000)
        tryCompare(monitor, "currentValue", 1, 20000)

        const question = child("streamingMonitorQuestion")
        mouseClick(child("tab0"))
        tryCompare(question, "opened", true, 5000)
        mouseClick(findChild(question.contentItem, "rightButton")) // CANCEL
        tryCompare(question, "visible", false, 5000)
        compare(main.viewIndex, 5)
        compare(unit.current("strm_monitor"), 1)

        mouseClick(child("tab0"))
        tryCompare(question, "opened", true, 5000)
        mouseClick(findChild(question.contentItem, "centerButton")) // OK
        tryCompare(main, "viewIndex", 0)
        compare(monitorAtSwitch, 0)
        tryVerify(() => unit.current("strm_monitor") === 0, 20000)
    }

    function test_monitorOffLeavesWithoutAsking() {
        mouseClick(child("tab5"))
        tryCompare(main, "viewIndex", 5)
        compare(unit.current("strm_monitor"), 0)
        mouseClick(child("tab1"))
        tryCompare(main, "viewIndex", 1)
        verify(!child("streamingMonitorQuestion").visible)
    }
}
