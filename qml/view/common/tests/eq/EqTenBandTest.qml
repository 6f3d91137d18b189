import QtQuick
import QtTest
import com.korvan.kpx
import com.korvan.kqframework
import view.common

// The game effect EQ screen (ten bands) on one game effect slot of a virtual unit: the curve
// is the calculator's for the slot's values, with the fixed outer shelves; a drag writes the
// slot and no other; BACK confirms. The folders' documents give the slot.
Item {
    id: window

    property int channel: 0
    // The game effect slots the model has.
    property int slots: 3

    width: 960
    height: 540

    ParameterModelBridge { id: bridge }

    PresetEqSettingView {
        id: screen
        channelNo: window.channel
        presetName: "FPS Footsteps"
    }

    KQEQGraphCalc {
        id: expected
        freqMin: 20
        freqMax: 20000
        gainMin: -20
        gainMax: 20
        canvasWidth: 699
        canvasHeight: 96
    }

    SignalSpy { id: okSpy; target: screen; signalName: "okChanged" }
    SignalSpy { id: cancelSpy; target: screen; signalName: "cancelChanged" }

    TestCase {
        name: "TenBandEQ"
        when: windowShown

        readonly property var kinds: ["ONF", "Q", "F", "G"]

        function tag(band, kind) {
            return "game_eq_v2_" + band + "_" + kind
        }
        function accessorOf(band, kind) {
            const item = screen.band(band - 1)
            return { "ONF": item.onAccessor, "Q": item.qAccessor, "F": item.fAccessor, "G": item.gAccessor }[kind]
        }
        function setOnUnit(name, value, accessor) {
            if (unit.current(name, window.channel) !== value)
                verify(unit.command({ "cmd": "set", "tag": name, "value": value, "sub": window.channel }))
            tryVerify(() => accessor.value() === value, 20000, name)
        }
        function setBand(band, kind, value) {
            setOnUnit(tag(band, kind), value, accessorOf(band, kind))
        }
        function expectedPath() {
            for (let band = 1; band <= 10; ++band) {
                for (const kind of kinds)
                    compare(accessorOf(band, kind).value(), unit.current(tag(band, kind), window.channel), tag(band, kind))
                const b = band - 1
                expected.setBandOnOff(b, unit.current(tag(band, "ONF"), window.channel) !== 0)
                expected.setBandFilterParam(b, KQEQGraphCalc.Q, accessorOf(band, "Q").realValue())
                expected.setBandFilterParam(b, KQEQGraphCalc.F, accessorOf(band, "F").realValue())
                expected.setBandFilterParam(b, KQEQGraphCalc.G, accessorOf(band, "G").realValue())
                // Band 1 is always a low shelf and band 10 a high shelf; the rest are peaks.
                expected.setBandFilterType(b, band === 1 ? KQEQGraphCalc.LowShelf
                                            : band === 10 ? KQEQGraphCalc.HighShelf : KQEQGraphCalc.PEQ)
            }
            return expected.generateGraphPath(KQEQGraphCalc.BandAll)
        }
        function samePath(drawn, wanted) {
            if (drawn.length !== wanted.length || wanted.length < 2)
                return false
            for (let i = 0; i < wanted.length; ++i) {
                if (Math.abs(drawn[i].x - wanted[i].x) > 1e-9 || Math.abs(drawn[i].y - wanted[i].y) > 1e-9)
                    return false
            }
            return true
        }

        function initTestCase() {
            tryVerify(() => bridge.instanceValid() && screen.eqOnAccessor.active && accessorOf(10, "G").active, 20000)
        }

        function init() {
            setOnUnit("gam_eq_t_onf", 1, screen.eqOnAccessor)
            for (let band = 1; band <= 10; ++band) {
                setBand(band, "ONF", 1)
                setBand(band, "G", 36)
                setBand(band, "Q", 5)
            }
            screen.initialize()
            screen.open()
            tryCompare(screen, "opened", true, 5000)
            okSpy.clear()
            cancelSpy.clear()
        }

        function cleanup() {
            screen.close()
            tryCompare(screen, "visible", false, 5000)
        }

        function test_outerBandsAreFixedShelves() {
            setBand(1, "G", 50)
            setBand(4, "G", 20)
            setBand(7, "ONF", 0)
            setBand(10, "G", 60)
            tryVerify(() => samePath(screen.mainPath, expectedPath()), 20000)
            // No shape choice: the outer strips show the shelf mark instead of a Q box.
            verify(!findChild(screen.contentItem, "lowShape").visible)
            verify(!findChild(screen.contentItem, "highShape").visible)
            for (const band of [1, 10]) {
                verify(!findChild(screen.band(band - 1), "qBox").visible)
                verify(findChild(screen.band(band - 1), "shelfMark").visible)
            }
            verify(findChild(screen.band(4), "qBox").visible)
        }

        function test_dragWritesTheSlotOnly() {
            const others = []
            for (let sub = 0; sub < window.slots; ++sub) {
                if (sub !== window.channel)
                    others.push([sub, unit.current(tag(10, "G"), sub)])
            }
            const handle = screen.band(9).handle
            const area = findChild(screen.contentItem, "graphArea")
            const x = handle.x + handle.width / 2
            const y = handle.y + handle.height / 2
            mousePress(area, x, y)
            mouseMove(area, x, y - 12)
            mouseMove(area, x, y - 200)
            mouseRelease(area, x, y - 200)
            tryVerify(() => unit.current(tag(10, "G"), window.channel) === 72, 20000)
            for (const [sub, value] of others)
                compare(unit.current(tag(10, "G"), sub), value, "slot " + sub)
            tryVerify(() => samePath(screen.mainPath, expectedPath()), 20000)
        }

        function test_backConfirms() {
            verify(!findChild(screen.okCancelButton, "cancelButton").visible)
            verify(findChild(screen.contentItem, "presetNameField").readOnly)
            mouseClick(findChild(screen.okCancelButton, "okButton"))
            compare(okSpy.count, 1)
            tryCompare(screen, "visible", false, 5000)
            compare(cancelSpy.count, 0)
        }
    }
}
