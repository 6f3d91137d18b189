import QtQuick
import QtTest
import view.common

Item {
    id: window
    width: 960
    height: 540

    Component {
        id: popupComponent
        GmBasePopup {
            title: "GAME EFFECT SETTINGS"
            presetType: true
            visibleClearButton: true
        }
    }

    SignalSpy {
        id: okSpy
        signalName: "okChanged"
    }
    SignalSpy {
        id: cancelSpy
        signalName: "cancelChanged"
    }
    SignalSpy {
        id: willCloseSpy
        signalName: "willCloseChanged"
    }

    TestCase {
        name: "GmBasePopup"
        when: windowShown

        // Three bytes each in UTF-8.
        function threeByteName(count) {
            return "\u3042".repeat(count)
        }

        function openPopup(properties) {
            const popup = createTemporaryObject(popupComponent, window, properties)
            verify(popup)
            for (const spy of [okSpy, cancelSpy, willCloseSpy]) {
                spy.clear()
                spy.target = popup
            }
            popup.open()
            tryCompare(popup, "opened", true, 5000)
            return popup
        }

        function part(parentItem, name) {
            const found = findChild(parentItem, name)
            verify(found, name)
            return found
        }

        function okButton(popup) {
            return part(popup.okCancelButton, "okButton")
        }

        function cancelButton(popup) {
            return part(popup.okCancelButton, "cancelButton")
        }

        function nameField(popup) {
            return part(popup.contentItem, "presetNameField")
        }

        function typeAtEnd(popup, typed) {
            const field = nameField(popup)
            mouseClick(field)
            verify(field.activeFocus)
            keyClick(Qt.Key_End)
            for (const character of typed)
                keyClick(character)
        }

        function test_nameLimit_data() {
            return [
                { tag: "42 three-byte characters (126 bytes)", name: threeByteName(42), typed: "", accepted: true },
                { tag: "43 three-byte characters (129 bytes)", name: threeByteName(43), typed: "", accepted: false },
                { tag: "typed up to 127 bytes", name: threeByteName(42), typed: "a", accepted: true },
                { tag: "typed up to 128 bytes", name: threeByteName(42), typed: "ab", accepted: false }
            ]
        }

        function test_nameLimit(data) {
            const popup = openPopup({ presetName: data.name })
            if (data.typed !== "")
                typeAtEnd(popup, data.typed)
            mouseClick(okButton(popup))
            if (data.accepted) {
                compare(okSpy.count, 1)
                compare(popup.presetName, data.name + data.typed)
                tryCompare(popup, "visible", false, 5000)
                verify(!popup.alertPopup.visible)
            } else {
                tryCompare(popup.alertPopup, "opened", true, 5000)
                compare(popup.alertPopup.upperText, "The preset name is too long.")
                compare(okSpy.count, 0)
                verify(popup.opened)
                verify(popup.confirmationOpened)
                // Dismissing the alert leaves the screen open for another name.
                mouseClick(part(popup.alertPopup.contentItem, "okButton"))
                tryCompare(popup.alertPopup, "visible", false, 5000)
                verify(popup.opened)
                verify(!popup.confirmationOpened)
            }
        }

        function test_readOnlyNameIsNotChecked() {
            const popup = openPopup({ presetName: threeByteName(50), editEnable: false })
            mouseClick(okButton(popup))
            compare(okSpy.count, 1)
            tryCompare(popup, "visible", false, 5000)
        }

        function test_ownerClosesAfterOk() {
            const popup = openPopup({ presetName: "Voice", childrenClose: true })
            mouseClick(okButton(popup))
            compare(okSpy.count, 1)
            verify(popup.opened)
        }

        function test_typingMarksDirtyAndEnterStores() {
            const popup = openPopup({ presetName: "Voice" })
            typeAtEnd(popup, "X")
            verify(popup.localDirty)
            compare(popup.presetName, "Voice")
            keyClick(Qt.Key_Return)
            compare(popup.presetName, "VoiceX")
            verify(!nameField(popup).activeFocus)
        }

        function test_clearButtonEmptiesAndFocuses() {
            const popup = openPopup({ presetName: "Voice" })
            mouseClick(part(popup.contentItem, "clearButton"))
            const field = nameField(popup)
            compare(field.text, "")
            verify(field.activeFocus)
            verify(popup.localDirty)
        }

        // CANCEL on an edited screen asks first; only the confirmation's OK cancels.
        function test_cancelWhenDirty_data() {
            return [
                { tag: "discard", answer: "centerButton", cancelled: true },
                { tag: "keep editing", answer: "rightButton", cancelled: false }
            ]
        }

        function test_cancelWhenDirty(data) {
            const popup = openPopup({ presetName: "Voice" })
            typeAtEnd(popup, "X")
            mouseClick(cancelButton(popup))
            const discard = popup.discardPopup
            tryCompare(discard, "opened", true, 5000)
            verify(popup.confirmationOpened)
            compare(cancelSpy.count, 0)
            mouseClick(part(discard.contentItem, data.answer))
            tryCompare(discard, "visible", false, 5000)
            compare(cancelSpy.count, data.cancelled ? 1 : 0)
            if (data.cancelled)
                tryCompare(popup, "visible", false, 5000)
            else
                verify(popup.opened)
        }

        function test_cancelWhenClean_data() {
            return [
                { tag: "in use", closeApp: false },
                { tag: "quitting", closeApp: true }
            ]
        }

        function test_cancelWhenClean(data) {
            const popup = openPopup({ presetName: "Voice", closeApp: data.closeApp })
            mouseClick(cancelButton(popup))
            verify(!popup.discardPopup.visible)
            tryCompare(popup, "visible", false, 5000)
            compare(cancelSpy.count, 1)
            compare(willCloseSpy.count, data.closeApp ? 1 : 0)
        }

        function test_escapeDoesNotClose() {
            const popup = openPopup({ presetName: "Voice" })
            keyClick(Qt.Key_Escape)
            verify(popup.opened)
            const field = nameField(popup)
            mouseClick(field)
            keyClick(Qt.Key_Escape)
            verify(!field.activeFocus)
            keyClick(Qt.Key_Escape)
            verify(popup.opened)
            compare(okSpy.count + cancelSpy.count, 0)
        }

        function test_closingClosesTheConfirmation() {
            const popup = openPopup({ presetName: "Voice", localDirty: true })
            popup.setCancel()
            tryCompare(popup.discardPopup, "opened", true, 5000)
            popup.close()
            tryCompare(popup.discardPopup, "visible", false, 5000)
            verify(!popup.confirmationOpened)
        }

        function test_backTypeHasOneButton() {
            const popup = openPopup({ popupType: false, presetName: "Chat" })
            verify(!cancelButton(popup).visible)
            mouseClick(okButton(popup))
            compare(okSpy.count, 1)
            tryCompare(popup, "visible", false, 5000)
        }
    }
}
