import QtQuick
import QtTest
import view.common

Item {
    id: window
    width: 960
    height: 540

    // Something to move the focus away from, so that the buttons get it by Tab.
    Rectangle {
        id: start
        width: 10
        height: 10
        activeFocusOnTab: true
    }

    Component {
        id: pushComponent
        GmPushButton {
            x: 100
            y: 100
            text: "OPEN"
        }
    }

    Component {
        id: modifierComponent
        GmModifierButton {
            x: 100
            y: 100
            text: "INSTALL"
            // What the owner sees when the release arrives.
            property var seen: []
            onReleasedChanged: seen.push(modifierPressed)
        }
    }

    Component {
        id: okCancelComponent
        GmOkCancelButton {
            x: 517
            y: 1
        }
    }

    Component {
        id: radioComponent
        Item {
            readonly property alias first: first
            readonly property alias second: second
            GmRadioButton {
                id: first
                text: "VOICE CHANGER 2"
                checked: true
            }
            GmRadioButtonEx {
                id: second
                y: 60
                text: "SE"
            }
        }
    }

    Component {
        id: toggleComponent
        GmToggleButton {
            text: "A friendly name that takes two lines"
        }
    }

    SignalSpy {
        id: clickSpy
        signalName: "clicked"
    }

    TestCase {
        name: "Buttons"
        when: windowShown

        readonly property int chord: (Qt.platform.os === "osx" ? Qt.MetaModifier : Qt.ControlModifier)
                                     | Qt.ShiftModifier

        function focusByTab(button) {
            start.forceActiveFocus()
            keyClick(Qt.Key_Tab)
            verify(button.activeFocus)
            verify(button.visualFocus)
        }

        function test_pushButtonKeys_data() {
            return [
                { tag: "return", key: Qt.Key_Return, clicks: 1 },
                { tag: "enter", key: Qt.Key_Enter, clicks: 1 },
                { tag: "space", key: Qt.Key_Space, clicks: 0 }
            ]
        }

        function test_pushButtonKeys(data) {
            const button = createTemporaryObject(pushComponent, window)
            clickSpy.clear()
            clickSpy.target = button
            focusByTab(button)
            keyPress(data.key)
            if (data.clicks === 0)
                verify(!button.down)
            keyRelease(data.key)
            compare(clickSpy.count, data.clicks)
        }

        function test_pushButtonClicks() {
            const button = createTemporaryObject(pushComponent, window)
            clickSpy.clear()
            clickSpy.target = button
            mouseClick(button)
            compare(clickSpy.count, 1)
            button.enabled = false
            mouseClick(button)
            compare(clickSpy.count, 1)
        }

        function test_modifierByMouse_data() {
            return [
                { tag: "plain", modifiers: Qt.NoModifier, held: false },
                { tag: "shift only", modifiers: Qt.ShiftModifier, held: false },
                { tag: "control only", modifiers: chord & ~Qt.ShiftModifier, held: false },
                { tag: "chord", modifiers: chord, held: true }
            ]
        }

        function test_modifierByMouse(data) {
            const button = createTemporaryObject(modifierComponent, window)
            mouseClick(button, button.width / 2, button.height / 2, Qt.LeftButton, data.modifiers)
            compare(button.seen, [data.held])
        }

        function test_modifierByKeyboard() {
            const button = createTemporaryObject(modifierComponent, window)
            focusByTab(button)
            keyPress(Qt.Key_Shift, Qt.ShiftModifier)
            verify(!button.modifierPressed)
            keyPress(Qt.Key_Control, chord)
            verify(button.modifierPressed)
            keyClick(Qt.Key_Return, chord)
            compare(button.seen, [true])
            keyRelease(Qt.Key_Control, chord)
            verify(!button.modifierPressed)
            keyRelease(Qt.Key_Shift, Qt.ShiftModifier)
            keyClick(Qt.Key_Return)
            compare(button.seen, [true, false])
        }

        function test_okCancel_data() {
            return [
                { tag: "ok", popupType: true, name: "okButton", ok: 1, cancel: 0 },
                { tag: "cancel", popupType: true, name: "cancelButton", ok: 0, cancel: 1 },
                { tag: "back", popupType: false, name: "okButton", ok: 1, cancel: 0 }
            ]
        }

        function test_okCancel(data) {
            const pair = createTemporaryObject(okCancelComponent, window, { popupType: data.popupType })
            const okSpy = createTemporaryObject(signalSpyComponent, window, { target: pair, signalName: "checkOkChanged" })
            const cancelSpy = createTemporaryObject(signalSpyComponent, window, { target: pair, signalName: "checkCancelChanged" })
            compare(findChild(pair, "cancelButton").visible, data.popupType)
            mouseClick(findChild(pair, data.name))
            compare(okSpy.count, data.ok)
            compare(cancelSpy.count, data.cancel)
        }

        function test_okCancelSmallType() {
            const pair = createTemporaryObject(okCancelComponent, window, { smallType: true })
            compare(findChild(pair, "okButton").height, 40)
            compare(findChild(pair, "cancelButton").height, 40)
        }

        // A click on the text, which carries a tip, still chooses the button.
        function test_radioButtonsExclude() {
            const group = createTemporaryObject(radioComponent, window)
            mouseClick(group.second, group.second.width - 5, group.second.height / 2)
            verify(group.second.checked)
            verify(!group.first.checked)
            mouseClick(group.first, 5, group.first.height / 2)
            verify(group.first.checked)
            verify(!group.second.checked)
        }

        // The list owns the state: a click reports, it does not check.
        function test_toggleButtonKeepsItsState() {
            const button = createTemporaryObject(toggleComponent, window, { checked: false })
            compare(button.width, 108)
            compare(button.height, 45)
            clickSpy.clear()
            clickSpy.target = button
            mouseClick(button)
            compare(clickSpy.count, 1)
            verify(!button.checked)
            verify(button.contentItem.lineCount <= 2)
        }

        Component {
            id: signalSpyComponent
            SignalSpy {}
        }
    }
}
