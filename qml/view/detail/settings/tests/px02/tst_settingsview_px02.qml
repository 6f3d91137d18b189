import QtQuick
import QtTest
import Qt.labs.settings
import com.korvan.kpx

// The settings view of a PX02: no HDMI frames, LED DIMMER and BACKUP in the left column, and
// backups of its own kind.
TestCase {
    name: "SettingsViewPX02"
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

    function item(name) {
        const found = findChild(view.hardwarePage, name)
        verify(found, name)
        return found
    }
    // The frame a control sits in, in the page's coordinates.
    function frameOf(name) {
        return item(name).parent
    }

    function initTestCase() {
        stored.markAll()
        const component = Qt.createComponent(mainDocument)
        verify(component.status === Component.Ready, component.errorString())
        main = component.createObject(null)
        verify(main)
        tryVerify(() => main.ready && main.splashComplete && main.instanceValid, 30000)
        view = main.views[6]
        main.selectView(6)
        tryCompare(main, "viewIndex", 6)
    }
    function cleanupTestCase() {
        main.closed = true
        main.destroy()
    }

    function test_layout() {
        verify(view.px02)
        verify(!item("hdmiFrame").visible)
        verify(!frameOf("hdmiShow").visible)
        compare(Qt.point(frameOf("guideOpen").x, frameOf("guideOpen").y), Qt.point(18, 23))
        compare(Qt.point(frameOf("ledMenu").x, frameOf("ledMenu").y), Qt.point(18, 113))
        compare(Qt.point(frameOf("backupButton").x, frameOf("backupButton").y), Qt.point(18, 199))
        compare(Qt.point(frameOf("installButton").x, frameOf("installButton").y), Qt.point(18, 287))
        compare(Qt.point(frameOf("factoryResetButton").x, frameOf("factoryResetButton").y), Qt.point(399, 287))
    }

    function test_backupFilesOfItsOwnKind() {
        compare(view.backupDialog.nameFilters, ["Backup files (*.px02)"])
        compare(view.restoreDialog.nameFilters, ["Backup files (*.px02)"])
        compare(view.backupDialog.defaultSuffix, "px02")
    }

    function test_ledDimmer() {
        const menu = item("ledMenu")
        mouseClick(menu)
        tryVerify(() => menu.popup.opened, 5000)
        menu.popup.contentItem.forceLayout()
        mouseClick(menu.popup.contentItem.itemAtIndex(unit.current("led_bright") === 1 ? 0 : 1))
        const wanted = menu.currentIndex
        tryVerify(() => unit.current("led_bright") === wanted, 20000)
    }
}
