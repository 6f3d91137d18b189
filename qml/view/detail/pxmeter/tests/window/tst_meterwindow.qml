import QtQuick
import QtTest
import Qt.labs.settings
import PXApplication
import view.common.style

// The meter tab and the meter window in the real main window against a virtual PX01, on real
// windows: the unit's levels ripple, the source switch, the pop-out, the grip, moving, closing,
// the window's place and size kept in the settings, and losing the unit.
TestCase {
    id: testCase
    name: "MeterWindow"
    when: windowShown

    property var main: null
    property var host: null
    property var tab: null

    Settings {
        id: stored
        function prepare() {
            for (const key of ["homeGuide", "micSettingsGuide", "micFxGuide", "gameFxGuide",
                               "headPhoneMonitorGuide", "streamOutputMixerGuide", "initialStart"])
                setValue(key, true)
            sync()
        }
    }

    function child(name) {
        return findChild(main.contentItem, name)
    }
    function meterWindow() {
        return host.window
    }
    function tabMeter() {
        return findChild(tab, "tabMeter").ripples
    }
    function windowMeter() {
        return findChild(meterWindow().contentItem, "windowMeter").ripples
    }
    // Every meter level of the unit held at one value (tenths of a decibel), or moving again.
    function holdMeters(tenths) {
        verify(unit.command(tenths === undefined ? { "cmd": "meters" } : { "cmd": "meters", "fixed": tenths }))
    }
    function zones(meter) {
        return meter.ripples().filter(r => r.radius > 0).map(r => r.zone)
    }
    function openWindowFromTab() {
        if (!tab.activeButton)
            mouseClick(child("tabArea"))
        tryVerify(() => tab.activeButton, 5000)
        mouseClick(findChild(tab, "popOut"))
        tryVerify(() => host.windowOpen && meterWindow().visible, 10000)
        waitForRendering(meterWindow().contentItem)
    }
    function closeWindow() {
        if (!host.windowOpen)
            return
        mouseClick(findChild(meterWindow().contentItem, "closeButton"))
        tryVerify(() => !meterWindow().visible, 10000)
    }

    function initTestCase() {
        stored.prepare()
        const component = Qt.createComponent(mainDocument)
        verify(component.status === Component.Ready, component.errorString())
        main = component.createObject(null)
        verify(main)
        tryVerify(() => main.splashComplete && main.instanceValid && !child("waitView").visible && !child("splash").visible, 30000)
        host = child("meterHost")
        tab = child("meterTab")
        verify(host && tab)
        main.guideOff()
    }

    function cleanupTestCase() {
        holdMeters()
        main.closed = true
        main.destroy()
    }

    function init() {
        holdMeters()
        if (!main.instanceValid) {
            verify(unit.command({ "cmd": "plug" }))
            tryVerify(() => main.instanceValid && !child("waitView").visible, 30000)
        }
        main.requestActivate()
    }

    function cleanup() {
        closeWindow()
        if (tab.activeButton)
            mouseClick(child("tabArea"))
        tryVerify(() => !tab.activeButton, 5000)
    }

    // The tab opens long, its meter ripples with the unit's levels in the colour of the level.
    function test_a_tabShowsTheUnitsLevels() {
        compare(tab.x, 1)
        compare(tab.y, 488)
        verify(findChild(tab, "shortTab").visible)
        mouseClick(child("tabArea"))
        tryVerify(() => tab.activeButton, 5000)
        verify(findChild(tab, "longTab").visible)
        compare(tab.usb, PXApplication.meterType)

        holdMeters(0)
        tryVerify(() => tabMeter().levels.every(level => level === 1), 20000)
        tryVerify(() => zones(tabMeter()).length > 0 && zones(tabMeter()).every(zone => zone === 2), 20000)
        holdMeters(-120)
        tryVerify(() => tabMeter().levels.every(level => Math.abs(level - 0.7039) < 0.001), 20000)
        tryVerify(() => zones(tabMeter()).includes(1), 20000)
        holdMeters(-600)
        tryVerify(() => tabMeter().levels.every(level => level === 0), 20000)
        tryVerify(() => zones(tabMeter()).length === 0, 20000)

        // Moving levels: what the meter shows follows the unit's USB input.
        holdMeters()
        tryVerify(() => tabMeter().levels.some(level => level > 0), 20000)
    }

    // A click on the switch swaps the source at once: the shared flag follows and the ripples go.
    function test_b_sourceSwitch() {
        mouseClick(child("tabArea"))
        tryVerify(() => tab.activeButton, 5000)
        holdMeters(0)
        tryVerify(() => tabMeter().rippleCount > 0, 20000)
        const wasUsb = tab.usb
        const word = findChild(findChild(tab, "tabSource"), "sourceWord")
        compare(word.text, wasUsb ? "USB" : "HDMI")
        mouseClick(findChild(tab, "tabSource"))
        compare(tab.usb, !wasUsb)
        compare(PXApplication.meterType, !wasUsb)
        compare(tabMeter().rippleCount, 0)
        compare(word.text, wasUsb ? "HDMI" : "USB")
        // The other input reads the unit's levels too.
        tryVerify(() => tabMeter().levels.every(level => level === 1), 20000)
        mouseClick(findChild(tab, "tabSource"))
        compare(tab.usb, wasUsb)
    }

    // The first opening: the default size, centred on the main window; the tab folds, and a
    // press on the tab brings the window to the front instead of opening the tab.
    function test_c_popOutOpensTheWindow() {
        openWindowFromTab()
        const w = meterWindow()
        compare(w.title, "PX Meter")
        compare(w.width, 102)
        compare(w.height, 118)
        compare(w.x, Math.floor(main.x + main.width / 2 - 51))
        compare(w.y, Math.floor(main.y + main.height / 2 - 59))
        verify(!tab.activeButton)
        verify(tab.meterWindowOpened)
        compare(tab.width, 48)
        compare(host.settings.pxMeterInit, false)
        compare(host.settings.pxMeterWindowVisible, true)
        compare(host.settings.pxMeterWindowX, w.x)
        compare(host.settings.pxMeterWindowY, w.y)
        compare(PXApplication.meterType, true)

        // The window's own meter shows the unit's levels.
        holdMeters(0)
        tryVerify(() => windowMeter().levels.every(level => level === 1), 20000)
        tryVerify(() => zones(windowMeter()).length > 0, 20000)

        main.requestActivate()
        tryVerify(() => main.active, 10000)
        mouseClick(child("tabArea"))
        verify(!tab.activeButton)
        tryVerify(() => w.active, 10000)
    }

    // Drawn inside the meter and never outside it: with every channel at full level the over
    // colour lights the meter but never the window's edge beyond it.
    function test_d_ripplesStayOnTheMeter() {
        openWindowFromTab()
        holdMeters(0)
        const content = meterWindow().contentItem
        // The over colour (magenta) at any alpha over the grey window or the meter's ground.
        compare(Style.current.pxOverMeterColor, Qt.color("#ff00ff"))
        const isOver = pixel => pixel.r - pixel.g > 0.2 && pixel.b - pixel.g > 0.2
        const meter = windowMeter()
        tryVerify(() => meter.levels.every(level => level === 1), 20000)
        let litInside = false
        // A whole ripple life and more.
        for (let i = 0; i < 24; ++i) {
            const frame = meter.frame
            tryVerify(() => meter.frame !== frame, 10000)
            const image = grabImage(content)
            // Just inside the rim of the surround right channel (meter at (5, 4), 85 wide).
            litInside = litInside || isOver(image.pixel(88, 46))
            // Beyond the rim on the right (where a disc would reach the window's edge), and
            // above the centre channel: never lit.
            for (const x of [91, 92, 93, 95, 99])
                verify(!isOver(image.pixel(x, 46)), `drawn outside the meter at (${x}, 46)`)
            for (const y of [0, 1, 2])
                verify(!isOver(image.pixel(47, y)), `drawn outside the meter at (47, ${y})`)
        }
        verify(litInside, "the meter shows the full level")
    }

    // Dragging the grip 51 pixels right from the minimum size gives 153 × 177, kept in the
    // settings; any other change of size goes back.
    function test_e_gripResizesAtTheAspect() {
        openWindowFromTab()
        const w = meterWindow()
        const grip = findChild(w.contentItem, "grip")
        mousePress(grip, 10, 10)
        mouseMove(grip, 61, 10)
        tryCompare(w, "width", 153, 10000)
        tryCompare(w, "height", 177, 10000)
        mouseRelease(grip, 61, 10)
        tryCompare(host.settings, "pxMeterWindowWidth", 153, 5000)
        tryCompare(host.settings, "pxMeterWindowHeight", 177, 5000)
        // Never below the minimum.
        mousePress(grip, 10, 10)
        mouseMove(grip, -300, 10)
        tryCompare(w, "width", 102, 10000)
        mouseRelease(grip, -300, 10)
        tryCompare(w, "height", 118, 10000)
        tryCompare(host.settings, "pxMeterWindowWidth", 102, 5000)
        // A size nobody asked for through the grip is undone.
        w.width = 300
        tryCompare(w, "width", 102, 10000)
        // The X server may report the earlier sizes late: the window ends at the kept size.
        tryCompare(w, "height", 118, 10000)
        tryCompare(w, "width", 102, 10000)
    }

    // A move (as by the system menu's keyboard move) is the place to keep; closing records it,
    // and the next opening comes back there.
    function test_f_moveCloseAndReopen() {
        openWindowFromTab()
        const w = meterWindow()
        w.x = 200
        w.y = 150
        tryCompare(host.settings, "pxMeterWindowX", 200, 10000)
        tryCompare(host.settings, "pxMeterWindowY", 150, 10000)
        verify(host.settings.pxMeterScreenName.length > 0)
        closeWindow()
        compare(w.state, "PXMeter_OFF")
        verify(w.closed)
        verify(!host.windowOpen)
        verify(!tab.meterWindowOpened)
        tryCompare(host.settings, "pxMeterWindowVisible", false, 5000)
        compare(host.settings.pxMeterWindowX, 200)
        openWindowFromTab()
        tryCompare(w, "x", 200, 10000)
        tryCompare(w, "y", 150, 10000)
        verify(!w.closed)
    }

    // Ctrl+M cycles the tab while the window is closed, and does nothing while it is open.
    function test_g_ctrlM() {
        verify(!tab.activeButton)
        keySequence("Ctrl+M")
        verify(tab.activeButton)
        verify(!tab.usb)
        keySequence("Ctrl+M")
        verify(tab.activeButton)
        verify(tab.usb)
        keySequence("Ctrl+M")
        verify(!tab.activeButton)

        openWindowFromTab()
        main.requestActivate()
        tryVerify(() => main.active, 10000)
        keySequence("Ctrl+M")
        verify(!tab.activeButton)
    }

    // Unplugging the unit closes the window; plugging it in again does not reopen it.
    function test_h_unplugClosesTheWindow() {
        openWindowFromTab()
        verify(unit.command({ "cmd": "unplug" }))
        tryVerify(() => !main.instanceValid, 20000)
        tryVerify(() => !meterWindow().visible, 10000)
        verify(!tab.meterWindowOpened)
        tryCompare(host.settings, "pxMeterWindowVisible", false, 5000)
        // A request while the unit is away is ignored.
        host.openWindow()
        verify(!meterWindow().visible)
        verify(unit.command({ "cmd": "plug" }))
        tryVerify(() => main.instanceValid && !child("waitView").visible, 30000)
        verify(!meterWindow().visible)
        compare(host.settings.pxMeterWindowVisible, false)
    }
}
