import QtQuick
import QtTest
import Qt.labs.settings
import PXApplication

// The first start takes the interface language from the system's locale (run under several
// locales): Japanese for Japan, the one Chinese catalogue for every Chinese locale, English for
// the rest; the wait view then speaks it, in the language's face (the runner leaves the fonts to the
// main window here, as in the application).
TestCase {
    name: "FirstStart"
    when: windowShown

    readonly property var expected: ({
        "ja_JP": { "language": "ja_JP", "connect": "デバイスを接続してください", "face": "Noto Sans CJK JP" },
        "zh_TW": { "language": "zh_CN", "connect": "请连接设备", "face": "Noto Sans CJK SC" },
        "de_DE": { "language": "en_US", "connect": "Connect your device", "face": "Noto Sans CJK JP" }
    })
    property var main: null

    Settings {
        id: stored
    }

    function child(name) {
        return findChild(main.contentItem, name)
    }

    function cleanupTestCase() {
        if (main) {
            main.closed = true
            main.destroy()
        }
    }

    function test_languageFromTheLocale() {
        const want = expected[Qt.locale().name]
        verify(want !== undefined, "run under one of the tested locales, not " + Qt.locale().name)
        verify(!stored.value("initialStart", false))
        verify(unit.command({ "cmd": "unplug" }))
        const component = Qt.createComponent(mainDocument)
        verify(component.status === Component.Ready, component.errorString())
        main = component.createObject(null)
        tryVerify(() => main.ready, 30000)
        compare(stored.value("currentLanguage"), want.language)
        compare(PXApplication.currentLanguage, want.language)
        compare(child("connectMessage").text, want.connect)
        compare(child("connectMessage").fontInfo.family, want.face)
    }
}
