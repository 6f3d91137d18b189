import QtQuick
import QtTest
import view.common

Item {
    id: window
    width: 960
    height: 540

    // Views declare their popups deep inside themselves; the popup still takes window coordinates.
    Item {
        id: host
        x: 50
        y: 40
    }

    Component {
        id: popupComponent
        SaveMessagePopup {}
    }

    SignalSpy {
        id: leftSpy
        signalName: "clickedLbuttonChanged"
    }
    SignalSpy {
        id: centerSpy
        signalName: "clickedCbuttonChanged"
    }
    SignalSpy {
        id: rightSpy
        signalName: "clickedRbuttonChanged"
    }

    TestCase {
        name: "SaveMessagePopup"
        when: windowShown

        function openPopup(properties) {
            const popup = createTemporaryObject(popupComponent, host, properties)
            verify(popup)
            for (const spy of [leftSpy, centerSpy, rightSpy]) {
                spy.clear()
                spy.target = popup
            }
            popup.open()
            tryCompare(popup, "opened", true, 5000)
            return popup
        }

        function button(popup, name) {
            const found = findChild(popup.contentItem, name)
            verify(found, name)
            return found
        }

        function buttonEvents() {
            return [leftSpy.count, centerSpy.count, rightSpy.count]
        }

        function test_layout_data() {
            return [
                { tag: "right alone", buttons: 0, shown: { rightButton: 236 } },
                { tag: "centre and right", buttons: 1, shown: { centerButton: 163, rightButton: 311 } },
                { tag: "three", buttons: 2, shown: { leftButton: 88, centerButton: 236, rightButton: 384 } }
            ]
        }

        function test_layout(data) {
            const popup = openPopup({ buttons: data.buttons })
            for (const name of ["leftButton", "centerButton", "rightButton"]) {
                const item = button(popup, name)
                const expectedX = data.shown[name]
                compare(item.visible, expectedX !== undefined, name)
                if (expectedX === undefined)
                    continue
                // In window coordinates: the panel sits at (183, 103).
                const place = item.mapToItem(window, 0, 0)
                compare(place.x, 183 + expectedX, name)
                compare(place.y, 103 + 248, name)
                compare(item.width, 108)
                compare(item.height, 45)
            }
        }

        // Return presses the button that has the focus on opening, and nothing else.
        function test_returnPressesDefault_data() {
            return [
                { tag: "one button", buttons: 0, defaultFocus: -1, key: Qt.Key_Return, events: [0, 0, 1] },
                { tag: "two buttons", buttons: 1, defaultFocus: -1, key: Qt.Key_Return, events: [0, 1, 0] },
                { tag: "three buttons", buttons: 2, defaultFocus: -1, key: Qt.Key_Enter, events: [0, 0, 1] },
                { tag: "left chosen", buttons: 2, defaultFocus: 0, key: Qt.Key_Return, events: [1, 0, 0] },
                { tag: "centre chosen", buttons: 2, defaultFocus: 1, key: Qt.Key_Enter, events: [0, 1, 0] },
                { tag: "hidden left falls back to right", buttons: 0, defaultFocus: 0, key: Qt.Key_Return, events: [0, 0, 1] }
            ]
        }

        function test_returnPressesDefault(data) {
            const popup = openPopup({ buttons: data.buttons, defaultFocus: data.defaultFocus })
            keyClick(data.key)
            compare(buttonEvents(), data.events)
            tryCompare(popup, "visible", false, 5000)
        }

        function test_spaceAnswersNothing() {
            const popup = openPopup({ buttons: 2 })
            keyClick(Qt.Key_Space)
            compare(buttonEvents(), [0, 0, 0])
            verify(popup.opened)
        }

        function test_tabMovesTheFocus() {
            const popup = openPopup({ buttons: 2, defaultFocus: 0 })
            keyClick(Qt.Key_Tab)
            verify(button(popup, "centerButton").activeFocus)
            keyClick(Qt.Key_Return)
            compare(buttonEvents(), [0, 1, 0])
        }

        function test_escapeClosesWithoutAnswer_data() {
            return [
                { tag: "question", specified: SaveMessagePopup.Question },
                { tag: "info", specified: SaveMessagePopup.Info }
            ]
        }

        function test_escapeClosesWithoutAnswer(data) {
            const popup = openPopup({ buttons: 2, specified: data.specified, checkbox: true })
            keyClick(Qt.Key_Escape)
            tryCompare(popup, "visible", false, 5000)
            compare(buttonEvents(), [0, 0, 0])
            compare(popup.notNext, false)
        }

        // Only the centre button takes the box into notNext.
        function test_checkBoxReachesNotNext_data() {
            return [
                { tag: "centre", name: "centerButton", notNext: true, events: [0, 1, 0] },
                { tag: "right", name: "rightButton", notNext: false, events: [0, 0, 1] },
                { tag: "left", name: "leftButton", notNext: false, events: [1, 0, 0] }
            ]
        }

        function test_checkBoxReachesNotNext(data) {
            const popup = openPopup({ buttons: 2, specified: SaveMessagePopup.Info })
            const box = button(popup, "notNextBox")
            mouseClick(box, 10, box.height / 2)
            verify(popup.getCheckBox())
            compare(popup.notNext, false)
            mouseClick(button(popup, data.name))
            compare(popup.notNext, data.notNext)
            compare(buttonEvents(), data.events)
            tryCompare(popup, "visible", false, 5000)
        }

        function test_centreClearsNotNextWithAnEmptyBox() {
            const popup = openPopup({ buttons: 1, specified: SaveMessagePopup.Info, notNext: true })
            mouseClick(button(popup, "centerButton"))
            compare(popup.notNext, false)
        }

        function test_onlyInfoShowsTheBox_data() {
            return [
                { tag: "none", specified: SaveMessagePopup.None, shown: false },
                { tag: "question", specified: SaveMessagePopup.Question, shown: false },
                { tag: "info", specified: SaveMessagePopup.Info, shown: true },
                { tag: "warn", specified: SaveMessagePopup.Warn, shown: false },
                { tag: "critical", specified: SaveMessagePopup.Critical, shown: false }
            ]
        }

        function test_onlyInfoShowsTheBox(data) {
            const popup = openPopup({ specified: data.specified })
            compare(button(popup, "notNextBox").visible, data.shown)
        }

        // The overwrite question stays open for its owner and keeps the name on one line.
        function test_overwriteLayout() {
            const name = "A preset name long enough to need far more than one line of the question"
            const popup = openPopup({ buttons: 1, specified: SaveMessagePopup.Info,
                                      upperText: name + " already exists here",
                                      lowerText: "Do you want to overwrite it?",
                                      lowerTextVisible: true })
            const wrappedHeight = popup.upperTextLabel.height
            popup.settingOverWriteMsgProperty()
            verify(popup.upperTextLabel.height < wrappedHeight)
            verify(popup.upperTextLabel.truncated)
            compare(popup.upperTextLabel.mapToItem(window, 0, 0).x, 183 + 90 - 42)
            mouseClick(button(popup, "centerButton"))
            compare(buttonEvents(), [0, 1, 0])
            verify(popup.opened)
            popup.close()
        }
    }
}
