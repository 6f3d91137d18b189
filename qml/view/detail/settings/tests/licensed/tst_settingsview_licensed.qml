import QtQuick
import QtTest
import Qt.labs.settings
import PXApplication
import view.common.style

// The background menu of a licensed-edition PX01: its own artwork and the standard one, each
// bringing its style.
TestCase {
    name: "SettingsViewLicensed"
    when: windowShown

    property var main: null
    property var view: null

    Settings {
        id: stored
        function markAll() {
            for (const key of ["homeGuide", "micSettingsGuide", "micFxGuide", "gameFxGuide",
                               "headPhoneMonitorGuide", "streamOutputMixerGuide"])
                setValue(key, true)
            sync()
        }
    }

    function choose(menu, index) {
        mouseClick(menu)
        tryVerify(() => menu.popup.opened, 5000)
        menu.popup.contentItem.forceLayout()
        mouseClick(menu.popup.contentItem.itemAtIndex(index))
        tryVerify(() => !menu.popup.visible, 5000)
    }

    function initTestCase() {
        stored.markAll()
        const component = Qt.createComponent(mainDocument)
        verify(component.status === Component.Ready, component.errorString())
        main = component.createObject(null)
        verify(main)
        tryVerify(() => main.ready && main.splashComplete && main.instanceValid && PXApplication.modelID !== 0, 30000)
        view = main.views[6]
        main.selectView(6)
        tryCompare(main, "viewIndex", 6)
        view.hardwareOn = false
    }
    function cleanupTestCase() {
        main.closed = true
        main.destroy()
    }

    function test_ownAndStandardArtwork() {
        const menu = view.applicationPage.backgroundList
        compare(menu.count, 2)
        compare(menu.textAt(0), "Lumen")
        compare(menu.textAt(1), "Korvan")
        // The first connection shows the edition's own artwork.
        tryCompare(menu, "displayText", "Lumen")
        compare(Style.currentName, "Model0100Style")

        choose(menu, 1)
        tryCompare(main, "chosenBackground", "qrc:/images/back_home.svg")
        tryCompare(Style, "currentName", "Model0000Style")
        compare(view.selectedBackGroundMenuText(), "Korvan")
        tryVerify(() => stored.value("currentBackImageCl") === "qrc:/images/back_home.svg", 5000)

        choose(menu, 0)
        tryCompare(main, "chosenBackground", "qrc:/images/Vega_svg/back_SVG/home_2.svg")
        tryCompare(Style, "currentName", "Model0100Style")
        compare(menu.displayText, "Lumen")
    }
}
