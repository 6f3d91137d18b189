/*
 * Builds library entries in memory and real preset files on disk, and checks how the voice lists
 * are made from them and which entry is chosen for a unit's record. MicFxPresetList orders the
 * library into a fixed list of voices, PresetEntries searches and compares such lists and decodes
 * the record's bytes, and MicFxReselection turns list and record into an action. Most tests feed
 * the output of the ordering step into the next one, so a change in the voice order also moves the
 * indexes expected further down.
 */
#include "FixedDeviceContext.h"
#include "GmMBDF.h"
#include "MicFxPresetList.h"
#include "PresetEntries.h"
#include "MicFxReselection.h"
#include "protocol/BlockCodec.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using px::protocol::BlockCodec;
using px::protocol::BlockKind;
using px::protocol::Model;
using px::protocol::UnitMemory;

namespace {

// Holds only the fields a library entry needs here. The name and index that the tests read later
// are added by MicFxPresetList::ordered().
QVariantMap libraryEntry(const QString &key, int type, const QString &path)
{
    return {{QStringLiteral("key"), key}, {QStringLiteral("type"), type}, {QStringLiteral("path"), path}};
}

// Works on ordered lists. Entries straight from libraryEntry() have no "name", so they would come
// out as empty strings.
QStringList namesOf(const QVariantList &list)
{
    QStringList names;
    for (const QVariant &entry : list)
        names.append(entry.toMap().value(QStringLiteral("name")).toString());
    return names;
}

// The bytes are copied into the QByteArray, since the vector ends with this function.
QByteArray blockOf(BlockKind kind)
{
    const UnitMemory memory(Model::PX01);
    const std::vector<std::uint8_t> block = BlockCodec::read(memory, kind, 0);
    return QByteArray(reinterpret_cast<const char *>(block.data()), qsizetype(block.size()));
}

// A voice list as the view builds it from the library.
QVariantList voiceList(const QStringList &names, int type = 1)
{
    QVariantList library;
    // Names that start with "Custom" become type 2 whatever type is passed, and the others get the
    // given type. The paths are mere text and no file is behind them.
    for (const QString &name : names)
        library.append(libraryEntry(name, name.startsWith(QLatin1String("Custom")) ? 2 : type, name + ".pxpreset"));
    return MicFxPresetList::ordered(library);
}

} // namespace

// The mic effect view's voice lists and what it does with them when the unit's data comes in.
class tst_MicFxPresets : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        useFixedDeviceContext();
    }
    void cleanupTestCase()
    {
        DeviceContext::setProvider({});
    }

    // Of the eleven library entries eight remain. "Whisper" is not one of the offered voices, the
    // second "Custom 1" is a duplicate, and "soprano voice" differs in case from the voice's name.
    // The order is that of voiceNames(), not that of the library.
    void listsOfferTheVoicesInTheirOwnOrder()
    {
        // As the library lists them: maker presets (by file name), then user presets.
        const QVariantList library = {
            libraryEntry("Sing", 1, "/m/a.pxpreset"),         libraryEntry("Bass voice", 1, "/m/b.pxpreset"),
            libraryEntry("Whisper", 1, "/m/c.pxpreset"),      libraryEntry("Soprano voice", 1, "/m/d.pxpreset"),
            libraryEntry("Radio voice", 1, "/m/e.pxpreset"),  libraryEntry("Tenor voice", 1, "/m/f.pxpreset"),
            libraryEntry("Alto voice", 1, "/m/g.pxpreset"),   libraryEntry("Custom 2", 2, "/u/h.pxpreset"),
            libraryEntry("Custom 1", 2, "/u/i.pxpreset"),     libraryEntry("Custom 1", 2, "/u/j.pxpreset"),
            libraryEntry("soprano voice", 2, "/u/k.pxpreset"),
        };
        const QVariantList list = MicFxPresetList::ordered(library);
        QCOMPARE(namesOf(list), MicFxPresetList::voiceNames());
        // The first file of a name; indexes count the list; the link reads "key".
        const QVariantMap custom1 = list.at(6).toMap();
        // Two files are called "Custom 1". The one listed first, i.pxpreset, must win over
        // j.pxpreset.
        QCOMPARE(custom1.value("path").toString(), QStringLiteral("/u/i.pxpreset"));
        QCOMPARE(custom1.value("index").toInt(), 6);
        QCOMPARE(custom1.value("type").toInt(), 2);
        QCOMPARE(custom1.value("key").toString(), QStringLiteral("Custom 1"));

        // A PX02's only list leaves out "Custom 2" and renumbers.
        const QVariantList px02 = MicFxPresetList::withoutCustom2(list);
        // Eight voices less one leave seven, so the last index has to be 6 with no gap.
        QCOMPARE(px02.size(), 7);
        QVERIFY(!namesOf(px02).contains("Custom 2"));
        QCOMPARE(px02.constLast().toMap().value("index").toInt(), 6);

        // Missing voices are simply not offered.
        QCOMPARE(namesOf(voiceList({"Custom 2", "Alto voice"})), QStringList({"Alto voice", "Custom 2"}));
        QVERIFY(MicFxPresetList::ordered({}).isEmpty());
    }

    // The name must match exactly, including case, and an empty name finds nothing. The optional
    // type narrows the search: "Radio voice" is found at 4 as type 1 but not as type 2.
    void entriesAreFoundByNameAndKind()
    {
        const QVariantList list = voiceList(MicFxPresetList::voiceNames());
        QCOMPARE(PresetEntries::indexOf(list, "Radio voice"), 4);
        QCOMPARE(PresetEntries::indexOf(list, "Radio voice", 1), 4);
        QCOMPARE(PresetEntries::indexOf(list, "Radio voice", 2), -1);
        QCOMPARE(PresetEntries::indexOf(list, "radio voice"), -1);
        QCOMPARE(PresetEntries::indexOf(list, ""), -1);
        QVERIFY(PresetEntries::sameEntries(list, voiceList(MicFxPresetList::voiceNames())));
        QVERIFY(!PresetEntries::sameEntries(list, voiceList({"Soprano voice"})));
        QVariantList moved = list;
        QVariantMap entry = moved.at(6).toMap();
        entry.insert("path", "/elsewhere/Custom 1.pxpreset");
        // toMap() returned a copy, so the changed entry has to be written back into the list.
        // Name, type and index are still equal, and the path alone must make the lists differ.
        moved[6] = entry;
        QVERIFY(!PresetEntries::sameEntries(list, moved));
    }

    void theUnitsRecordReadsAsText_data()
    {
        QTest::addColumn<QVariant>("bytes");
        QTest::addColumn<QString>("name");
        // An int instead of a byte array stands for no record and must read as an empty name.
        QTest::newRow("no device") << QVariant(0) << QString();
        QTest::newRow("empty") << QVariant(QByteArray()) << QString();
        QTest::newRow("plain") << QVariant(QByteArray("Bass voice")) << QStringLiteral("Bass voice");
        QTest::newRow("UTF-8") << QVariant(QByteArray("\xe5\xa3\xb0 1")) << QStringLiteral(u"\u58f0 1");
        // The length 9 is passed explicitly because the literal contains a zero byte: 4 letters,
        // the zero and 4 more. Without it the bytes after the zero would not be in the array, and
        // the row would not test the cut.
        QTest::newRow("ends at zero") << QVariant(QByteArray("Sing\0junk", 9)) << QStringLiteral("Sing");
        // The byte 0xff can't occur in UTF-8 and is replaced by U+FFFD. The literal is split so
        // that the B is not read as another hex digit of the escape.
        QTest::newRow("damaged UTF-8") << QVariant(QByteArray("A\xff" "B")) << QStringLiteral(u"A\ufffdB");
        // The record's limit: 127 bytes. 42 three-byte characters and a space fill it; one more
        // character is cut after its first byte and left out.
        const QString full = QString(42, QChar(0x58f0)) + QLatin1Char(' ');
        QTest::newRow("127 bytes") << QVariant(full.toUtf8()) << full;
        // 43 characters take 129 bytes, and cutting to 127 leaves 126 plus one stray byte. Unlike
        // damage in the middle of a name, this incomplete end is dropped without a replacement
        // character.
        QTest::newRow("cut at the limit") << QVariant((QString(42, QChar(0x58f0)) + QChar(0x58f0)).toUtf8().left(127))
                                          << QString(42, QChar(0x58f0));
    }
    void theUnitsRecordReadsAsText()
    {
        QFETCH(QVariant, bytes);
        QFETCH(QString, name);
        QCOMPARE(PresetEntries::recordName(bytes), name);
    }

    void onlyWholeVoicePresetsAreTaken()
    {
        QTemporaryDir folder;
        const auto path = [&folder](const char *name) { return folder.filePath(QLatin1String(name)); };
        const QByteArray voice = blockOf(BlockKind::PresetVoice);
        QVERIFY(GmMBDF::writePresetFile(path("voice.pxpreset"), "Bass voice", "MIC EFFECT", voice, 1));
        // A consistent file of another kind: label and block agree with each other but are not a
        // voice preset.
        QVERIFY(GmMBDF::writePresetFile(path("miceq.pxpreset"), "Headset", "MIC INPUT", blockOf(BlockKind::MicEq), 1));
        // The right label over another kind's block.
        QVERIFY(GmMBDF::writePresetFile(path("mislabelled.pxpreset"), "Odd", "MIC EFFECT", blockOf(BlockKind::GameEffect), 2));
        // A voice block whose payload was damaged after its checksum was taken.
        QByteArray damaged = voice;
        // XOR with a non-zero value is certain to change the byte while the length stays the same,
        // so the size gives no hint of the damage.
        damaged[damaged.size() - 3] = char(damaged.at(damaged.size() - 3) ^ 0x5a);
        QVERIFY(GmMBDF::writePresetFile(path("damaged.pxpreset"), "Broken", "MIC EFFECT", damaged, 2));
        // A whole file cut short.
        QFile::copy(path("voice.pxpreset"), path("short.pxpreset"));
        {
            // The inner scope closes the file before isVoicePreset() opens the same path.
            QFile file(path("short.pxpreset"));
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.resize(file.size() / 2));
        }
        QFile text(path("text.pxpreset"));
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("not a preset at all");
        text.close();

        QVERIFY(MicFxPresetList::isVoicePreset(path("voice.pxpreset")));
        // The message argument names the refused file, since a plain check in a loop would not
        // show which one failed. Nothing was written under "missing.pxpreset".
        for (const char *refused : {"miceq.pxpreset", "mislabelled.pxpreset", "damaged.pxpreset", "short.pxpreset",
                                    "text.pxpreset", "missing.pxpreset"})
            QVERIFY2(!MicFxPresetList::isVoicePreset(path(refused)), refused);
        QVERIFY(!MicFxPresetList::isVoicePreset(QString()));
    }

    void reselectionFollowsTheRecord_data()
    {
        QTest::addColumn<QStringList>("offered");
        QTest::addColumn<QString>("record");
        QTest::addColumn<int>("type");
        // Two columns differ only in case: overWrite is the input passed to plan(), and overwrite
        // is the flag expected in its result.
        QTest::addColumn<bool>("overWrite");
        QTest::addColumn<int>("action");
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("overwrite");
        const QStringList all = MicFxPresetList::voiceNames();
        QStringList noCustom1 = all;
        noCustom1.removeAll("Custom 1");
        QStringList noBass = all;
        noBass.removeAll("Bass voice");
        using R = MicFxReselection;
        // With no record nothing is chosen, although the list is full. The index is -1 wherever no
        // entry is selected.
        QTest::newRow("no record") << all << "" << 0 << true << int(R::KeepUnchosen) << -1 << false;
        // A maker preset never sets the overwrite flag in these rows, even with overWrite true.
        // For a custom preset the flag follows the input, as the next two rows show.
        QTest::newRow("maker preset") << all << "Bass voice" << 1 << true << int(R::Select) << 3 << false;
        QTest::newRow("custom, refresh") << all << "Custom 1" << 2 << true << int(R::Select) << 6 << true;
        QTest::newRow("custom, first binding") << all << "Custom 2" << 2 << false << int(R::Select) << 7 << false;
        // A missing user preset is created from the unit, so its settings are kept. A missing
        // maker preset falls back to the first entry, index 0, as the next row shows.
        QTest::newRow("user preset gone") << noCustom1 << "Custom 1" << 2 << true << int(R::CreateFromUnit) << -1 << false;
        QTest::newRow("maker preset gone") << noBass << "Bass voice" << 1 << true << int(R::SelectFirst) << 0 << false;
        // The same name as the other kind does not count as the recorded preset.
        QTest::newRow("maker name, user record") << all << "Bass voice" << 2 << true << int(R::CreateFromUnit) << -1 << false;
        QTest::newRow("unknown maker preset") << all << "Whisper" << 1 << false << int(R::SelectFirst) << 0 << false;
        // Falling back needs a first entry. With an empty list the same "Whisper" record leaves
        // the choice open instead of selecting index 0.
        QTest::newRow("empty library") << QStringList() << "Whisper" << 1 << false << int(R::KeepUnchosen) << -1 << false;
    }
    void reselectionFollowsTheRecord()
    {
        QFETCH(QStringList, offered);
        QFETCH(QString, record);
        QFETCH(int, type);
        QFETCH(bool, overWrite);
        QFETCH(int, action);
        QFETCH(int, index);
        QFETCH(bool, overwrite);
        const QVariantMap plan = MicFxReselection::plan(voiceList(offered), record, type, overWrite);
        QCOMPARE(plan.value("action").toInt(), action);
        QCOMPARE(plan.value("index").toInt(), index);
        QCOMPARE(plan.value("overwrite").toBool(), overwrite);
    }

    // Block 0 goes with "Custom 1" and block 1 with "Custom 2". The other block follows only if
    // both choices are that very name, so "Custom 1" on both is not enough when block 1 was
    // stored. Block 2 does not exist, and "Custom 3" must not be accepted by counting on.
    void theOtherBlockFollowsOnlyWhenBothShowTheStoredPreset_data()
    {
        QTest::addColumn<int>("block");
        QTest::addColumn<QString>("chosen0");
        QTest::addColumn<QString>("chosen1");
        QTest::addColumn<bool>("follows");
        QTest::newRow("custom 1 on both") << 0 << "Custom 1" << "Custom 1" << true;
        QTest::newRow("custom 1 on block 0 only") << 0 << "Custom 1" << "Sing" << false;
        QTest::newRow("custom 2 on both") << 1 << "Custom 2" << "Custom 2" << true;
        QTest::newRow("custom 1 on both, block 1 stored") << 1 << "Custom 1" << "Custom 1" << false;
        QTest::newRow("no such block") << 2 << "Custom 3" << "Custom 3" << false;
    }
    void theOtherBlockFollowsOnlyWhenBothShowTheStoredPreset()
    {
        QFETCH(int, block);
        QFETCH(QString, chosen0);
        QFETCH(QString, chosen1);
        QFETCH(bool, follows);
        QCOMPARE(MicFxReselection::otherBlockFollows(block, chosen0, chosen1), follows);
    }
};

QTEST_GUILESS_MAIN(tst_MicFxPresets)
#include "tst_micfxpresets.moc"
