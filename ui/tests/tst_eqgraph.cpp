/*
 * Checks the arithmetic behind the EQ graph without drawing anything. A configured KQEQGraphCalc
 * maps frequency and gain to canvas pixels, EqHandleGeometry builds handle positions and drag
 * limits on that mapping, and EqGraphRules picks filter types and grid line opacities. A handle
 * position is the top-left corner of a 27-pixel square, so expected positions are the calculator's
 * point minus 13.5. A drag needs both a calculator and usable ranges before it moves anything. The
 * functions ending in _data supply the rows for the test of the same name.
 */
#include "EqGraphRules.h"
#include "EqHandleGeometry.h"
#include "KQEQGraphCalc.h"

#include <QSignalSpy>
#include <QtTest>

#include <cmath>
#include <limits>

// The maths of the EQ edit screen: where a handle sits, where a drag may take it, what values
// its position stands for, the Alt-drag Q law, the hit disc, and the drawing rules.
class tst_EqGraph : public QObject
{
    Q_OBJECT

private:
    // The graph of the edit screens: 20 Hz … 20 kHz, -20 … +20 dB on 699 × 96 pixels.
    static void configure(KQEQGraphCalc &calc)
    {
        // With these numbers 0 dB lies at y 48 and gain falls as y grows: +18 dB is at 96 * 2 / 40
        // = 4.8 and -18 dB at 96 * 38 / 40 = 91.2.
        calc.setGraphXMin(20);
        calc.setGraphXMax(20000);
        calc.setGraphYMin(-20);
        calc.setGraphYMax(20);
        calc.setCanvasWidth(699);
        calc.setCanvasHeight(96);
    }

private slots:
    void limitsFollowTheRanges()
    {
        // Declared before the geometry, so it is destroyed after it and the geometry's pointer
        // stays valid for its whole life.
        KQEQGraphCalc calc;
        configure(calc);
        EqHandleGeometry geometry;
        QSignalSpy changed(&geometry, &EqHandleGeometry::limitsChanged);
        geometry.setCalculator(&calc);
        // Nothing to drag until the ranges are known.
        QCOMPARE(geometry.dragTo(QPointF(10, 10), QPointF(500, 500)), QPointF(10, 10));

        // The band parameters' ranges: 20 Hz … 20 kHz, -18 … +18 dB.
        geometry.setRanges(20, 20000, -18, 18);
        QVERIFY(changed.count() >= 1);
        const QRectF limits = geometry.limits();
        // 20 Hz is pixel 0, so the square may hang half over the edge; otherwise its centre could
        // not reach the lowest frequency.
        QCOMPARE(limits.left(), -13.5);
        QCOMPARE(limits.right(), 699 - 13.5);
        // The bands end at 18 dB while the graph runs to 20, so the centre stops 4.8 pixels short
        // of the canvas edge: top is -8.7, bottom 77.7.
        QCOMPARE(limits.top(), 96 * 2.0 / 40 - 13.5);
        QCOMPARE(limits.bottom(), 96 * 38.0 / 40 - 13.5);

        // A wider canvas moves the right limit with it.
        changed.clear();
        // Nobody calls the geometry here: it has to follow the calculator's own change, and to
        // report it once.
        calc.setCanvasWidth(1398);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(geometry.limits().right(), 1398 - 13.5);

        // A range that cannot be mapped clears the limits: the handle stays put.
        geometry.setRanges(0, 20000, -18, 18);
        QCOMPARE(geometry.dragTo(QPointF(3, 4), QPointF(900, 900)), QPointF(3, 4));
    }

    void dragStaysInside_data()
    {
        const double inf = std::numeric_limits<double>::infinity();
        const double nan = std::numeric_limits<double>::quiet_NaN();
        QTest::addColumn<QPointF>("start");
        QTest::addColumn<QPointF>("travel");
        QTest::addColumn<QPointF>("expected");
        const double left = -13.5, right = 685.5, top = 96 * 2.0 / 40 - 13.5, bottom = 96 * 38.0 / 40 - 13.5;
        QTest::newRow("inside follows") << QPointF(100, 30) << QPointF(25, -10) << QPointF(125, 20);
        QTest::newRow("far right and up") << QPointF(100, 30) << QPointF(1e6, -1e6) << QPointF(right, top);
        QTest::newRow("far left and down") << QPointF(100, 30) << QPointF(-1e6, 1e6) << QPointF(left, bottom);
        // The axes are clamped separately: x stops at the left limit while y still travels 30 + 40
        // = 70, inside the bottom limit of 77.7.
        QTest::newRow("off the window") << QPointF(100, 30) << QPointF(-5000, 40) << QPointF(left, 70);
        // Unlike the finite 1e6 above, an infinite travel is not clamped to a limit; the move is
        // dropped.
        QTest::newRow("infinite") << QPointF(100, 30) << QPointF(inf, -inf) << QPointF(100, 30);
        // One unusable axis cancels the other as well: y stays 30 instead of becoming 35.
        QTest::newRow("no number") << QPointF(100, 30) << QPointF(nan, 5) << QPointF(100, 30);
        // The limits apply to the result even with no travel, so -400 becomes -13.5 and 400
        // becomes 77.7.
        QTest::newRow("start outside is brought in") << QPointF(-400, 400) << QPointF(0, 0) << QPointF(left, bottom);
    }

    void dragStaysInside()
    {
        QFETCH(QPointF, start);
        QFETCH(QPointF, travel);
        QFETCH(QPointF, expected);
        KQEQGraphCalc calc;
        configure(calc);
        EqHandleGeometry geometry;
        geometry.setCalculator(&calc);
        geometry.setRanges(20, 20000, -18, 18);
        const QPointF got = geometry.dragTo(start, travel);
        // qFuzzyCompare is relative and useless close to zero; adding 1000 to both sides gives a
        // nearly constant tolerance of about 1e-9 pixels.
        QVERIFY2(qFuzzyCompare(got.x() + 1000, expected.x() + 1000) && qFuzzyCompare(got.y() + 1000, expected.y() + 1000),
                 qPrintable(QStringLiteral("%1,%2").arg(got.x()).arg(got.y())));
    }

    void positionsAndValuesAgree()
    {
        KQEQGraphCalc calc;
        configure(calc);
        EqHandleGeometry geometry;
        geometry.setCalculator(&calc);
        // 1 kHz at 0 dB: the centre is on the calculator's point.
        const QPointF at = geometry.positionFor(1000, 0);
        QCOMPARE(at.x(), calc.canvasXFromFreq(1000) - 13.5);
        QCOMPARE(at.y(), 48 - 13.5);
        const QPointF values = geometry.valuesAt(at);
        QVERIFY(std::fabs(values.x() - 1000) < 1e-9);
        QVERIFY(std::fabs(values.y()) < 1e-12);
        // The limits' corners are the ranges' ends.
        geometry.setRanges(20, 20000, -18, 18);
        // Since y grows downwards, the bottom left corner holds the lowest frequency and the
        // lowest gain: 77.7 + 13.5 = 91.2, which is -18 dB.
        const QPointF low = geometry.valuesAt(geometry.limits().bottomLeft());
        QVERIFY(std::fabs(low.x() - 20) < 1e-9);
        QVERIFY(std::fabs(low.y() + 18) < 1e-9);
        const QPointF high = geometry.valuesAt(geometry.limits().topRight());
        // The tolerance grows with the value: 1e-6 at 20000 is the same relative error as 1e-9 at
        // 20.
        QVERIFY(std::fabs(high.x() - 20000) < 1e-6);
        QVERIFY(std::fabs(high.y() - 18) < 1e-9);
        // Without a calculator nothing is mapped.
        EqHandleGeometry lone;
        QCOMPARE(lone.positionFor(1000, 0), QPointF());
        // The object is a child of the geometry, which deletes it.
        lone.setCalculator(new QObject(&lone)); // not a calculator: ignored
        QCOMPARE(lone.calculator(), nullptr);
    }

    // The axis with the larger travel decides, one step of Q per whole pixel. Down and left raise
    // the value, up and right lower it, and the result is held within the given range.
    void altDragQ_data()
    {
        QTest::addColumn<qreal>("dx");
        QTest::addColumn<qreal>("dy");
        QTest::addColumn<int>("expected");
        // From raw Q 5 of 0 … 29.
        QTest::newRow("still") << 0.0 << 0.0 << 5;
        QTest::newRow("down raises") << 1.0 << 7.0 << 12;
        QTest::newRow("up lowers") << 0.0 << -3.0 << 2;
        QTest::newRow("left raises when mostly horizontal") << -6.0 << 2.0 << 11;
        // On a tie the horizontal axis wins: 5 - 4 = 1, where the vertical one would give 9.
        QTest::newRow("right lowers") << 4.0 << 4.0 << 1;
        QTest::newRow("far down stops at the maximum") << 0.0 << 900.0 << 29;
        QTest::newRow("far right stops at the minimum") << 900.0 << 0.0 << 0;
        // Rounding 5.5 up would give 6, so a fraction of a pixel must not count.
        QTest::newRow("half a pixel is no step") << 0.0 << 0.5 << 5;
        QTest::newRow("no number keeps it") << qQNaN() << 3.0 << 5;
    }

    void altDragQ()
    {
        QFETCH(qreal, dx);
        QFETCH(qreal, dy);
        QFETCH(int, expected);
        QCOMPARE(EqHandleGeometry::draggedQ(5, dx, dy, 0, 29), expected);
    }

    void hitDisc()
    {
        EqHandleGeometry geometry;
        QVERIFY(geometry.contains(QPointF(13.5, 13.5)));
        // A point exactly 13.5 from the centre still belongs to the disc.
        QVERIFY(geometry.contains(QPointF(13.5, 0)));
        QVERIFY(geometry.contains(QPointF(27, 13.5)));
        // The square's corners are not the handle.
        QVERIFY(!geometry.contains(QPointF(1, 1)));
        // Both corner points are 12.5 * 1.414, about 17.7 pixels, from the centre, though inside
        // the square.
        QVERIFY(!geometry.contains(QPointF(26, 26)));
        QVERIFY(!geometry.contains(QPointF(-1, 13.5)));
    }

    // Bands count from 0 here, while the row names count from 1. Shape 0 is a bell and 1 a shelf;
    // some bands of the ten-band layout ignore it.
    void filterTypes_data()
    {
        QTest::addColumn<int>("band");
        QTest::addColumn<int>("bandCount");
        QTest::addColumn<int>("shape");
        QTest::addColumn<int>("expected");
        QTest::newRow("4: band 1 bell") << 0 << 4 << 0 << int(KQEQGraphCalc::PEQ);
        QTest::newRow("4: band 1 shelf") << 0 << 4 << 1 << int(KQEQGraphCalc::LowShelf);
        QTest::newRow("4: band 2 bell") << 1 << 4 << 0 << int(KQEQGraphCalc::PEQ);
        QTest::newRow("4: band 4 bell") << 3 << 4 << 0 << int(KQEQGraphCalc::PEQ);
        QTest::newRow("4: band 4 shelf") << 3 << 4 << 1 << int(KQEQGraphCalc::HighShelf);
        QTest::newRow("10: band 1 always low shelf") << 0 << 10 << 0 << int(KQEQGraphCalc::LowShelf);
        QTest::newRow("10: band 4 always a peak") << 3 << 10 << 1 << int(KQEQGraphCalc::PEQ);
        QTest::newRow("10: band 10 always high shelf") << 9 << 10 << 0 << int(KQEQGraphCalc::HighShelf);
        QTest::newRow("10: band 5 takes its shape") << 4 << 10 << 0 << int(KQEQGraphCalc::PEQ);
    }

    void filterTypes()
    {
        QFETCH(int, band);
        QFETCH(int, bandCount);
        QFETCH(int, shape);
        QFETCH(int, expected);
        QCOMPARE(EqGraphRules::filterType(band, bandCount, shape), expected);
    }

    void gridOpacities()
    {
        KQEQGraphCalc calc;
        configure(calc);
        QList<double> strong;
        for (const QVariant &line : calc.xScaleLines(QVariantList{1, 2, 5})) {
            // The frequency comes back from a pixel position and may be off by a rounding error,
            // so the opacity rule has to recognise 100 or 1000 Hz with some tolerance.
            const double hertz = calc.freqFromCanvasX(line.toMap().value(QStringLiteral("pos")).toDouble());
            if (EqGraphRules::gridOpacity(true, hertz) == 0.5)
                strong << std::round(hertz);
            else
                QCOMPARE(EqGraphRules::gridOpacity(true, hertz), 0.2);
        }
        QCOMPARE(strong, (QList<double>{20, 100, 1000, 10000, 20000}));
        QCOMPARE(EqGraphRules::gridOpacity(false, 0.0), 1.0);
        QCOMPARE(EqGraphRules::gridOpacity(false, 20.0), 0.5);
        QCOMPARE(EqGraphRules::gridOpacity(false, -20.0), 0.5);
        QCOMPARE(EqGraphRules::gridOpacity(false, 10.0), 0.2);
        // The same round trip on the gain axis: the edge line must still count as -20 dB after
        // passing through pixels.
        QCOMPARE(EqGraphRules::gridOpacity(false, calc.gainFromCanvasY(calc.canvasYFromGain(-20))), 0.5);
    }
};

QTEST_GUILESS_MAIN(tst_EqGraph)
#include "tst_eqgraph.moc"
