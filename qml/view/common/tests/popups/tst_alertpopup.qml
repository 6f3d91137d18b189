import QtQuick
import QtTest
import view.common

Item {
    id: window
    width: 960
    height: 540

    Item {
        id: host
        x: 50
        y: 40
    }

    Component {
        id: alertComponent
        GmAlertPopup {}
    }

    SignalSpy {
        id: okSpy
        signalName: "clickedRbuttonChanged"
    }

    TestCase {
        name: "GmAlertPopup"
        when: windowShown

        function openAlert() {
            const alert = createTemporaryObject(alertComponent, host)
            verify(alert)
            okSpy.clear()
            okSpy.target = alert
            alert.open()
            tryCompare(alert, "opened", true, 5000)
            return alert
        }

        function test_centred() {
            const alert = openAlert()
            compare(alert.upperText, "Alert.")
            const place = alert.contentItem.mapToItem(window, 0, 0)
            compare(Qt.rect(place.x, place.y, alert.width, alert.height), Qt.rect(280, 195, 400, 150))
        }

        function test_closing_data() {
            return [
                { tag: "ok", escape: false, events: 1 },
                { tag: "escape", escape: true, events: 0 }
            ]
        }

        function test_closing(data) {
            const alert = openAlert()
            if (data.escape)
                keyClick(Qt.Key_Escape)
            else
                mouseClick(findChild(alert.contentItem, "okButton"))
            tryCompare(alert, "visible", false, 5000)
            compare(okSpy.count, data.events)
        }

        function test_returnAnswers() {
            const alert = openAlert()
            keyClick(Qt.Key_Return)
            tryCompare(alert, "visible", false, 5000)
            compare(okSpy.count, 1)
        }
    }
}
