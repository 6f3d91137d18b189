import QtQuick
import QtTest
import Qt.labs.settings

// On two monitors side by side: the window comes back on the monitor it was closed on, with its
// scale and background; a stored place that no longer exists gives a whole window on a present
// screen.
TestCase {
    id: testCase
    name: "Screens"
    when: windowShown

    property var main: null

    Settings {
        id: stored
    }

    function child(name) {
        return findChild(main.contentItem, name)
    }
    function start() {
        const component = Qt.createComponent(mainDocument)
        verify(component.status === Component.Ready, component.errorString())
        main = component.createObject(null)
        tryVerify(() => main.ready, 30000)
    }
    function quit() {
        main.closed = true
        main.close()
        tryVerify(() => !main.visible, 20000)
        main.destroy()
        tryVerify(() => main === null, 20000)
    }
    function screenNamed(name) {
        const screens = Qt.application.screens
        for (let i = 0; i < screens.length; ++i) {
            if (screens[i].name === name)
                return screens[i]
        }
        return undefined
    }
    // The window's frame lies whole inside the screen.
    function insideScreen(screen) {
        return main.x >= screen.virtualX && main.y >= screen.virtualY
               && main.x + main.width <= screen.virtualX + screen.width
               && main.y + main.height <= screen.virtualY + screen.height
    }

    function initTestCase() {
        compare(Qt.application.screens.length, 2)
        verify(screenNamed("LEFT") !== undefined)
        verify(screenNamed("RIGHT") !== undefined)
    }

    function test_a_placeScaleAndBackgroundComeBack() {
        start()
        // A licensed-edition unit shows its own artwork first.
        compare(child("background").artwork, "qrc:/images/Vega_svg/back_SVG/home_2.svg")
        main.x = 1920 + 400
        main.y = 150
        tryVerify(() => main.screen.name === "RIGHT" && main.x === 2320, 20000)
        main.scaleSize = 1.25
        tryCompare(main, "width", 1200, 20000)
        main.chooseBackground("qrc:/images/back_home.svg")
        compare(child("background").artwork, "qrc:/images/back_home.svg")
        const x = main.x
        const y = main.y
        quit()
        compare(String(stored.value("screenName")).split(":")[0], "RIGHT")
        compare(Number(stored.value("scaleSize")), 125)
        compare(stored.value("currentBackImageCl"), "qrc:/images/back_home.svg")
        compare(Number(stored.value("x")), x)
        compare(Number(stored.value("y")), y)

        start()
        tryVerify(() => main.screen.name === "RIGHT", 20000)
        compare(main.scaleSize, 1.25)
        compare(main.width, 1200)
        compare(main.x, x)
        compare(main.y, y)
        compare(child("background").artwork, "qrc:/images/back_home.svg")
        quit()
    }

    // A screen that is gone, a position off every screen: the window opens whole on a present one.
    function test_b_lostPlaceGivesAWholeWindow_data() {
        return [
            { tag: "screen gone", screenName: "GONE:0", x: 2500, y: 100 },
            { tag: "far off", screenName: "RIGHT:", x: 90000, y: -90000 },
            { tag: "half off the right edge", screenName: "RIGHT:", x: 3500, y: 900 },
        ]
    }
    function test_b_lostPlaceGivesAWholeWindow(data) {
        stored.setValue("screenName", data.screenName)
        stored.setValue("x", data.x)
        stored.setValue("y", data.y)
        stored.setValue("scaleSize", 100)
        stored.sync()
        start()
        tryVerify(() => insideScreen(main.screen), 20000, JSON.stringify([main.x, main.y, main.screen.name]))
        quit()
    }
}
