import QtQuick
import QtTest
import Qt.labs.settings
import PXApplication
import view.common.style

// A licensed-edition PX01 connected for the first time, with a stored scale the screen cannot
// take: its own artwork and style, every view loaded without a warning, and 100 %.
TestCase {
    id: testCase
    name: "Licensed"
    when: windowShown

    property var main: null

    Settings {
        id: stored
    }

    function child(name) {
        return findChild(main.contentItem, name)
    }

    function initTestCase() {
        // 300 % is never offered, whatever the screen.
        stored.setValue("scaleSize", 300)
        stored.setValue("homeGuide", true)
        stored.sync()
        const component = Qt.createComponent(mainDocument)
        verify(component.status === Component.Ready, component.errorString())
        main = component.createObject(null)
        tryVerify(() => main.splashComplete && main.instanceValid && !child("waitView").visible
                  && !child("splash").visible, 30000)
    }

    function cleanupTestCase() {
        main.closed = true
        main.destroy()
    }

    function test_firstConnectionShowsItsOwnArtwork() {
        main.viewIndex = 0
        tryCompare(PXApplication, "modelID", 1, 20000)
        compare(Style.currentName, "Model0100Style")
        verify(Style.current.collabo)
        compare(child("background").artwork, "qrc:/images/Vega_svg/back_SVG/home_2.svg")
        compare(stored.value("otherCo"), true)
        compare(stored.value("currentBackImageCl"), "qrc:/images/Vega_svg/back_SVG/home_2.svg")
    }

    function test_storedScaleThatDoesNotFitOpensAt100() {
        compare(main.scaleSize, 1.0)
        compare(main.width, 960)
    }

    function test_everyViewLoads_data() {
        return [0, 1, 2, 3, 4, 5, 6].map(index => ({ tag: "view " + index, index: index }))
    }

    function test_everyViewLoads(data) {
        main.viewIndex = data.index
        tryCompare(main, "viewIndex", data.index)
        verify(main.views[data.index].visible)
        main.guideOff()
    }

    function test_gameEffectKeysSwitchPresets() {
        main.viewIndex = 0
        const before = unit.current("game_fx_a")
        keyClick(Qt.Key_1)
        tryVerify(() => unit.current("game_fx_a") !== before, 20000)
        keyClick(Qt.Key_1)
        tryVerify(() => unit.current("game_fx_a") === before, 20000)
    }
}
