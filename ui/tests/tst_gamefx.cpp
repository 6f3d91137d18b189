/*
 * Checks the decisions behind the game effect view. GameFxSlots turns slot flags into an active
 * slot and switch signals; GameFxReselection takes the preset name recorded for a slot and answers
 * which list entry to select, create or send; GameFxNameCheck and GameFxPresetFile guard what may
 * be stored or loaded. The last three are called as static functions on plain lists, names and
 * paths, so most tests need no setup. The file test writes real presets into a temporary folder,
 * and a fixed device context is in place while the tests run.
 */
#include "FixedDeviceContext.h"
#include "GameFxNameCheck.h"
#include "GameFxPresetFile.h"
#include "GameFxReselection.h"
#include "GameFxSlots.h"
#include "GmMBDF.h"
#include "protocol/BlockCodec.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using px::protocol::BlockCodec;
using px::protocol::BlockKind;
using px::protocol::Model;
using px::protocol::UnitMemory;

namespace {

// The order matters: where a recorded preset is not found, the tests expect the first maker name,
// Engage-M, and with no maker presets the first user name, Night.
const QStringList kMaker = {QStringLiteral("Engage-M"), QStringLiteral("Engage-C"), QStringLiteral("Arena")};
const QStringList kUser = {QStringLiteral("Night"), QStringLiteral("Day")};

// Gives a well-formed block of the wanted kind, read from a freshly made PX01 memory. The
// QByteArray copies the bytes, so it outlives the local vector.
QByteArray blockOf(BlockKind kind)
{
    const UnitMemory memory(Model::PX01);
    const std::vector<std::uint8_t> block = BlockCodec::read(memory, kind, 0);
    return QByteArray(reinterpret_cast<const char *>(block.data()), qsizetype(block.size()));
}

// Builds the key and path maps that the name check takes. The folder needs its closing slash, as
// the parts are simply joined: "/u/" and "Day" give "/u/Day.pxpreset", the path the rows use for
// the edited file.
QVariantList entries(const QStringList &keys, const QString &folder)
{
    QVariantList list;
    for (const QString &key : keys)
        list.append(QVariantMap{{QStringLiteral("key"), key}, {QStringLiteral("path"), folder + key + ".pxpreset"}});
    return list;
}

} // namespace

// The game effect view's rules: the slots, what a slot's record leads to, the name check and
// the file check.
class tst_GameFx : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this once before the first test function, so the context is in place for them
    // all.
    void initTestCase()
    {
        useFixedDeviceContext();
    }
    // Runs once after the last test and leaves an empty provider behind.
    void cleanupTestCase()
    {
        DeviceContext::setProvider({});
    }

    // The lowest slot that is on wins, and -1 means none. Flags at or beyond the slot count do not
    // take part, so with one slot a set C flag still gives -1.
    void activeSlotIsTheFirstOn_data()
    {
        QTest::addColumn<int>("slotCount");
        QTest::addColumn<QList<int>>("flags");
        QTest::addColumn<int>("active");
        QTest::newRow("none") << 3 << QList<int>{0, 0, 0} << -1;
        QTest::newRow("B") << 3 << QList<int>{0, 1, 0} << 1;
        QTest::newRow("B and C") << 3 << QList<int>{0, 1, 1} << 1;
        QTest::newRow("C") << 3 << QList<int>{0, 0, 1} << 2;
        // A PX02 has slot A only.
        QTest::newRow("PX02, C") << 1 << QList<int>{0, 0, 1} << -1;
        QTest::newRow("PX02, A") << 1 << QList<int>{1, 0, 1} << 0;
    }
    void activeSlotIsTheFirstOn()
    {
        QFETCH(int, slotCount);
        QFETCH(QList<int>, flags);
        QFETCH(int, active);
        // The trailing underscore is needed because Qt defines the word slots as a macro.
        GameFxSlots slots_;
        slots_.setSlotCount(slotCount);
        slots_.setFlagA(flags[0]);
        slots_.setFlagB(flags[1]);
        slots_.setFlagC(flags[2]);
        QCOMPARE(slots_.activeSlot(), active);
        // Both answers must rest on the same slot count; a flag beyond it may not make anyOn true
        // while activeSlot says -1.
        QCOMPARE(slots_.anyOn(), active >= 0);
    }

    // Being bound controls the switch signals, not the state: activeSlot follows the flags either
    // way. Without that split, adopting a unit would look like the user pressing its buttons.
    void switchesAreReportedOnlyWhileBound()
    {
        GameFxSlots slots_;
        QSignalSpy on(&slots_, &GameFxSlots::switchedOn);
        QSignalSpy off(&slots_, &GameFxSlots::switchedOff);
        QSignalSpy allOff(&slots_, &GameFxSlots::allSwitchedOff);
        QSignalSpy active(&slots_, &GameFxSlots::activeSlotChanged);
        // A unit being adopted: its flags arrive, nobody pressed anything.
        slots_.setFlagB(1);
        QCOMPARE(slots_.activeSlot(), 1);
        QCOMPARE(active.count(), 1);
        slots_.setBound(true);
        // Binding does not report afterwards that B was already on.
        QCOMPARE(on.count(), 0);

        slots_.setFlagA(1);
        QCOMPARE(on.count(), 1);
        QCOMPARE(on.takeFirst().at(0).toInt(), 0);
        // A comes before B, so it takes over as the active slot although B stays on.
        QCOMPARE(slots_.activeSlot(), 0);
        slots_.setFlagA(0);
        QCOMPARE(off.takeFirst().at(0).toInt(), 0);
        QCOMPARE(allOff.count(), 0); // B is still on
        slots_.setFlagB(0);
        QCOMPARE(off.takeFirst().at(0).toInt(), 1);
        QCOMPARE(allOff.count(), 1);
        // The same value again is no switch.
        slots_.setFlagB(0);
        QCOMPARE(off.count(), 0);

        // The unit goes away: its flags fall silently.
        slots_.setFlagC(1);
        // The earlier report for A was taken out of the spy, so this one is C's.
        QCOMPARE(on.count(), 1);
        slots_.setBound(false);
        slots_.setFlagC(0);
        QCOMPARE(off.count(), 0);
        // Still the one report from B's fall: this spy is never emptied, and C going off while
        // unbound adds nothing.
        QCOMPARE(allOff.count(), 1);
        QCOMPARE(slots_.activeSlot(), -1);
    }

    void theActiveSlotIsKnownWhenASwitchIsReported()
    {
        GameFxSlots slots_;
        slots_.setBound(true);
        // -2 is neither a slot nor the -1 for none, so a handler that never ran would also fail
        // the check.
        int seen = -2;
        // The handler runs inside setFlagC. The active slot therefore has to be updated before the
        // signal goes out, or a receiver that asks for it would act on the old slot.
        connect(&slots_, &GameFxSlots::switchedOn, this, [&](int) { seen = slots_.activeSlot(); });
        slots_.setFlagC(1);
        QCOMPARE(seen, 2);
    }

    void aPx02IgnoresTheOtherFlags()
    {
        GameFxSlots slots_;
        slots_.setSlotCount(1);
        slots_.setBound(true);
        QSignalSpy on(&slots_, &GameFxSlots::switchedOn);
        slots_.setFlagB(1);
        QCOMPARE(on.count(), 0);
        // The flag was set to 1, yet a slot outside the count reads as off.
        QVERIFY(!slots_.isOn(1));
        QVERIFY(!slots_.anyOn());
    }

    void nameLine()
    {
        // Slots count from 0 and are shown from 1. The number is left out when the last argument
        // is true or when there is no slot, as with -1.
        QCOMPARE(GameFxSlots::numberedName(0, QStringLiteral("Arena"), false), QStringLiteral("1 : Arena"));
        QCOMPARE(GameFxSlots::numberedName(2, QStringLiteral("Arena"), false), QStringLiteral("3 : Arena"));
        QCOMPARE(GameFxSlots::numberedName(0, QStringLiteral("Arena"), true), QStringLiteral("Arena"));
        QCOMPARE(GameFxSlots::numberedName(-1, QStringLiteral("Arena"), false), QStringLiteral("Arena"));
    }

    // Type 1 marks a maker record and 2 a user record, and the name is looked up in the list of
    // that kind alone. A listed name is selected. A missing user preset is created from the unit
    // unless notCreate forbids it; other missing names fall back to sending the first preset.
    void refreshFollowsTheRecord_data()
    {
        QTest::addColumn<QString>("record");
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("notCreate");
        QTest::addColumn<int>("action");
        QTest::addColumn<int>("list");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("overwrite");
        const int maker = GameFxReselection::MakerList;
        const int user = GameFxReselection::UserList;
        QTest::newRow("nothing recorded") << "" << 0 << false << int(GameFxReselection::Nothing) << 0 << "" << false;
        QTest::newRow("maker listed") << "Arena" << 1 << false << int(GameFxReselection::Select) << maker << "Arena" << false;
        // Overwriting is expected just here: the plan asks for it when a user preset is selected
        // and the caller allowed it.
        QTest::newRow("user listed") << "Day" << 2 << false << int(GameFxReselection::Select) << user << "Day" << true;
        QTest::newRow("user missing") << "Gone" << 2 << false << int(GameFxReselection::CreateFromUnit) << user << "Gone"
                                      << false;
        // The same record as the row above. With notCreate set the deleted preset must not come
        // back, so the first maker preset is sent instead.
        QTest::newRow("user missing, delete") << "Gone" << 2 << true << int(GameFxReselection::SendFirst) << maker
                                              << "Engage-M" << false;
        QTest::newRow("maker missing") << "Retired" << 1 << false << int(GameFxReselection::SendFirst) << maker
                                       << "Engage-M" << false;
        // The kinds do not mix: a maker record never names a user preset of the same name.
        QTest::newRow("maker record, user name") << "Night" << 1 << false << int(GameFxReselection::SendFirst) << maker
                                                 << "Engage-M" << false;
    }
    void refreshFollowsTheRecord()
    {
        QFETCH(QString, record);
        QFETCH(int, type);
        QFETCH(bool, notCreate);
        QFETCH(int, action);
        QFETCH(int, list);
        QFETCH(QString, name);
        QFETCH(bool, overwrite);
        const QVariantMap step = GameFxReselection::plan(record, type, kMaker, kUser, true, notCreate);
        // A key that a QVariantMap lacks reads as 0, an empty string or false, so the row with
        // nothing recorded holds whether or not the plan fills those entries in.
        QCOMPARE(step.value("action").toInt(), action);
        QCOMPARE(step.value("list").toInt(), list);
        QCOMPARE(step.value("name").toString(), name);
        QCOMPARE(step.value("overwrite").toBool(), overwrite);
        // Without overWrite no file is rewritten.
        QVERIFY(!GameFxReselection::plan(record, type, kMaker, kUser, false, notCreate).value("overwrite").toBool());
    }

    void aMissingPresetFallsBackToTheUserGridWithoutMakerPresets()
    {
        // With no maker presets, sending the first one means the first of the user list.
        const QVariantMap step = GameFxReselection::plan("Retired", 1, {}, kUser, false, false);
        QCOMPARE(step.value("action").toInt(), int(GameFxReselection::SendFirst));
        QCOMPARE(step.value("list").toInt(), int(GameFxReselection::UserList));
        QCOMPARE(step.value("name").toString(), QStringLiteral("Night"));
        // With both lists empty there is nothing to send, so the plan is to do nothing at all.
        QCOMPARE(GameFxReselection::plan("Retired", 1, {}, {}, false, true).value("action").toInt(),
                 int(GameFxReselection::Nothing));
    }

    // No type is passed here, so the name alone decides. Send is true when the record was not
    // found and the first maker preset takes its place: the unit then holds something other than
    // what is shown. A record that was found needs no sending.
    void aSlotSwitchingOnTakesItsRecord_data()
    {
        QTest::addColumn<QString>("record");
        QTest::addColumn<int>("list");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("send");
        QTest::newRow("user") << "Day" << int(GameFxReselection::UserList) << "Day" << false;
        QTest::newRow("maker") << "Arena" << int(GameFxReselection::MakerList) << "Arena" << false;
        QTest::newRow("unknown") << "Gone" << int(GameFxReselection::MakerList) << "Engage-M" << true;
        QTest::newRow("nothing recorded") << "" << int(GameFxReselection::MakerList) << "Engage-M" << true;
        // The first maker preset recorded but its file gone from the row: nothing to send.
        QTest::newRow("first already") << "Engage-M" << int(GameFxReselection::MakerList) << "Engage-M" << false;
    }
    void aSlotSwitchingOnTakesItsRecord()
    {
        QFETCH(QString, record);
        QFETCH(int, list);
        QFETCH(QString, name);
        QFETCH(bool, send);
        // Reads the same two lists as the plan above, but the answer carries a send flag in place
        // of an action.
        const QVariantMap result = GameFxReselection::switchedOn(record, kMaker, kUser);
        QCOMPARE(result.value("list").toInt(), list);
        QCOMPARE(result.value("name").toString(), name);
        QCOMPARE(result.value("send").toBool(), send);
    }

    void nothingToChooseFrom()
    {
        const QVariantMap result = GameFxReselection::switchedOn("Gone", {}, {});
        QCOMPARE(result.value("list").toInt(), int(GameFxReselection::NoList));
        // The recorded name is kept for display even though no list holds it.
        QCOMPARE(result.value("name").toString(), QStringLiteral("Gone"));
        QVERIFY(!result.value("send").toBool());
    }

    void theUserGridIsLookedInFirst()
    {
        QCOMPARE(GameFxReselection::listOf("Night", kMaker, kUser), int(GameFxReselection::UserList));
        QCOMPARE(GameFxReselection::listOf("Arena", kMaker, kUser), int(GameFxReselection::MakerList));
        // A name in both lists counts as a user preset, which is why the order of the search
        // matters.
        QCOMPARE(GameFxReselection::listOf("Arena", kMaker, {"Arena"}), int(GameFxReselection::UserList));
        // The lookup is case sensitive, unlike the name check further down, which refuses names
        // that differ just in case.
        QCOMPARE(GameFxReselection::listOf("arena", kMaker, kUser), int(GameFxReselection::NoList));
        QCOMPARE(GameFxReselection::listOf("", kMaker, kUser), int(GameFxReselection::NoList));
    }

    // Finds the other slots that hold the user preset being edited, so that they can be brought
    // along. A slot qualifies when its name and its user type both match, it lies within the slot
    // count and it is not the edited slot itself.
    void slotsHoldingTheEditedUserPresetFollow()
    {
        const QStringList names = {"Day", "Arena", "Day"};
        const QList<int> types = {2, 1, 2};
        // Slot 0 is being edited and slot 2 also holds Day as a user preset; slot 1 holds another
        // name.
        QCOMPARE(GameFxReselection::followers(names, types, 0, 3, "Day", true), QList<int>{2});
        // Seen from slot 2 the answer turns round, as the edited slot is left out of its own
        // result.
        QCOMPARE(GameFxReselection::followers(names, types, 2, 3, "Day", true), QList<int>{0});
        // A PX02 has one slot.
        QCOMPARE(GameFxReselection::followers(names, types, 0, 1, "Day", true), QList<int>{});
        // A maker preset stored as a new user preset leaves the other buttons alone.
        QCOMPARE(GameFxReselection::followers({"Arena", "Arena", "Day"}, {1, 1, 2}, 0, 3, "Arena", false), QList<int>{});
        // A user record of the name, but of the other kind, is another preset.
        QCOMPARE(GameFxReselection::followers({"Day", "Day", "x"}, {2, 1, 2}, 0, 3, "Day", true), QList<int>{});
    }

    // The flag needsName marks a new preset, which must be given a name. An existing one may leave
    // the field empty and keep its own. Names are compared without regard to case, against the
    // maker and the user presets alike.
    void storedNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("needsName");
        QTest::addColumn<QString>("own");
        QTest::addColumn<int>("verdict");
        QTest::newRow("new, empty") << "" << true << "" << int(GameFxNameCheck::NeedName);
        // Blanks count as no name, so a preset cannot be stored under spaces.
        QTest::newRow("new, blanks") << "   " << true << "" << int(GameFxNameCheck::NeedName);
        QTest::newRow("own, empty keeps its name") << "" << false << "/u/Day.pxpreset" << int(GameFxNameCheck::Accept);
        QTest::newRow("free") << "Dusk" << true << "" << int(GameFxNameCheck::Accept);
        QTest::newRow("maker name") << "Arena" << true << "" << int(GameFxNameCheck::Taken);
        QTest::newRow("maker name, any case") << "aRENA" << false << "/u/Day.pxpreset" << int(GameFxNameCheck::Taken);
        // Night belongs to a different file than the one being edited, so it clashes in any case.
        QTest::newRow("another user preset") << "night" << false << "/u/Day.pxpreset" << int(GameFxNameCheck::Taken);
        QTest::newRow("its own name") << "Day" << false << "/u/Day.pxpreset" << int(GameFxNameCheck::Accept);
        // The edited file's own entry is skipped, so changing just the case of its name is
        // allowed.
        QTest::newRow("its own name, other case") << "DAY" << false << "/u/Day.pxpreset" << int(GameFxNameCheck::Accept);
        // A new preset may not take the name of the user preset it started from.
        QTest::newRow("new, a user name") << "Day" << true << "/u/Day.pxpreset" << int(GameFxNameCheck::Taken);
    }
    void storedNames()
    {
        QFETCH(QString, name);
        QFETCH(bool, needsName);
        QFETCH(QString, own);
        QFETCH(int, verdict);
        // The own path matches an entry built from "/u/", which is how the check finds the entry
        // to skip.
        QCOMPARE(GameFxNameCheck::check(name, needsName, own, entries(kUser, "/u/"), entries(kMaker, "/m/")), verdict);
    }

    void aDuplicateOfItsOwnNameStillClashes()
    {
        // Two user files carry the name: only the edited file's own entry is left out.
        const QVariantList users = {QVariantMap{{"key", "Day"}, {"path", "/u/a.pxpreset"}},
                                    QVariantMap{{"key", "Day"}, {"path", "/u/b.pxpreset"}}};
        // The entry to skip is found by its path, not by its name. Skipping by name would drop
        // both files and let the clash through.
        QCOMPARE(GameFxNameCheck::check("Day", false, "/u/a.pxpreset", users, {}), int(GameFxNameCheck::Taken));
    }

    // Writes one good game preset and then spoils a different property in each of the others:
    // kind, block, checksum, length and format. A file has to pass on all of these, as the right
    // label alone is not enough.
    void onlyWholeGamePresetsAreTaken()
    {
        // The folder and its files are removed when this goes out of scope, also when a check
        // fails and the test returns early.
        QTemporaryDir folder;
        const auto path = [&folder](const char *name) { return folder.filePath(QLatin1String(name)); };
        const QByteArray game = blockOf(BlockKind::GameEffect);
        QVERIFY(GmMBDF::writePresetFile(path("game.pxpreset"), "Day", "GAME EFFECT", game, 2));
        QVERIFY(GmMBDF::writePresetFile(path("voice.pxpreset"), "Bass", "MIC EFFECT", blockOf(BlockKind::PresetVoice), 1));
        // The right label over another kind's block.
        QVERIFY(GmMBDF::writePresetFile(path("mislabelled.pxpreset"), "Odd", "GAME EFFECT",
                                        blockOf(BlockKind::MonitorEq), 2));
        // A game block damaged after its checksum was taken.
        QByteArray damaged = game;
        // XOR with a non-zero value is sure to change the byte. Writing to the copy detaches it,
        // so the good block in game stays as it was.
        damaged[damaged.size() - 3] = char(damaged.at(damaged.size() - 3) ^ 0x5a);
        // The writer accepts the damaged block, which leaves it to the reader to notice the wrong
        // checksum.
        QVERIFY(GmMBDF::writePresetFile(path("damaged.pxpreset"), "Broken", "GAME EFFECT", damaged, 2));
        QVERIFY(QFile::copy(path("game.pxpreset"), path("short.pxpreset")));
        {
            // The inner scope closes the file before it is checked, so the cut to half its length
            // is complete by then.
            QFile file(path("short.pxpreset"));
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.resize(file.size() / 2));
        }
        QFile text(path("text.pxpreset"));
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("not a preset at all");
        // This file object lives on to the end of the test, so it is closed by hand; the text
        // might otherwise still sit in its buffer when the check opens the file.
        text.close();

        // The good file goes first: without it, a check that refused everything would pass the
        // loop below.
        QVERIFY(GameFxPresetFile::isGamePreset(path("game.pxpreset")));
        // missing.pxpreset is never written and stands for a file that cannot be opened. The name
        // is also the failure message, so a failed run tells which file got through.
        for (const char *refused : {"voice.pxpreset", "mislabelled.pxpreset", "damaged.pxpreset", "short.pxpreset",
                                    "text.pxpreset", "missing.pxpreset"})
            QVERIFY2(!GameFxPresetFile::isGamePreset(path(refused)), refused);
        // A null path has to be refused in the same quiet way as a missing file.
        QVERIFY(!GameFxPresetFile::isGamePreset(QString()));
    }
};

QTEST_GUILESS_MAIN(tst_GameFx)
#include "tst_gamefx.moc"
