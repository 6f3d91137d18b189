/*
 * Pins down the fixed table behind the chat space's points and the arithmetic that turns the
 * scene. Two numberings run through the cases: a location's value, which has gaps, and its entry,
 * the gapless row in the menu; the lookups must convert between them and give neutral answers for
 * numbers without a counterpart. Positions and facings are then checked against geometry worked
 * out here by hand, and drags against turns in degrees. The functions are static and the cases
 * share no state, so their order is free.
 */
#include "BinauralLocations.h"

#include <QtTest>

// The 3-D chat space's location table and its turn maths.
class tst_BinauralLocations : public QObject
{
    Q_OBJECT

    static bool near(const QVector3D &a, const QVector3D &b)
    {
        // The distance tolerates float rounding from the sines and cosines; on a radius of 40 it
        // is far smaller than the gap between two points.
        return (a - b).length() < 0.01f;
    }

private slots:
    void offersElevenLocationsInMenuOrder()
    {
        // The order matters as much as the content: the texts below are matched to these values
        // row by row, so value 6 is the fifth row, "Back Mid Left".
        QCOMPARE(BinauralLocations::values(), (QList<int>{0, 1, 2, 3, 6, 7, 10, 11, 14, 15, 16}));
        QCOMPARE(BinauralLocations::menuTexts(),
                 (QStringList{"Front Mid Center", "Front High Center", "Front Mid Left",
                              "Front High Left", "Back Mid Left", "Back High Left",
                              "Back Mid Right", "Back High Right", "Front Mid Right",
                              "Front High Right", "Top"}));
        QCOMPARE(BinauralLocations::count(), 11);
    }

    void valueAndEntryMapBothWays()
    {
        // Starting from the entry covers the gaps in the values: entry 4 gives value 6, which must
        // lead back to 4 and not to 6.
        for (int entry = 0; entry < BinauralLocations::count(); ++entry)
            QCOMPARE(BinauralLocations::entryOf(BinauralLocations::valueAt(entry)), entry);
        QCOMPARE(BinauralLocations::entryOf(BinauralLocations::Top), 10);
        QCOMPARE(BinauralLocations::menuText(BinauralLocations::Back_High_Right), "Back High Right");
    }

    void valuesWithoutEntryFallBackToTheFirst_data()
    {
        QTest::addColumn<int>("value");
        // The enumeration's locations the menu does not offer, and values outside it.
        for (int value : {4, 5, 8, 9, 12, 13, -1, 17, 255, INT_MIN, INT_MAX})
            QTest::addRow("%d", value) << value;
    }
    void valuesWithoutEntryFallBackToTheFirst()
    {
        QFETCH(int, value);
        // Entry 0 is also the true entry of value 0, so this result alone can't tell a fallback
        // from a hit; isOffered() or the empty text does.
        QCOMPARE(BinauralLocations::entryOf(value), 0);
        QVERIFY(!BinauralLocations::isOffered(value));
        QVERIFY(BinauralLocations::menuText(value).isEmpty());
        QCOMPARE(BinauralLocations::position(value), QVector3D());
    }

    void entriesOutsideTheMenuHaveNoValue()
    {
        QCOMPARE(BinauralLocations::valueAt(-1), -1);
        // 11 equals count(), the first entry past the end, where an off-by-one bound would show.
        QCOMPARE(BinauralLocations::valueAt(11), -1);
        QCOMPARE(BinauralLocations::positionAt(11), QVector3D());
    }

    // x to the listener's left, y up, z forwards; 40 from the centre.
    void pointsSitAroundTheHead_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<QVector3D>("expected");
        const float d45 = 40.0f * float(M_SQRT1_2);
        // The high side points are raised 30 degrees towards front or back, so z is 40 * sin 30 =
        // 20 and 34.64 is left across. That remainder is tilted 55 degrees up: x = 34.64 * cos 55
        // = 19.87, y = 34.64 * sin 55 = 28.38.
        const float c30 = 40.0f * std::cos(float(M_PI) / 6.0f);
        const float c55 = std::cos(55.0f * float(M_PI) / 180.0f);
        const float s55 = std::sin(55.0f * float(M_PI) / 180.0f);
        QTest::newRow("front mid center") << 0 << QVector3D(0, 0, 40);
        QTest::newRow("front high center") << 1 << QVector3D(0, d45, d45);
        QTest::newRow("front mid left") << 2 << QVector3D(d45, 0, d45);
        QTest::newRow("front high left") << 3 << QVector3D(c30 * c55, c30 * s55, 20);
        QTest::newRow("back mid left") << 6 << QVector3D(d45, 0, -d45);
        QTest::newRow("back high left") << 7 << QVector3D(c30 * c55, c30 * s55, -20);
        QTest::newRow("back mid right") << 10 << QVector3D(-d45, 0, -d45);
        QTest::newRow("back high right") << 11 << QVector3D(-c30 * c55, c30 * s55, -20);
        QTest::newRow("front mid right") << 14 << QVector3D(-d45, 0, d45);
        QTest::newRow("front high right") << 15 << QVector3D(-c30 * c55, c30 * s55, 20);
        QTest::newRow("top") << 16 << QVector3D(0, 40, 0);
    }
    void pointsSitAroundTheHead()
    {
        QFETCH(int, value);
        QFETCH(QVector3D, expected);
        const QVector3D p = BinauralLocations::position(value);
        QVERIFY2(near(p, expected), qPrintable(QStringLiteral("(%1, %2, %3)").arg(p.x()).arg(p.y()).arg(p.z())));
        // Tighter than near(): the radius must hold even where a coordinate may be off by a
        // little.
        QVERIFY(qAbs(p.length() - 40.0f) < 0.001f);
        QCOMPARE(BinauralLocations::positionAt(BinauralLocations::entryOf(value)), p);
    }

    void pointsFaceTheHead()
    {
        for (int value : BinauralLocations::values()) {
            // The facing turns the -z axis towards the centre, so the rotated unit vector times 40
            // must be the position negated. Value 8 has no entry and gets the identity rotation.
            const QVector3D forward = BinauralLocations::facing(value).rotatedVector(QVector3D(0, 0, -1));
            QVERIFY2(near(forward * 40.0f, -BinauralLocations::position(value)), qPrintable(QString::number(value)));
        }
        QCOMPARE(BinauralLocations::facing(8), QQuaternion());
    }

    void dragTurnsByATenthOfADegreePerPixel_data()
    {
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("pixels");
        QTest::addColumn<double>("turn");
        QTest::newRow("none") << 30.0 << 0.0 << 30.0;
        QTest::newRow("right") << 30.0 << 150.0 << 45.0;
        QTest::newRow("left") << 30.0 << -150.0 << 15.0;
        // 400 pixels left are -40 degrees: 30 - 40 = -10, which wraps to 350.
        QTest::newRow("past zero") << 30.0 << -400.0 << 350.0;
        QTest::newRow("full turn right") << 30.0 << 3600.0 << 30.0;
        QTest::newRow("full turn left") << 60.0 << -3600.0 << 60.0;
        // 252010 pixels are 25201 degrees, or 70 whole turns and 1 degree, so 30 becomes 31.
        QTest::newRow("many turns") << 30.0 << 36000.0 * 7 + 10.0 << 31.0;
        QTest::newRow("to exactly 360") << 350.0 << 100.0 << 0.0;
        QTest::newRow("start outside") << 725.0 << 0.0 << 5.0;
        // A travel that isn't finite leaves the start as it was instead of spreading NaN into the
        // turn.
        QTest::newRow("no travel") << 30.0 << qQNaN() << 30.0;
        QTest::newRow("endless travel") << 30.0 << qInf() << 30.0;
    }
    void dragTurnsByATenthOfADegreePerPixel()
    {
        QFETCH(double, start);
        QFETCH(double, pixels);
        QFETCH(double, turn);
        const double result = BinauralLocations::turnAfterDrag(start, pixels);
        QVERIFY2(qAbs(result - turn) < 1e-6, qPrintable(QString::number(result)));
        // The range is half open: 360 itself must come out as 0, as in the row that drags 350 by
        // 10 degrees.
        QVERIFY(result >= 0.0 && result < 360.0);
    }

    void turnsStayInOneCircle()
    {
        // Adding 360 to so small a negative number rounds to exactly 360.0 in a double, which lies
        // outside the range, so wrapping by addition alone isn't enough.
        QCOMPARE(BinauralLocations::normalizedTurn(-1e-15), 0.0);
        QCOMPARE(BinauralLocations::normalizedTurn(-90.0), 270.0);
        QCOMPARE(BinauralLocations::normalizedTurn(qQNaN()), 0.0);
        QCOMPARE(BinauralLocations::restingTurn(), 30.0);
        QCOMPARE(BinauralLocations::openingTurn(), 60.0);
    }
};

QTEST_GUILESS_MAIN(tst_BinauralLocations)
#include "tst_binaurallocations.moc"
