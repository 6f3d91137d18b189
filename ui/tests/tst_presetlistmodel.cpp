/*
 * Exercises the preset list behind the grid and the arithmetic that places its cells. Short
 * strings such as "a b* c+" stand for whole models: listOf builds a reloaded list from keys, and
 * keys() prints the model back with its marks. Most model tests fill a PresetListModel through
 * fileList, set the check or the selection, apply one change, and compare that text with the
 * checked index and the anchor. The geometry tests need no model; they pass plain numbers to
 * PresetGridMaths for cells of 118 by 65 pixels, filled column by column.
 */
#include "PresetGridMaths.h"
#include "PresetListMerge.h"
#include "PresetListModel.h"

#include <QSignalSpy>
#include <QtTest>

// The grid's list: merging a reloaded list, the marks, the drag swap, and the grid's geometry.
class tst_PresetListModel : public QObject
{
    Q_OBJECT

    static QVariantMap entry(const QString &key, const QString &path, int type = 2)
    {
        return {{QStringLiteral("key"), key}, {QStringLiteral("path"), path}, {QStringLiteral("type"), type}};
    }
    // "a b c" → entries keyed a, b, c at /p/a, /p/b, /p/c.
    static QVariantList listOf(const QString &keys)
    {
        QVariantList list;
        // Skipping empty parts makes an empty string give an empty list instead of one entry
        // without a key.
        for (const QString &key : keys.split(u' ', Qt::SkipEmptyParts))
            list.append(entry(key, QStringLiteral("/p/") + key));
        return list;
    }
    static QString keys(const PresetListModel &model)
    {
        QStringList result;
        // The check mark comes before the selection mark, so an entry with both reads "d*+"; the
        // expected strings must keep that order.
        for (const PresetEntry &e : model.entries())
            result.append(e.key + (e.checked ? QStringLiteral("*") : QString()) + (e.selected ? QStringLiteral("+") : QString()));
        return result.join(u' ');
    }

private slots:
    void mergeIntoEmptyTakesTheListUnmarked()
    {
        // The fresh entry is marked on purpose: marks are taken from the old list only, so a mark
        // that arrives with the new one must be gone after the merge. With no old entries, nothing
        // counts as kept.
        QList<PresetEntry> fresh = PresetListMerge::entriesOf(listOf(QStringLiteral("a b")));
        fresh[0].checked = true;
        const auto result = PresetListMerge::merge({}, fresh);
        QCOMPARE(result.entries.size(), 2);
        QVERIFY(!result.entries[0].checked);
        QCOMPARE(result.kept, 0);
    }

    void merge_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("checked");
        QTest::addColumn<int>("selected");
        QTest::addColumn<QVariantList>("fresh");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("checkedAfter");
        QTest::addColumn<int>("anchorAfter");

        // The copy stands first in the reloaded list but lands behind the entries already shown.
        // So b stays at index 1 and its check does not move.
        QTest::newRow("copies follow, the check stays")
            << "a b c" << 1 << -1 << listOf(QStringLiteral("Copy-b a b c")) << "a b* c Copy-b" << 1 << -1;
        QTest::newRow("user order kept against folder order")
            << "c a b" << 0 << 2 << listOf(QStringLiteral("a b c")) << "c* a b+" << 0 << 2;
        // Entry d carries both marks at index 3. When b goes, c and d move up one place, and the
        // checked index and the anchor both become 2.
        QTest::newRow("a deleted preset goes, the others close up")
            << "a b c d" << 3 << 3 << listOf(QStringLiteral("a c d")) << "a c d*+" << 2 << 2;
        // The check is not passed on to a neighbour: once the marked entry is gone, both indexes
        // are -1.
        QTest::newRow("the checked preset deleted: none checked")
            << "a b c" << 1 << 1 << listOf(QStringLiteral("a c")) << "a c" << -1 << -1;
        QTest::newRow("everything gone") << "a b" << 0 << 0 << QVariantList() << "" << -1 << -1;
        QVariantList renamed = listOf(QStringLiteral("a c"));
        // The path stays /p/b while the key changes, which shows that old and new entries are
        // matched by path. Matching by key would drop b and append B2 unmarked at the end.
        renamed.insert(1, entry(QStringLiteral("B2"), QStringLiteral("/p/b")));
        QTest::newRow("a renamed preset keeps place and mark") << "a b c" << 1 << -1 << renamed << "a B2* c" << 1 << -1;
    }
    void merge()
    {
        QFETCH(QString, before);
        QFETCH(int, checked);
        QFETCH(int, selected);
        QFETCH(QVariantList, fresh);
        QFETCH(QString, after);
        QFETCH(int, checkedAfter);
        QFETCH(int, anchorAfter);

        PresetListModel model;
        model.fileList(listOf(before));
        model.check(checked);
        // Rows with -1 select nothing and leave the model without an anchor.
        model.selectOnly(selected);
        // The spy starts after the first fill, so it counts only what the second fileList call
        // emits.
        QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
        model.fileList(fresh);
        QCOMPARE(keys(model), after);
        QCOMPARE(model.checkedIndex(), checkedAfter);
        QCOMPARE(model.anchor(), anchorAfter);
        // Row by row: the view keeps its scroll position.
        QCOMPARE(resets.count(), 0);
    }

    void mergeKeepsSeveralSelected()
    {
        PresetListModel model;
        model.fileList(listOf(QStringLiteral("a b c d")));
        model.clickSelect(1, false, false, false);
        // The second flag adds to the selection instead of replacing it, so b stays picked when d
        // is clicked. The reload below must keep both.
        model.clickSelect(3, false, true, false);
        model.fileList(listOf(QStringLiteral("a b c d e")));
        QCOMPARE(keys(model), QStringLiteral("a b+ c d+ e"));
        QCOMPARE(model.selectedPaths(), (QStringList{QStringLiteral("/p/b"), QStringLiteral("/p/d")}));
    }

    void propertiesSignalTheirChanges()
    {
        PresetListModel model;
        // The spies are connected before the first fill so that the change from zero to three
        // entries is counted too.
        QSignalSpy count(&model, &PresetListModel::countChanged);
        QSignalSpy checked(&model, &PresetListModel::checkedIndexChanged);
        QSignalSpy anchor(&model, &PresetListModel::anchorChanged);
        QSignalSpy selection(&model, &PresetListModel::selectionChanged);
        model.fileList(listOf(QStringLiteral("a b c")));
        QCOMPARE(count.count(), 1);
        QVERIFY(model.check(2));
        QCOMPARE(checked.count(), 1);
        // Checking the entry that is already checked returns false and emits nothing; the signal
        // count stays at 1.
        QVERIFY(!model.check(2));
        QCOMPARE(checked.count(), 1);
        QVERIFY(model.clickSelect(1, false, false, false));
        QCOMPARE(anchor.count(), 1);
        QCOMPARE(model.selectedCount(), 1);
        // The click above left the anchor at 1, so the range is 1 to 2 and two entries are
        // selected.
        model.shiftSelect(2);
        QCOMPARE(model.selectedCount(), 2);
        // The click and the range must each announce themselves, but a further signal is allowed,
        // hence the lower bound instead of an exact count.
        QVERIFY(selection.count() >= 2);
        model.clearSelection();
        QCOMPARE(model.selectedCount(), 0);
        QCOMPARE(model.anchor(), -1);
    }

    void swap_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QString>("after");
        QTest::newRow("neighbours") << 1 << 2 << "a c* b d e";
        // The two entries trade places and those between them stay put: 0 and 2 turn "a b c" into
        // "c b a". A move would have given "b c a".
        QTest::newRow("one column apart (two rows)") << 0 << 2 << "c* b a d e";
        QTest::newRow("backwards") << 4 << 1 << "a e c* d b";
        QTest::newRow("same place") << 2 << 2 << "a b c* d e";
        // Index 7 is beyond the five entries, so the whole swap is ignored rather than clamped to
        // the last entry.
        QTest::newRow("outside") << 2 << 7 << "a b c* d e";
    }
    void swap()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QString, after);
        PresetListModel model;
        model.fileList(listOf(QStringLiteral("a b c d e")));
        model.check(2);
        // The tester listens to the model's signals and checks its consistency while rows change,
        // so it has to be attached before the swap. In this mode a violation fails the test.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.swap(from, to);
        QCOMPARE(keys(model), after);
        QCOMPARE(model.checkedIndex(), model.indexOfKey(QStringLiteral("c")));
    }

    void swapCarriesTheAnchor()
    {
        PresetListModel model;
        model.fileList(listOf(QStringLiteral("a b c")));
        model.selectOnly(0);
        model.swap(0, 2);
        // The anchor follows the entry, not the position: a moves from 0 to 2 and takes both
        // anchor and selection with it.
        QCOMPARE(model.anchor(), 2);
        QCOMPARE(model.selectedPaths(), QStringList{QStringLiteral("/p/a")});
    }

    void lookups()
    {
        PresetListModel model;
        QVariantList list = listOf(QStringLiteral("a b"));
        // The third entry repeats the key "a" under another path, so only the path can single it
        // out.
        list.append(entry(QStringLiteral("a"), QStringLiteral("/p/a2")));
        model.fileList(list);
        // A name listed twice is found at its first place.
        QCOMPARE(model.indexOfKey(QStringLiteral("a")), 0);
        QCOMPARE(model.indexOfPath(QStringLiteral("/p/a2")), 2);
        QCOMPARE(model.indexOfKey(QStringLiteral("z")), -1);
        QCOMPARE(model.get(1).value(QStringLiteral("key")).toString(), QStringLiteral("b"));
        // Rows outside the list give an empty map or string instead of failing; 5 is past the end
        // and -1 is before the start.
        QVERIFY(model.get(5).isEmpty());
        QCOMPARE(model.keyAt(2), QStringLiteral("a"));
        QCOMPARE(model.pathAt(1), QStringLiteral("/p/b"));
        QCOMPARE(model.pathAt(-1), QString());
        QCOMPARE(model.list().size(), 3);
    }

    void cellAt_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("index");
        QTest::newRow("first cell") << 10.0 << 10.0 << 2 << 10 << 0;
        QTest::newRow("lower cell of the first column") << 10.0 << 70.0 << 2 << 10 << 1;
        // Index is column times rows plus row. 250 / 118 falls in column 2 and 5 / 65 in row 0, so
        // 2 * 2 + 0 = 4.
        QTest::newRow("third column, upper") << 250.0 << 5.0 << 2 << 10 << 4;
        QTest::newRow("below the rows counts as the lower row") << 250.0 << 500.0 << 2 << 10 << 5;
        QTest::newRow("above the rows counts as the upper row") << 250.0 << -40.0 << 2 << 10 << 4;
        QTest::newRow("left of the content") << -50.0 << 70.0 << 2 << 10 << 1;
        // The position works out to column 5, row 1, index 11. With nine entries it is pulled back
        // to the last one, 8, so a drop target exists wherever the pointer is.
        QTest::newRow("past the last entry") << 600.0 << 70.0 << 2 << 9 << 8;
        QTest::newRow("empty cell of the last column") << 480.0 << 70.0 << 2 << 9 << 8;
        QTest::newRow("one row") << 360.0 << 30.0 << 1 << 10 << 3;
        // With no entries there is nothing to clamp to, so the answer is -1.
        QTest::newRow("empty grid") << 10.0 << 10.0 << 2 << 0 << -1;
    }
    void cellAt()
    {
        QFETCH(double, x);
        QFETCH(double, y);
        QFETCH(int, rows);
        QFETCH(int, count);
        QFETCH(int, index);
        QCOMPARE(PresetGridMaths::cellAt(x, y, 118, 65, rows, count), index);
    }

    void entryAtIsExact()
    {
        // Unlike cellAt, entryAt does not clamp: a point that hits no entry gives -1, and so does
        // NaN. Here column 2, row 1 gives 2 * 2 + 1 = 5.
        QCOMPARE(PresetGridMaths::entryAt(250, 70, 118, 65, 2, 10), 5);
        QCOMPARE(PresetGridMaths::entryAt(480, 70, 118, 65, 2, 9), -1);  // the empty cell after the last
        QCOMPARE(PresetGridMaths::entryAt(250, 140, 118, 65, 2, 10), -1); // below the rows
        QCOMPARE(PresetGridMaths::entryAt(-1, 10, 118, 65, 2, 10), -1);
        QCOMPARE(PresetGridMaths::entryAt(qQNaN(), 10, 118, 65, 2, 10), -1);
    }

    void paging_data()
    {
        QTest::addColumn<double>("itemX");
        QTest::addColumn<double>("contentX");
        QTest::addColumn<double>("contentWidth");
        QTest::addColumn<int>("direction");
        QTest::addColumn<double>("pagedTo");
        // A view of five 118-pixel columns over eight columns of content.
        QTest::newRow("inside") << 200.0 << 118.0 << 944.0 << 0 << 118.0;
        // The item's position is relative to the view. On the left an overhang of 29 pixels is
        // tolerated and one of 31 pages back by a column, from 118 to 0.
        QTest::newRow("29 past the left edge") << -29.0 << 118.0 << 944.0 << 0 << 118.0;
        QTest::newRow("31 past the left edge") << -31.0 << 118.0 << 944.0 << -1 << 0.0;
        QTest::newRow("left at the first column") << -60.0 << 0.0 << 944.0 << 0 << 0.0;
        // The item is 108 wide, so its right edge is at 598, 8 pixels beyond the 590 of the view.
        // That is already enough to page forward; the left side's tolerance does not apply here.
        QTest::newRow("over the right edge") << 490.0 << 118.0 << 944.0 << 1 << 236.0;
        // The furthest scroll position is 944 - 590 = 354. Once there, the overhang no longer
        // causes paging.
        QTest::newRow("right at the last column") << 490.0 << 354.0 << 944.0 << 0 << 354.0;
        QTest::newRow("content narrower than the view") << 550.0 << 0.0 << 472.0 << 0 << 0.0;
    }
    void paging()
    {
        QFETCH(double, itemX);
        QFETCH(double, contentX);
        QFETCH(double, contentWidth);
        QFETCH(int, direction);
        QFETCH(double, pagedTo);
        const int found = PresetGridMaths::pageDirection(itemX, 108, 590, contentX, contentWidth);
        QCOMPARE(found, direction);
        QCOMPARE(PresetGridMaths::pagedContentX(contentX, found, 118, contentWidth, 590), pagedTo);
    }

    void pagingSnapsToWholeColumns()
    {
        // Half-way through an animation the next step still lands on a column.
        QCOMPARE(PresetGridMaths::pagedContentX(200, 1, 118, 944, 590), 354.0);
        // The position is rounded to the nearest column before the step: 200 / 118 is about 1.69,
        // so column 2 plus one step gives 354, and 170 / 118 is about 1.44, so column 1 without a
        // step gives 118.
        QCOMPARE(PresetGridMaths::pagedContentX(170, 0, 118, 944, 590), 118.0);
        // A partly filled column counts as a whole one: nine entries in two rows need five.
        QCOMPARE(PresetGridMaths::columns(9, 2), 5);
        QCOMPARE(PresetGridMaths::columns(0, 2), 0);
    }
};

QTEST_GUILESS_MAIN(tst_PresetListModel)
#include "tst_presetlistmodel.moc"
