/*
 * Pins down how clicks change the selection of a preset grid and how arrow keys move its check.
 * PresetSelection keeps no state in these tests: the caller owns the marks and the anchor, click()
 * changes both in place, and moveCheck() only returns a new index. The marks and text helpers
 * translate between the strings in the tables and the boolean lists. Besides single clicks from a
 * given state, one test chains several, where each click starts from the marks and anchor the
 * previous one left.
 */
#include "PresetSelection.h"

#include <QtTest>

// The selection rules of a preset grid. Selections are written as strings: "x" picked, "." not.
class tst_PresetSelection : public QObject
{
    Q_OBJECT

    static QList<bool> marks(const QString &text)
    {
        QList<bool> result;
        for (const QChar c : text)
            result.append(c == u'x');
        return result;
    }
    static QString text(const QList<bool> &marks)
    {
        QString result;
        for (const bool on : marks)
            result.append(on ? u'x' : u'.');
        return result;
    }

private slots:
    void click_data()
    {
        QTest::addColumn<QString>("before");
        // The anchor is the index from which a shift range starts; -1 means there is none.
        QTest::addColumn<int>("anchor");
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("shift");
        QTest::addColumn<bool>("control");
        QTest::addColumn<bool>("sortMode");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("anchorAfter");
        // This is click()'s return value: true after plain, shift and sort-mode clicks, false
        // after Ctrl clicks outside sort mode and for an index outside the list. A shift range
        // gives true even though it picks several.
        QTest::addColumn<bool>("single");

        // Plain clicks: the clicked preset alone, or nothing when it was the only one.
        QTest::newRow("plain picks") << "......" << -1 << 2 << false << false << false << "..x..." << 2 << true;
        QTest::newRow("plain moves the pick") << "..x..." << 2 << 4 << false << false << false << "....x." << 4 << true;
        QTest::newRow("plain on the lone pick drops it") << "..x..." << 2 << 2 << false << false << false << "......" << -1 << true;
        // Dropping depends on how many are picked, not on the anchor. The clicked preset is the
        // anchor here, but three are picked, so it stays and the others go.
        QTest::newRow("plain on the anchor of several keeps it alone")
            << ".xxx.." << 2 << 2 << false << false << false << "..x..." << 2 << true;
        QTest::newRow("plain on another of several keeps it alone")
            << ".xxx.." << 1 << 3 << false << false << false << "...x.." << 3 << true;
        // The reverse case: there is no anchor, yet the preset is the only one picked, so a plain
        // click still drops it.
        QTest::newRow("plain on a lone pick that is not the anchor drops it")
            << "...x.." << -1 << 3 << false << false << false << "......" << -1 << true;

        // Ctrl: add and remove one at a time.
        QTest::newRow("ctrl adds") << "..x..." << 2 << 4 << false << true << false << "..x.x." << 4 << false;
        // Removing the anchor clears it to -1; the pick left at 2 does not take over the role.
        // Removing another pick, as in the next row, leaves the anchor at 4.
        QTest::newRow("ctrl removes the anchor") << "..x.x." << 4 << 4 << false << true << false << "..x..." << -1 << false;
        QTest::newRow("ctrl removes another") << "..x.x." << 4 << 2 << false << true << false << "....x." << 4 << false;
        // Ctrl wins over Shift. As a range from the anchor 0 the result would be "xxxx.." instead
        // of two single picks.
        QTest::newRow("ctrl+shift acts as ctrl") << "x....." << 0 << 3 << true << true << false << "x..x.." << 3 << false;

        // Shift: the range from the anchor, or from the first preset without one.
        QTest::newRow("shift from the anchor down") << "..x..." << 2 << 5 << true << false << false << "..xxxx" << 2 << true;
        // The anchor stays at 4 although the click was on 1, so a further shift click measures
        // from the same place.
        QTest::newRow("shift from the anchor up") << "....x." << 4 << 1 << true << false << false << ".xxxx." << 4 << true;
        // Starting at the first preset does not make it the anchor: it stays at -1.
        QTest::newRow("shift without anchor from the first")
            << "......" << -1 << 3 << true << false << false << "xxxx.." << -1 << true;
        QTest::newRow("shift clears what lies outside") << "x....x" << 2 << 3 << true << false << false << "..xx.." << 2 << true;

        // Sort mode: one preset at a time, Ctrl or not.
        QTest::newRow("sort ctrl picks alone") << "..x..." << 2 << 4 << false << true << true << "....x." << 4 << true;
        QTest::newRow("sort ctrl on the pick drops it") << "....x." << 4 << 4 << false << true << true << "......" << -1 << true;

        // Index 9 lies beyond the six presets, so marks and anchor stay as they were.
        QTest::newRow("outside the list") << "..x..." << 2 << 9 << false << false << false << "..x..." << 2 << false;
    }
    void click()
    {
        QFETCH(QString, before);
        QFETCH(int, anchor);
        QFETCH(int, index);
        QFETCH(bool, shift);
        QFETCH(bool, control);
        QFETCH(bool, sortMode);
        QFETCH(QString, after);
        QFETCH(int, anchorAfter);
        QFETCH(bool, single);

        QList<bool> selected = marks(before);
        // click() receives the list and the anchor by reference, so it has to run before the two
        // comparisons below.
        QCOMPARE(PresetSelection::click(selected, anchor, index, shift, control, sortMode), single);
        QCOMPARE(text(selected), after);
        QCOMPARE(anchor, anchorAfter);
    }

    // A sequence as a user makes it: Ctrl-clicks build a set, a plain click narrows it.
    void clickSequence()
    {
        QList<bool> selected = marks("........");
        int anchor = -1;
        PresetSelection::click(selected, anchor, 1, false, false, false);
        PresetSelection::click(selected, anchor, 5, false, true, false);
        PresetSelection::click(selected, anchor, 6, false, true, false);
        QCOMPARE(text(selected), QStringLiteral(".x...xx."));
        // The last Ctrl click moved the anchor to 6, so the range runs back from 6 to 3. Preset 1
        // lies outside it and loses its mark.
        PresetSelection::click(selected, anchor, 3, true, false, false);
        QCOMPARE(text(selected), QStringLiteral("...xxxx."));
        PresetSelection::click(selected, anchor, 4, false, false, false);
        QCOMPARE(text(selected), QStringLiteral("....x..."));
        QCOMPARE(anchor, 4);
    }

    void moveCheck_data()
    {
        QTest::addColumn<int>("checked");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("moved");

        // Entries fill the grid column by column, so the row is index modulo rows: 3 % 2 = 1 is
        // the lower cell and Up leads to 2. A result of -1 means the check stays where it is.
        QTest::newRow("two rows: up from the lower cell") << 3 << int(PresetSelection::UpKey) << 2 << 6 << 2;
        // Index 4 exists, but it is the upper cell of the next column; Down does not run on into
        // it.
        QTest::newRow("two rows: down from the lower cell stays") << 3 << int(PresetSelection::DownKey) << 2 << 6 << -1;
        QTest::newRow("two rows: down from the upper cell") << 2 << int(PresetSelection::DownKey) << 2 << 6 << 3;
        QTest::newRow("two rows: up from the upper cell stays") << 2 << int(PresetSelection::UpKey) << 2 << 6 << -1;
        // Index 4 is an upper cell, but with five entries the cell below it, 5, is empty.
        QTest::newRow("two rows: down into no entry stays") << 4 << int(PresetSelection::DownKey) << 2 << 5 << -1;
        QTest::newRow("two rows: right one column") << 1 << int(PresetSelection::RightKey) << 2 << 6 << 3;
        // Right adds one column, that is the number of rows: 3 + 2 = 5, which is past the last
        // index 4. The check does not settle for the nearest entry instead.
        QTest::newRow("two rows: right past the end stays") << 3 << int(PresetSelection::RightKey) << 2 << 5 << -1;
        QTest::newRow("two rows: left one column") << 3 << int(PresetSelection::LeftKey) << 2 << 6 << 1;
        QTest::newRow("two rows: left of the first column stays") << 1 << int(PresetSelection::LeftKey) << 2 << 6 << -1;
        // With one row a column holds a single entry, so Right moves by 1, and Up and Down have
        // nowhere to go.
        QTest::newRow("one row: right") << 2 << int(PresetSelection::RightKey) << 1 << 4 << 3;
        QTest::newRow("one row: up stays") << 2 << int(PresetSelection::UpKey) << 1 << 4 << -1;
        QTest::newRow("one row: down stays") << 2 << int(PresetSelection::DownKey) << 1 << 4 << -1;
        QTest::newRow("nothing checked") << -1 << int(PresetSelection::RightKey) << 2 << 6 << -1;
        // The value 7 matches none of the four keys, and an unknown key moves nothing.
        QTest::newRow("unknown key") << 2 << 7 << 2 << 6 << -1;
    }
    void moveCheck()
    {
        QFETCH(int, checked);
        QFETCH(int, key);
        QFETCH(int, rows);
        QFETCH(int, count);
        QFETCH(int, moved);
        QCOMPARE(PresetSelection::moveCheck(checked, key, rows, count), moved);
    }
};

QTEST_GUILESS_MAIN(tst_PresetSelection)
#include "tst_presetselection.moc"
