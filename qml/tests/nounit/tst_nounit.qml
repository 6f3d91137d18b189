import QtQuick
import QtTest
import PXApplication
import com.korvan.kpx
import view.common.style

// Starting without a unit: the wait view asks for one, and a PX02 arriving later completes the
// start with its own style.
TestCase {
    name: "NoUnit"
    when: windowShown

    property var main: null

    function child(name) {
        return findChild(main.contentItem, name)
    }

    function initTestCase() {
        verify(unit.command({ "cmd": "unplug" }))
        const component = Qt.createComponent(mainDocument)
        verify(component.status === Component.Ready, component.errorString())
        main = component.createObject(null)
    }

    function cleanupTestCase() {
        main.closed = true
        main.destroy()
    }

    function test_a_waitsThenAdopts() {
        tryVerify(() => child("waitView").visible && child("waitView").opacity === 1, 30000)
        compare(child("connectMessage").text, "Connect your device")
        verify(!main.splashComplete)
        verify(!child("background").visible)
        verify(unit.command({ "cmd": "plug" }))
        tryVerify(() => main.splashComplete && main.instanceValid, 30000)
        tryVerify(() => !child("waitView").visible, 30000)
        compare(Style.current.productID, ProductID.PID_PX02)
        compare(Style.current.modelName, "PX02")
        compare(child("background").artwork, "qrc:/images/PX02_back.svg")
    }

    // The first visit of the home view opens its guide, once.
    function test_b_guideOpensOnce() {
        tryVerify(() => main.splashComplete, 30000)
        const button = child("guideButton")
        tryVerify(() => button.checked, 20000)
        verify(main.guideSeen(0))
        mouseClick(child("guideOverlay"))
        tryVerify(() => !button.checked, 5000)
        main.selectView(1)
        tryVerify(() => button.checked, 5000)
        mouseClick(child("guideOverlay"))
        tryVerify(() => !button.checked, 5000)
        main.selectView(0)
        main.selectView(1)
        verify(!button.checked)
    }
}
