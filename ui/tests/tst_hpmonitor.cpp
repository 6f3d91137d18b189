/*
 * Runs table-driven and direct checks on HpMonitorPresets, which judges preset names and plans
 * what to select from a unit's record, and on PresetSectionLists, which orders and filters preset
 * entries. The name, plan, order and folder checks work on plain values. The file check takes real
 * block bytes from a UnitMemory, wraps them in preset files in a shared temporary folder and asks
 * which ones a list may keep. The fixed device context is set before the first test and its
 * provider is cleared after the last one.
 */
#include "DeviceContext.h"
#include "FixedDeviceContext.h"
#include "GmMBDF.h"
#include "HpMonitorPresets.h"
#include "PresetSectionLists.h"
#include "protocol/BlockCodec.h"
#include "protocol/UnitMemory.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

using px::protocol::BlockCodec;
using px::protocol::BlockKind;
using px::protocol::Model;
using px::protocol::UnitMemory;

// The headphone monitor view's preset rules, and the list rules of a preset section against real
// preset files in a temporary folder.
class tst_HpMonitor : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // Reads the block from a newly built UnitMemory, so the bytes don't depend on what another
    // test did. The QByteArray constructor with a length makes a deep copy, which matters because
    // the source buffer ends with this function.
    static QByteArray block(BlockKind kind)
    {
        UnitMemory memory(Model::PX01);
        const auto bytes = BlockCodec::read(memory, kind, 0);
        return QByteArray(reinterpret_cast<const char *>(bytes.data()), qsizetype(bytes.size()));
    }
    // Builds the path only and creates nothing, so a test can also use it to name a file that must
    // not exist.
    QString file(const QString &name) const
    {
        return m_dir.path() + QLatin1Char('/') + name + QStringLiteral(".pxpreset");
    }
    // Returns an empty path when the write fails. Callers have to check for that, or a file that
    // was never written would look like one refused for its content.
    QString preset(const QString &name, const char *label, const QByteArray &payload) const
    {
        const QString path = file(name);
        return GmMBDF::writePresetFile(path, name, QLatin1String(label), payload, 2) ? path : QString();
    }
    // An entry given without a path uses its key as the path, and the type is 1 in each entry made
    // here. Two entries that share a key can therefore be told apart only if the caller passes
    // different paths.
    static QVariantMap entry(const QString &key, const QString &path = {})
    {
        return {{QStringLiteral("key"), key}, {QStringLiteral("path"), path.isEmpty() ? key : path},
                {QStringLiteral("type"), 1}};
    }

private slots:
    // Preset files are written as the application writes them, for a unit it knows.
    void initTestCase()
    {
        // Qt Test runs no test function after a failed initTestCase, so an unusable folder stops
        // the run here.
        QVERIFY(m_dir.isValid());
        useFixedDeviceContext();
    }
    void cleanupTestCase()
    {
        DeviceContext::setProvider({});
    }

    // The columns are the wanted name, whether the edited preset is a user preset, and that
    // preset's present name. The user names they are checked against are fixed in checkName().
    void checkName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("fromUser");
        QTest::addColumn<QString>("own");
        QTest::addColumn<int>("expected");
        const QString longName(128, QLatin1Char('x'));
        QTest::newRow("free") << "Mine" << false << "" << int(HpMonitorPresets::NameOk);
        QTest::newRow("empty, new") << "" << false << "" << int(HpMonitorPresets::NameEmpty);
        // A name made only of spaces counts as empty, not as a free name.
        QTest::newRow("blank, from a user preset") << "  " << true << "A" << int(HpMonitorPresets::NameEmpty);
        QTest::newRow("a maker name") << "Earphones" << false << "" << int(HpMonitorPresets::NameTaken);
        // Maker names are compared without regard to case, so "earphones" collides with
        // "Earphones".
        QTest::newRow("a maker name, other case") << "earphones" << true << "A" << int(HpMonitorPresets::NameTaken);
        QTest::newRow("a user name, new") << "A" << false << "" << int(HpMonitorPresets::NameTaken);
        QTest::newRow("its own name") << "A" << true << "A" << int(HpMonitorPresets::NameOk);
        QTest::newRow("another user's name") << "B" << true << "A" << int(HpMonitorPresets::NameTaken);
        // "Twin" is listed twice. The preset's own name accounts for one of them, so the other
        // belongs to a different file and the name is taken.
        QTest::newRow("its own name, twice listed") << "Twin" << true << "Twin" << int(HpMonitorPresets::NameTaken);
        // The limit is 127 bytes. Each "x" is one byte in UTF-8, so here the character count is
        // also the byte count: 128 is refused and 127 passes.
        QTest::newRow("128 bytes") << longName << false << "" << int(HpMonitorPresets::NameTooLong);
        QTest::newRow("127 bytes") << longName.left(127) << false << "" << int(HpMonitorPresets::NameOk);
    }
    void checkName()
    {
        QFETCH(QString, name);
        QFETCH(bool, fromUser);
        QFETCH(QString, own);
        QFETCH(int, expected);
        const QStringList users = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("Twin"), QStringLiteral("Twin")};
        QCOMPARE(int(HpMonitorPresets::checkName(name, fromUser, own, users, HpMonitorPresets::makerNames())), expected);
    }

    // A record that can be matched is selected, and a user record without its file is created
    // under the recorded name. Otherwise the first user preset is chosen, or the first maker
    // preset if there are no users. The send column is true just where a maker record exists but
    // is unknown: "Old" leads to "U1" with send, while an empty record leads to "U1" without it.
    void plan_data()
    {
        QTest::addColumn<QString>("record");
        QTest::addColumn<int>("type");
        QTest::addColumn<QStringList>("users");
        QTest::addColumn<int>("action");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("send");
        const QStringList none;
        const QStringList users = {QStringLiteral("U1"), QStringLiteral("U2")};
        QTest::newRow("maker record") << "Earphones" << 1 << users << int(HpMonitorPresets::SelectMaker) << "Earphones" << false;
        QTest::newRow("user record") << "U2" << 2 << users << int(HpMonitorPresets::SelectUser) << "U2" << false;
        QTest::newRow("user file missing") << "Gone" << 2 << users << int(HpMonitorPresets::CreateUser) << "Gone" << false;
        QTest::newRow("unknown maker record") << "Old" << 1 << users << int(HpMonitorPresets::FirstUser) << "U1" << true;
        QTest::newRow("unknown maker record, no users") << "Old" << 1 << none << int(HpMonitorPresets::FirstMaker)
                                                        << "Gaming Headphones" << true;
        QTest::newRow("no record") << "" << 0 << users << int(HpMonitorPresets::FirstUser) << "U1" << false;
        QTest::newRow("no record, no users") << "" << 0 << none << int(HpMonitorPresets::FirstMaker)
                                             << "Gaming Headphones" << false;
    }
    void plan()
    {
        QFETCH(QString, record);
        QFETCH(int, type);
        QFETCH(QStringList, users);
        QFETCH(int, action);
        QFETCH(QString, name);
        QFETCH(bool, send);
        const QVariantMap step = HpMonitorPresets::plan(record, type, true, users, HpMonitorPresets::makerNames());
        QCOMPARE(step.value(QStringLiteral("action")).toInt(), action);
        QCOMPARE(step.value(QStringLiteral("name")).toString(), name);
        QCOMPARE(step.value(QStringLiteral("send")).toBool(), send);
        // With the third argument of plan() true, overwriting is expected only when an existing
        // user preset is selected. Creating one or falling back to a first entry must leave it
        // false.
        QCOMPARE(step.value(QStringLiteral("overwrite")).toBool(), action == HpMonitorPresets::SelectUser);
        // Plans again with no maker names. Nothing may come out only where there are no users
        // either, which is the case in the two rows that expect FirstMaker; the remaining rows
        // must still give some action.
        QCOMPARE(HpMonitorPresets::plan(record, type, false, users, {}).value(QStringLiteral("action")).toInt() == HpMonitorPresets::Nothing,
                 users.isEmpty() && action == HpMonitorPresets::FirstMaker);
    }

    // The order comes from the list of names, not from the library. "Other" is not a named preset
    // and drops out, and of the two "Earphones" entries the first one stays, as its path shows. An
    // empty list of names filters nothing and returns the library as it is.
    void offeredKeepsTheNamedOrder()
    {
        const QVariantList library = {entry(QStringLiteral("TQ-S55")), entry(QStringLiteral("Other")),
                                      entry(QStringLiteral("Earphones"), QStringLiteral("first")),
                                      entry(QStringLiteral("Earphones"), QStringLiteral("second")),
                                      entry(QStringLiteral("Gaming Headphones"))};
        const QVariantList offered = PresetSectionLists::offered(library, HpMonitorPresets::makerNames());
        QCOMPARE(PresetSectionLists::keys(offered),
                 QStringList({QStringLiteral("Gaming Headphones"), QStringLiteral("Earphones"), QStringLiteral("TQ-S55")}));
        QCOMPARE(offered.at(1).toMap().value(QStringLiteral("path")).toString(), QStringLiteral("first"));
        QCOMPARE(PresetSectionLists::offered(library, {}), library);
        QVERIFY(PresetSectionLists::sameOrder(offered, offered));
        QVERIFY(!PresetSectionLists::sameOrder(offered, library));
        // Swapping detaches the copy, so offered keeps its order. The two lists now hold the same
        // entries and differ only in sequence, which must count as a difference.
        QVariantList swapped = offered;
        swapped.swapItemsAt(0, 1);
        QVERIFY(!PresetSectionLists::sameOrder(offered, swapped));
        QCOMPARE(PresetSectionLists::indexOfKey(offered, QStringLiteral("TQ-S55")), 2);
        QCOMPARE(PresetSectionLists::indexOfKey(offered, QStringLiteral("Other")), -1);
    }

    // A local file may come as a QUrl, as a file URL in text or as an absolute path. A remote URL
    // or a relative path has no local folder to name and gives an empty QUrl.
    void folderOf()
    {
        QCOMPARE(PresetSectionLists::folderOf(QUrl::fromLocalFile(QStringLiteral("/a/b/c.pxpreset"))),
                 QUrl::fromLocalFile(QStringLiteral("/a/b")));
        QCOMPARE(PresetSectionLists::folderOf(QStringLiteral("file:///a/b/c.pxpreset")), QUrl::fromLocalFile(QStringLiteral("/a/b")));
        QCOMPARE(PresetSectionLists::folderOf(QStringLiteral("/a/c.pxpreset")), QUrl::fromLocalFile(QStringLiteral("/a")));
        QCOMPARE(PresetSectionLists::folderOf(QStringLiteral("http://host/c.pxpreset")), QUrl());
        QCOMPARE(PresetSectionLists::folderOf(QStringLiteral("relative.pxpreset")), QUrl());
    }

    // Only whole monitor EQ presets stay in a monitor list; the others are named.
    void usableLeavesOutBadFiles()
    {
        QVERIFY(m_dir.isValid());
        const QByteArray good = block(BlockKind::MonitorEq);
        QVERIFY(!good.isEmpty());
        QByteArray damaged = good;
        // XOR with a non-zero value is certain to change the byte, whatever it was. The length
        // stays the same, so only a check of the content can find the damage.
        damaged[damaged.size() - 1] = char(damaged.at(damaged.size() - 1) ^ 0x5a);
        const QString goodPath = preset(QStringLiteral("Good"), "MONITOR EQ", good);
        const QString damagedPath = preset(QStringLiteral("Damaged"), "MONITOR EQ", damaged);
        const QString gamePath = preset(QStringLiteral("Game"), "GAME EFFECT", block(BlockKind::GameEffect));
        // The label is right but the block is of another kind, so a check that reads only the
        // label would accept this file.
        const QString mislabelled = preset(QStringLiteral("Mislabelled"), "MONITOR EQ", block(BlockKind::GameEffect));
        // The last three cases have no preset structure at all: a file of zero bytes, a file of
        // plain text and, further down, a path where nothing was written.
        const QString emptyPath = file(QStringLiteral("Empty"));
        QFile empty(emptyPath);
        QVERIFY(empty.open(QIODevice::WriteOnly));
        empty.close();
        const QString textPath = file(QStringLiteral("Text"));
        QFile text(textPath);
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("not a preset at all");
        text.close();
        for (const QString &path : {goodPath, damagedPath, gamePath, mislabelled})
            QVERIFY(!path.isEmpty());

        QVariantList entries;
        for (const QString &path : {goodPath, damagedPath, gamePath, mislabelled, emptyPath, textPath, file(QStringLiteral("Missing"))})
            entries << entry(QFileInfo(path).completeBaseName(), path);
        // The number selects the kind of preset the list takes. With 3 only the monitor EQ file
        // stays, with 2 the game effect file is accepted and the monitor EQ file refused, and with
        // 7 even the good file is refused.
        const QVariantMap result = PresetSectionLists::usable(entries, 3);
        QCOMPARE(PresetSectionLists::keys(result.value(QStringLiteral("entries")).toList()), QStringList{QStringLiteral("Good")});
        // Skipped files are given by file name with its suffix, not by key, and in the order of
        // the entries. A file that does not exist is named as well.
        QCOMPARE(result.value(QStringLiteral("skipped")).toStringList(),
                 QStringList({QStringLiteral("Damaged.pxpreset"), QStringLiteral("Game.pxpreset"),
                              QStringLiteral("Mislabelled.pxpreset"), QStringLiteral("Empty.pxpreset"),
                              QStringLiteral("Text.pxpreset"), QStringLiteral("Missing.pxpreset")}));
        QVERIFY(PresetSectionLists::isUsable(gamePath, 2));
        QVERIFY(!PresetSectionLists::isUsable(goodPath, 2));
        QVERIFY(!PresetSectionLists::isUsable(goodPath, 7));
    }
};

// A core application is enough, since nothing here touches a screen or a window. The .moc include
// below is needed because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(tst_HpMonitor)
#include "tst_hpmonitor.moc"
