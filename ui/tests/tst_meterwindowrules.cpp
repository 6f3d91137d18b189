/*
 * Checks the arithmetic and timing of resizing a window by its grip, and the rules that turn a
 * stored size or position into a usable one. MeterResizer is driven through begin, drag and end,
 * in that order, while a signal spy records the sizes it requests. MeterWindowRules is called
 * directly with sizes, areas and positions. The tests that need a real screen take its area at run
 * time, so their expected values are relative to that area.
 */
#include "MeterResizer.h"
#include "MeterWindowRules.h"
#include "WindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QtTest>

#include <cmath>
#include <limits>

// The meter window's grip (aspect, minimum, one change per interval) and the rules that keep a
// stored placement usable. Placement across two screens is tested on real windows under X11
// (qml/view/detail/pxmeter/tests).
class tst_MeterWindowRules : public QObject
{
    Q_OBJECT

    static constexpr qreal kNaN = std::numeric_limits<qreal>::quiet_NaN();
    // Gives the smallest size and also the aspect. Heights follow as width * 118 / 102, rounded
    // down. Only keptSizes() passes it in; the grip tests rely on the resizer's own defaults,
    // which must agree with it.
    const QSize m_minimum{102, 118};

private slots:
    // Width is the starting 102 plus the travel: 51 gives 153, and 153 * 118 / 102 is exactly 177.
    // One pixel gives 103 and 119.16, cut to 119. A travel of -50 would give 52 and is raised to
    // the minimum. The grip itself sets no upper limit in this range.
    void gripSizes_data()
    {
        QTest::addColumn<int>("travel");
        QTest::addColumn<QSize>("size");
        QTest::newRow("51 pixels right") << 51 << QSize(153, 177);
        QTest::newRow("one pixel right, height rounded down") << 1 << QSize(103, 119);
        QTest::newRow("left of the minimum") << -50 << QSize(102, 118);
        QTest::newRow("far right") << 2000 << QSize(2102, 2431);
    }

    void gripSizes()
    {
        QFETCH(int, travel);
        QFETCH(QSize, size);
        MeterResizer resizer;
        QSignalSpy requested(&resizer, &MeterResizer::resizeRequested);
        // The pointer starts at 500 with a window 102 wide. Only the distance from that start
        // counts, not the pointer's absolute position.
        resizer.begin(500, 102);
        resizer.drag(500 + travel);
        QCOMPARE(requested.count(), 1);
        QCOMPARE(QSize(requested[0][0].toInt(), requested[0][1].toInt()), size);
        // sizeFor() must give the same size for the same width without any drag, so both ways
        // share one rule.
        QCOMPARE(resizer.sizeFor(102 + travel), size);
    }

    void gripFollowsTheModelsMinimum()
    {
        MeterResizer resizer;
        // The minimum height also changes the aspect, not just the lower limit: 204 * 130 / 102 is
        // 260, where the default would give 236.
        resizer.setMinimumHeight(130);
        QCOMPARE(resizer.sizeFor(204), QSize(204, 260));
        QCOMPARE(resizer.sizeFor(0), QSize(102, 130));
    }

    // A fast drag changes the size at once, then at most once per interval, and the last
    // position is never lost.
    void gripIsThrottled()
    {
        MeterResizer resizer;
        resizer.setInterval(100);
        QSignalSpy requested(&resizer, &MeterResizer::resizeRequested);
        resizer.begin(100, 102);
        resizer.drag(110);
        resizer.drag(120);
        resizer.drag(130);
        resizer.drag(141);
        // The first drag went out at once as 102 + 10 = 112. The three that followed fell inside
        // the interval and were held back.
        QCOMPARE(requested.count(), 1);
        QCOMPARE(requested[0][0].toInt(), 112);
        // The long time is only a cap, as wait() returns on the first signal. What arrives is the
        // last position, 102 + 41 = 143, and the widths for 120 and 130 are never requested.
        QVERIFY(requested.wait(10000));
        QCOMPARE(requested.count(), 2);
        QCOMPARE(requested[1][0].toInt(), 143);
        QCOMPARE(requested[1][1].toInt(), 143 * 118 / 102);
        // Nothing held back: the interval passes without a change.
        QVERIFY(!requested.wait(300));
        // With nothing held back, ending the drag must not repeat the last size.
        resizer.end();
        QCOMPARE(requested.count(), 2);
    }

    void releaseAppliesWhatIsHeldBack()
    {
        MeterResizer resizer;
        // The interval is far longer than the test, so the second request can come only from end()
        // and not from the interval running out.
        resizer.setInterval(60000);
        QSignalSpy requested(&resizer, &MeterResizer::resizeRequested);
        resizer.begin(0, 102);
        resizer.drag(10);
        resizer.drag(51);
        QCOMPARE(requested.count(), 1);
        resizer.end();
        QCOMPARE(requested.count(), 2);
        QCOMPARE(requested[1][0].toInt(), 153);
        QCOMPARE(requested[1][1].toInt(), 177);
        QVERIFY(!resizer.dragging());
        // Moves after the release are not a drag.
        resizer.drag(300);
        QCOMPARE(requested.count(), 2);
    }

    // Positions that are not finite are ignored, yet a finite one still works after a start at
    // NaN, so that start must not reach the arithmetic, where it would make each result NaN. The
    // value 1e300 has to be limited before it becomes an int, because converting a double outside
    // the int range is undefined.
    void gripIgnoresDamagedPointerPositions()
    {
        MeterResizer resizer;
        QSignalSpy requested(&resizer, &MeterResizer::resizeRequested);
        resizer.begin(kNaN, 150);
        resizer.drag(kNaN);
        QCOMPARE(requested.count(), 0);
        resizer.drag(std::numeric_limits<qreal>::infinity());
        QCOMPARE(requested.count(), 0);
        resizer.drag(1e300);
        QCOMPARE(requested.count(), 1);
        QVERIFY(requested[0][0].toInt() > 0 && requested[0][1].toInt() > 0);
    }

    void keptSizes_data()
    {
        QTest::addColumn<qreal>("width");
        QTest::addColumn<QRectF>("area");
        QTest::addColumn<QSize>("size");
        const QRectF screen(0, 0, 1920, 1040);
        QTest::newRow("stored") << qreal(153) << screen << QSize(153, 177);
        QTest::newRow("fraction") << qreal(153.9) << screen << QSize(153, 177);
        QTest::newRow("below the minimum") << qreal(40) << screen << QSize(102, 118);
        QTest::newRow("negative") << qreal(-5000) << screen << QSize(102, 118);
        QTest::newRow("damaged") << kNaN << screen << QSize(102, 118);
        // Here the height is the limit: 1040 * 102 / 118 is 898.98, cut to a width of 898, and 898
        // * 118 / 102 is cut to 1038. In the narrow screen row the width is the limit: 300 gives a
        // height of 347.
        QTest::newRow("larger than the screen") << qreal(5000) << screen << QSize(898, 1038);
        QTest::newRow("absurd") << qreal(1e12) << screen << QSize(898, 1038);
        QTest::newRow("narrow screen") << qreal(5000) << QRectF(0, 0, 300, 2000) << QSize(300, 347);
        // The minimum wins over the screen, so the result may be larger than the area.
        QTest::newRow("screen below the minimum") << qreal(500) << QRectF(0, 0, 80, 80) << QSize(102, 118);
        // An area of NaN sets no upper limit, and the stored width is kept.
        QTest::newRow("no screen known") << qreal(153) << QRectF(0, 0, kNaN, kNaN) << QSize(153, 177);
    }

    void keptSizes()
    {
        QFETCH(qreal, width);
        QFETCH(QRectF, area);
        QFETCH(QSize, size);
        QCOMPARE(MeterWindowRules::keptSize(width, m_minimum, area), size);
    }

    // Half the spare room is added to the main window's corner: 100 + (960 - 102) / 2 = 529 and 50
    // + (540 - 118) / 2 = 261.
    void firstPlaceIsCentredOnTheMainWindow()
    {
        QCOMPARE(MeterWindowRules::firstPosition(QRectF(100, 50, 960, 540), QSizeF(102, 118)), QPointF(529, 261));
        // At 200 %: the doubled default size on the doubled window.
        QCOMPARE(MeterWindowRules::firstPosition(QRectF(0, 0, 1920, 1080), QSizeF(204, 236)), QPointF(858, 422));
    }

    // On the test platform's one screen: a stored screen that is gone gives the main window's
    // place; a stored screen that is present gives the stored place; both pulled inside.
    void restoredPlaces()
    {
        const QScreen *screen = QGuiApplication::primaryScreen();
        QVERIFY(screen);
        const QRectF area = screen->availableGeometry();
        const QSizeF size(102, 118);
        // The main window's corner differs from both the stored place and the screen's corner, so
        // each comparison below shows which of the three was used.
        const QRectF main(area.x() + 20, area.y() + 30, 400, 300);
        // The key is taken from the live screen, so it matches on any machine. The cast is there
        // only because screenKey() takes a non-const pointer.
        const QString present = WindowPlacement::screenKey(const_cast<QScreen *>(screen));

        QCOMPARE(MeterWindowRules::restoredPosition(present, area.x() + 50, area.y() + 60, size, main),
                 QPointF(area.x() + 50, area.y() + 60));
        QCOMPARE(MeterWindowRules::restoredPosition(QStringLiteral("GONE:0001"), area.x() + 50, area.y() + 60, size, main),
                 main.topLeft());
        QCOMPARE(MeterWindowRules::restoredPosition(QString(), area.x() + 50, area.y() + 60, size, main), main.topLeft());
        // A position outside the screen comes back inside, whole.
        QCOMPARE(MeterWindowRules::restoredPosition(present, area.right() + 5000, area.bottom() + 5000, size, main),
                 QPointF(area.x() + area.width() - 102, area.y() + area.height() - 118));
        QCOMPARE(MeterWindowRules::restoredPosition(present, -1e9, -1e9, size, main), area.topLeft());
        // One damaged coordinate discards the whole stored place, even though the other is valid.
        QCOMPARE(MeterWindowRules::restoredPosition(present, kNaN, 10, size, main), main.topLeft());
    }

    void keptInsideAPresentScreen()
    {
        const QRectF area = QGuiApplication::primaryScreen()->availableGeometry();
        const QSizeF size(153, 177);
        const QRectF main(area.x(), area.y(), 400, 300);
        // Already whole on the screen: stays.
        QCOMPARE(MeterWindowRules::keptInside(area.x() + 10, area.y() + 10, size, main), QPointF(area.x() + 10, area.y() + 10));
        // Half off the right edge: pulled in.
        QCOMPARE(MeterWindowRules::keptInside(area.right() - 50, area.y() + 10, size, main),
                 QPointF(area.x() + area.width() - 153, area.y() + 10));
        // On no screen at all: onto the main window's screen.
        const QPointF lost = MeterWindowRules::keptInside(-100000, -100000, size, main);
        // For a lost or damaged position only the result's being whole on the screen is required,
        // not an exact place.
        QVERIFY(area.contains(QRectF(lost, size)));
        const QPointF damaged = MeterWindowRules::keptInside(kNaN, kNaN, size, main);
        QVERIFY(area.contains(QRectF(damaged, size)));
        // A rectangle that touches no screen gives back the second argument unchanged. One that
        // lies on a screen gives that screen's available area, and the empty second argument is
        // not used.
        QCOMPARE(MeterWindowRules::areaFor(QRectF(-100000, -100000, 10, 10), QRectF(1, 2, 300, 400)), QRectF(1, 2, 300, 400));
        QCOMPARE(MeterWindowRules::areaFor(QRectF(area.x() + 5, area.y() + 5, 10, 10), QRectF()), area);
    }
};

// A GUI application is required here, because QGuiApplication::primaryScreen() supplies the area
// for the placement tests.
QTEST_MAIN(tst_MeterWindowRules)
#include "tst_meterwindowrules.moc"
