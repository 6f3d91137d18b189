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
