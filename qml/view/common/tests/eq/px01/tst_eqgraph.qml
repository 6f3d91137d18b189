import QtQuick
import QtTest
import com.korvan.kpx
import com.korvan.kqframework
import view.common
import view.common.style

// The mic EQ screen (four bands) against a virtual PX01, driven with real mouse and key events.
// What the unit holds is the truth; the curve must be the calculator's for the unit's values.
Item {
    id: window
    width: 960
    height: 540

    ParameterModelBridge { id: bridge }

    MicEqSettingView {
        id: screen
    }

    // The calculator as the screen must configure it, fed by the test from the unit's values.
    KQEQGraphCalc {
        id: expected
        freqMin: 20
        freqMax: 20000
        gainMin: -20
        gainMax: 20
        canvasWidth: 699
        canvasHeight: 96
    }

    SignalSpy { id: cancelSpy; target: screen; signalName: "cancelChanged" }
    SignalSpy { id: okSpy; target: screen; signalName: "okChanged" }
    SignalSpy { id: terminationSpy; target: screen; signalName: "terminationChanged" }

    TestCase {
        id: test
        name: "EQGraph"
        when: windowShown

        // The unit's defaults of the mic EQ bands.
        readonly property var defaults: ({ "ONF": [1, 1, 1, 1], "SHAPE": [1, 0, 0, 1], "G": [36, 36, 36, 36],
                                           "F": [32, 56, 84, 108], "Q": [5, 5, 5, 5] })
        readonly property var kinds: ["ONF", "SHAPE", "Q", "F", "G"]

        function tag(band, kind) {
            return "mic_eq_v2_" + band + "_" + kind
        }
        function accessorOf(band, kind) {
            const item = screen.band(band - 1)
            return { "ONF": item.onAccessor, "SHAPE": item.shapeAccessor, "Q": item.qAccessor,
                     "F": item.fAccessor, "G": item.gAccessor }[kind]
        }
        function graphArea() {
            return findChild(screen.contentItem, "graphArea")
        }
        function handle(band) {
            return screen.band(band - 1).handle
        }
        function centre(band) {
            const h = handle(band)
            return Qt.point(h.x + h.width / 2, h.y + h.height / 2)
        }

        // A knob of the unit moves, and the application hears of it.
        function setOnUnit(name, value, accessor) {
            if (unit.current(name) !== value)
                verify(unit.command({ "cmd": "set", "tag": name, "value": value }))
            tryVerify(() => accessor.value() === value, 20000, name)
        }
        function setBand(band, kind, value) {
            setOnUnit(tag(band, kind), value, accessorOf(band, kind))
        }
        // The unit holds exactly these values (application and unit agree).
        function unitHolds(band, kind, value) {
            tryVerify(() => unit.current(tag(band, kind)) === value, 20000, tag(band, kind) + " = " + value)
            tryVerify(() => accessorOf(band, kind).value() === value, 20000)
        }
        function snapshotOfUnit() {
            const values = { "mic_eq_onf": unit.current("mic_eq_onf") }
            for (let band = 1; band <= 4; ++band) {
                for (const kind of kinds)
                    values[tag(band, kind)] = unit.current(tag(band, kind))
            }
            return values
        }

        // The curve the calculator gives for what the unit holds.
        function expectedPath(bandId) {
            for (let band = 1; band <= 4; ++band) {
                for (const kind of ["Q", "F", "G", "ONF", "SHAPE"])
                    compare(accessorOf(band, kind).value(), unit.current(tag(band, kind)), tag(band, kind))
                const b = band - 1
                expected.setBandOnOff(b, unit.current(tag(band, "ONF")) !== 0)
                expected.setBandFilterParam(b, KQEQGraphCalc.Q, accessorOf(band, "Q").realValue())
                expected.setBandFilterParam(b, KQEQGraphCalc.F, accessorOf(band, "F").realValue())
                expected.setBandFilterParam(b, KQEQGraphCalc.G, accessorOf(band, "G").realValue())
                const shelf = unit.current(tag(band, "SHAPE")) !== 0
                expected.setBandFilterType(b, band === 1 ? (shelf ? KQEQGraphCalc.LowShelf : KQEQGraphCalc.PEQ)
                                            : band === 4 ? (shelf ? KQEQGraphCalc.HighShelf : KQEQGraphCalc.PEQ)
                                            : KQEQGraphCalc.PEQ)
            }
            return expected.generateGraphPath(bandId)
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
        function curveIsTheUnits() {
            tryVerify(() => samePath(screen.mainPath, expectedPath(KQEQGraphCalc.BandAll)), 20000,
                      "the drawn curve is the calculator's for the unit's values")
        }

        function drag(band, dx, dy, modifiers = Qt.NoModifier) {
            const area = graphArea()
            const from = centre(band)
            mousePress(area, from.x, from.y, Qt.LeftButton, modifiers)
            const steps = 6
            for (let i = 1; i <= steps; ++i)
                mouseMove(area, from.x + dx * i / steps, from.y + dy * i / steps)
            mouseRelease(area, from.x + dx, from.y + dy, Qt.LeftButton, modifiers)
        }

        function initTestCase() {
            tryVerify(() => bridge.instanceValid() && screen.eqOnAccessor.active && accessorOf(4, "G").active, 20000)
        }

        function init() {
            setOnUnit("mic_eq_onf", 1, screen.eqOnAccessor)
            for (let band = 1; band <= 4; ++band) {
                for (const kind of kinds)
                    setBand(band, kind, defaults[kind][band - 1])
            }
            screen.currentBandIndex = -1
            screen.initialize()
            screen.open()
            tryCompare(screen, "opened", true, 5000)
            cancelSpy.clear()
            okSpy.clear()
            terminationSpy.clear()
        }

        function cleanup() {
            screen.resetPopup.close()
            screen.terminationPopup.close()
            screen.discardPopup.close()
            screen.close()
            tryCompare(screen, "visible", false, 5000)
        }

        function test_curveIsTheCalculatorsForTheUnitsValues() {
            curveIsTheUnits()
            // Values from the unit: a low shelf boost, a narrow cut, a band switched off.
            setBand(1, "G", 54)
            setBand(2, "G", 12)
            setBand(2, "Q", 20)
            setBand(3, "G", 60)
            setBand(3, "ONF", 0)
            setBand(4, "SHAPE", 0)
            setBand(4, "G", 46)
            curveIsTheUnits()
            // A band that is off has no handle and adds nothing.
            verify(!handle(3).visible)
            // Hovering a handle shows that band's own curve.
            const at = centre(2)
            mouseMove(graphArea(), at.x, at.y)
            tryCompare(screen, "shownBand", 1, 5000)
            tryVerify(() => samePath(screen.bandPath, expectedPath(1)), 5000)
            mouseMove(graphArea(), 5, 90)
            tryCompare(screen, "shownBand", -1, 5000)
            tryVerify(() => screen.bandPath.length === 0, 5000)
        }

        function test_handleSitsOnItsBand() {
            setBand(2, "G", 56) // +10 dB
            setBand(2, "F", 72) // 1 kHz
            const calc = screen.calculator
            tryVerify(() => Math.abs(centre(2).x - calc.canvasXFromFreq(1000)) < 1e-6
                          && Math.abs(centre(2).y - calc.canvasYFromGain(10)) < 1e-6, 5000)
        }

        function test_dragMovesFrequencyAndGain() {
            const calc = screen.calculator
            const from = centre(2)
            const wantedFrequency = calc.freqFromCanvasX(from.x + 60)
            drag(2, 60, -24)
            // 24 pixels up from 0 dB is +10 dB: 20 steps of 0.5 dB.
            unitHolds(2, "G", 56)
            tryVerify(() => accessorOf(2, "F").value() === unit.current(tag(2, "F"))
                          && Math.abs(Math.log(accessorOf(2, "F").realValue() / wantedFrequency)) < Math.LN2 / 24, 20000)
            verify(unit.current(tag(2, "F")) > defaults.F[1])
            compare(screen.currentBandIndex, 1)
            // Nothing else moved.
            compare(unit.current(tag(2, "Q")), 5)
            compare(unit.current(tag(3, "G")), 36)
            curveIsTheUnits()
        }

        function test_dragStopsAtTheLimits_data() {
            return [
                { tag: "far right and up, off the window", dx: 5000, dy: -3000, f: 124, g: 72 },
                { tag: "far left and down, off the window", dx: -5000, dy: 3000, f: 4, g: 0 },
                { tag: "right along the top", dx: 900, dy: -200, f: 124, g: 72 },
            ]
        }
        function test_dragStopsAtTheLimits(data) {
            const area = graphArea()
            const h = handle(3)
            const from = centre(3)
            mousePress(area, from.x, from.y)
            for (let i = 1; i <= 8; ++i) {
                mouseMove(area, from.x + data.dx * i / 8, from.y + data.dy * i / 8)
                // The handle never leaves its limits, whatever the pointer does.
                const limits = h.geometry.limits
                verify(h.x >= limits.x - 1e-9 && h.x <= limits.x + limits.width + 1e-9, "x " + h.x)
                verify(h.y >= limits.y - 1e-9 && h.y <= limits.y + limits.height + 1e-9, "y " + h.y)
            }
            mouseRelease(area, from.x + data.dx, from.y + data.dy)
            unitHolds(3, "F", data.f)
            unitHolds(3, "G", data.g)
            // The limits are the parameters' ends: the handle's centre sits on them.
            const calc = screen.calculator
            tryVerify(() => Math.abs(centre(3).x - calc.canvasXFromFreq(data.f === 124 ? 20000 : 20)) < 1e-6, 5000)
            tryVerify(() => Math.abs(centre(3).y - calc.canvasYFromGain(data.g === 72 ? 18 : -18)) < 1e-6, 5000)
        }

        function test_altDragChangesQOnBellBands() {
            const before = centre(2)
            drag(2, 1, 7, Qt.AltModifier)
            unitHolds(2, "Q", 12)
            // The handle stays; frequency and gain too.
            compare(unit.current(tag(2, "F")), 56)
            compare(unit.current(tag(2, "G")), 36)
            tryVerify(() => centre(2).x === before.x && centre(2).y === before.y, 5000)
            // Mostly sideways: left raises, right lowers.
            drag(2, 4, 1, Qt.AltModifier)
            unitHolds(2, "Q", 8)
            // Far beyond the range stops at its end.
            drag(2, 0, 400, Qt.AltModifier)
            unitHolds(2, "Q", 29)
        }

        function test_altDragOnAShelfMovesTheHandle() {
            // Band 1 is a shelf: Alt-drag is a plain drag.
            drag(1, 0, -24, Qt.AltModifier)
            unitHolds(1, "G", 56)
            compare(unit.current(tag(1, "Q")), 5)
        }

        function test_wheelStepsTheGainOfTheSelectedHandle() {
            const at = centre(2)
            const area = graphArea()
            // Over an unselected handle the wheel only selects it.
            mouseWheel(area, at.x, at.y, 0, 120)
            compare(screen.currentBandIndex, 1)
            compare(unit.current(tag(2, "G")), 36)
            mouseWheel(area, at.x, at.y, 0, 120)
            unitHolds(2, "G", 37)
            // A smooth wheel: three deltas of 40 make one step.
            for (let i = 0; i < 3; ++i)
                mouseWheel(area, centre(2).x, centre(2).y, 0, 40)
            unitHolds(2, "G", 38)
            // Turning back starts a new sum: 80 up then 40 down moves nothing; 120 down one step.
            mouseWheel(area, centre(2).x, centre(2).y, 0, 80)
            mouseWheel(area, centre(2).x, centre(2).y, 0, -40)
            compare(unit.current(tag(2, "G")), 38)
            mouseWheel(area, centre(2).x, centre(2).y, 0, -80)
            unitHolds(2, "G", 37)
        }

        function test_wheelStormEndsAtTheRange() {
            const area = graphArea()
            mouseWheel(area, centre(2).x, centre(2).y, 0, 120) // selects
            for (let i = 0; i < 60; ++i)
                mouseWheel(area, centre(2).x, centre(2).y, 0, 240)
            unitHolds(2, "G", 72)
            curveIsTheUnits()
            const limits = handle(2).geometry.limits
            tryVerify(() => Math.abs(handle(2).y - limits.y) < 1e-6, 5000)
        }

        function test_cancelRestoresEverythingTheScreenChanged() {
            // Some values away from their defaults before the screen opens.
            screen.close()
            setBand(2, "G", 44)
            setBand(4, "Q", 9)
            screen.initialize()
            screen.open()
            tryCompare(screen, "opened", true, 5000)
            const before = snapshotOfUnit()

            drag(2, 40, 20)
            drag(3, 0, 5, Qt.AltModifier)
            mouseClick(findChild(screen.band(0), "onButton"))
            mouseClick(findChild(findChild(screen.contentItem, "highShape"), "bellButton"))
            // Typing a gain into band 4's box.
            const fader = findChild(screen.band(3), "gainFader")
            mouseClick(fader, 35, fader.labelY + 9)
            tryVerify(() => findChild(fader, "edit").activeFocus, 5000)
            for (const c of "-6")
                keyClick(c)
            keyClick(Qt.Key_Return)
            unitHolds(4, "G", 24)
            unitHolds(1, "ONF", 0)
            unitHolds(4, "SHAPE", 0)
            verify(unit.current(tag(3, "Q")) !== before[tag(3, "Q")])
            verify(unit.current(tag(2, "F")) !== before[tag(2, "F")])
            verify(screen.localDirty)

            // CANCEL asks first (something changed); OK discards.
            mouseClick(findChild(screen.okCancelButton, "cancelButton"))
            tryCompare(screen.discardPopup, "opened", true, 5000)
            verify(screen.confirmationOpened)
            mouseClick(findChild(screen.discardPopup.contentItem, "centerButton"))
            tryCompare(screen, "visible", false, 5000)
            compare(cancelSpy.count, 1)
            for (const name in before)
                tryVerify(() => unit.current(name) === before[name], 20000, name + " back to " + before[name])
        }

        function test_okKeepsTheEdit() {
            drag(2, 0, -24)
            unitHolds(2, "G", 56)
            mouseClick(findChild(screen.okCancelButton, "okButton"))
            compare(okSpy.count, 1)
            // The mic view closes the screen after storing; the edit stays on the unit.
            verify(screen.visible)
            screen.close()
            tryCompare(screen, "visible", false, 5000)
            compare(unit.current(tag(2, "G")), 56)
        }

        function test_resetSetsEveryBandToItsDefault() {
            setBand(1, "SHAPE", 0)
            setBand(2, "G", 60)
            setBand(3, "F", 100)
            setBand(3, "ONF", 0)
            setBand(4, "Q", 20)
            mouseClick(findChild(screen.contentItem, "resetButton"))
            tryCompare(screen.resetPopup, "opened", true, 5000)
            verify(screen.confirmationOpened)
            mouseClick(findChild(screen.resetPopup.contentItem, "centerButton"))
            for (let band = 1; band <= 4; ++band) {
                for (const kind of kinds)
                    unitHolds(band, kind, defaults[kind][band - 1])
            }
            // CANCEL in the question changes nothing.
            setBand(2, "G", 60)
            mouseClick(findChild(screen.contentItem, "resetButton"))
            tryCompare(screen.resetPopup, "opened", true, 5000)
            mouseClick(findChild(screen.resetPopup.contentItem, "rightButton"))
            tryCompare(screen.resetPopup, "visible", false, 5000)
            compare(unit.current(tag(2, "G")), 60)
        }

        function test_bandOffHidesItsHandleAndControls() {
            const band = screen.band(2)
            mouseClick(findChild(band, "onButton"))
            unitHolds(3, "ONF", 0)
            tryCompare(handle(3), "visible", false, 5000)
            verify(!findChild(band, "gainFader").enabled)
            verify(!findChild(band, "freqBox").enabled)
            curveIsTheUnits()
            // The shape buttons follow their band's switch.
            mouseClick(findChild(screen.band(3), "onButton"))
            unitHolds(4, "ONF", 0)
            tryCompare(findChild(screen.contentItem, "highShape"), "enabled", false, 5000)
        }

        function test_shapeButtonsFollowAndWriteTheShape() {
            const low = findChild(screen.contentItem, "lowShape")
            tryCompare(findChild(low, "shelfButton"), "checked", true, 5000)
            // A shelf has no Q box; a bell has.
            verify(!findChild(screen.band(0), "qBox").visible)
            mouseClick(findChild(low, "bellButton"))
            unitHolds(1, "SHAPE", 0)
            tryCompare(findChild(screen.band(0), "qBox"), "visible", true, 5000)
            curveIsTheUnits()
            // From the unit: the buttons follow.
            setBand(1, "SHAPE", 1)
            tryCompare(findChild(low, "shelfButton"), "checked", true, 5000)
            verify(!findChild(low, "bellButton").checked)
        }

        function test_eqOffDrawsThePaleCurve() {
            // A low shelf boost: at 65 Hz the curve is well clear of the grid and the handle.
            setBand(1, "G", 54)
            curveIsTheUnits()
            const area = graphArea()
            const column = 120
            function curveColour() {
                waitForRendering(area)
                const image = grabImage(area)
                const row = Math.round(screen.mainPath[column].y)
                let best = image.pixel(column, row)
                for (let y = row - 1; y <= row + 1; ++y) {
                    const p = image.pixel(column, y)
                    if (Math.abs(p.b - p.r) > Math.abs(best.b - best.r))
                        best = p
                }
                return best
            }
            const on = curveColour()
            verify(on.b - on.r > 0.3, "highlight colour while on: " + on)
            setOnUnit("mic_eq_onf", 0, screen.eqOnAccessor)
            tryVerify(() => !screen.eqOn, 5000)
            const off = curveColour()
            verify(off.r - off.b > 0.08, "pale colour while off: " + off)
        }

        function test_terminationNoticeClosesTheScreen() {
            drag(2, 0, -24)
            unitHolds(2, "G", 56)
            screen.openTerminationMessage()
            tryCompare(screen.terminationPopup, "opened", true, 5000)
            verify(screen.confirmationOpened)
            compare(screen.terminationPopup.upperText,
                    "MIC SETTINGS was changed while editing the Effect, and the edit was discarded.")
            // Only CLOSE ends it.
            keyClick(Qt.Key_Escape)
            verify(screen.terminationPopup.visible)
            mouseClick(findChild(screen.terminationPopup.contentItem, "rightButton"))
            tryCompare(screen, "visible", false, 5000)
            compare(terminationSpy.count, 1)
            compare(cancelSpy.count, 0)
            // The owner sends its preset back; the screen itself writes nothing.
            compare(unit.current(tag(2, "G")), 56)
        }

        function test_unpluggedUnitClosesWithoutWriting() {
            drag(2, 0, -24)
            unitHolds(2, "G", 56)
            screen.openTerminationMessage()
            tryCompare(screen.terminationPopup, "opened", true, 5000)
            verify(unit.command({ "cmd": "unplug" }))
            tryCompare(screen, "visible", false, 20000)
            verify(!screen.terminationPopup.visible)
            verify(!screen.confirmationOpened)
            compare(cancelSpy.count, 0)
            verify(unit.command({ "cmd": "plug" }))
            tryVerify(() => bridge.instanceValid() && screen.eqOnAccessor.active && accessorOf(2, "G").active, 30000)
            // A CANCEL now restores nothing: the edit belonged to the unit that went away.
            screen.setCancel()
            compare(unit.current(tag(2, "G")), 56)
            compare(accessorOf(2, "G").value(), 56)
        }
    }
}
