import QtQuick
import QtTest
import com.korvan.kpx
import com.korvan.kqframework
import view.common

// The fader against a virtual unit: what the unit holds is the truth.
Item {
    id: root
    width: 960
    height: 540

    ParameterModelBridge { id: bridge }

    // mic_level: 0 … 60, default 30. Track 181 pixels: about three pixels a step.
    GmEditedSlider {
        id: level
        x: 100
        y: 100
        paramID: KQParamID.PARAM_MIC_LEVEL
        channelNo: 0
        sliderX: 0
        sliderY: 0
        lineOn: true
        textType: true
        unitString: "dB"
    }

    // A gain: -18.0 … 18.0 dB in half steps, 0 dB at 36.
    GmEditedSlider {
        id: gain
        x: 100
        y: 200
        paramID: KQParamID.PARAM_MIC_EQ_MD_GAIN
        channelNo: 0
        levelSlider: true
        myValidator: /^-?[0-9]{0,2}(\.[0-9]?)?$/
        unitString: "dB"
    }

    KQParameterAccessor { id: micLevel; paramID: KQParamID.PARAM_MIC_LEVEL; channelNo: 0 }
    KQParameterAccessor { id: mdGain; paramID: KQParamID.PARAM_MIC_EQ_MD_GAIN; channelNo: 0 }

    TestCase {
        name: "EditedSlider"
        when: windowShown

        readonly property real half: 12 // half the handle

        function handleOf(slider) {
            return findChild(slider, "handle")
        }
        // A knob of the unit moves. Only when it must: the unit reports even an unchanged
        // momentary button, and that late report would undo the test's own press.
        function setOnUnit(tag, value) {
            if (unit.current(tag) === value)
                return
            verify(unit.command({ "cmd": "set", "tag": tag, "value": value }))
            tryVerify(() => (tag === "mic_level" ? micLevel : mdGain).value() === value, 20000)
        }
        function centreX(slider) {
            return handleOf(slider).x + half
        }

        function initTestCase() {
            tryVerify(() => bridge.instanceValid() && micLevel.isActive() && mdGain.isActive(), 20000)
        }

        function init() {
            setOnUnit("mic_level", 30)
            setOnUnit("mic_eq_md_g", 36)
        }

        function test_wheelAddsUpSmallDeltas() {
            // Three deltas of 40 are one notch: exactly one step.
            mouseWheel(level, centreX(level), 12, 0, 40)
            mouseWheel(level, centreX(level), 12, 0, 40)
            compare(micLevel.value(), 30)
            mouseWheel(level, centreX(level), 12, 0, 40)
            tryVerify(() => unit.current("mic_level") === 31, 20000)
            compare(micLevel.value(), 31)
        }

        function test_wheelReversalClearsTheSum() {
            mouseWheel(level, centreX(level), 12, 0, 80)
            // -40 after +80 clears first: nothing moves until 120 downwards.
            mouseWheel(level, centreX(level), 12, 0, -40)
            mouseWheel(level, centreX(level), 12, 0, -40)
            compare(micLevel.value(), 30)
            mouseWheel(level, centreX(level), 12, 0, -40)
            tryVerify(() => unit.current("mic_level") === 29, 20000)
            // A wheel storm costs only the steps it asks for.
            for (let i = 0; i < 10; ++i)
                mouseWheel(level, centreX(level), 12, 0, -120)
            tryVerify(() => unit.current("mic_level") === 19, 20000)
        }

        function test_ctrlClickSetsTheDefault() {
            setOnUnit("mic_level", 50)
            // Ctrl on the far left of the track: the default, not the clicked point.
            mouseClick(level, 2, 12, Qt.LeftButton, Qt.ControlModifier)
            tryVerify(() => unit.current("mic_level") === 30, 20000)
            compare(micLevel.value(), 30)
        }

        function test_clickJumpsToThePoint() {
            // The handle centres on the pointer: a click at 12 + 10 steps' worth lands on 10.
            const step = 181 / 60
            mouseClick(level, half + 10 * step + 1, 12)
            tryVerify(() => unit.current("mic_level") === 10, 20000)
            mouseClick(level, 204, 12)
            tryVerify(() => unit.current("mic_level") === 60, 20000)
        }

        function test_dragFollowsThePointer() {
            const start = centreX(level)
            mousePress(level, start, 12)
            mouseMove(level, start + 30, 12)
            mouseMove(level, start + 61, 12)
            mouseRelease(level, start + 61, 12)
            // 61 pixels at about three pixels a step: 20 steps, within one of the nudge.
            tryVerify(() => unit.current("mic_level") >= 50 && unit.current("mic_level") <= 51, 20000)
            compare(unit.current("mic_level"), micLevel.value())
            // Far past the end: the maximum, and the handle stays on the track.
            mousePress(level, centreX(level), 12)
            mouseMove(level, 900, 12)
            mouseRelease(level, 900, 12)
            tryVerify(() => unit.current("mic_level") === 60, 20000)
            compare(handleOf(level).x, 181)
        }

        function test_followsTheUnitWhileShown() {
            setOnUnit("mic_level", 0)
            compare(handleOf(level).x, 0)
            setOnUnit("mic_level", 60)
            compare(handleOf(level).x, 181)
        }

        function test_hollowHandleExactlyAtZeroDecibels() {
            compare(handleOf(gain).color, Qt.rgba(0, 0, 0, 0))
            setOnUnit("mic_eq_md_g", 37)
            verify(handleOf(gain).color !== Qt.rgba(0, 0, 0, 0))
            setOnUnit("mic_eq_md_g", 35)
            verify(handleOf(gain).color !== Qt.rgba(0, 0, 0, 0))
        }

        function test_keysStep() {
            level.forceActiveFocus()
            keyClick(Qt.Key_Right)
            keyClick(Qt.Key_Up)
            tryVerify(() => unit.current("mic_level") === 32, 20000)
            keyClick(Qt.Key_Left)
            keyClick(Qt.Key_Down)
            keyClick(Qt.Key_Down)
            tryVerify(() => unit.current("mic_level") === 29, 20000)
        }

        function test_textEntry_data() {
            return [
                { tag: "number", typed: "45", expected: 45 },
                { tag: "out of range is limited", typed: "999", expected: 60 },
                { tag: "letters cannot be typed", typed: "4x2", expected: 42 },
                { tag: "decimal comma cannot be typed", typed: "1,5", expected: 15 },
            ]
        }

        function test_textEntry(data) {
            mouseClick(level, 181 + 36 + 31, 15)
            const input = findChild(level, "edit")
            tryVerify(() => input.activeFocus, 5000)
            compare(input.selectedText, "30")
            keyClick(Qt.Key_Backspace)
            for (const c of data.typed)
                keyClick(c)
            keyClick(Qt.Key_Return)
            tryVerify(() => unit.current("mic_level") === data.expected, 20000)
            verify(!input.activeFocus)
        }

        function test_textEntryEmptyOrEscapedChangesNothing() {
            const input = findChild(level, "edit")
            mouseClick(level, 181 + 36 + 31, 15)
            tryVerify(() => input.activeFocus, 5000)
            keyClick(Qt.Key_Backspace)
            keyClick(Qt.Key_Return) // empty: refused
            mouseClick(level, 181 + 36 + 31, 15)
            tryVerify(() => input.activeFocus, 5000)
            keyClick("5")
            keyClick(Qt.Key_Escape) // restored, not committed
            verify(!input.activeFocus)
            // Losing the focus commits like Enter.
            mouseClick(level, 181 + 36 + 31, 15)
            tryVerify(() => input.activeFocus, 5000)
            keyClick("7")
            level.forceActiveFocus()
            tryVerify(() => unit.current("mic_level") === 7, 20000)
            compare(micLevel.value(), 7)
        }

        function test_signedDecimalEntryAndUnits() {
            const display = findChild(gain, "display")
            compare(display.text, "0.0dB")
            mouseClick(gain, 181 + 36 + 31, 15)
            const input = findChild(gain, "edit")
            tryVerify(() => input.activeFocus, 5000)
            keyClick(Qt.Key_Backspace)
            for (const c of "-6.5")
                keyClick(c)
            keyClick(Qt.Key_Enter)
            // -6.5 dB is 13 half steps below 0 dB.
            tryVerify(() => unit.current("mic_eq_md_g") === 23, 20000)
            tryCompare(display, "text", "-6.5dB")
        }
    }
}
