import QtQuick
import QtTest
import Qt.labs.settings
import view.common.style

// Not a test: renders the meter tab (folded, open, and while the window is open) and the meter
// window at 100 % and 175 % (the largest a 1920 × 1080 screen offers; the window also at twice its
// size) into docs/images/ for review. Run by ../screenshots.sh under X11.
TestCase {
    id: testCase
    name: "MeterShots"
    when: windowShown

    property var main: null
    property var host: null
    readonly property string out: mainDocument.toString().replace("file://", "").replace("qml/main.qml", "docs/images/")

    Settings {
        id: stored
    }

    function child(name) {
        return findChild(main.contentItem, name)
    }
    function start(scale) {
        for (const key of ["homeGuide", "micSettingsGuide", "micFxGuide", "gameFxGuide",
                           "headPhoneMonitorGuide", "streamOutputMixerGuide", "initialStart"])
            stored.setValue(key, true)
        stored.setValue("scaleSize", scale)
        stored.setValue("pxMeterInit", true)
        stored.setValue("pxMeterWindowVisible", false)
        stored.sync()
        const component = Qt.createComponent(mainDocument)
        verify(component.status === Component.Ready, component.errorString())
        main = component.createObject(null)
        tryVerify(() => main.splashComplete && main.instanceValid && !child("waitView").visible && !child("splash").visible, 30000)
        host = child("meterHost")
        main.guideOff()
        main.requestActivate()
        tryVerify(() => main.active, 10000)
    }
    function cleanup() {
        if (main)
            quit()
    }
    function quit() {
        main.closed = true
        main.close()
        tryVerify(() => !main.visible, 20000)
        main.destroy()
        tryVerify(() => main === null, 20000)
    }
    // Some frames of moving levels, so that ripples of several ages show.
    function settle(meter) {
        const frame = meter.frame
        tryVerify(() => meter.frame > frame + 14 && meter.rippleCount > 7, 20000)
    }
    function shoot(item, name, percent) {
        const edition = Style.current.collabo ? "licensed" : unitModel.toLowerCase()
        const file = `${out}meter-${name}-${edition}-${percent ?? Math.round(main.scaleSize * 100)}.png`
        waitForRendering(item)
        grabImage(item).save(file)
        console.info("wrote", file)
    }

    function test_shots_data() {
        return [{ tag: "100 %", scale: 100 }, { tag: "175 %", scale: 175 }]
    }

    function test_shots(data) {
        start(data.scale)
        const tab = child("meterTab")
        shoot(main.contentItem, "tab-folded")
        mouseClick(child("tabArea"))
        tryVerify(() => tab.activeButton, 5000)
        settle(findChild(tab, "tabMeter").ripples)
        shoot(main.contentItem, "tab-open")
        mouseClick(findChild(tab, "popOut"))
        tryVerify(() => host.windowOpen && host.window.visible, 10000)
        settle(findChild(host.window.contentItem, "windowMeter").ripples)
        shoot(host.window.contentItem, "window")
        shoot(main.contentItem, "tab-window-open")
        // The window at twice its size: the grip dragged 102 pixels to the right.
        const grip = findChild(host.window.contentItem, "grip")
        const w = host.window
        if (main.scaleSize === 1) {
            mousePress(grip, 10, 10)
            mouseMove(grip, 112, 10)
            tryCompare(w, "width", 204, 10000)
            mouseRelease(grip, 112, 10)
            settle(findChild(w.contentItem, "windowMeter").ripples)
            shoot(w.contentItem, "window", 200)
        }
        mouseClick(findChild(host.window.contentItem, "closeButton"))
    }
}
