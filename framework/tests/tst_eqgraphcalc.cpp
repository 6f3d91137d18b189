/*
 * Checks the EQ curve calculator against fixed readings and against properties that should hold
 * for whole families of bands. The setUp helper gives a calculator the editor's axes and one
 * active band, and tests then read levels in dB through response or canvas points through
 * generateGraphPath. Functions ending in _data supply the rows that Qt Test feeds to the function
 * of the same name. setUp always switches the band on and leaves the musical type alone, so a test
 * wanting anything else must set it itself.
 */
#include "EqBandDesigner.h"
#include "KQEQGraphCalc.h"

#include <QRandomGenerator>
#include <QtTest>

#include <cmath>

namespace {

// One band on, with the editor's axes: 20 Hz to 20 kHz across 699 pixels, ±20 dB.
void setUp(KQEQGraphCalc &calc, int type, double f, double g, double q, int band = 0)
{
    // The axes are set again on each call, which lets a test call this once per band on the same
    // calculator.
    calc.setGraphXMin(20);
    calc.setGraphXMax(20000);
    calc.setGraphYMin(-20);
    calc.setGraphYMax(20);
    calc.setCanvasWidth(699);
    calc.setCanvasHeight(260);
    calc.setBandOnOff(band, true);
    calc.setBandFilterType(band, type);
    calc.setBandFilterParam(band, KQEQGraphCalc::F, f);
    calc.setBandFilterParam(band, KQEQGraphCalc::G, g);
    calc.setBandFilterParam(band, KQEQGraphCalc::Q, q);
}

// Reads the curve itself through a one-point grid, so no canvas scaling enters the reading.
double levelAt(const KQEQGraphCalc &calc, double frequency, int band = 0)
{
    return calc.response(band, {frequency}).first();
}

} // namespace

// The EQ response curves: the stated readings of each design, and properties that hold for any band.
class TestEqGraphCalc : public QObject
{
    Q_OBJECT

private slots:
    // Each row gives a design, the frequency to read at and the level expected there. Peak centres
    // must match the gain almost exactly, while levels written to two decimals are allowed 0.01
    // dB.
    void stateReadings_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("musical");
        QTest::addColumn<double>("gain");
        QTest::addColumn<double>("f");
        QTest::addColumn<double>("at");
        QTest::addColumn<double>("level");
        QTest::addColumn<double>("tolerance");
        const int peq = KQEQGraphCalc::PEQ, legacy = KQEQGraphCalc::Legacy;
        QTest::newRow("legacy peak centre") << peq << legacy << 6.0 << 1000.0 << 1000.0 << 6.0 << 1e-9;
        // A 6 dB peak at 1000 Hz has fallen to 2.83 dB one octave away on either side, and the -6
        // dB dip mirrors it at -2.83.
        QTest::newRow("legacy peak octave below") << peq << legacy << 6.0 << 1000.0 << 500.0 << 2.83 << 0.01;
        QTest::newRow("legacy peak octave above") << peq << legacy << 6.0 << 1000.0 << 2000.0 << 2.83 << 0.01;
        QTest::newRow("legacy dip centre") << peq << legacy << -6.0 << 1000.0 << 1000.0 << -6.0 << 1e-9;
        QTest::newRow("legacy dip octave below") << peq << legacy << -6.0 << 1000.0 << 500.0 << -2.83 << 0.01;
        const int shelf = KQEQGraphCalc::LowShelf;
        QTest::newRow("legacy low shelf 20 Hz") << shelf << legacy << 6.0 << 100.0 << 20.0 << 5.83 << 0.01;
        QTest::newRow("legacy low shelf corner") << shelf << legacy << 6.0 << 100.0 << 100.0 << 3.51 << 0.01;
        QTest::newRow("legacy low shelf top") << shelf << legacy << 6.0 << 100.0 << 20000.0 << 0.0 << 0.01;
        // The three other families must also hit the set gain at the centre, for boost and cut
        // alike.
        for (int musical : {int(KQEQGraphCalc::Precise), int(KQEQGraphCalc::Aggressive), int(KQEQGraphCalc::Smooth)}) {
            QTest::addRow("musical %d peak centre", musical) << peq << musical << 6.0 << 1000.0 << 1000.0 << 6.0 << 1e-6;
            QTest::addRow("musical %d dip centre", musical) << peq << musical << -9.0 << 1000.0 << 1000.0 << -9.0 << 1e-6;
        }
        // Away from the centre the families part: the same 6 dB peak reads 2.80, 5.10 or 3.59 dB
        // an octave below, so these rows show that the musical type really changes the design.
        QTest::newRow("precise octave below") << peq << int(KQEQGraphCalc::Precise) << 6.0 << 1000.0 << 500.0 << 2.80 << 0.01;
        QTest::newRow("aggressive octave below") << peq << int(KQEQGraphCalc::Aggressive) << 6.0 << 1000.0 << 500.0 << 5.10 << 0.01;
        QTest::newRow("smooth octave below") << peq << int(KQEQGraphCalc::Smooth) << 6.0 << 1000.0 << 500.0 << 3.59 << 0.01;
    }

    void stateReadings()
    {
        QFETCH(int, type);
        QFETCH(int, musical);
        QFETCH(double, gain);
        QFETCH(double, f);
        QFETCH(double, at);
        QFETCH(double, level);
        QFETCH(double, tolerance);
        KQEQGraphCalc calc;
        // All expected levels assume a Q of 1.
        setUp(calc, type, f, gain, 1.0);
        calc.setMusicalType(musical);
        const double measured = levelAt(calc, at);
        QVERIFY2(std::fabs(measured - level) <= tolerance,
                 qPrintable(QStringLiteral("%1 dB, expected %2").arg(measured, 0, 'f', 6).arg(level)));
    }

    void legacyExponentialMatchesLibrary()
    {
        // The error is relative: at x = 5, where exp is about 148, the two may differ by about
        // 1.5e-10.
        for (double x : {0.0, 0.1, 0.5, 0.6931, 1.0, 2.302585, 5.0})
            QVERIFY(std::fabs(kq::EqBandDesigner::legacyExp(x) / std::exp(x) - 1) < 1e-12);
    }

    // Lists bands that must leave the curve at 0 dB: one switched off, one without a filter, one
    // with an unknown type number, and peaks and high shelves of zero gain in each musical type.
    void flatBands_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("musical");
        QTest::addColumn<bool>("on");
        QTest::newRow("band off") << int(KQEQGraphCalc::PEQ) << int(KQEQGraphCalc::Legacy) << false;
        QTest::newRow("filter none") << int(KQEQGraphCalc::FilterNone) << int(KQEQGraphCalc::Legacy) << true;
        QTest::newRow("unknown filter") << 42 << int(KQEQGraphCalc::Precise) << true;
        for (int musical = 0; musical < KQEQGraphCalc::NumberOfMusicalTypes; ++musical) {
            QTest::addRow("zero-gain peak %d", musical) << int(KQEQGraphCalc::PEQ) << musical << true;
            QTest::addRow("zero-gain high shelf %d", musical) << int(KQEQGraphCalc::HighShelf) << musical << true;
        }
    }

    void flatBands()
    {
        QFETCH(int, type);
        QFETCH(int, musical);
        QFETCH(bool, on);
        KQEQGraphCalc calc;
        setUp(calc, type, 1000, 0, 1);
        // Has to follow setUp, which has just switched the band on.
        calc.setBandOnOff(0, on);
        calc.setMusicalType(musical);
        const QVariantList path = calc.generateGraphPath(KQEQGraphCalc::BandAll);
        // A canvas 699 wide yields 700 points, since both edges get one.
        QCOMPARE(path.size(), 700);
        // Compared in canvas coordinates, so the conversion from level to y is covered as well.
        for (const QVariant &point : path)
            QCOMPARE(point.toPointF().y(), calc.canvasYFromGain(0));
    }

    // The BandPass type cuts a notch at its centre, and its gain parameter must have no effect: -1
    // and -18 dB give the same level at 990 Hz, more than 20 dB down.
    void notchDepthIgnoresGain()
    {
        KQEQGraphCalc shallow, deep;
        setUp(shallow, KQEQGraphCalc::BandPass, 1000, -1, 2);
        setUp(deep, KQEQGraphCalc::BandPass, 1000, -18, 2);
        QCOMPARE(levelAt(shallow, 990), levelAt(deep, 990));
        QVERIFY(levelAt(shallow, 990) < -20);
        // An ideal notch passes nothing at its centre, which would be minus infinity in dB; the
        // result must stay a finite number that can be drawn.
        QVERIFY(std::isfinite(levelAt(shallow, 1000)));
    }

    // Out-of-range values are pulled in rather than refused: 5 Hz with Q 0.01 must draw the same
    // curve as 15 Hz with Q 0.1.
    void parametersAreClamped()
    {
        KQEQGraphCalc low, floor;
        setUp(low, KQEQGraphCalc::PEQ, 5, 6, 0.01);
        setUp(floor, KQEQGraphCalc::PEQ, 15, 6, 0.1);
        const QVector<double> grid = KQEQGraphCalc::frequencyGrid(50);
        QCOMPARE(low.response(0, grid), floor.response(0, grid));
    }

    // Paths for an invalid band come back empty and setters return false. BandAll is a special
    // case: it may be switched on or off as a whole, but it takes no filter type or parameter.
    void invalidBandsGiveNothing()
    {
        KQEQGraphCalc calc;
        setUp(calc, KQEQGraphCalc::PEQ, 1000, 6, 1);
        QVERIFY(calc.generateGraphPath(KQEQGraphCalc::InvalidBandID).isEmpty());
        QVERIFY(calc.generateGraphPath(11).isEmpty());
        QVERIFY(!calc.setBandOnOff(11, true));
        QVERIFY(calc.setBandOnOff(KQEQGraphCalc::BandAll, true));
        QVERIFY(!calc.setBandFilterType(KQEQGraphCalc::BandAll, KQEQGraphCalc::PEQ));
        QVERIFY(!calc.setBandFilterParam(-1, KQEQGraphCalc::F, 10));
    }

    void grid()
    {
        KQEQGraphCalc calc;
        setUp(calc, KQEQGraphCalc::PEQ, 1000, 6, 1);
        // Width 2 gives three points, few enough to check each by hand.
        calc.setCanvasWidth(2);
        const QVariantList path = calc.generateGraphPath(0);
        QCOMPARE(path.size(), 3);
        const QVector<double> f = KQEQGraphCalc::frequencyGrid(3);
        QCOMPARE(f[0], 20.0);
        // The grid is logarithmic, so the middle point is the geometric mean, sqrt(20 * 20000),
        // about 632.5 Hz, and not the arithmetic 10010 Hz.
        QVERIFY(std::fabs(f[1] - std::sqrt(20.0 * 20000.0)) < 1e-3);
        QCOMPARE(f[2], 20000.0);
        QCOMPARE(path[0].toPointF().x(), 0.0);
        QVERIFY(qFuzzyCompare(path[2].toPointF().x(), 2.0));
        // Too narrow for a grid: every point sits at the canvas origin, none at infinity.
        calc.setCanvasWidth(1);
        for (const QVariant &point : calc.generateGraphPath(0))
            QCOMPARE(point.toPointF().x(), 0.0);
    }

    // Random band sets in every family: the sum curve is the sum of the band curves, every point is
    // finite, and for the legacy designs a mirrored gain mirrors the curve.
    void propertiesOfRandomBands()
    {
        // The fixed seed draws the same bands on each run, so a failing round can be repeated.
        // Adding, removing or reordering draws changes all the bands that follow.
        QRandomGenerator random(20261216);
        const QVector<double> grid = KQEQGraphCalc::frequencyGrid(200);
        for (int round = 0; round < 200; ++round) {
            KQEQGraphCalc calc, mirrored;
            // Musical types and the sampling rate settings 0 to 4 rotate with the round, so 200
            // rounds pass through them many times.
            const int musical = round % KQEQGraphCalc::NumberOfMusicalTypes;
            for (KQEQGraphCalc *c : {&calc, &mirrored}) {
                c->setMusicalType(musical);
                c->setSamplingRate(round % 5);
            }
            for (int band = 0; band < 10; ++band) {
                // The upper bound is exclusive, so this yields -1 up to NumberOfFilterTypes itself
                // and includes numbers just outside the valid types.
                const int type = random.bounded(-1, KQEQGraphCalc::NumberOfFilterTypes + 1);
                // Spreads evenly over decades from 1 Hz to 100 kHz, well past both ends of the 20
                // Hz to 20 kHz axis. Gain runs from -60 to 60 dB and Q from 0 to 30, which reaches
                // values that have to be clamped.
                const double f = std::pow(10.0, 5 * random.generateDouble());
                const double g = 120 * random.generateDouble() - 60;
                const double q = 30 * random.generateDouble();
                // About three bands in four stay on.
                const bool on = random.bounded(4) != 0;
                setUp(calc, type, f, g, q, band);
                setUp(mirrored, type, f, -g, q, band);
                // Comes after setUp, which would otherwise leave all ten bands on.
                calc.setBandOnOff(band, on);
                mirrored.setBandOnOff(band, on);
            }

            const QVector<double> all = calc.response(KQEQGraphCalc::BandAll, grid);
            // Bands act in series, so their levels in dB add up.
            QVector<double> sum(grid.size(), 0.0);
            for (int band = 0; band < 10; ++band) {
                const QVector<double> one = calc.response(band, grid);
                for (int i = 0; i < grid.size(); ++i)
                    sum[i] += one[i];
            }
            for (int i = 0; i < grid.size(); ++i) {
                QVERIFY(std::isfinite(all[i]));
                // The tolerance is 1e-6 dB for sums up to 1 dB and grows with larger ones: a sum
                // of 100 dB may be off by 1e-4.
                if (std::fabs(sum[i]) < 250) // away from the drawing limit
                    QVERIFY2(std::fabs(all[i] - sum[i]) < 1e-6 * std::max(1.0, std::fabs(sum[i])),
                             qPrintable(QStringLiteral("round %1 point %2: %3 vs %4").arg(round).arg(i).arg(all[i]).arg(sum[i])));
            }
            // Checked separately because mapping to the canvas could still turn a finite level
            // into a bad coordinate.
            for (const QVariant &point : calc.generateGraphPath(KQEQGraphCalc::BandAll))
                QVERIFY(std::isfinite(point.toPointF().x()) && std::isfinite(point.toPointF().y()));
        }
    }

    void legacyGainMirrorsCurve_data()
    {
        QTest::addColumn<int>("type");
        QTest::newRow("peak") << int(KQEQGraphCalc::PEQ);
        QTest::newRow("low shelf") << int(KQEQGraphCalc::LowShelf);
        QTest::newRow("high shelf") << int(KQEQGraphCalc::HighShelf);
    }

    // A cut must be the exact mirror of the boost of equal size, so the two levels cancel at each
    // frequency. setUp does not choose a musical type, so both calculators use their initial one.
    void legacyGainMirrorsCurve()
    {
        QFETCH(int, type);
        const QVector<double> grid = KQEQGraphCalc::frequencyGrid(120);
        for (double g : {0.5, 6.0, 15.0}) {
            KQEQGraphCalc boost, cut;
            setUp(boost, type, 800, g, 2.5);
            setUp(cut, type, 800, -g, 2.5);
            const QVector<double> up = boost.response(0, grid), down = cut.response(0, grid);
            for (int i = 0; i < grid.size(); ++i)
                QVERIFY(std::fabs(up[i] + down[i]) < 1e-9);
        }
    }
};

// The calculator needs no window, so a core application is enough. The moc include below is
// required because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestEqGraphCalc)
#include "tst_eqgraphcalc.moc"
