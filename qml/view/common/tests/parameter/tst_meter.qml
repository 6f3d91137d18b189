import QtQuick
import QtTest
import com.korvan.kpx
import com.korvan.kqframework
import view.common
import view.common.style

// The level meter against a virtual unit whose meters are held at fixed levels.
Item {
    id: root
    width: 960
    height: 540

    ParameterModelBridge { id: bridge }

    GmMeter {
        id: meter
        x: 100
        y: 100
        paramID: KQMeterID.PARAM_MIC_INPUT
        channelNo: 0
    }
    GmMeter {
        id: stream
        x: 100
        y: 200
        width: 200
        type: 1
        paramID: KQMeterID.PARAM_MIC_INPUT
        channelNo: 0
    }

    TestCase {
        name: "Meter"
        when: windowShown

        // Holds the unit's meters at a level and ticks until the meter shows it.
        function showLevel(level) {
            verify(unit.command({ "cmd": "meters", "fixed": level }))
            tryVerify(() => {
                bridge.sendActiveSense()
                meter.updateMeter()
                return meter.level === level
            }, 20000)
        }

        function initTestCase() {
            tryVerify(() => bridge.instanceValid(), 20000)
        }

        function cleanupTestCase() {
            unit.command({ "cmd": "meters" })
        }

        function test_levels_data() {
            return [
                { tag: "-70 dB shows as -60 dB: empty", level: -700, width: 0 },
                { tag: "-60 dB: empty", level: -600, width: 0 },
                { tag: "-20 dB", level: -200, width: 245 },
                { tag: "0 dB: the whole bar", level: 0, width: 460 },
                { tag: "+0.1 dB: full", level: 1, width: 460 },
            ]
        }

        function test_levels(data) {
            showLevel(data.level)
            compare(meter.barWidth, data.width)
            compare(findChild(meter, "lit").width, data.width)
        }

        // The zones carry meaning: the colour under each point of the bar.
        function test_zoneColours() {
            showLevel(0)
            let image = grabImage(meter)
            verify(Qt.colorEqual(image.pixel(60, 2), Style.current.lowMeterColor))
            verify(Qt.colorEqual(image.pixel(300, 2), Style.current.okMeterColor))
            verify(Qt.colorEqual(image.pixel(430, 2), Style.current.overMeterColor))
            showLevel(-200) // 245 pixels lit
            image = grabImage(meter)
            verify(Qt.colorEqual(image.pixel(200, 2), Style.current.okMeterColor))
            verify(Qt.colorEqual(image.pixel(300, 2), Style.current.ofMeterColor))
            verify(Qt.colorEqual(image.pixel(430, 2), Style.current.ofMeterColor))
        }

        function test_singleColourFollowsTheRouting() {
            showLevel(-60)
            stream.updateMeter()
            compare(stream.barWidth, Math.trunc(((0.0116 * 36 - 1.8513 * 6 + 69.378) / 69.378) * 200 + 0.5))
            stream.fxOn = true
            compare(findChild(stream, "single").color, Qt.color("limegreen"))
            stream.fxOn = false
            compare(findChild(stream, "single").color, Qt.color("darkolivegreen"))
        }

        function test_noDeviceIsEmpty() {
            showLevel(0)
            compare(meter.barWidth, 460)
            verify(unit.command({ "cmd": "unplug" }))
            tryVerify(() => !bridge.instanceValid(), 20000)
            compare(meter.barWidth, 0)
            verify(unit.command({ "cmd": "plug" }))
            // An unbound meter also reads 0: wait for the bar itself.
            tryVerify(() => {
                bridge.sendActiveSense()
                meter.updateMeter()
                return meter.barWidth === 460
            }, 20000)
        }
    }
}
