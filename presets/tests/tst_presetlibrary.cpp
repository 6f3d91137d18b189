/*
 * Runs GmPreset on real files below one temporary folder: "docs" is the user's root, "common" the
 * maker's, and "app/Presets" holds what installUserPreset() copies. init() builds the folder, the
 * library and the device hooks anew for each test, and cleanup() takes them down. Most tests write
 * presets with GmMBDF directly, act through the library and then read names, kinds or payloads
 * back from disk. The conflict tests run exportFiles() on a worker thread, because it blocks until
 * a slot on the test's thread has answered its signal.
 */
#include "DeviceContext.h"
#include "FixedDeviceContext.h"
#include "GmMBDF.h"
#include "GmPreset.h"
#include "PresetEntries.h"

#include <QDir>
#include <QFile>
#include <QFutureWatcher>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUrl>
#include <QUuid>
#include <QtConcurrent>
#include <QtTest>

#include <memory>

// The preset library on real files in a temporary folder. The device model is stood in for by a
// provider whose blocks name their kind and number, so that every file shows which block it got.
class TestPresetLibrary : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    // Works on paths inside m_dir, so it goes first: cleanup() resets it before the folder, and as
    // the later member it is also destroyed earlier.
    std::unique_ptr<GmPreset> m_library;

    QString root() const { return m_dir->path(); }
    // Must agree with the roots given to the library in init(). The tree and the category bring
    // their own leading slash: the user's mic input folder is root() + "/docs/Korvan/PX/Presets/01
    // Mic Input".
    QString folder(bool user, const QString &category) const
    {
        return root() + (user ? QStringLiteral("/docs") : QStringLiteral("/common")) + GmPreset::kPresetTree + category;
    }
    // For kind 1 and number 2 this gives "block 1/2", so a payload tells exactly which block was
    // asked for.
    static QByteArray blockOf(int kind, int number) { return "block " + QByteArray::number(kind) + '/' + QByteArray::number(number); }

    // A preset file named by a new UUID in a folder.
    static QString write(const QString &folder, const QString &name, int kind, const QString &label = QStringLiteral("MIC INPUT"))
    {
        QDir().mkpath(folder);
        const QString path = folder + QLatin1Char('/') + QUuid::createUuid().toString(QUuid::WithoutBraces) + QStringLiteral(".pxpreset");
        // Returns an empty path when writing fails. The payload repeats the name given here, so a
        // copy can still be traced to its source after it was renamed.
        return GmMBDF::writePresetFile(path, name, label, "payload of " + name.toUtf8(), kind) ? path : QString();
    }
    static QStringList presetNames(const QString &folder)
    {
        QStringList names;
        for (const QFileInfo &file : QDir(folder).entryInfoList({QStringLiteral("*.pxpreset")}, QDir::Files, QDir::Name)) {
            QByteArray name;
            GmMBDF::readFriendlyName(file.filePath(), name);
            names << QString::fromUtf8(name);
        }
        // The files are named by random UUIDs, so the folder's order changes from run to run;
        // sorting by friendly name makes the lists comparable.
        names.sort();
        return names;
    }
    static QByteArray payload(const QString &path)
    {
        QByteArray data;
        GmMBDF::readPresetData(path, data);
        return data;
    }

private slots:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        // Just the maker's tree is made beforehand. The user's tree is missing until a test or the
        // library writes into it, so saving also has to create folders.
        QDir().mkpath(root() + QStringLiteral("/common") + GmPreset::kPresetTree);
        m_library = std::make_unique<GmPreset>(GmPreset::Roots{root() + QStringLiteral("/docs"), root() + QStringLiteral("/common"),
                                                               root() + QStringLiteral("/app/Presets")});
        useFixedDeviceContext();
        DeviceContext::setBlockReader([](DeviceContext::PresetBlock kind, int number) { return blockOf(kind, number); });
    }

    void cleanup()
    {
        // The hooks are process-wide and would otherwise reach into the next test.
        DeviceContext::setProvider({});
        DeviceContext::setBlockReader({});
        m_library.reset();
        m_dir.reset();
    }

    void listsMakerBeforeUserAndNothingForCreationTypes()
    {
        write(folder(true, GmPreset::kMicInputFolder), QStringLiteral("Alpha"), 2);
        write(folder(false, GmPreset::kMicInputFolder), QStringLiteral("Zulu"), 1);
        const QVariantList list = m_library->presetList(GmPreset::PresetType_MicInput);
        // By name alone Alpha would come first, so this order shows that the maker's presets
        // precede the user's.
        QCOMPARE(presetKeys(list), (QStringList{QStringLiteral("Zulu"), QStringLiteral("Alpha")}));
        const QVariantMap maker = list.first().toMap();
        QCOMPARE(maker.value(QStringLiteral("type")).toInt(), 1);
        QVERIFY(QFileInfo(maker.value(QStringLiteral("path")).toString()).isAbsolute());
        QCOMPARE(list.last().toMap().value(QStringLiteral("type")).toInt(), 2);
        // These types exist for creating presets; game and headphone presets are listed through
        // separate user and maker types. An unknown number such as 99 gives an empty list too.
        QVERIFY(m_library->presetList(GmPreset::PresetType_GameFx).isEmpty());
        QVERIFY(m_library->presetList(GmPreset::PresetType_Headphone).isEmpty());
        QVERIFY(m_library->presetList(99).isEmpty());
        QVERIFY(m_library->presetList(GmPreset::PresetType_GameFxUser).isEmpty()); // no folder yet
    }

    void missingMakerTreeLeavesMakerListsEmpty()
    {
        // A second library whose maker and application roots are empty, on the same user folder as
        // m_library.
        GmPreset library({root() + QStringLiteral("/docs"), QString(), QString()});
        write(folder(true, GmPreset::kMicEffectFolder), QStringLiteral("Mine"), 2);
        // This type lists both trees together, and a missing maker tree must not cost the user's
        // half.
        QCOMPARE(presetKeys(library.presetList(GmPreset::PresetType_MicFx)), QStringList{QStringLiteral("Mine")});
        QVERIFY(library.presetList(GmPreset::PresetType_GameFxVender).isEmpty());
        // Without a root the path is empty, not a path that starts at the top of the file system.
        QCOMPARE(library.presetPass(false, GmPreset::kPresetTree), QString());
        // Nothing can be made in a maker tree that is not there, nor imported into it.
        QVERIFY(!library.createPreset(GmPreset::PresetType_MicFx, 0, 0, QStringLiteral("X"), true));
        // The last argument 0 chooses the maker's tree as the target, where 1 would choose the
        // user's.
        QVERIFY(!library.copyFileToFolder(QUrl::fromLocalFile(folder(true, GmPreset::kMicEffectFolder)).toString(),
                                          GmPreset::kPresetTree + GmPreset::kMicEffectFolder, 0));
    }

    void savedOrderSurvivesDeletedFiles()
    {
        const QString user = folder(true, GmPreset::kGameEffectFolder);
        const QString a = write(user, QStringLiteral("A"), 2, QStringLiteral("GAME EFFECT"));
        const QString b = write(user, QStringLiteral("B"), 2, QStringLiteral("GAME EFFECT"));
        const QString c = write(user, QStringLiteral("C"), 2, QStringLiteral("GAME EFFECT"));
        const QString d = write(user, QStringLiteral("D"), 2, QStringLiteral("GAME EFFECT"));
        // The UUIDs are read from the files, so this has to happen before B is deleted.
        const QStringList saved = {m_library->uuid(c), m_library->uuid(b), m_library->uuid(a)};
        QVERIFY(m_library->deleteFile(b));
        const QVariantList list = m_library->presetList(GmPreset::PresetType_GameFxUser, saved);
        // The saved order C, B, A without B leaves C, A. The gap does not shift or end the list.
        QCOMPARE(presetKeys(list).mid(0, 2), (QStringList{QStringLiteral("C"), QStringLiteral("A")}));
        // D is not in the saved order and follows after the saved ones.
        QCOMPARE(presetKeys(list).mid(2), QStringList{QStringLiteral("D")});
        // The order read back is the one saved, file by file.
        QCOMPARE(m_library->uuidListFrom(list), (QStringList{m_library->uuid(c), m_library->uuid(a), m_library->uuid(d)}));
        // An entry whose file cannot be read gives an empty string and is not dropped, so the
        // result keeps the length and positions of the list.
        QCOMPARE(m_library->uuidListFrom({QVariantMap{{QStringLiteral("path"), QStringLiteral("/no/such.pxpreset")}}}),
                 QStringList{QString()});
    }

    void friendNamesCompareWithoutCase()
    {
        const QString user = folder(true, GmPreset::kMonitorEqFolder);
        const QString echo = write(user, QStringLiteral("Echo"), 2, QStringLiteral("MONITOR EQ"));
        // No such file exists. The path gives the folder to search and the file to leave out of
        // the comparison.
        const QString other = user + QStringLiteral("/new.pxpreset");
        QVERIFY(m_library->isFriend(other, QStringLiteral("eCHO")));
        QVERIFY(!m_library->isFriend(echo, QStringLiteral("echo"))); // a preset never clashes with itself
        // With the third argument false the file itself is compared as well, so its own name
        // counts as taken.
        QVERIFY(m_library->isFriend(echo, QStringLiteral("echo"), false));
        QVERIFY(!m_library->isFriend(other, QStringLiteral("Delta")));
        QVERIFY(!m_library->isFriend(other, QString(), false));
        // An empty name stands for the name in the given file, here "Echo".
        QVERIFY(!m_library->isFriend(echo, QString())); // its own name, and only itself holds it
    }

    void createPresetAvoidsNameClashes()
    {
        const QString maker = folder(false, GmPreset::kMicEffectFolder);
        const QString user = folder(true, GmPreset::kMicEffectFolder);
        write(user, QStringLiteral("Mine"), 2, QStringLiteral("MIC EFFECT"));
        // A name the user already has counts as success, although nothing is written. Callers
        // cannot tell from the result that a file was made.
        QVERIFY(m_library->createPreset(GmPreset::PresetType_MicFx, 1, 1, QStringLiteral("Mine"), false));
        QCOMPARE(presetNames(user), QStringList{QStringLiteral("Mine")}); // exists already: nothing written

        write(maker, QStringLiteral("Robot"), 1, QStringLiteral("MIC EFFECT"));
        write(maker, QStringLiteral("Robot(1)"), 1, QStringLiteral("MIC EFFECT"));
        // A name taken in the maker's folder is handled differently: the preset is written under
        // the first free number. Robot and Robot(1) are taken, which leaves Robot(2).
        QVERIFY(m_library->createPreset(GmPreset::PresetType_MicFx, 1, 1, QStringLiteral("Robot"), false));
        QCOMPARE(presetNames(user), (QStringList{QStringLiteral("Mine"), QStringLiteral("Robot(2)")}));
        const QString created = presetPath(*m_library, GmPreset::PresetType_MicFx, QStringLiteral("Robot(2)"));
        // The last argument false sent the file to the user's folder, and its payload is voice
        // block 1.
        QCOMPARE(payload(created), blockOf(DeviceContext::PresetVoiceBlock, 1));
        QVERIFY(m_library->isEffectPreset(QUrl::fromLocalFile(created), 1));
        QVERIFY(!m_library->isEffectPreset(QUrl::fromLocalFile(created), 2));
        // The UUID in the header and the base name of the file must stay the same, as saved orders
        // refer to presets by UUID.
        QCOMPARE(m_library->uuid(created) + QStringLiteral(".pxpreset"), QFileInfo(created).fileName());

        QVERIFY(!m_library->createPreset(99, 1, 0, QStringLiteral("X"), false));
    }

    void savingNeedsTheDeviceModel()
    {
        // Takes away the block reader alone. The device context stays, so write() below still
        // works and the refusals come from the missing block.
        DeviceContext::setBlockReader({});
        QVERIFY(!m_library->createPreset(GmPreset::PresetType_MicInput, 1, 0, QStringLiteral("Any"), false));
        QVERIFY(!m_library->saveCustomPreset(GmPreset::PresetType_MicInput, 1));
        const QString path = write(folder(true, GmPreset::kMicInputFolder), QStringLiteral("Kept"), 2);
        QVERIFY(!m_library->overwritePreset(path, 0));
        // A refused overwrite must leave the old payload in place.
        QCOMPARE(payload(path), QByteArray("payload of Kept"));
    }

    void customPresetsAreRewrittenByName()
    {
        const QString user = folder(true, GmPreset::kMicEffectFolder);
        // The second argument is the block number and the third goes into the name, which gives
        // block 1 under "Custom 2".
        QVERIFY(m_library->saveCustomPreset(GmPreset::PresetType_MicFx, 1, 2));
        QCOMPARE(presetNames(user), QStringList{QStringLiteral("Custom 2")});
        const QString path = m_library->presetList(GmPreset::PresetType_MicFx).first().toMap().value(QStringLiteral("path")).toString();
        QCOMPARE(payload(path), blockOf(DeviceContext::PresetVoiceBlock, 1));

        // A changed block makes the second save visible in the payload.
        DeviceContext::setBlockReader([](DeviceContext::PresetBlock kind, int number) { return blockOf(kind, number) + " again"; });
        QVERIFY(m_library->saveCustomPreset(GmPreset::PresetType_MicFx, 1, 2));
        // The second save finds "Custom 2" by its name and rewrites that file, so there is still
        // one file and the path from before stays valid.
        QCOMPARE(QDir(user).entryList({QStringLiteral("*.pxpreset")}).size(), 1);
        QCOMPARE(payload(path), blockOf(DeviceContext::PresetVoiceBlock, 1) + " again");

        // Without the third argument the name is plain "Custom".
        QVERIFY(m_library->saveCustomPreset(GmPreset::PresetType_MicInput, 1));
        QCOMPARE(presetNames(folder(true, GmPreset::kMicInputFolder)), QStringList{QStringLiteral("Custom")});
        // Game effects have no custom preset and are refused.
        QVERIFY(!m_library->saveCustomPreset(GmPreset::PresetType_GameFx, 1));
    }

    void buttonPresetsTakeAFreeName()
    {
        const QString user = folder(true, GmPreset::kGameEffectFolder);
        const QString first = write(user, QStringLiteral("Match"), 2, QStringLiteral("GAME EFFECT"));
        const QString second = write(user, QStringLiteral("Scrim"), 2, QStringLiteral("GAME EFFECT"));
        // Renaming the second to a taken name gives it the first free numbered one.
        QVERIFY(m_library->saveButtonPreset(second, QStringLiteral("MATCH"), 0, 2));
        // "MATCH" clashes with "Match" because case is ignored, yet the new name keeps the case it
        // was given.
        QCOMPARE(m_library->friendlyName(second), QStringLiteral("MATCH(1)"));
        // The third argument 0 takes a game effect block, and the fourth is its number. The
        // monitor preset further down passes 1 instead.
        QCOMPARE(payload(second), blockOf(DeviceContext::GameEffectBlock, 2));
        // Keeping its own name is no clash.
        QVERIFY(m_library->saveButtonPreset(first, QString(), 0, 1));
        // An empty name keeps the one in the file, without a number added.
        QCOMPARE(m_library->friendlyName(first), QStringLiteral("Match"));
        // A new monitor preset beside a given one.
        const QString monitor = folder(true, GmPreset::kMonitorEqFolder) + QStringLiteral("/seed.pxpreset");
        // seed.pxpreset does not exist and gives just the folder; the last argument asks for a new
        // preset there.
        QVERIFY(m_library->saveButtonPreset(monitor, QStringLiteral("Flat"), 1, 0, false, true));
        const QVariantList list = m_library->presetList(GmPreset::PresetType_HeadphoneUser);
        QCOMPARE(presetKeys(list), QStringList{QStringLiteral("Flat")});
        QString label;
        QVERIFY(GmMBDF::readCategory(list.first().toMap().value(QStringLiteral("path")).toString(), label));
        // The category label must suit the folder, as it is written into the new file.
        QCOMPARE(label, QStringLiteral("MONITOR EQ"));
    }

    void overwriteReplacesOnlyThePayload()
    {
        const QString path = write(folder(true, GmPreset::kGameEffectFolder), QStringLiteral("Slot"), 2, QStringLiteral("GAME EFFECT"));
        const QString uuid = m_library->uuid(path);
        // The second argument chooses the kind of block, here 2 for game effects. The numbering
        // differs from saveButtonPreset, where 0 takes a game effect block.
        QVERIFY(m_library->overwritePreset(path, 2, 1));
        QCOMPARE(payload(path), blockOf(DeviceContext::GameEffectBlock, 1));
        QCOMPARE(m_library->friendlyName(path), QStringLiteral("Slot"));
        // Saved orders hold UUIDs, so an overwritten preset must keep its own to keep its place.
        QCOMPARE(m_library->uuid(path), uuid);
        // 4 is no known kind, and the call is refused.
        QVERIFY(!m_library->overwritePreset(path, 4));
    }

    void copiesTakeFreeNames_data()
    {
        QTest::addColumn<QStringList>("existing");
        QTest::addColumn<bool>("copyType");
        QTest::addColumn<QString>("expected");
        // "Echo" is taken, and "echo(1)" blocks "Echo(1)" because case is ignored, so the first
        // free name is "Echo(2)".
        QTest::newRow("numbered, case-insensitive") << QStringList{"Echo", "echo(1)"} << true << "Echo(2)";
        QTest::newRow("numbered, free") << QStringList{"Other"} << true << "Echo";
        QTest::newRow("prefixed") << QStringList{"Echo"} << false << "Copy - Echo";
        // The prefix is put in front again until the name is free, so one clash with "Copy - Echo"
        // gives two prefixes.
        QTest::newRow("prefixed twice") << QStringList{"Echo", "Copy - Echo"} << false << "Copy - Copy - Echo";
    }
    void copiesTakeFreeNames()
    {
        QFETCH(QStringList, existing);
        QFETCH(bool, copyType);
        QFETCH(QString, expected);
        // Lies outside both trees and has kind 1, so the kind 2 found in the copy must come from
        // copying.
        const QString source = write(root() + QStringLiteral("/elsewhere"), QStringLiteral("Echo"), 1, QStringLiteral("GAME EFFECT"));
        const QString user = folder(true, GmPreset::kGameEffectFolder);
        for (const QString &name : existing)
            write(user, name, 2, QStringLiteral("GAME EFFECT"));
        const QString target = m_library->createNewFilename(user + QStringLiteral("/x.pxpreset"));
        QVERIFY(m_library->copyFile(source, target, copyType, true));
        QCOMPARE(m_library->friendlyName(target), expected);
        quint8 kind = 0;
        QVERIFY(GmMBDF::readPresetKind(target, kind));
        QCOMPARE(kind, quint8(2)); // a copy is the user's
        // The copy's header holds the UUID of its own file name, not that of the source.
        QCOMPARE(m_library->uuid(target) + QStringLiteral(".pxpreset"), QFileInfo(target).fileName());
        QCOMPARE(payload(target), QByteArray("payload of Echo"));
    }

    // No free name within 127 bytes: nothing is copied and the caller hears it.
    void copyWithoutAFreeNameFails()
    {
        const QString user = folder(true, GmPreset::kGameEffectFolder);
        // "Copy - " has 7 bytes, and 121 + 7 = 128 is one more than fits. The prefix is added even
        // though no preset in the folder has this name.
        const QString longName(121, QLatin1Char('n'));
        const QString source = write(root() + QStringLiteral("/elsewhere"), longName, 2, QStringLiteral("GAME EFFECT"));
        const QString target = user + QStringLiteral("/copy.pxpreset");
        QVERIFY(!m_library->copyFile(source, target, false)); // "Copy - " makes it 128 bytes
        QVERIFY(!QFileInfo::exists(target));

        const QString echo = write(root() + QStringLiteral("/elsewhere"), QStringLiteral("Echo"), 2, QStringLiteral("GAME EFFECT"));
        write(user, QStringLiteral("Echo"), 2, QStringLiteral("GAME EFFECT"));
        // Together with "Echo" itself, 99 names are now taken. The numbering gives up at this
        // point, although no preset is called "Echo(99)".
        for (int n = 1; n <= 98; ++n)
            write(user, QStringLiteral("Echo(%1)").arg(n), 2, QStringLiteral("GAME EFFECT"));
        QVERIFY(!m_library->copyFile(echo, target, true));
        // The name is settled before anything is written, so a failed copy leaves no file behind.
        QVERIFY(!QFileInfo::exists(target));
    }

    void importAvoidsMakerNamesAndStaysInItsFolder()
    {
        const QString category = GmPreset::kPresetTree + GmPreset::kGameEffectFolder;
        write(folder(false, GmPreset::kGameEffectFolder), QStringLiteral("Arena"), 1, QStringLiteral("GAME EFFECT"));
        // Differs from the maker's "Arena" in case alone, which is enough for a clash.
        const QString shared = write(root() + QStringLiteral("/Downloads"), QStringLiteral("arena"), 2, QStringLiteral("GAME EFFECT"));
        QVERIFY(m_library->copyFileToFolder(QUrl::fromLocalFile(shared).toString(), category, 1, true));
        // The link is accepted as a string or as a QUrl. The second import clashes with the first
        // as well as with the maker's preset, hence "arena(2)".
        QVERIFY(m_library->copyFileToFolder(QUrl::fromLocalFile(shared), category, 1, true));
        QCOMPARE(presetNames(folder(true, GmPreset::kGameEffectFolder)),
                 (QStringList{QStringLiteral("arena(1)"), QStringLiteral("arena(2)")}));
        // Neither an empty text nor one that is no file link names a source, and both are refused.
        QVERIFY(!m_library->copyFileToFolder(QString(), category, 1));
        QVERIFY(!m_library->copyFileToFolder(QStringLiteral("not a link"), category, 1));
    }

    void renameGivesANewIdentity()
    {
        const QString path = write(folder(true, GmPreset::kMonitorEqFolder), QStringLiteral("Studio"), 2, QStringLiteral("MONITOR EQ"));
        const QString uuid = QUuid::createUuid().toString(QUuid::WithoutBraces);
        // Takes a UUID, not a friendly name: the file gets a new base name and the same UUID in
        // its header, while the name shown to the user stays.
        QVERIFY(m_library->renameFile(path, uuid));
        const QString moved = QFileInfo(path).absolutePath() + QLatin1Char('/') + uuid + QStringLiteral(".pxpreset");
        QVERIFY(!QFileInfo::exists(path));
        QCOMPARE(m_library->uuid(moved), uuid);
        QCOMPARE(m_library->friendlyName(moved), QStringLiteral("Studio"));
    }

    void fileNameHelpers()
    {
        QCOMPARE(m_library->fileName(QStringLiteral("/a/b/c.pxpreset")), QStringLiteral("c.pxpreset"));
        // Turns a file link into a local path and decodes it, so "%20" becomes a space.
        QCOMPARE(m_library->pass(QStringLiteral("file:///tmp/x%20y")), QStringLiteral("/tmp/x y"));
        QCOMPARE(m_library->presetPass(true, GmPreset::kPresetTree + GmPreset::kMicInputFolder),
                 root() + QStringLiteral("/docs/Korvan/PX/Presets/01 Mic Input"));
        // Starts from a path in the maker's folder, but the result lies in the user's folder of
        // that category, under a new UUID.
        const QString vender = m_library->createVenderNewFilename(QStringLiteral("/maker/x.pxpreset"),
                                                                  GmPreset::kPresetTree + GmPreset::kGameEffectFolder);
        QCOMPARE(QFileInfo(vender).absolutePath(), folder(true, GmPreset::kGameEffectFolder));
        QVERIFY(!QUuid::fromString(QFileInfo(vender).completeBaseName()).isNull());
        QVERIFY(m_library->isCopyPresetData(QString()));
    }

    void installCopiesTheApplicationPresetsOnce()
    {
        const QString app = root() + QStringLiteral("/app/Presets");
        // The application's presets lie in their category folders directly below the root, without
        // the preset tree in between.
        const QString starter = write(app + GmPreset::kMicEffectFolder, QStringLiteral("Custom 1"), 2, QStringLiteral("MIC EFFECT"));
        m_library->installUserPreset();
        // The installed file keeps its name, which is how a later installation can tell that it is
        // there already.
        const QString installed = folder(true, GmPreset::kMicEffectFolder) + QLatin1Char('/') + QFileInfo(starter).fileName();
        QCOMPARE(payload(installed), QByteArray("payload of Custom 1"));
        // What the user changed since stays theirs.
        QVERIFY(m_library->overwritePreset(installed, 1, 0));
        m_library->installUserPreset();
        // The second installation must not bring back the payload "payload of Custom 1" over the
        // user's block.
        QCOMPARE(payload(installed), blockOf(DeviceContext::PresetVoiceBlock, 0));
    }

    // Friendly names from shared files only ever name a file in the chosen folder.
    void exportNamesAreSafe_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("fileName");
        QTest::newRow("plain") << "Engage-M" << "Engage-M.pxpreset";
        // Slashes become underscores and the dots stay, so no part of the name can lead to another
        // folder.
        QTest::newRow("climbs") << "../../evil" << ".._.._evil.pxpreset";
        QTest::newRow("absolute") << "/etc/passwd" << "_etc_passwd.pxpreset";
        QTest::newRow("backslash") << "a\\b" << "a_b.pxpreset";
        // Nothing usable is left of this name. The empty text tells the test to expect the
        // source's own file name.
        QTest::newRow("dots only") << ".." << "";
        QTest::newRow("control") << QStringLiteral("a\nb\tc") << "a_b_c.pxpreset";
        QTest::newRow("reserved") << "a:b*c?" << "a_b_c_.pxpreset";
    }
    void exportNamesAreSafe()
    {
        QFETCH(QString, name);
        QFETCH(QString, fileName);
        const QString source = write(folder(true, GmPreset::kGameEffectFolder), name, 2, QStringLiteral("GAME EFFECT"));
        const QString out = root() + QStringLiteral("/out");
        QDir().mkpath(out);
        // x.pxpreset gives just the folder; the file name comes from the friendly name inside the
        // source.
        const QString target = m_library->createExportFilename(source, out + QStringLiteral("/x.pxpreset"));
        QCOMPARE(QFileInfo(target).absolutePath(), out);
        QCOMPARE(QFileInfo(target).fileName(), fileName.isEmpty() ? QFileInfo(source).fileName() : fileName);
        QVERIFY(m_library->exportFile(source, out + QStringLiteral("/x.pxpreset")));
        QVERIFY(QFileInfo(target).isFile());
        QVERIFY(!m_library->exportFile(source, out + QStringLiteral("/x.pxpreset"))); // never over an existing file
        // Hidden files are counted too, because ".._.._evil.pxpreset" begins with a dot and would
        // otherwise be left out.
        QCOMPARE(QDir(out).entryList(QDir::Files | QDir::Hidden).size(), 1);
    }

    void longExportNamesAreCut()
    {
        // Each of the 300 letters takes two bytes in UTF-8, 600 in all. The limit of 200 counts
        // bytes and leaves 100 whole letters.
        QCOMPARE(GmPreset::safeFileName(QString(300, QChar(0x00E9)), QStringLiteral("f")).toUtf8().size(), 200);
        // With an empty name the second argument is used, and it goes through the same
        // replacement.
        QCOMPARE(GmPreset::safeFileName(QString(), QStringLiteral("../uuid")), QStringLiteral(".._uuid"));
    }

    // Three presets exported where the second exists; the answer comes from the GUI thread while
    // the export waits on its worker.
    void exportAsksAboutConflicts_data()
    {
        QTest::addColumn<bool>("skip");
        QTest::addColumn<bool>("overwrite");
        QTest::addColumn<QStringList>("exported");
        QTest::addColumn<bool>("secondReplaced");
        // Neither flag set: the existing file stays and the export goes on with the next one.
        QTest::newRow("skip this one") << false << false << QStringList{"One", "Three"} << false;
        // Skip without overwrite ends the export at the conflict, so "Three" is missing although
        // nothing stood in its way.
        QTest::newRow("skip all") << true << false << QStringList{"One"} << false;
        QTest::newRow("overwrite") << false << true << QStringList{"One", "Three"} << true;
    }
    void exportAsksAboutConflicts()
    {
        QFETCH(bool, skip);
        QFETCH(bool, overwrite);
        QFETCH(QStringList, exported);
        QFETCH(bool, secondReplaced);
        const QString user = folder(true, GmPreset::kGameEffectFolder);
        const QStringList sources = {write(user, QStringLiteral("One"), 2, QStringLiteral("GAME EFFECT")),
                                     write(user, QStringLiteral("Two"), 2, QStringLiteral("GAME EFFECT")),
                                     write(user, QStringLiteral("Three"), 2, QStringLiteral("GAME EFFECT"))};
        const QString out = root() + QStringLiteral("/out");
        QDir().mkpath(out);
        // Named after the friendly name, since that decides the exported file's name and so where
        // a conflict arises.
        QFile existing(out + QStringLiteral("/Two.pxpreset"));
        QVERIFY(existing.open(QIODevice::WriteOnly) && existing.write("the user's own") > 0);
        existing.close();
        QStringList targets;
        // The targets carry the sources' UUID names, but their folder is what counts: the files
        // appear as One, Two and Three.
        for (const QString &source : sources)
            targets << out + QLatin1Char('/') + QFileInfo(source).fileName();

        QStringList asked;
        // The signal comes from the worker, and with this object as context the slot runs on the
        // test's thread, driven by the event loop in finished.wait().
        connect(m_library.get(), &GmPreset::existGameSignal, this, [&](const QString &name) {
            asked << name;
            m_library->setOverWrite(overwrite);
            m_library->setSkip(skip);
            // Last, because it releases the worker, which then reads the two answers set before.
            m_library->wakeApp();
        });
        QFutureWatcher<bool> watcher;
        // Connected before the future is set, so that even a very quick export cannot finish
        // unnoticed.
        QSignalSpy finished(&watcher, &QFutureWatcherBase::finished);
        // The last argument true makes the export ask through the game signals; false uses the
        // headphone ones, as in the next test.
        watcher.setFuture(QtConcurrent::run([&] { return m_library->exportFiles(sources, targets, true); }));
        QVERIFY(finished.wait(30000));
        // Leaving out files by the user's choice still counts as success.
        QVERIFY(watcher.result());
        QCOMPARE(asked, QStringList{QStringLiteral("Two")});
        for (const QString name : {"One", "Three"})
            QCOMPARE(QFileInfo::exists(out + QLatin1Char('/') + name + QStringLiteral(".pxpreset")), exported.contains(name));
        QFile two(out + QStringLiteral("/Two.pxpreset"));
        QVERIFY(two.open(QIODevice::ReadOnly));
        // The text is still there exactly when the file was not replaced, so both sides are
        // compared as booleans.
        QCOMPARE(two.readAll() == "the user's own", !secondReplaced);
    }

    // With overwrite-all standing, later conflicts are not asked about; a failed copy is reported
    // and the export says so.
    void exportReportsFailedCopies()
    {
        const QString user = folder(true, GmPreset::kMonitorEqFolder);
        const QStringList sources = {write(user, QStringLiteral("Flat"), 2, QStringLiteral("MONITOR EQ")),
                                     write(user, QStringLiteral("Warm"), 2, QStringLiteral("MONITOR EQ"))};
        const QString out = root() + QStringLiteral("/out");
        QDir().mkpath(out + QStringLiteral("/Flat.pxpreset")); // a folder in the way: cannot be replaced
        // The second conflict. The answer given for Flat must cover this file, too.
        QFile warm(out + QStringLiteral("/Warm.pxpreset"));
        QVERIFY(warm.open(QIODevice::WriteOnly) && warm.write("old") > 0);
        warm.close();

        int questions = 0, errors = 0;
        connect(m_library.get(), &GmPreset::existHpSignal, this, [&] {
            ++questions;
            m_library->setOverWrite(true);
            // Skip means "for all" in both directions: with overwrite set, as here, later files
            // are replaced without a question, and without it the export ends.
            m_library->setSkip(true); // the same answer for all
            m_library->wakeApp();
        });
        connect(m_library.get(), &GmPreset::exportErrorHpSignal, this, [&] {
            ++errors;
            // The worker also waits after reporting an error, so this slot has to wake it or the
            // export would never finish.
            m_library->wakeApp();
        });
        // The names a and b are not used; the files are written as Flat and Warm into the same
        // folder.
        const QStringList targets = {out + QStringLiteral("/a.pxpreset"), out + QStringLiteral("/b.pxpreset")};
        QFutureWatcher<bool> watcher;
        QSignalSpy finished(&watcher, &QFutureWatcherBase::finished);
        watcher.setFuture(QtConcurrent::run([&] { return m_library->exportFiles(sources, targets, false); }));
        QVERIFY(finished.wait(30000));
        // One failed copy makes the whole result false, although the export went on and Warm was
        // written.
        QVERIFY(!watcher.result());
        // Two files conflict, but just the first is asked about.
        QCOMPARE(questions, 1);
        QCOMPARE(errors, 1);
        QCOMPARE(payload(out + QStringLiteral("/Warm.pxpreset")), QByteArray("payload of Warm"));
    }
};

QTEST_GUILESS_MAIN(TestPresetLibrary)
#include "tst_presetlibrary.moc"
