import QtQuick
import QtTest
import view.common

Item {
    id: window
    width: 960
    height: 540

    Component {
        id: backFrameComponent
        FunctionBackFrame {
            x: 160
            y: 68
            title: "NOISE GATE"
            toolTipText: "Cuts noise below the threshold."
        }
    }

    Component {
        id: miniFrameComponent
        FunctionFrameMini {
            title: "LED DIMMER"
        }
    }

    Component {
        id: imageButtonComponent
        GmImageButton {
            source: "qrc:/images/icon_copy.svg"
            checkable: true
        }
    }

    Component {
        id: tipTextComponent
        GmToolTipText {
            x: 300
            y: 300
            width: 120
            text: "MIC LEVEL"
            toolTipText: "The level of the microphone input."
        }
    }

    TestCase {
        name: "Panels"
        when: windowShown

        // Every groove is drawn without a warning (the runner fails on any), with the value box.
        function test_backFrameGrooves_data() {
            return [
                { tag: "none", groove: FunctionBackFrame.NoGroove },
                { tag: "gate", groove: FunctionBackFrame.GateScale },
                { tag: "compressor", groove: FunctionBackFrame.CompressorScale },
                { tag: "plain", groove: FunctionBackFrame.Plain },
                { tag: "pan", groove: FunctionBackFrame.Pan }
            ]
        }

        function test_backFrameGrooves(data) {
            const frame = createTemporaryObject(backFrameComponent, window, { groove: data.groove })
            verify(frame)
            compare(frame.width, 648)
            compare(frame.height, 70)
            waitForRendering(frame)
        }

        // The tip appears after hovering for a while, above the text, and only while tips are on.
        function test_tipShowsOnHover_data() {
            return [ { tag: "tips on", on: true }, { tag: "tips off", on: false } ]
        }

        function test_tipShowsOnHover(data) {
            const text = createTemporaryObject(tipTextComponent, window, { toolTipOn: data.on })
            compare(findChild(text, "toolTip"), null)
            mouseMove(text, 10, 5)
            if (!data.on) {
                // A hover makes the tip at once when tips are on.
                compare(findChild(text, "toolTip"), null)
                return
            }
            tryVerify(() => findChild(text, "toolTip") !== null && findChild(text, "toolTip").opened, 5000)
            const tip = findChild(text, "toolTip")
            compare(tip.text, "The level of the microphone input.")
            verify(tip.contentItem.mapToItem(window, 0, 0).y < text.mapToItem(window, 0, 0).y)
            mouseMove(window, 5, 5)
            tryVerify(() => !tip.visible, 5000)
        }

        function test_backFrameBorderOnly() {
            const frame = createTemporaryObject(backFrameComponent, window, { borderOnly: true })
            compare(frame.color.a, 0)
        }

        function test_miniFrame_data() {
            return [
                { tag: "wide", miniFrame: false, width: 470 },
                { tag: "mini", miniFrame: true, width: 266 }
            ]
        }

        function test_miniFrame(data) {
            const frame = createTemporaryObject(miniFrameComponent, window, { miniFrame: data.miniFrame })
            compare(frame.width, data.width)
            compare(frame.height, 70)
        }

        function test_miniFrameRetint() {
            const frame = createTemporaryObject(miniFrameComponent, window)
            frame.setColor(40)
            fuzzyCompare(frame.color.a, 0.4, 0.01)
            compare([frame.color.r, frame.color.g, frame.color.b], [0, 0, 0])
        }

        function test_imageButtonToggles() {
            const button = createTemporaryObject(imageButtonComponent, window)
            mouseClick(button)
            verify(button.checked)
            waitForRendering(button)
        }
    }
}
