import QtQuick
import QtTest
import com.korvan.kpx
import com.korvan.kqframework
import view
import view.common
import view.common.style

// The streaming output mixer of a PX02 against a virtual PX02, with real mouse events: the knob
// links, which hold a row's level to the unit's knob, and no USB/HDMI outputs.
Item {
    id: root
    width: 960
    height: 540

    ParameterModelBridge { id: bridge }

    StreamOutputMixerView {
        id: view
    }

    KQParameterAccessor { id: gameLevel; paramID: KQParamID.PARAM_STREAMING_GAME_LEVEL; channelNo: 0 }
    KQParameterAccessor { id: gameLink; paramID: KQParamID.PARAM_STREAMING_GAME_LINK; channelNo: 0 }

    TestCase {
        name: "StreamingPX02"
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
        function clickAt(level, fraction) {
            mouseClick(level, level.sliderX + level.handleWidth / 2 + (level.sliderWidth - level.handleWidth) * fraction,
                       level.sliderY + level.sliderHeight / 2)
        }

        function initTestCase() {
            Style.load("Model0001Style")
            tryVerify(() => bridge.instanceValid() && gameLevel.active && gameLink.active, 20000)
        }
        function cleanupTestCase() {
            Style.load("Model0000Style")
        }
        function init() {
            for (const tag of ["streaming_mic_link", "streaming_voice_link", "streaming_game_link"])
                setOnUnit(tag, 0)
        }

        function test_everyRowHasItsKnobLink_data() {
            return [
                { tag: "mic", row: "micRow", param: "streaming_mic_link" },
                { tag: "voice", row: "voiceRow", param: "streaming_voice_link" },
                { tag: "game", row: "gameRow", param: "streaming_game_link" },
            ]
        }
        function test_everyRowHasItsKnobLink(data) {
            const row = item(view, data.row)
            const link = item(row, "link")
            verify(link.visible)
            verify(item(row, "level").enabled)
            mouseClick(link)
            tryVerify(() => unit.current(data.param) === 1, 20000)
            tryCompare(item(row, "level"), "enabled", false, 20000)
            mouseClick(link)
            tryVerify(() => unit.current(data.param) === 0, 20000)
            tryCompare(item(row, "level"), "enabled", true, 20000)
        }

        function test_linkedLevelFollowsTheKnobOnly() {
            const level = item(item(view, "gameRow"), "level")
            const handle = item(level, "handle")
            setOnUnit("strm_game_lvl", gameLevel.minimumValue)
            setOnUnit("streaming_game_link", 1)
            tryCompare(level, "enabled", false, 20000)
            // A click on the groove moves nothing.
            clickAt(level, 0.75)
            // A later write of the view has reached the unit: any from the click would have too.
            const mute = item(item(view, "micRow"), "mute")
            mouseClick(mute)
            tryVerify(() => unit.current("strm_mic_mute") === 1, 20000)
            compare(unit.current("strm_game_lvl"), gameLevel.minimumValue)
            mouseClick(mute)
            tryVerify(() => unit.current("strm_mic_mute") === 0, 20000)
            // The unit's knob moves it.
            setOnUnit("strm_game_lvl", gameLevel.maximumValue)
            tryVerify(() => handle.x > level.sliderWidth - level.handleWidth - 2, 20000)
            // Unlinked, the click goes through.
            setOnUnit("streaming_game_link", 0)
            tryCompare(level, "enabled", true, 20000)
            clickAt(level, 0)
            tryVerify(() => unit.current("strm_game_lvl") === gameLevel.minimumValue, 20000)
        }

        function test_noUsbOrHdmiOutputs() {
            verify(!item(view, "usbSwitch").visible)
            verify(!item(view, "hdmiSwitch").visible)
            verify(item(view, "monitorButton").visible)
            // The effect routing buttons are narrower beside the links.
            compare(item(item(view, "voiceRow"), "fx").width, 51)
            compare(item(item(view, "micRow"), "fx").visible, false)
        }

        function test_allEightMetersShowTheUnit() {
            verify(unit.command({ "cmd": "meters", "fixed": -150 }))
            const meters = [item(view, "outL"), item(view, "outR")]
            for (const row of ["micRow", "voiceRow", "gameRow"])
                meters.push(item(item(view, row), "meterL"), item(item(view, row), "meterR"))
            tryVerify(() => {
                bridge.sendActiveSense()
                view.updateMeter()
                return meters.every(meter => meter.level === -150 && meter.barWidth > 0)
            }, 20000)
            verify(unit.command({ "cmd": "meters" }))
        }

        function test_zeroMarkIsTheDefault() {
            const level = item(item(view, "voiceRow"), "level")
            tryVerify(() => level.zeroPoint >= 0, 20000)
            const accessor = Qt.createQmlObject("import com.korvan.kqframework; KQParameterAccessor { "
                                                + "paramID: KQParamID.PARAM_STREAMING_VOICE_LEVEL; channelNo: 0 }", root)
            tryVerify(() => accessor.active, 20000)
            compare(level.zeroPoint, accessor.initialValue)
            accessor.destroy()
        }
    }
}
