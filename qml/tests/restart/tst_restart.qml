import QtQuick
import QtTest
import Qt.labs.settings
import com.korvan.kqframework
import PXApplication

// Settings outlive the application: the first start does its work once, and a language chosen
// in one run is the language of the next.
TestCase {
    id: testCase
    name: "Restart"
    when: windowShown

    property var main: null

    Settings {
        id: stored
    }
    KQLanguageSelector {
        id: language
    }

    function child(name) {
        return findChild(main.contentItem, name)
    }
    function start() {
        const component = Qt.createComponent(mainDocument)
        verify(component.status === Component.Ready, component.errorString())
        main = component.createObject(null)
        tryVerify(() => main.splashComplete && main.instanceValid && !child("splash").visible, 30000)
    }
    function quit() {
        main.closed = true
        main.close()
        tryVerify(() => !main.visible, 20000)
        main.destroy()
        tryVerify(() => main === null, 20000)
    }

    function cleanupTestCase() {
        language.currentLanguage = "en_US"
    }

    function test_languageAndFirstStartPersist() {
        verify(!stored.value("initialStart", false))
        start()
        compare(stored.value("initialStart"), true) // the first-start work ran
        language.currentLanguage = "ja_JP"
        compare(PXApplication.currentLanguage, "ja_JP")
        quit()

        language.currentLanguage = "en_US"
        start()
        compare(PXApplication.currentLanguage, "ja_JP")
        compare(language.currentLanguage, "ja_JP")
        // The catalogue in force is the Japanese one.
        verify(child("connectMessage").text !== "Connect your device")
        verify(child("connectMessage").text !== "12000000")
        quit()
    }
}
