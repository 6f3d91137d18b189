/*
 * Checks label texts, grid positions, change signals and curve points from two graph calculators
 * against values worked out beforehand. Where a method has a _data partner, the partner fills a
 * table and the method runs once per row. Tests that need a calculator build their own, so no
 * state passes from one to the next, and they set range and canvas size before asking for lines or
 * paths. Small helpers pull labels and positions out of the returned lists, so a whole grid can be
 * compared at once.
 */
#include "KQCompGraphCalc.h"
#include "KQEQGraphCalc.h"

#include <QJSEngine>
#include <QtTest>

namespace {

// Keeps the order of the lines. An entry without a label becomes an empty string and shows up as a
// mismatch instead of vanishing.
QStringList labels(const QVariantList &lines)
{
    QStringList out;
    for (const QVariant &line : lines)
        out << line.toMap().value(QStringLiteral("label")).toString();
    return out;
}

QList<double> positions(const QVariantList &lines)
{
    QList<double> out;
    for (const QVariant &line : lines)
        out << line.toMap().value(QStringLiteral("pos")).toDouble();
    return out;
}

// Gives both axes the same range. The minimum goes in before the maximum, so the pair may be
// invalid until the maximum arrives.
void setCompRange(KQCompGraphCalc &calc, double min, double max, double width, double height)
{
    calc.setGraphXMin(min);
    calc.setGraphXMax(max);
    calc.setGraphYMin(min);
    calc.setGraphYMax(max);
    calc.setCanvasWidth(width);
    calc.setCanvasHeight(height);
}

} // namespace

// The axis mapping, grid and labels shared by the calculators, and the compressor curve.
class TestGraphCalc : public QObject
{
    Q_OBJECT

private slots:
    void labelFormat_data()
    {
        // The flags say whether a minus sign, a plus sign and a unit prefix may appear. The prefix
        // rows expect the fraction to be cut off: 2500 gives 2k, not 2.5k.
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("minus");
        QTest::addColumn<bool>("plus");
        QTest::addColumn<bool>("prefix");
        QTest::addColumn<QString>("text");
        QTest::newRow("plain") << 20.0 << false << false << false << "20";
        QTest::newRow("fraction") << 2.5 << false << false << false << "2.5";
        QTest::newRow("six digits") << 1000000.0 << false << false << false << "1e+06";
        QTest::newRow("kilo truncates") << 2500.0 << false << false << true << "2k";
        QTest::newRow("mega truncates") << 1500000.0 << false << false << true << "1M";
        QTest::newRow("unit") << 500.0 << false << false << true << "500";
        QTest::newRow("milli") << 0.002 << false << false << true << "2m";
        QTest::newRow("micro") << 0.000003 << false << false << true << "3u";
        QTest::newRow("nano") << 0.0000005 << false << false << true << "500n";
        QTest::newRow("pico") << 2e-11 << false << false << true << "20p";
        QTest::newRow("zero prefixed") << 0.0 << false << false << true << "0";
        QTest::newRow("minus shown") << -10.0 << true << false << false << "-10";
        // Hiding the minus leaves the bare magnitude even with the plus flag set; a plus here
        // would turn -10 into +10.
        QTest::newRow("minus hidden") << -10.0 << false << true << false << "10";
        QTest::newRow("plus shown") << 10.0 << true << true << false << "+10";
        QTest::newRow("zero unsigned") << 0.0 << true << true << false << "0";
        QTest::newRow("negative kilo") << -2000.0 << true << false << true << "-2k";
    }

    void labelFormat()
    {
        QFETCH(double, value);
        QFETCH(bool, minus);
        QFETCH(bool, plus);
        QFETCH(bool, prefix);
        QFETCH(QString, text);
        QCOMPARE(KQGraphCalc::formatLabel(value, minus, plus, prefix), text);
    }

    void linearScaleLines_data()
    {
        QTest::addColumn<double>("min");
        QTest::addColumn<double>("max");
        QTest::addColumn<QVariant>("step");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("symmetric") << -20.0 << 20.0 << QVariant(10) << QStringList{"-20", "-10", "0", "+10", "+20"};
        QTest::newRow("step not dividing") << 0.0 << 25.0 << QVariant(10.0) << QStringList{"0", "+10", "+20"};
        QTest::newRow("zero step") << 0.0 << 25.0 << QVariant(0) << QStringList{};
        // The text is not converted to a number, so it yields no lines, just like a step of zero.
        QTest::newRow("text interval") << 0.0 << 25.0 << QVariant(QStringLiteral("10")) << QStringList{};
    }

    void linearScaleLines()
    {
        QFETCH(double, min);
        QFETCH(double, max);
        QFETCH(QVariant, step);
        QFETCH(QStringList, expected);
        KQCompGraphCalc calc;
        setCompRange(calc, min, max, 400, 200);
        const QVariantList lines = calc.yScaleLines(step);
        // This also settles the number of lines: a failed QCOMPARE leaves the method, so the loop
        // below can index expected with the same i.
        QCOMPARE(labels(lines), expected);
        // For -20..20 on a height of 200, +10 lands at 200 - 30 * 200 / 40 = 50, and -20 at the
        // bottom, 200.
        for (int i = 0; i < lines.size(); ++i) // The Y axis runs downwards on the canvas.
            QCOMPARE(positions(lines)[i], 200 - (expected[i].toDouble() - min) * 200 / (max - min));
    }

    void leadingDigitLines()
    {
        QJSEngine engine;
        KQEQGraphCalc calc;
        calc.setGraphXMin(20);
        calc.setGraphXMax(20000);
        calc.setCanvasWidth(699);
        // An array asks for lines at these leading digits in each decade instead of at a fixed
        // step. The script value belongs to the engine, which therefore has to outlive it.
        const QVariant digits = QVariant::fromValue(engine.evaluate(QStringLiteral("[1, 2, 5]")));
        const QVariantList lines = calc.xScaleLines(digits);
        QCOMPARE(labels(lines), (QStringList{"20", "50", "100", "200", "500", "1k", "2k", "5k", "10k", "20k"}));
        QCOMPARE(positions(lines).first(), 0.0);
        QVERIFY(qFuzzyCompare(positions(lines).last(), 699.0));

        // A range off a decade boundary may start below its minimum.
        calc.setGraphXMin(25);
        calc.setGraphXMax(1000);
        // From 25 to 1000 the digit 2 gives 20 and 200, while 2000 lies past the maximum. 12 and 0
        // are not leading digits and add no lines.
        const QVariant two = QVariant::fromValue(engine.evaluate(QStringLiteral("[2, 12, 0]")));
        QCOMPARE(labels(calc.xScaleLines(two)), (QStringList{"20", "200"}));
    }

    void rejectedRangeEmptiesGridUntilMended()
    {
        KQCompGraphCalc calc;
        setCompRange(calc, -60, 0, 300, 300);
        const double before = calc.canvasXFromInput(-30);
        calc.setGraphXMin(10); // above the maximum
        QVERIFY(calc.xScaleLines(10).isEmpty());
        QVERIFY(calc.generateGraphPath().isEmpty());
        QCOMPARE(calc.canvasXFromInput(-30), before); // previous mapping stays in force
        calc.setGraphXMax(70);                        // completes a valid pair
        QCOMPARE(labels(calc.xScaleLines(10)), (QStringList{"+10", "+20", "+30", "+40", "+50", "+60", "+70"}));
    }

    void setterSignals()
    {
        KQCompGraphCalc calc;
        QStringList order;
        // The listeners are connected in another order than the one expected below, so the list
        // proves the order of emission, not of connection.
        connect(&calc, &KQGraphCalc::graphScaleChanged, this, [&order] { order << "graphScaleChanged"; });
        connect(&calc, &KQGraphCalc::canvasWidthChanged, this, [&order] { order << "canvasWidthChanged"; });
        connect(&calc, &KQGraphCalc::graphXMinChanged, this, [&order] { order << "graphXMinChanged"; });
        calc.setGraphXMin(-5);
        QCOMPARE(order, (QStringList{"graphXMinChanged", "graphScaleChanged"}));
        order.clear();
        calc.setGraphXMin(-5);
        calc.setGraphXMin(qQNaN()); // a NaN is always a change
        QCOMPARE(order, (QStringList{"graphXMinChanged", "graphScaleChanged"}));

        order.clear();
        calc.setCanvasWidth(100);
        calc.setCanvasWidth(100);
        QCOMPARE(order, (QStringList{"canvasWidthChanged", "graphScaleChanged"}));
        order.clear();
        calc.setCanvasWidth(-1); // rejected, still signalled
        QCOMPARE(order, (QStringList{"canvasWidthChanged", "graphScaleChanged"}));
        QCOMPARE(calc.canvasWidth(), 100.0);

        order.clear();
        calc.setXMapType(5);
        QCOMPARE(order, QStringList{"graphScaleChanged"});
    }

    void samplesAndLogMapping()
    {
        KQCompGraphCalc calc;
        setCompRange(calc, 0, 300.5, 300.5, 100);
        // One point per whole pixel with both ends included: 0 to 300 on a width of 300.5 makes
        // 301 points.
        QCOMPARE(calc.generateGraphPath().size(), 301);
        calc.setCanvasWidth(-1);
        // A rejected width empties the path, although the getter goes on reporting the last
        // accepted width, as setterSignals() shows.
        QVERIFY(calc.generateGraphPath().isEmpty());

        KQEQGraphCalc eq;
        eq.setGraphXMin(-10); // a logarithmic axis below zero is unusable
        eq.setGraphXMax(20000);
        eq.setCanvasWidth(100);
        QVERIFY(eq.generateGraphPath(KQEQGraphCalc::BandAll).isEmpty());
        QCOMPARE(eq.canvasXFromFreq(-5), 0.0);
        eq.setGraphXMin(20);
        QCOMPARE(eq.canvasXFromFreq(0), 0.0);
        QVERIFY(qFuzzyCompare(eq.freqFromCanvasX(eq.canvasXFromFreq(1000)), 1000.0));
    }

    void compressorCurve_data()
    {
        // The ratio is the share of the overshoot that is removed, from 0 for none to 1 for a hard
        // limit. With threshold -20 and ratio 0.75, an input of -10 overshoots by 10, loses 7.5
        // and comes out at -17.5.
        QTest::addColumn<double>("threshold");
        QTest::addColumn<double>("ratio");
        QTest::addColumn<double>("knee");
        QTest::addColumn<double>("gain");
        QTest::addColumn<double>("input");
        QTest::addColumn<double>("output");
        QTest::newRow("initial is identity") << 0.0 << 0.0 << 0.0 << 0.0 << -12.0 << -12.0;
        QTest::newRow("above threshold") << -20.0 << 0.75 << 0.0 << 0.0 << -10.0 << -17.5;
        QTest::newRow("below threshold") << -20.0 << 0.75 << 0.0 << 0.0 << -30.0 << -30.0;
        QTest::newRow("knee start") << -20.0 << 1.0 << 10.0 << 0.0 << -30.0 << -30.0;
        // The knee reaches 10 to either side of the threshold, here from -30 to -10. The three
        // rows fit a reduction of ratio * (input - threshold + knee)^2 / (4 * knee): 0 at the
        // start, 100 / 40 = 2.5 in the middle and 400 / 40 = 10 at the end, where the straight
        // part takes over.
        QTest::newRow("knee middle") << -20.0 << 1.0 << 10.0 << 0.0 << -20.0 << -22.5;
        QTest::newRow("knee end") << -20.0 << 1.0 << 10.0 << 0.0 << -10.0 << -20.0;
        QTest::newRow("ratio above one clamps") << -20.0 << 2.0 << 0.0 << 0.0 << -10.0 << -20.0;
        QTest::newRow("negative ratio clamps") << -20.0 << -1.0 << 0.0 << 0.0 << -10.0 << -10.0;
        QTest::newRow("make-up gain") << -20.0 << 0.5 << 0.0 << 6.0 << -10.0 << -9.0;
        // A negative knee gives an output of 0; with a knee of 0 the same settings give -9, as in
        // the row above.
        QTest::newRow("negative knee") << -20.0 << 0.5 << -1.0 << 6.0 << -10.0 << 0.0;
    }

    void compressorCurve()
    {
        QFETCH(double, threshold);
        QFETCH(double, ratio);
        QFETCH(double, knee);
        QFETCH(double, gain);
        QFETCH(double, input);
        QFETCH(double, output);
        KQCompGraphCalc calc;
        QVERIFY(calc.setCompParam(KQCompGraphCalc::Threshold, threshold));
        QVERIFY(calc.setCompParam(KQCompGraphCalc::Ratio, ratio));
        QVERIFY(calc.setCompParam(KQCompGraphCalc::Knee, knee));
        QVERIFY(calc.setCompParam(KQCompGraphCalc::Gain, gain));
        QVERIFY(!calc.setCompParam(4, 1.0));
        QCOMPARE(calc.output(input), output);
    }

    void compressorPathFollowsCurve()
    {
        KQCompGraphCalc calc;
        setCompRange(calc, -60, 0, 60, 60);
        calc.setCompParam(KQCompGraphCalc::Threshold, -20);
        calc.setCompParam(KQCompGraphCalc::Ratio, 0.5);
        const QVariantList path = calc.generateGraphPath();
        QCOMPARE(path.size(), 61);
        // One point per dB here: x = input + 60, y = -output on the downward canvas.
        QCOMPARE(path[10].toPointF(), QPointF(10, 50));
        // Input -10 lies 10 above the threshold and half of that is removed, leaving -15. Point 10
        // is input -50, below the threshold and so unchanged.
        QCOMPARE(path[50].toPointF(), QPointF(50, 15));
    }
};

QTEST_GUILESS_MAIN(TestGraphCalc)
#include "tst_graphcalc.moc"
