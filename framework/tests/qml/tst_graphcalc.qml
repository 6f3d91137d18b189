import QtQuick
import QtTest
import com.korvan.kqframework

// The calculators as QML sees them, loaded from the build tree's module.
TestCase {
    name: "GraphCalcFromQml"

    KQEQGraphCalc {
        id: eq
        freqMin: 20
        freqMax: 20000
        gainMin: -20
        gainMax: 20
        canvasWidth: 699
        canvasHeight: 260
    }

    KQCompGraphCalc {
        id: comp
        inputMin: -60
        inputMax: 0
        outputMin: -60
        outputMax: 0
        canvasWidth: 60
        canvasHeight: 60
    }

    function test_scaleLinesWithDefaults() {
        const x = eq.xScaleLines([1, 2, 5]).map(line => line.label)
        compare(x, ["20", "50", "100", "200", "500", "1k", "2k", "5k", "10k", "20k"])
        const y = eq.yScaleLines(10, true, true).map(line => line.label)
        compare(y, ["-20", "-10", "0", "+10", "+20"])
        compare(comp.yScaleLines(20).map(line => line.label), ["-60", "-40", "-20", "0"])
    }

    function test_bandCurve() {
        verify(eq.setBandOnOff(KQEQGraphCalc.Band3, true))
        verify(eq.setBandFilterType(KQEQGraphCalc.Band3, KQEQGraphCalc.PEQ))
        verify(eq.setBandFilterParam(KQEQGraphCalc.Band3, KQEQGraphCalc.G, 6))
        const path = eq.generateGraphPath(KQEQGraphCalc.BandAll)
        compare(path.length, 700)
        verify(path[350].y < eq.canvasYFromGain(0))
        compare(eq.bandIds.length, 10)
        compare(eq.generateGraphPath(KQEQGraphCalc.InvalidBandID).length, 0)
    }

    function test_compressorCurve() {
        verify(comp.setCompParam(KQCompGraphCalc.Threshold, -20))
        verify(comp.setCompParam(KQCompGraphCalc.Ratio, 0.5))
        verify(!comp.setCompParam(KQCompGraphCalc.NumberOfParamTypes, 1))
        const path = comp.generateGraphPath()
        compare(path.length, 61)
        compare(path[50].y, 15)
    }
}
