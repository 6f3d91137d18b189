import QtQuick
import QtTest
import com.korvan.kpx
import com.korvan.kqframework
import view
import view.common
import view.common.style

// The streaming output mixer of a PX01 against a virtual PX01, with real mouse events: the
// copyright notice before USB streaming, the outputs, mutes, effect routing, levels without knob
// links, the monitor and the meters.
Item {
    id: root
    width: 960
    height: 540

    ParameterModelBridge { id: bridge }

    StreamOutputMixerView {
        id: view
    }

    KQParameterAccessor { id: usb; paramID: KQParamID.PARAM_STREAMING_USB_OUT_ONF; channelNo: 0 }
    KQParameterAccessor { id: voiceLevel; paramID: KQParamID.PARAM_STREAMING_VOICE_LEVEL; channelNo: 0 }

    TestCase {
        name: "StreamingPX01"
        when: windowShown

        function setOnUnit(tag, value) {
            if (unit.current(tag) === value)
                return
            verify(unit.command({ "cmd": "set", "tag": tag, "value": value }))
            tryVerify(() => unit.current(tag) === value, 20000)
        }
        function item(parent, name) {
            const found = findChild(parent, name)
            verify(found, name)
            return found
        }
        function notice() {
            return item(view, "copyrightNotice")
        }
        function answer(name) {
            mouseClick(item(notice().contentItem, name))
            tryCompare(notice(), "visible", false, 5000)
        }

        function initTestCase() {
            Style.load("Model0000Style")
            tryVerify(() => bridge.instanceValid() && usb.active && voiceLevel.active, 20000)
        }
        function init() {
            view.notNextCopyrightChangeState(false)
            for (const tag of ["strm_usb_onf", "strm_out_onf", "strm_voice_mute", "strm_voice_fx",
                               "strm_game_fx", "strm_monitor", "mon_select"])
                setOnUnit(tag, 0)
            tryCompare(usb, "currentValue", 0, 20000)
        }
        function cleanup() {
            view.closeConfirmation()
            verify(unit.command({ "cmd": "meters" }))
        }

        function test_usbOnAsksAboutCopyrightFirst_data() {
            return [
                { tag: "CANCEL leaves it off", button: "rightButton", box: false, usb: 0, suppressed: false },
                { tag: "OK streams", button: "centerButton", box: false, usb: 1, suppressed: false },
                { tag: "OK with the box ticked stops asking", button: "centerButton", box: true, usb: 1, suppressed: true },
            ]
        }
        function test_usbOnAsksAboutCopyrightFirst(data) {
            const usbSwitch = item(view, "usbSwitch")
            mouseClick(usbSwitch)
            tryCompare(notice(), "opened", true, 5000)
            // Nothing reached the unit and the switch still shows off.
            compare(unit.current("strm_usb_onf"), 0)
            verify(!usbSwitch.isOn)
            verify(view.confirmationOpeneds)
            // CANCEL has the focus.
            verify(item(notice().contentItem, "rightButton").activeFocus)
            if (data.box)
                mouseClick(item(notice().contentItem, "notNextBox"))
            answer(data.button)
            tryVerify(() => unit.current("strm_usb_onf") === data.usb, 20000)
            tryCompare(usbSwitch, "isOn", data.usb === 1, 20000)
            compare(view.notNextCopyright, data.suppressed)
            verify(!view.confirmationOpeneds)

            if (data.usb === 1) {
                // Off goes at once, without a question.
                mouseClick(usbSwitch)
                tryVerify(() => unit.current("strm_usb_onf") === 0, 20000)
                verify(!notice().visible)
            }
            if (data.suppressed) {
                // Suppressed: on goes at once too.
                mouseClick(usbSwitch)
                tryVerify(() => unit.current("strm_usb_onf") === 1, 20000)
                verify(!notice().visible)
            }
        }

        function test_spaceOnTheUsbSwitchAsksTheSame() {
            const usbSwitch = item(view, "usbSwitch")
            usbSwitch.forceActiveFocus()
            keyClick(Qt.Key_Space)
            tryCompare(notice(), "opened", true, 5000)
            keyClick(Qt.Key_Return) // CANCEL has the focus
            tryCompare(notice(), "visible", false, 5000)
            compare(unit.current("strm_usb_onf"), 0)
            setOnUnit("strm_usb_onf", 1)
            tryCompare(usbSwitch, "isOn", true, 20000)
            usbSwitch.forceActiveFocus()
            keyClick(Qt.Key_Space)
            tryVerify(() => unit.current("strm_usb_onf") === 0, 20000)
            verify(!notice().visible)
        }

        // Arrow keys and the wheel take the click's path: on asks first, off goes at once.
        function test_keysAndWheelOnTheUsbSwitchAskTheSame_data() {
            return [
                { tag: "Right", on: () => keyClick(Qt.Key_Right), off: () => keyClick(Qt.Key_Left) },
                { tag: "Up", on: () => keyClick(Qt.Key_Up), off: () => keyClick(Qt.Key_Down) },
                { tag: "wheel", on: () => mouseWheel(item(view, "usbSwitch"), 20, 15, 0, 120),
                  off: () => mouseWheel(item(view, "usbSwitch"), 20, 15, 0, -120) },
            ]
        }
        function test_keysAndWheelOnTheUsbSwitchAskTheSame(data) {
            const usbSwitch = item(view, "usbSwitch")
            usbSwitch.forceActiveFocus()
            data.on()
            tryCompare(notice(), "opened", true, 5000)
            compare(unit.current("strm_usb_onf"), 0)
            verify(!usbSwitch.isOn)
            answer("rightButton") // CANCEL
            compare(unit.current("strm_usb_onf"), 0)
            // Towards off while off: nothing happens.
            usbSwitch.forceActiveFocus()
            data.off()
            verify(!notice().visible)
            compare(unit.current("strm_usb_onf"), 0)
            setOnUnit("strm_usb_onf", 1)
            tryCompare(usbSwitch, "isOn", true, 20000)
            // Towards on while on: nothing; towards off: at once.
            usbSwitch.forceActiveFocus()
            data.on()
            verify(!notice().visible)
            data.off()
            tryVerify(() => unit.current("strm_usb_onf") === 0, 20000)
            verify(!notice().visible)
        }

        function test_resetDiscardsTheStreamingCategory() {
            const stored = unit.stored("strm_game_fx")
            const button = item(item(view, "gameRow"), "fx")
            if (unit.current("strm_game_fx") !== stored) {
                mouseClick(button)
                tryVerify(() => unit.current("strm_game_fx") === stored, 20000)
            }
            mouseClick(button)
            tryVerify(() => unit.current("strm_game_fx") !== stored, 20000)
            tryVerify(() => unit.current("dirty_streming") !== 0, 20000)
            const reset = item(view, "reset")
            tryCompare(reset, "visible", true, 20000)
            mouseClick(reset)
            const discard = item(view, "discardPopup")
            tryCompare(discard, "opened", true, 5000)
            mouseClick(item(discard.contentItem, "centerButton")) // OK
            tryVerify(() => unit.current("dirty_streming") === 0 && unit.current("strm_game_fx") === stored, 20000)
            tryCompare(button, "isOn", stored !== 0, 20000)
        }

        function test_usbOnFromTheUnitNeedsNoNotice() {
            setOnUnit("strm_usb_onf", 1)
            tryCompare(item(view, "usbSwitch"), "isOn", true, 20000)
            verify(!notice().visible)
        }

        function test_hdmiSwitchWritesBothWays() {
            const hdmi = item(view, "hdmiSwitch")
            mouseClick(hdmi)
            tryVerify(() => unit.current("strm_out_onf") === 1, 20000)
            mouseClick(hdmi)
            tryVerify(() => unit.current("strm_out_onf") === 0, 20000)
        }

        function test_rowsHaveNoKnobLinks() {
            for (const row of ["micRow", "voiceRow", "gameRow"]) {
                const link = findChild(item(view, row), "link")
                verify(!link.visible, row)
                verify(item(item(view, row), "level").enabled, row)
            }
            // MIC has no effect routing.
            verify(!item(item(view, "micRow"), "fx").visible)
            verify(item(item(view, "voiceRow"), "fx").visible)
        }

        function test_levelFollowsClicksAndTheUnit() {
            const level = item(item(view, "voiceRow"), "level")
            setOnUnit("strm_voice_lvl", voiceLevel.maximumValue)
            const handle = item(level, "handle")
            tryVerify(() => handle.x > level.sliderWidth - level.handleWidth - 2, 20000)
            // A click a quarter along the groove writes a value near a quarter of the range.
            mouseClick(level, level.sliderX + level.handleWidth / 2 + (level.sliderWidth - level.handleWidth) / 4,
                       level.sliderY + level.sliderHeight / 2)
            const quarter = voiceLevel.minimumValue + (voiceLevel.maximumValue - voiceLevel.minimumValue) / 4
            tryVerify(() => Math.abs(unit.current("strm_voice_lvl") - quarter) <= 1, 20000)
        }

        function test_effectRoutingAndMute_data() {
            return [
                { tag: "voice fx", row: "voiceRow", button: "fx", param: "strm_voice_fx" },
                { tag: "game fx", row: "gameRow", button: "fx", param: "strm_game_fx" },
                { tag: "voice mute", row: "voiceRow", button: "mute", param: "strm_voice_mute" },
            ]
        }
        function test_effectRoutingAndMute(data) {
            const button = item(item(view, data.row), data.button)
            mouseClick(button)
            tryVerify(() => unit.current(data.param) === 1, 20000)
            tryCompare(button, "isOn", true, 20000)
            mouseClick(button)
            tryVerify(() => unit.current(data.param) === 0, 20000)
        }

        function test_mutedMetersKeepMovingInTheDisabledColour() {
            // The unit's meters held at -12 dB, whatever the mutes.
            verify(unit.command({ "cmd": "meters", "fixed": -120 }))
            const row = item(view, "voiceRow")
            const meter = item(row, "meterL")
            const lit = item(meter, "single")
            tryVerify(() => { bridge.sendActiveSense(); view.updateMeter(); return meter.level === -120 }, 20000)
            compare(lit.color, Style.current.okStrmMeterColor)
            mouseClick(item(row, "mute"))
            tryVerify(() => unit.current("strm_voice_mute") === 1, 20000)
            tryCompare(lit, "color", Style.current.disableStrmMeterColor, 20000)
            verify(meter.barWidth > 0)
            // The tick still reads new levels.
            verify(unit.command({ "cmd": "meters", "fixed": -300 }))
            tryVerify(() => { bridge.sendActiveSense(); view.updateMeter(); return meter.level === -300 }, 20000)
            compare(item(row, "meterR").level, -300)
            // The output meters are always lit.
            compare(item(item(view, "outL"), "single").color, Style.current.okStrmMeterColor)
        }

        function test_monitorButtonShowsTheChosenMonitor() {
            const button = item(view, "monitorButton")
            const icon = item(button, "monitorIcon")
            compare(String(icon.source), "qrc:/images/btn_hp_off.svg")
            mouseClick(button)
            tryVerify(() => unit.current("strm_monitor") === 1, 20000)
            tryCompare(icon, "source", "qrc:/images/btn_hp_on.svg", 20000)
            setOnUnit("mon_select", 1)
            tryCompare(icon, "source", "qrc:/images/btn_spk_on.svg", 20000)
            view.monitorOff()
            tryVerify(() => unit.current("strm_monitor") === 0, 20000)
            tryCompare(icon, "source", "qrc:/images/btn_spk_off.svg", 20000)
        }

        function test_unpluggedWithTheNoticeOpenWritesNothing() {
            mouseClick(item(view, "usbSwitch"))
            tryCompare(notice(), "opened", true, 5000)
            verify(unit.command({ "cmd": "unplug" }))
            tryVerify(() => !usb.active, 20000)
            // The notice closes by itself: an OK can no longer reach any unit.
            tryCompare(notice(), "visible", false, 20000)
            verify(unit.command({ "cmd": "plug" }))
            tryVerify(() => bridge.instanceValid() && usb.active, 30000)
            compare(unit.current("strm_usb_onf"), 0)
        }
    }
}
