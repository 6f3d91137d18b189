/*
 * Runs whole firmware updates against virtual unit processes and checks each from both ends: what
 * the updater object shows and what the unit says it wrote. The path is unit(), openUpdater(), a
 * wait on checked(), runUpdate(), then updaterState(). Process and updater meet on a bus folder
 * shared through PX_VIRTUAL_BUS. PX_UPDATE_DATA replaces the embedded update files with small
 * ones; init() removes it before each test, so a test that wants them sets it before opening an
 * updater. Faults are armed in the unit before the updater opens.
 */
#include "CommandManager.h"
#include "KQFirmwareUpdater.h"
#include "KQFirmwareUpdaterImpl_PX01.h"
#include "ResourceBundles.h"
#include "VirtualUnitProcess.h"
#include "protocol/UpdateImage.h"

#include <QFile>
#include <QJsonArray>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using px::protocol::UpdateImage;

namespace {

const QString kFailed = QStringLiteral("Update failed. Please check the connection.");
constexpr int kGenerousMs = 120000;

// A small update file of the embedded files' names: a DICE area and a main area of two sectors.
void writeSmallFiles(const QString &folder)
{
    // Both names get the same content, so the area model reads PX01 even in the px02 file.
    for (const char *name : {"px01_v1507_build00363_main_sub.udf", "px02_v1507_build00364_main_sub.udf"}) {
        UpdateImage::File file;
        for (int a = 0; a < 2; ++a) {
            UpdateImage::Area area;
            area.model = "PX01";
            area.kind = a == 0 ? "DICE" : "MAIN";
            area.version = a == 0 ? "V1.00" : "V1.50.7";
            for (int s = 0; s < 2; ++s) {
                UpdateImage::Sector sector;
                sector.number = std::uint16_t(a == 0 ? 1664 + s : 112 + s);
                sector.firstTime = sector.secondTime = 100;
                sector.length = 1000;
                for (std::uint32_t i = 0; i < sector.length; ++i)
                    sector.data.push_back(std::uint8_t(i * 7 + s + a));
                area.sectors.push_back(sector);
            }
            file.areas.push_back(area);
        }
        const std::vector<std::uint8_t> bytes = UpdateImage::encode(file);
        QFile out(folder + QLatin1Char('/') + QLatin1String(name));
        if (out.open(QIODevice::WriteOnly))
            out.write(reinterpret_cast<const char *>(bytes.data()), qint64(bytes.size()));
    }
}

} // namespace

// Firmware updates of real virtual units, through the updater object as the update view drives
// it, in a tenth of the real time.
class TestFirmwareUpdate : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_bus;
    QTemporaryDir m_small;
    // Statuses in order of appearance, without empty ones and immediate repeats. openUpdater()
    // empties the list; a second attempt on the same object has to do so itself.
    QStringList m_statuses;

    // Returns null when the process does not start, hence the QVERIFY(process) after each call. A
    // program left out of the firmware text, such as dice, is one the unit does not report.
    std::unique_ptr<VirtualUnitProcess> unit(const QString &firmware, const QString &model = QStringLiteral("PX01"))
    {
        auto process = std::make_unique<VirtualUnitProcess>(
            m_bus.path(), model, QStringLiteral("0001"),
            QStringList{QStringLiteral("--firmware"), firmware, QStringLiteral("--restart-ms"), QStringLiteral("100")});
        return process->start() ? std::move(process) : nullptr;
    }

    // Opens the updater as the update view does and waits for the check.
    std::unique_ptr<KQFirmwareUpdater> openUpdater(const QVariantMap &options = {})
    {
        auto updater = std::make_unique<KQFirmwareUpdater>();
        m_statuses.clear();
        // Connected before the device ID is set, so messages of the check itself are caught. The
        // lambda keeps the raw pointer because the unique_ptr is moved out to the caller, while
        // the object stays where it is and takes the connection down with it.
        connect(updater.get(), &KQFirmwareUpdater::updateStatusMessageChanged, this, [this, u = updater.get()] {
            const QString status = u->updateStatusMessage();
            if (!status.isEmpty() && (m_statuses.isEmpty() || m_statuses.last() != status))
                m_statuses << status;
        });
        updater->setDeviceID(QStringLiteral("PX"));
        if (!options.isEmpty())
            updater->setOptions(options);
        return updater;
    }

    // The check ends in one of two ways: an update is offered, or a message such as "Already
    // updated." says why not. Waiting for availability alone would run into the time limit in the
    // second case.
    static bool checked(const KQFirmwareUpdater &updater)
    {
        return updater.updateAvailable() || !updater.updateStatusMessage().isEmpty();
    }

    // Runs the update and returns its result.
    static int runUpdate(KQFirmwareUpdater &updater)
    {
        // The spy must exist before update() so that no result is lost. wait() counts signals that
        // arrive while it runs, so the result has to come from the event loop, after update() has
        // returned.
        QSignalSpy finished(&updater, &KQFirmwareUpdater::updateFinished);
        updater.update();
        if (!finished.wait(kGenerousMs))
            return -2;
        return finished.first().first().value<KQFirmwareUpdater::UpdateResult>();
    }

    // What the unit itself counted and holds, read from its process, so a test does not rely on
    // the updater's own word.
    static QJsonObject updaterState(VirtualUnitProcess &process)
    {
        return process.state().value(QStringLiteral("updater")).toObject();
    }

private slots:
    void initTestCase()
    {
        px::resources::registerBundles();
        qputenv("PX_VIRTUAL_BUS", m_bus.path().toLocal8Bit());
        qputenv("PX_UPDATE_TIME_SCALE", "0.1");
        writeSmallFiles(m_small.path());
    }

    // Runs before each data row too, so a folder set by one test never reaches the next.
    void init() { qunsetenv("PX_UPDATE_DATA"); }

    void wholeUpdateWithTheEmbeddedFile_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("sectors");
        // The sectors of the four main areas of the embedded file: 9 + 1 + 158 + 1 = 169. DICE
        // sectors are not counted because that program is already current.
        QTest::newRow("PX01") << "PX01" << 9 + 1 + 158 + 1;
        QTest::newRow("PX02") << "PX02" << 9 + 1 + 156 + 1;
    }
    void wholeUpdateWithTheEmbeddedFile()
    {
        QFETCH(QString, model);
        QFETCH(int, sectors);
        auto process = unit(QStringLiteral("boot=V1.00,main=V1.50.6,dice=V1.00"), model);
        QVERIFY(process);
        auto updater = openUpdater();
        QTRY_VERIFY_WITH_TIMEOUT(checked(*updater), kGenerousMs);
        QVERIFY(updater->updateAvailable());
        QCOMPARE(updater->updateVersion().value("mainVerStr").toString(), QStringLiteral("V1.50.6   =>   V1.50.7"));
        // The first five characters are enough: the embedded DICE versions are V1.00 and V1.00.0,
        // which both compare as equal to the unit's V1.00.
        QCOMPARE(updater->updateVersion().value("diceVerStr").toString().left(5), QStringLiteral("V1.00"));

        auto *impl = static_cast<KQFirmwareUpdaterImpl_PX01 *>(updater->implementation());
        QSignalSpy progress(impl->transport(), &CommandManager::progressValueChanged);
        const int total = impl->transport()->totalBlocks();
        // Sectors of 4096 bytes go out in blocks of 256, so 16 each: 169 times 16 = 2704 for the
        // PX01 and 167 times 16 = 2672 for the PX02.
        QCOMPARE(total, sectors * 16);
        QCOMPARE(runUpdate(*updater), int(KQFirmwareUpdater::UpdateSuccess));
        QCOMPARE(m_statuses, (QStringList{"Starting...", "Executing...", "Update is completed", "Rebooting...", "Completed."}));
        QVERIFY(!updater->updating());
        QVERIFY(!updater->updateAvailable());
        QCOMPARE(progress.last().first().toInt(), total);
        QCOMPARE(updater->updateVersion().value("mainVerStr").toString(), QStringLiteral("V1.50.7"));

        const QJsonObject state = updaterState(*process);
        QCOMPARE(state.value("inUpdater").toBool(), false);
        QCOMPARE(state.value("sectorsWritten").toInt(), sectors); // the DICE program was current
        QCOMPARE(state.value("versions").toObject().value("MAIN").toString(), QStringLiteral("V1.50.7"));
        QVERIFY(process->state().value("firmware").toString().contains(QStringLiteral("V1.50.7")));
    }

    // An older DICE program alone brings every main area with it, sent with all headers first.
    void diceOnlyOlderWritesEveryArea()
    {
        qputenv("PX_UPDATE_DATA", m_small.path().toLocal8Bit());
        auto process = unit(QStringLiteral("boot=V1.00,main=V1.50.7,dice=V0.90"));
        QVERIFY(process);
        auto updater = openUpdater();
        QTRY_VERIFY_WITH_TIMEOUT(checked(*updater), kGenerousMs);
        QVERIFY(updater->updateAvailable());
        QCOMPARE(runUpdate(*updater), int(KQFirmwareUpdater::UpdateSuccess));
        const QJsonObject state = updaterState(*process);
        QCOMPARE(state.value("sectorsWritten").toInt(), 4);
        QCOMPARE(state.value("versions").toObject().value("DICE").toString(), QStringLiteral("V1.00"));
    }

    // Equal versions: nothing to do, unless forced; a program the unit does not report is never
    // written, forced or not.
    void forceFlag()
    {
        qputenv("PX_UPDATE_DATA", m_small.path().toLocal8Bit());
        // No dice entry, so the small file's DICE area has no counterpart in this unit.
        auto process = unit(QStringLiteral("boot=V1.00,main=V1.50.7"));
        QVERIFY(process);
        {
            // The block closes the first updater before the second opens on the same unit.
            auto updater = openUpdater();
            QTRY_VERIFY_WITH_TIMEOUT(checked(*updater), kGenerousMs);
            QCOMPARE(updater->updateStatusMessage(), QStringLiteral("Already updated."));
            QVERIFY(!updater->updateAvailable());
        }
        // The option turns the same equal versions into an available update; the version line
        // still shows a single version.
        auto updater = openUpdater({{QStringLiteral("modifierPressed"), true}});
        QTRY_VERIFY_WITH_TIMEOUT(checked(*updater), kGenerousMs);
        QVERIFY(updater->updateAvailable());
        QCOMPARE(updater->updateVersion().value("mainVerStr").toString(), QStringLiteral("V1.50.7"));
        QCOMPARE(runUpdate(*updater), int(KQFirmwareUpdater::UpdateSuccess));
        QCOMPARE(updaterState(*process).value("sectorsWritten").toInt(), 2); // the main area only
    }

    void versionLinesCarryBuilds()
    {
        qputenv("PX_UPDATE_DATA", m_small.path().toLocal8Bit());
        auto process = unit(QStringLiteral("boot=V1.00,main=V1.50.6,mainbild=12,dice=V1.00"));
        QVERIFY(process);
        auto updater = openUpdater();
        QTRY_VERIFY_WITH_TIMEOUT(checked(*updater), kGenerousMs);
        // The unit's build number appears behind its version; the file's side stays plain because
        // writeSmallFiles() sets no build.
        QCOMPARE(updater->updateVersion().value("mainVerStr").toString(),
                 QStringLiteral("V1.50.6      build 12   =>   V1.50.7"));
    }

    // Faults at each kind of step end in the connection message; the unit keeps its updater,
    // and the next attempt succeeds: with a new updater object (the view opened again) or with
    // the same one (START again), whose start request must reach the unit attached now, not the
    // port of the failed attempt. With no unit the attempt on the same object fails in time.
    void faultsEndTheUpdateAndTheNextSucceeds_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<QString>("fault");
        QTest::addColumn<int>("after");
        QTest::addColumn<QString>("next");
        const QString fresh = QStringLiteral("new object");
        // Makes eleven rows, one for each command number. Command 7 gets an after of 3, so its
        // fault falls among the blocks and not on the first.
        for (const int command : {2, 4, 12, 5, 6, 7, 8, 9, 13, 14, 10})
            QTest::addRow("unplug at %d", command) << command << "unplug" << (command == 7 ? 3 : 0) << fresh;
        QTest::newRow("start answered before the status") << 4 << "report" << 0 << fresh;
        QTest::newRow("area end refused") << 10 << "error" << 0 << fresh;
        // Three missing reports are one too many: recoverableFaults() loses two of the same
        // command and still succeeds.
        QTest::newRow("three sector reports missing") << 8 << "silent" << 0 << fresh;
        QTest::newRow("unplug at 7, same object") << 7 << "unplug" << 3 << "same object";
        QTest::newRow("area end refused, same object") << 10 << "error" << 0 << "same object";
        QTest::newRow("unplug at 7, same object, no unit") << 7 << "unplug" << 3 << "no unit";
    }
    void faultsEndTheUpdateAndTheNextSucceeds()
    {
        QFETCH(int, command);
        QFETCH(QString, fault);
        QFETCH(int, after);
        QFETCH(QString, next);
        qputenv("PX_UPDATE_DATA", m_small.path().toLocal8Bit());
        auto process = unit(QStringLiteral("boot=V1.00,main=V1.50.6,dice=V0.90"));
        QVERIFY(process);
        const int count = fault == QLatin1String("silent") ? 3 : 1;
        // Armed before the updater opens, so the fault is in place for its first request.
        QVERIFY(process->command({{"cmd", "updateFault"}, {"command", command}, {"fault", fault}, {"after", after}, {"count", count}})
                    .value("ok").toBool());
        auto updater = openUpdater();
        QTRY_VERIFY_WITH_TIMEOUT(checked(*updater), kGenerousMs);
        QCOMPARE(runUpdate(*updater), int(KQFirmwareUpdater::UpdateFail));
        QCOMPARE(updater->updateStatusMessage(), kFailed);
        QVERIFY(!updater->updating());
        // Belongs to the present updater and must not be used once that is reset below.
        auto *transport = static_cast<KQFirmwareUpdaterImpl_PX01 *>(updater->implementation())->transport();
        // The unit stays unplugged here, so the second attempt has to end by itself with
        // UpdateFail.
        if (next == QLatin1String("no unit")) {
            m_statuses.clear();
            QCOMPARE(runUpdate(*updater), int(KQFirmwareUpdater::UpdateFail));
            QCOMPARE(m_statuses, QStringList{kFailed}); // no start request: there is nobody to send it to
            QVERIFY(!updater->updating());
            return;
        }
        if (fault == QLatin1String("unplug")) {
            QVERIFY(process->command({{"cmd", "plug"}}).value("ok").toBool());
            // Retrying before the unit is listed would fail like the "no unit" row.
            QTRY_VERIFY_WITH_TIMEOUT(transport->findMixer() != 0, kGenerousMs); // listed again
        }
        if (next == QLatin1String("new object")) {
            // Assignment alone would build the new updater first and destroy the old one after,
            // leaving two alive with the old port still held.
            updater.reset(); // the view closes, with its port
            updater = openUpdater();
            QTRY_VERIFY_WITH_TIMEOUT(checked(*updater), kGenerousMs);
            QVERIFY(updater->updateAvailable());
        }
        // On the same object the list still holds the failed attempt's messages; openUpdater()
        // clears it only for a new one.
        m_statuses.clear();
        QCOMPARE(runUpdate(*updater), int(KQFirmwareUpdater::UpdateSuccess));
        QCOMPARE(m_statuses, (QStringList{"Starting...", "Executing...", "Update is completed", "Rebooting...", "Completed."}));
        const QJsonObject state = updaterState(*process);
        QCOMPARE(state.value("inUpdater").toBool(), false);
        QCOMPARE(state.value("versions").toObject().value("DICE").toString(), QStringLiteral("V1.00"));
    }

    // Recovered without the user noticing: a damaged block is refused by the unit and sent again;
    // two missing sector reports restart the sector twice.
    void recoverableFaults_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<QString>("fault");
        QTest::addColumn<int>("count");
        QTest::newRow("damaged block") << 7 << "corrupt" << 1;
        QTest::newRow("two sector reports missing") << 8 << "silent" << 2;
        QTest::newRow("wrong sector reported") << 8 << "report" << 1;
        QTest::newRow("answers heard twice") << 7 << "duplicate" << 3;
    }
    void recoverableFaults()
    {
        QFETCH(int, command);
        QFETCH(QString, fault);
        QFETCH(int, count);
        qputenv("PX_UPDATE_DATA", m_small.path().toLocal8Bit());
        auto process = unit(QStringLiteral("boot=V1.00,main=V1.50.6,dice=V0.90"));
        QVERIFY(process);
        QVERIFY(process->command({{"cmd", "updateFault"}, {"command", command}, {"fault", fault}, {"after", 2}, {"count", count}})
                    .value("ok").toBool());
        if (fault == QLatin1String("duplicate")) {
            // A doubled answer must not be taken for the next block's: the block after them is
            // refused once and must be sent again, not skipped.
            QVERIFY(process->command({{"cmd", "updateFault"}, {"command", 7}, {"fault", "corrupt"}, {"after", 6}})
                        .value("ok").toBool());
        }
        auto updater = openUpdater();
        QTRY_VERIFY_WITH_TIMEOUT(checked(*updater), kGenerousMs);
        QCOMPARE(runUpdate(*updater), int(KQFirmwareUpdater::UpdateSuccess));
        const QJsonObject state = updaterState(*process);
        // The comparisons and the || bind before the ?:, so both corrupt and duplicate expect 1.
        // In the duplicate row the one rejection comes from the extra corrupt fault.
        QCOMPARE(state.value("blocksRejected").toInt(), fault == QLatin1String("corrupt") || fault == QLatin1String("duplicate") ? 1 : 0);
        // Still two sectors in each of two areas: a restarted sector does not count twice.
        QCOMPARE(state.value("sectorsWritten").toInt(), 4);
    }

    void damagedFileOrNoUnitIsCorrupted()
    {
        QTemporaryDir damaged;
        QFile::copy(m_small.filePath(QStringLiteral("px01_v1507_build00363_main_sub.udf")),
                    damaged.filePath(QStringLiteral("px01_v1507_build00363_main_sub.udf")));
        QFile file(damaged.filePath(QStringLiteral("px01_v1507_build00363_main_sub.udf")));
        // ReadWrite keeps the file's content, where WriteOnly alone would empty it. One byte at
        // offset 50 is replaced and the size stays the same.
        QVERIFY(file.open(QIODevice::ReadWrite) && file.seek(50) && file.write("\x7F", 1) == 1);
        file.close();
        {
            auto updater = openUpdater(); // no unit on the bus: no product, hence no file
            // Compared at once, without waiting: this result is already set when openUpdater()
            // returns.
            QCOMPARE(updater->updateStatusMessage(), QStringLiteral("Update data is corrupted."));
        }
        qputenv("PX_UPDATE_DATA", damaged.path().toLocal8Bit());
        auto process = unit(QStringLiteral("boot=V1.00,main=V1.50.6,dice=V1.00"));
        QVERIFY(process);
        auto updater = openUpdater();
        QCOMPARE(updater->updateStatusMessage(), QStringLiteral("Update data is corrupted."));
        QVERIFY(!updater->updateAvailable());
        QVERIFY(!updater->updating());
        QCOMPARE(updaterState(*process).value("recentCommands").toArray().size(), 0); // nothing was asked
    }

    void updaterObjectProperties()
    {
        KQFirmwareUpdater updater;
        QVERIFY(!updater.available());
        // -1 is what an updater without a device gives; once a device is set, updateSize() reads
        // 0.
        QCOMPARE(updater.updateProgress(), -1.0);
        QCOMPARE(updater.updateSize(), -1.0);
        QCOMPARE(updater.downloadProgress(), 0.0);
        QSignalSpy changes(&updater, &KQFirmwareUpdater::deviceIDChanged);
        QSignalSpy available(&updater, &KQFirmwareUpdater::availableChanged);
        updater.setDeviceID(QStringLiteral("PX Temp"));
        // Kept to show that setting the same ID again neither replaces the implementation nor
        // signals a change.
        KQFirmwareUpdaterAbstractImpl *first = updater.implementation();
        updater.setDeviceID(QStringLiteral("PX Temp"));
        QCOMPARE(updater.implementation(), first);
        QCOMPARE(changes.count(), 1);
        QCOMPARE(available.count(), 1);
        QVERIFY(updater.available());
        QCOMPARE(updater.updateSize(), 0.0);
        QVERIFY(!updater.fetchAvailable() && !updater.downloadAvailable());

        // The start-up check reads the file's versions only (no unit needed for that part).
        auto process = unit(QStringLiteral("boot=V1.00,main=V1.50.6,dice=V1.00"));
        QVERIFY(process);
        // The same ID would be ignored, so it is emptied first; setting it again makes a new
        // implementation that finds the unit started since.
        updater.setDeviceID(QString());
        updater.setDeviceID(QStringLiteral("PX Temp"));
        // Only the file's versions are present, without the mainVerStr and diceVerStr lines that
        // need the unit's answer, and they are there without waiting.
        QCOMPARE(updater.updateVersion(), (QVariantMap{{"udfMainVerStr", "V1.50.7"}, {"udfDiceVerStr", "V1.00"}}));
        QCOMPARE(updaterState(*process).value("recentCommands").toArray().size(), 0);
    }
};

// A core application without a window is enough, since timers and signals need just its event
// loop.
QTEST_GUILESS_MAIN(TestFirmwareUpdate)
#include "tst_firmwareupdate.moc"
