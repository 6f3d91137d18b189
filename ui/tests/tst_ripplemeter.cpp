/*
 * Drives RippleModel and the RippleMeter item frame by frame with chosen levels and compares the
 * places, sizes, zones and counts of the ripples with worked-out numbers. Time exists only as the
 * frame number handed to advance, so nothing waits for a clock, and many tests start at frame 10
 * because that is a birth frame. The model takes ready levels from 0 to 1 through advance, or
 * meter values in tenths of a decibel through advanceValues; the item takes meter values. Places
 * and radii scale with the width, so tests that measure them set it to 85 first. Models and items
 * are locals of the test functions, so no ripple carries over to the next test.
 */
#include "RippleMeter.h"
#include "RippleModel.h"

#include <QSGGeometry>
#include <QtTest>

#include <cmath>

// The ripple meter: channel places, the level law, ripple birth, ageing, death and colour, and
// the limits that keep any meter value on the meter.
class tst_RippleMeter : public QObject
{
    Q_OBJECT

    static std::array<double, RippleModel::kChannels> all(double level)
    {
        // The array holds undefined values until fill has set them.
        std::array<double, RippleModel::kChannels> levels;
        levels.fill(level);
        return levels;
    }

    // Runs frames first … last with every channel at one level.
    static void run(RippleModel &model, int first, int last, double level)
    {
        for (int frame = first; frame <= last; ++frame)
            model.advance(frame, all(level));
    }

private slots:
    // Angles run counterclockwise from the right in steps of 45 degrees; 270, straight down, has
    // no channel. A rim point is 42.5 + 42.5·cos(angle) across and 42.5 - 42.5·sin(angle) down,
    // because y grows downwards. At 45 degrees 42.5·0.7071 is 30.052, which gives (72.552,
    // 12.448).
    void channelPlaces_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("meterChannel");
        QTest::addColumn<double>("angle");
        QTest::addColumn<QPointF>("rim"); // on a meter 85 wide
        QTest::newRow("surround right") << 0 << 7 << 0.0 << QPointF(85, 42.5);
        QTest::newRow("front right") << 1 << 1 << 45.0 << QPointF(42.5 + 30.052, 42.5 - 30.052);
        QTest::newRow("centre") << 2 << 2 << 90.0 << QPointF(42.5, 0);
        QTest::newRow("front left") << 3 << 0 << 135.0 << QPointF(42.5 - 30.052, 42.5 - 30.052);
        QTest::newRow("surround left") << 4 << 6 << 180.0 << QPointF(0, 42.5);
        QTest::newRow("surround back left") << 5 << 4 << 225.0 << QPointF(42.5 - 30.052, 42.5 + 30.052);
        QTest::newRow("surround back right") << 6 << 5 << 315.0 << QPointF(42.5 + 30.052, 42.5 + 30.052);
    }

    // A newborn ripple has reach 1, so its centre lies on the rim and shows the place of its
    // channel. One birth at frame 10 is therefore enough.
    void channelPlaces()
    {
        QFETCH(int, position);
        QFETCH(int, meterChannel);
        QFETCH(double, angle);
        QFETCH(QPointF, rim);
        QCOMPARE(RippleModel::meterChannel(position), meterChannel);
        QCOMPARE(RippleModel::angle(position), angle);
        RippleModel model;
        model.setWidth(85);
        model.advance(10, all(0.5));
        const RippleModel::Ripple &born = model.channel(position).ripples[0];
        QCOMPARE(model.channel(position).count, 1);
        const QPointF centre = model.centre(position, born);
        // The rim points in the table are rounded to three decimals, hence the tolerance of a
        // thousandth.
        QVERIFY2(std::abs(centre.x() - rim.x()) < 1e-3 && std::abs(centre.y() - rim.y()) < 1e-3,
                 qPrintable(QStringLiteral("%1, %2").arg(centre.x()).arg(centre.y())));
    }

    // The list goes by position and holds 0 to 7 without 3. Position and meter channel agree only
    // at 1 and 2, so one must not be used as an index in place of the other.
    void channelThreeIsNotShown()
    {
        RippleMeter meter;
        QCOMPARE(meter.meterChannels(), (QList<int>{7, 1, 2, 0, 6, 4, 5}));
    }

    // Values are tenths of a decibel: -120 is -12 dB. From -600 down the level is 0, from 0 up it
    // is 1, and the int extremes must land on the same limits. In between the law is not linear:
    // -300, the middle of the range, gives 0.35 and not 0.5.
    void levelLaw_data()
    {
        QTest::addColumn<int>("tenths");
        QTest::addColumn<double>("level");
        QTest::newRow("far below the floor") << std::numeric_limits<int>::min() << 0.0;
        QTest::newRow("below the floor") << -700 << 0.0;
        QTest::newRow("the floor") << -600 << 0.0;
        QTest::newRow("-30 dB") << -300 << 24.279 / 69.378;
        QTest::newRow("-12 dB") << -120 << 48.8328 / 69.378;
        QTest::newRow("-6 dB") << -60 << 58.6878 / 69.378;
        QTest::newRow("0 dB") << 0 << 1.0;
        QTest::newRow("above 0 dB") << 5 << 1.0;
        QTest::newRow("far above") << std::numeric_limits<int>::max() << 1.0;
    }

    void levelLaw()
    {
        QFETCH(int, tenths);
        QFETCH(double, level);
        // The tolerance is absolute because QCOMPARE compares doubles relatively, which leaves no
        // room where the expected level is 0.
        QVERIFY2(std::abs(RippleModel::level(tenths) - level) < 1e-9, qPrintable(QString::number(RippleModel::level(tenths))));
    }

    // The lower bound belongs to the zone above it: 0.5 is already Ok and 0.9 already Over. The
    // rows just below each bound catch a comparison that has moved the bound to the other side.
    void zones_data()
    {
        QTest::addColumn<double>("level");
        QTest::addColumn<int>("zone");
        QTest::newRow("silent") << 0.0 << int(RippleModel::Low);
        QTest::newRow("just below a half") << 0.4999 << int(RippleModel::Low);
        QTest::newRow("a half") << 0.5 << int(RippleModel::Ok);
        QTest::newRow("just below 0.9") << 0.8999 << int(RippleModel::Ok);
        QTest::newRow("0.9") << 0.9 << int(RippleModel::Over);
        QTest::newRow("full") << 1.0 << int(RippleModel::Over);
    }

    void zones()
    {
        QFETCH(double, level);
        QFETCH(int, zone);
        QCOMPARE(int(RippleModel::zone(level)), zone);
    }

    // Full level at frame 1 gives no ripple, and the jump straight to frame 10 gives one in every
    // channel. The frame number decides about birth, not the level or the number of calls made
    // before.
    void birthEveryTenthFrame()
    {
        RippleModel model;
        model.advance(1, all(1));
        QCOMPARE(model.rippleCount(), 0);
        model.advance(10, all(0.7));
        QCOMPARE(model.rippleCount(), RippleModel::kChannels);
        const RippleModel::Ripple &born = model.channel(3).ripples[0];
        QCOMPARE(born.reach, 1.0);
        QCOMPARE(born.growth, 0.0);
        QCOMPARE(born.birthLevel, 0.7);
        // The birth frame does not age the ripple; the first 50 go at the next frame.
        QCOMPARE(born.lifetime, 800);
        QCOMPARE(born.alpha, 1.0);
        QVERIFY(!model.anyVisible()); // born with radius 0
    }

    // Ageing with r = lifetime / 800 before each step: reach 1 - (1 - r²)·0.3·level, alpha
    // r(2 - r), radius (1 - r)·level·width/4; the lifetime falls by 50 a frame.
    void ageing_data()
    {
        QTest::addColumn<int>("ages");
        QTest::addColumn<double>("level");
        QTest::addColumn<double>("reach");
        QTest::addColumn<double>("alpha");
        QTest::addColumn<double>("radius"); // on a meter 85 wide
        QTest::addColumn<int>("lifetime");
        QTest::newRow("first frame, full") << 1 << 1.0 << 1.0 << 1.0 << 0.0 << 750;
        // Frame 10 only gives birth, so five ages end at frame 15. The fifth step starts with 800
        // - 4·50 = 600, so r is 0.75: reach 1 - 0.4375·0.3 = 0.86875, alpha 0.75·1.25 = 0.9375,
        // radius 0.25·21.25 = 5.3125, and 550 is left.
        QTest::newRow("fifth frame, full") << 5 << 1.0 << 0.86875 << 0.9375 << 5.3125 << 550;
        QTest::newRow("last drawn frame, full") << 15 << 1.0 << 0.7046875 << 0.234375 << 18.59375 << 50;
        // The level scales the way inwards and the radius but not the fading: 0.13125 becomes
        // 0.065625 and 5.3125 becomes 2.65625, while alpha stays as at full level.
        QTest::newRow("fifth frame, half") << 5 << 0.5 << 0.934375 << 0.9375 << 2.65625 << 550;
        QTest::newRow("last drawn frame, silent") << 15 << 0.0 << 1.0 << 0.234375 << 0.0 << 50;
    }

    void ageing()
    {
        QFETCH(int, ages);
        QFETCH(double, level);
        QFETCH(double, reach);
        QFETCH(double, alpha);
        QFETCH(double, radius);
        QFETCH(int, lifetime);
        RippleModel model;
        model.setWidth(85);
        model.advance(10, all(level));
        // The level a ripple was born with rules it; later levels do not.
        run(model, 11, 10 + ages, level == 0 ? 1 : 0);
        // The oldest first (a second one is born at frame 20).
        const RippleModel::Channel &channel = model.channel(2);
        QCOMPARE(channel.count, ages >= 10 ? 2 : 1);
        const RippleModel::Ripple &ripple = channel.ripples[0];
        QVERIFY2(std::abs(ripple.reach - reach) < 1e-9, qPrintable(QString::number(ripple.reach)));
        QVERIFY2(std::abs(ripple.alpha - alpha) < 1e-9, qPrintable(QString::number(ripple.alpha)));
        QVERIFY2(std::abs(model.radius(ripple) - radius) < 1e-9, qPrintable(QString::number(model.radius(ripple))));
        QCOMPARE(ripple.lifetime, lifetime);
        // Centre: straight in from the rim of the centre channel (at the top).
        QVERIFY(std::abs(model.centre(2, ripple).y() - (42.5 - reach * 42.5)) < 1e-9);
    }

    // Sixteen steps of 50 use up a lifetime of 800, so a ripple born at frame 10 is gone at frame
    // 26. The next one is born six frames before that, which makes the count swing between 1 and
    // 2.
    void livesSixteenFramesAndNeverMoreThanTwo()
    {
        RippleModel model;
        model.advance(10, all(1));
        run(model, 11, 25, 1);
        QCOMPARE(model.channel(0).count, 2); // born at 10 (still alive at 25) and at 20
        model.advance(26, all(1));
        QCOMPARE(model.channel(0).count, 1); // the first lived frames 10 … 25
        // The ripple of frame 20 has moved up to index 0 and has aged six times: 800 - 6·50 = 500.
        QCOMPARE(model.channel(0).ripples[0].lifetime, 500);
        for (int frame = 27; frame < 400; ++frame) {
            model.advance(frame, all(1));
            QVERIFY(model.channel(0).count >= 1 && model.channel(0).count <= 2);
        }
    }

    // The value 0 is 0 dB, the loudest level, and not silence.
    void fullLevelGivesOverRipplesUpToAQuarterOfTheWidth()
    {
        RippleModel model;
        model.setWidth(85);
        std::array<int, RippleModel::kChannels> values;
        values.fill(0);
        double largest = 0;
        for (int frame = 10; frame < 60; ++frame) {
            model.advanceValues(frame, values, true);
            for (int i = 0; i < RippleModel::kChannels; ++i) {
                const RippleModel::Channel &channel = model.channel(i);
                for (int k = 0; k < channel.count; ++k) {
                    QCOMPARE(RippleModel::zone(channel.ripples[std::size_t(k)].birthLevel), RippleModel::Over);
                    largest = std::max(largest, model.radius(channel.ripples[std::size_t(k)]));
                }
            }
        }
        QVERIFY(largest <= 85.0 / 4);
        // The upper bound alone would also hold for ripples that never grow. The last step before
        // death has r = 100 / 800, so the largest radius is 0.875·21.25 = 18.59, just above the
        // 18.06 asked for here.
        QVERIFY(largest > 85.0 / 4 * 0.85);
    }

    // The last row is +6 dB with no unit active: the flag must silence values that would otherwise
    // give full level.
    void silenceAndNoUnitDrawNothing_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<bool>("active");
        QTest::newRow("-60 dB") << -600 << true;
        QTest::newRow("below -60 dB") << -900 << true;
        QTest::newRow("no unit, loud values") << 60 << false;
    }

    void silenceAndNoUnitDrawNothing()
    {
        QFETCH(int, value);
        QFETCH(bool, active);
        RippleModel model;
        std::array<int, RippleModel::kChannels> values;
        values.fill(value);
        for (int frame = 10; frame < 40; ++frame) {
            model.advanceValues(frame, values, active);
            QVERIFY(!model.anyVisible());
        }
        // Ripples are born in silence too, only with radius 0. Without this line the check in the
        // loop would also pass for a model that holds no ripples at all.
        QVERIFY(model.rippleCount() > 0);
        QCOMPARE(model.channel(0).level, 0.0);
    }

    // Levels are limited on the way in: 7.5 and infinity become 1, -3 and NaN become 0. NaN needs
    // its own row because every ordering comparison with it is false, so a simple clamp may let it
    // through.
    void levelsOutsideTheRangeAreLimited()
    {
        RippleModel model;
        model.setWidth(85);
        auto levels = all(7.5);
        levels[1] = -3;
        levels[2] = std::numeric_limits<double>::quiet_NaN();
        levels[3] = std::numeric_limits<double>::infinity();
        model.advance(10, levels);
        // Frame 25 is the last at which the ripples of frame 10 exist, so index 0 still holds the
        // limited ones, at their largest and farthest in.
        run(model, 11, 25, 0.5);
        QCOMPARE(model.channel(0).level, 0.5);
        QCOMPARE(model.channel(0).ripples[0].birthLevel, 1.0);
        QCOMPARE(model.channel(1).ripples[0].birthLevel, 0.0);
        QCOMPARE(model.channel(2).ripples[0].birthLevel, 0.0);
        QCOMPARE(model.channel(3).ripples[0].birthLevel, 1.0);
        for (int i = 0; i < RippleModel::kChannels; ++i) {
            const RippleModel::Ripple &ripple = model.channel(i).ripples[0];
            const QPointF centre = model.centre(i, ripple);
            // The centre stays on the meter and the disc within a quarter of its width.
            QVERIFY(std::hypot(centre.x() - 42.5, centre.y() - 42.5) <= 42.5 + 1e-9);
            QVERIFY(model.radius(ripple) <= 85.0 / 4);
        }
    }

    void clearDropsEverything()
    {
        RippleModel model;
        // At frame 35 each channel holds the ripples of frames 20 and 30, so clear has to drop
        // both a nearly spent and a young one.
        run(model, 1, 35, 1);
        QVERIFY(model.rippleCount() > 0);
        model.clear();
        QCOMPARE(model.rippleCount(), 0);
        QVERIFY(!model.anyVisible());
    }

    // The reach is a fraction and centre applies the current width, so a ripple needs no change on
    // a resize. At frame 15 the reach is 0.86875: x goes from 42.5 + 36.92 = 79.42 to 158.84 when
    // the width doubles.
    void resizeKeepsRipplesInPlace()
    {
        RippleModel model;
        model.setWidth(85);
        run(model, 10, 15, 1);
        const RippleModel::Ripple ripple = model.channel(0).ripples[0];
        const QPointF before = model.centre(0, ripple);
        model.setWidth(170);
        QCOMPARE(model.centre(0, ripple), before * 2);
        // A NaN width counts as 0, which keeps NaN out of the coordinates.
        model.setWidth(std::numeric_limits<double>::quiet_NaN());
        QCOMPARE(model.width(), 0.0);
    }

    // What the item draws: every corner of every disc on the meter (its inscribed circle), at
    // any scale; silence draws nothing.
    void drawnDiscsStayOnTheMeter_data()
    {
        QTest::addColumn<qreal>("pixels");
        QTest::newRow("100 %") << qreal(1);
        QTest::newRow("275 %") << qreal(2.75);
    }

    void drawnDiscsStayOnTheMeter()
    {
        QFETCH(qreal, pixels);
        RippleMeter meter;
        meter.setSize(QSizeF(85, 85));
        // Starts empty; fillGeometry sets the counts for each frame. The vertex and index pointers
        // are fetched anew after each call, since a new allocation would leave old ones dangling.
        // The index type has to be 16 bits wide because indexDataAsUShort reads it that way.
        QSGGeometry geometry(QSGGeometry::defaultAttributes_ColoredPoint2D(), 0, 0, QSGGeometry::UnsignedShortType);
        int drawn = 0;
        for (int frame = 10; frame < 40; ++frame) {
            meter.advance(frame, {0, 0, 0, 0, 0, 0, 0}, true);
            meter.fillGeometry(&geometry, pixels);
            const QSGGeometry::ColoredPoint2D *vertices = geometry.vertexDataAsColoredPoint2D();
            for (int v = 0; v < geometry.vertexCount(); ++v)
                QVERIFY(std::hypot(vertices[v].x - 42.5, vertices[v].y - 42.5) <= 42.5 + 1e-3);
            // An index at or past the vertex count would make the renderer read beyond the
            // vertices.
            const quint16 *indices = geometry.indexDataAsUShort();
            for (int n = 0; n < geometry.indexCount(); ++n)
                QVERIFY(indices[n] < geometry.vertexCount());
            drawn = std::max(drawn, geometry.vertexCount());
        }
        // Without this the checks in the loop would also pass if nothing was ever drawn.
        QVERIFY(drawn > 0);
        // The full-level ripples of frame 30 are still alive at frame 40, so clear has visible
        // discs to remove, and the next fill must bring the vertex count back to 0.
        meter.advance(40, {}, true);
        meter.clear();
        meter.fillGeometry(&geometry, pixels);
        QCOMPARE(geometry.vertexCount(), 0);
    }

    // The item: meter values in, limited levels out; missing channels count as silence.
    void itemTakesMeterValues()
    {
        RippleMeter meter;
        meter.setSize(QSizeF(85, 85));
        QSignalSpy framed(&meter, &RippleMeter::framed);
        // Six values for seven channels, two of them far outside the range. Frame 10 is a birth
        // frame, so the channel without a value gets its ripple as well and the count is 7.
        meter.advance(10, {0, -120, -300, -600, 1000, -32768}, true);
        QCOMPARE(framed.count(), 1);
        QCOMPARE(meter.frame(), 10);
        const QList<qreal> levels = meter.levels();
        QCOMPARE(levels.size(), 7);
        QCOMPARE(levels[0], 1.0);
        QVERIFY(std::abs(levels[1] - 48.8328 / 69.378) < 1e-9);
        QCOMPARE(levels[3], 0.0);
        QCOMPARE(levels[4], 1.0);
        QCOMPARE(levels[5], 0.0);
        QCOMPARE(levels[6], 0.0); // not given
        QCOMPARE(meter.rippleCount(), 7);
        const QVariantList ripples = meter.ripples();
        QCOMPARE(ripples.size(), 7);
        // The zones follow from the levels 1.0, 0.704 and 0.35.
        QCOMPARE(ripples[0].toMap().value("zone").toInt(), int(RippleModel::Over));
        QCOMPARE(ripples[1].toMap().value("zone").toInt(), int(RippleModel::Ok));
        QCOMPARE(ripples[2].toMap().value("zone").toInt(), int(RippleModel::Low));
        // Without an active unit even 0 dB reads as level 0.
        meter.advance(11, {0, 0, 0, 0, 0, 0, 0}, false);
        QCOMPARE(meter.levels()[0], 0.0);
        meter.clear();
        QCOMPARE(meter.rippleCount(), 0);
    }
};

QTEST_MAIN(tst_RippleMeter)
#include "tst_ripplemeter.moc"
