import QtQuick
import QtTest
import com.korvan.kpx
import com.korvan.kqframework
import view.common

// The value box with its small bar against a virtual unit.
Item {
    id: root
    width: 960
    height: 540

    ParameterModelBridge { id: bridge }

    // mic_eq_md_f: entries 32 … 112 of the frequency table (100 Hz … 10 kHz), default 1 kHz.
    GmEditedMiniSlider {
        id: frequency
        x: 100
        y: 100
        paramID: KQParamID.PARAM_MIC_EQ_MD_FREQ
        channelNo: 0
        unitName: "Hz"
        myValidator: /^[0-9]{0,5}$/
    }
    // mic_eq_md_q: 0 … 29 (Q 0.5 … 16), the width type.
    GmEditedMiniSlider {
        id: width
        x: 300
        y: 100
        paramID: KQParamID.PARAM_MIC_EQ_MD_QUAL
        channelNo: 0
        sliderType: true
    }

    KQParameterAccessor { id: freq; paramID: KQParamID.PARAM_MIC_EQ_MD_FREQ; channelNo: 0 }
    KQParameterAccessor { id: q; paramID: KQParamID.PARAM_MIC_EQ_MD_QUAL; channelNo: 0 }

    TestCase {
        name: "EditedMiniSlider"
        when: windowShown

        // A knob of the unit moves. Only when it must: the unit reports even an unchanged
        // momentary button, and that late report would undo the test's own press.
        function setOnUnit(tag, value) {
            if (unit.current(tag) === value)
                return
            verify(unit.command({ "cmd": "set", "tag": tag, "value": value }))
            tryVerify(() => (tag === "mic_eq_md_f" ? freq : q).value() === value, 20000)
        }

        function initTestCase() {
            tryVerify(() => bridge.instanceValid() && freq.isActive() && q.isActive(), 20000)
        }

        function init() {
            setOnUnit("mic_eq_md_f", 72)
            setOnUnit("mic_eq_md_q", 5)
        }

        function test_kilohertz_data() {
            return [
                { tag: "1000 is 1kHz", raw: 72, shown: "1kHz" },
                { tag: "950 stays in Hz", raw: 71, shown: "950Hz" },
                { tag: "1250 is 1.25kHz", raw: 76, shown: "1.25kHz" },
                { tag: "10000 is 10kHz", raw: 112, shown: "10kHz" },
            ]
        }

        function test_kilohertz(data) {
            setOnUnit("mic_eq_md_f", data.raw)
            tryCompare(findChild(frequency, "display"), "text", data.shown)
        }

        function test_dragMovesByTableEntries() {
            // 80 entries on 62 pixels: 31 pixels are 40 whole entries.
            mousePress(frequency, 35, 20)
            mouseMove(frequency, 50, 20)
            mouseMove(frequency, 66, 20)
            mouseRelease(frequency, 66, 20)
            tryVerify(() => unit.current("mic_eq_md_f") === 112, 20000)
            mousePress(frequency, 60, 20)
            mouseMove(frequency, 0, 20)
            mouseMove(frequency, -500, 20)
            mouseRelease(frequency, -500, 20)
            tryVerify(() => unit.current("mic_eq_md_f") === 32, 20000)
        }

        function test_clickEditsTheText() {
            mouseClick(frequency, 35, 10)
            const input = findChild(frequency, "edit")
            tryVerify(() => input.activeFocus, 5000)
            compare(input.selectedText, "1000")
            keyClick(Qt.Key_Backspace)
            for (const c of "2000")
                keyClick(c)
            keyClick(Qt.Key_Return)
            tryVerify(() => unit.current("mic_eq_md_f") === 84, 20000)
            tryCompare(findChild(frequency, "display"), "text", "2kHz")
            // Escape restores without committing.
            mouseClick(frequency, 35, 10)
            tryVerify(() => input.activeFocus, 5000)
            keyClick("5")
            keyClick(Qt.Key_Escape)
            compare(unit.current("mic_eq_md_f"), 84)
        }

        function test_wheelAndKeys() {
            mouseWheel(frequency, 35, 10, 0, 120)
            tryVerify(() => unit.current("mic_eq_md_f") === 73, 20000)
            keyClick(Qt.Key_Down)
            keyClick(Qt.Key_Down)
            tryVerify(() => unit.current("mic_eq_md_f") === 71, 20000)
            // Ctrl+click: the default.
            mouseClick(frequency, 35, 20, Qt.LeftButton, Qt.ControlModifier)
            tryVerify(() => unit.current("mic_eq_md_f") === 72, 20000)
        }

        function test_widthMarksSpreadAsTheValueLeavesItsCentre() {
            setOnUnit("mic_eq_md_q", 29)
            const marks = findChild(width, "marks")
            compare(marks.lowMark, 31)
            compare(marks.highMark, 31)
            setOnUnit("mic_eq_md_q", 0)
            compare(marks.lowMark, 0)
            compare(marks.highMark, 62)
            // Dragging right raises the value: 29 steps on 62 pixels.
            mousePress(width, 10, 20)
            mouseMove(width, 20, 20)
            mouseMove(width, 31, 20)
            mouseRelease(width, 31, 20)
            tryVerify(() => unit.current("mic_eq_md_q") === 9, 20000)
        }
    }
}
