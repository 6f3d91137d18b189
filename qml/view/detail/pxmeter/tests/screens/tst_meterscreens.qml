import QtQuick
import QtTest
import Qt.labs.settings

// The meter window's place across two screens (LEFT at 0, 0 and RIGHT at 1920, 0, 1920 × 1080
// each) and across restarts of the main window against a virtual PX01: it comes back where it
// was, on the screen it was on; a stored place that no longer fits (a screen that is gone, a
// position outside every screen, an absurd size, a damaged value) still opens it whole and
// visible on a present screen.
TestCase {
    id: testCase
    name: "MeterScreens"
    when: windowShown

    property var main: null
    property var host: null

    Settings {
        id: stored
    }

    function child(name) {
        return findChild(main.contentItem, name)
    }
    function store(values) {
        for (const key of ["homeGuide", "micSettingsGuide", "micFxGuide", "gameFxGuide",
                           "headPhoneMonitorGuide", "streamOutputMixerGuide", "initialStart"])
            stored.setValue(key, true)
        for (const key in values)
            stored.setValue(key, values[key])
        stored.sync()
    }
    function start() {
        const component = Qt.createComponent(mainDocument)
        verify(component.status === Component.Ready, component.errorString())
        main = component.createObject(null)
        verify(main)
        tryVerify(() => main.splashComplete && main.instanceValid && !child("waitView").visible && !child("splash").visible, 30000)
        host = child("meterHost")
        verify(host)
    }
    function quit() {
        main.closed = true
        main.close()
        tryVerify(() => !main.visible, 20000)
        main.destroy()
        tryVerify(() => main === null, 20000)
        host = null
    }
    function shownWindow() {
        tryVerify(() => host.windowOpen && host.window.visible, 20000)
        return host.window
    }
    // The window lies whole inside one of the two screens.
    function wholeOnAScreen(w) {
        const onLeft = w.x >= 0 && w.x + w.width <= 1920
        const onRight = w.x >= 1920 && w.x + w.width <= 3840
        return (onLeft || onRight) && w.y >= 0 && w.y + w.height <= 1080
    }
    function placed(w, x, y) {
        tryCompare(w, "x", x, 10000)
        tryCompare(w, "y", y, 10000)
    }

    function init() {
        verify(Qt.application.screens.length === 2, "two screens")
    }

    function cleanup() {
        if (main)
            quit()
    }

    function test_opensOnTheStoredScreen() {
        store({ "pxMeterScreenName": "RIGHT:", "pxMeterWindowX": 2500, "pxMeterWindowY": 300,
                "pxMeterWindowWidth": 153, "pxMeterWindowHeight": 177, "pxMeterWindowVisible": true,
                "pxMeterInit": false })
        start()
        const w = shownWindow()
        placed(w, 2500, 300)
        compare(w.width, 153)
        compare(w.height, 177)
        compare(w.screen.name, "RIGHT")
    }

    function test_badPlaces_data() {
        return [
            { tag: "screen gone", screen: "GONE:0001", x: 2500, y: 300, width: 102, height: 118,
              where: "main", size: [102, 118] },
            { tag: "no screen stored", screen: "", x: 2500, y: 300, width: 102, height: 118,
              where: "main", size: [102, 118] },
            { tag: "outside every screen", screen: "RIGHT:", x: 90000, y: -90000, width: 102, height: 118,
              where: [3840 - 102, 0], size: [102, 118] },
            { tag: "below the minimum", screen: "RIGHT:", x: 2000, y: 500, width: 10, height: 3,
              where: [2000, 500], size: [102, 118] },
            { tag: "absurdly large", screen: "RIGHT:", x: 2000, y: 500, width: 100000, height: 5,
              where: [2000, 1], size: [933, 1079] },
            { tag: "damaged values", screen: "RIGHT", x: "a lot", y: "[]", width: "wide", height: "-",
              where: "main", size: [102, 118] },
        ]
    }

    function test_badPlaces(data) {
        store({ "pxMeterScreenName": data.screen, "pxMeterWindowX": data.x, "pxMeterWindowY": data.y,
                "pxMeterWindowWidth": data.width, "pxMeterWindowHeight": data.height,
                "pxMeterWindowVisible": true, "pxMeterInit": false })
        start()
        const w = shownWindow()
        compare(w.width, data.size[0])
        compare(w.height, data.size[1])
        if (data.where === "main")
            placed(w, main.x, main.y)
        else
            placed(w, data.where[0], data.where[1])
        verify(wholeOnAScreen(w), `${w.x}, ${w.y}, ${w.width} × ${w.height}`)
    }

    // Moved to the other screen and left open at exit: the next start opens it there.
    function test_aMoveToTheOtherScreenOutlivesARestart() {
        store({ "pxMeterScreenName": "", "pxMeterWindowVisible": false, "pxMeterInit": true })
        start()
        const tab = child("meterTab")
        mouseClick(child("tabArea"))
        tryVerify(() => tab.activeButton, 5000)
        mouseClick(findChild(tab, "popOut"))
        let w = shownWindow()
        compare(w.screen.name, main.screen.name)
        w.x = 2600
        w.y = 400
        tryCompare(host.settings, "pxMeterScreenName", "RIGHT:", 10000)
        tryCompare(host.settings, "pxMeterWindowX", 2600, 10000)
        quit()

        start()
        w = shownWindow()
        placed(w, 2600, 400)
        compare(w.screen.name, "RIGHT")
        // Closed before the exit: it stays closed at the next start.
        mouseClick(findChild(w.contentItem, "closeButton"))
        tryVerify(() => !w.visible, 10000)
        quit()

        start()
        verify(!host.windowOpen)
        verify(!host.settings.pxMeterWindowVisible)
    }
}
