/*
 * Checks the window's decisions as plain functions of numbers, strings and flags, so no window or
 * screen is needed. Geometry goes in as rectangles and comes back as a position or a count, and
 * the close sequence turns seven flags into the one step to take next. Most of the checks are
 * table rows, each read by the slot that shares the table's name.
 */
#include "CloseSequence.h"
#include "LanguageChoice.h"
#include "WindowPlacement.h"

#include <QtTest>

// The main window's rules: start language, placement on a screen, the scale menu's screen fit
// and the close sequence.
class tst_WindowRules : public QObject
{
    Q_OBJECT

    const QVariantList m_scales{1.0, 1.25, 1.5, 1.75, 2.0, 2.25, 2.5, 2.75, 3.0};

private slots:
    void language_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("language");
        QTest::newRow("Japanese") << "ja_JP" << "ja_JP";
        // There is one Chinese translation, so both Chinese locales lead to it, while a locale
        // that is neither Japanese nor Chinese gets English.
        QTest::newRow("traditional Chinese") << "zh_TW" << "zh_CN";
        QTest::newRow("simplified Chinese") << "zh_CN" << "zh_CN";
        QTest::newRow("German") << "de_DE" << "en_US";
        QTest::newRow("British English") << "en_GB" << "en_US";
        QTest::newRow("C") << "C" << "en_US";
    }

    void language()
    {
        QFETCH(QString, locale);
        QFETCH(QString, language);
        QCOMPARE(LanguageChoice::fromLocale(locale), language);
    }

    void alignment_data()
    {
        QTest::addColumn<QRectF>("frame");
        QTest::addColumn<QPointF>("position");
        // The area starts at x = 1920, like a second screen to the right of the first, so code
        // that forgets the screen's own offset fails here.
        const QRect area(1920, 0, 1920, 1040);
        QTest::newRow("inside stays") << QRectF(2000, 100, 962, 570) << QPointF(2000, 100);
        // The frame is pushed back until its right edge meets the screen's: 1920 + 1920 - 962 =
        // 2878. The next row does the same downwards: 1040 - 570 = 470.
        QTest::newRow("off the right edge") << QRectF(3500, 100, 962, 570) << QPointF(2878, 100);
        QTest::newRow("off the bottom") << QRectF(2000, 900, 962, 570) << QPointF(2000, 470);
        QTest::newRow("left of the screen") << QRectF(-500, -300, 962, 570) << QPointF(1920, 0);
        // Fitting the right edge would give x = 1920 + 1920 - 2900 = 940, left of the screen. The
        // top left corner wins, so that part of the window stays reachable.
        QTest::newRow("larger than the screen keeps its corner") << QRectF(2500, 50, 2900, 1630) << QPointF(1920, 0);
    }

    void alignment()
    {
        QFETCH(QRectF, frame);
        QFETCH(QPointF, position);
        QCOMPARE(WindowPlacement::aligned(frame, QRectF(1920, 0, 1920, 1040)), position);
    }

    void centring()
    {
        // Half of the spare room goes on each side, added to the screen's origin: 1920 + (1920 -
        // 960) / 2 = 2400 and (1080 - 540) / 2 = 270.
        QCOMPARE(WindowPlacement::centred(QRectF(1920, 0, 1920, 1080), QSizeF(960, 540)), QPointF(2400, 270));
        QCOMPARE(WindowPlacement::centred(QRectF(0, 0, 1366, 768), QSizeF(960, 540)), QPointF(203, 114));
    }

    void scaleMenu_data()
    {
        QTest::addColumn<QSize>("screen");
        // A count of entries from the start of m_scales, not a scale: 4 means 1.0 up to 1.75. It
        // is 1 even for an unknown screen, so the menu is not left empty.
        QTest::addColumn<int>("offered");
        QTest::newRow("1920 x 1080") << QSize(1920, 1080) << 4;  // 100 … 175 %
        QTest::newRow("3840 x 2160") << QSize(3840, 2160) << 8;  // 100 … 275 %, never 300 %
        QTest::newRow("1280 x 720") << QSize(1280, 720) << 1;
        QTest::newRow("smaller than the window") << QSize(800, 600) << 1;
        QTest::newRow("unknown screen (0 x 0)") << QSize(0, 0) << 1;
    }

    void scaleMenu()
    {
        QFETCH(QSize, screen);
        QFETCH(int, offered);
        QCOMPARE(WindowPlacement::offeredScales(m_scales, screen.width(), screen.height()), offered);
    }

    void storedScales()
    {
        QVERIFY(WindowPlacement::isValidScale(1.75, m_scales, 1920, 1080));
        QVERIFY(!WindowPlacement::isValidScale(2.0, m_scales, 1920, 1080));
        QVERIFY(!WindowPlacement::isValidScale(3.0, m_scales, 3840, 2160));
        QVERIFY(!WindowPlacement::isValidScale(1.75, m_scales, 1366, 768));
        QVERIFY(WindowPlacement::isValidScale(1.0, m_scales, 1366, 768));
        // The screen has room for 1.3, but the menu has no such entry. A stored scale must be in
        // the list and also be offered on the present screen.
        QVERIFY(!WindowPlacement::isValidScale(1.3, m_scales, 3840, 2160));
    }

    void closing_data()
    {
        QTest::addColumn<QVariantList>("state"); // closed, checkSetting, blocked, edit screen, unsaved, muted, notNext
        QTest::addColumn<int>("step");
        using S = CloseSequence;
        QTest::newRow("quitting") << QVariantList{true, true, true, true, true, true, false} << int(S::Accept);
        QTest::newRow("busy") << QVariantList{false, true, true, false, true, false, false} << int(S::Refuse);
        QTest::newRow("edit screen first") << QVariantList{false, true, false, true, true, false, false} << int(S::CloseEditScreen);
        // Differs from the row above in checkSetting alone. Once that is false the edit screen no
        // longer comes first, so the second pass reaches the question about unsaved changes.
        QTest::newRow("after the edit screen") << QVariantList{false, false, false, true, true, false, false} << int(S::AskExit);
        // Both unsaved and muted are set, and the unsaved changes are asked about first.
        QTest::newRow("unsaved") << QVariantList{false, true, false, false, true, true, false} << int(S::AskExit);
        QTest::newRow("muted") << QVariantList{false, true, false, false, false, true, false} << int(S::AskPcMute);
        QTest::newRow("muted, notice off") << QVariantList{false, true, false, false, false, true, true} << int(S::Finish);
        QTest::newRow("nothing pending") << QVariantList{false, true, false, false, false, false, false} << int(S::Finish);
    }

    void closing()
    {
        QFETCH(QVariantList, state);
        QFETCH(int, step);
        // The flags are passed by position, so each row must hold all seven in the order given
        // above the table.
        QCOMPARE(int(CloseSequence::decide(state[0].toBool(), state[1].toBool(), state[2].toBool(), state[3].toBool(),
                                           state[4].toBool(), state[5].toBool(), state[6].toBool())),
                 step);
    }
};

QTEST_GUILESS_MAIN(tst_WindowRules)
#include "tst_windowrules.moc"
