/*
 * Runs an InstanceManager against a virtual PX01 that is started anew for each test, and checks
 * how instances come and go and how traffic passes through them. One Recorder observes the manager
 * and attaches itself to the instances it is told of, so list changes and unit answers collect in
 * one place. init() ends when an instance is live and its firmware text has come; a test then acts
 * on the instance or on the unit's own command channel and waits for the effect. To prove that
 * something did not happen, tests send a later request and wait for its answer, which relies on
 * answers keeping the order of the requests.
 */
#include "Instance.h"
#include "InstanceManager.h"
#include "MemApiFactory.h"
#include "VirtualUnitProcess.h"

#include "protocol/MessageCodes.h"
#include "protocol/ModelConfig.h"
#include "protocol/ParameterTable.h"
#include "protocol/UnitMemory.h"

#include "api/TaskMemory.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace px::driver;
namespace code = px::protocol::code;

namespace {

constexpr int kGenerousMs = 20000;

// Parameter elements follow the table without gaps from a common base, so the parameter at index 5
// has the element base + 5.
std::uint16_t elementOf(const char *tag)
{
    return std::uint16_t(px::protocol::UnitMemory::kParameterElementBase + px::protocol::ParameterTable::parameterIndex(tag));
}

// Records what the manager and its instances report, and on which thread.
class Recorder final : public IInstanceAddRemoveNotification, public IInstanceNotification
{
public:
    // Holds the list callbacks in call order, so a test can compare the whole bracket of begin,
    // added or removed, and end.
    QStringList events;
    // Borrowed pointers: an entry is dropped when its removal is reported and must not be used
    // after that.
    QList<Instance *> live;
    // Fed by the list callbacks and by parameterChanged(); the other callbacks leave no thread
    // here.
    QSet<QThread *> threads;
    QList<std::tuple<int, int, int>> parameters;
    int meterFrames = 0;
    std::uint32_t meterCount = 0;
    QByteArray firmware;
    // Shared by the three result callbacks, which are told apart by offset: the first stores its
    // value as it is, the second adds 100, and the third stores 999. A list of 1 and 102 thus
    // means the first with 1, then the second with 2.
    QList<int> functions;
    QByteArray hdmi;
    // -1 means no answer yet. The callback delivers an unsigned 16-bit number, so no answer can
    // look like it.
    int modelId = -1;
    int allData = 0;

    void note(const QString &event)
    {
        events << event;
        threads.insert(QThread::currentThread());
    }
    void beginChanges() override { note(QStringLiteral("begin")); }
    void instanceAdded(Instance *instance) override
    {
        note(QStringLiteral("added"));
        live.append(instance);
        // Attached inside the callback, before control returns to the manager, so that early
        // reports such as the firmware text are not missed.
        instance->addObserver(this);
    }
    void instanceRemoved(Instance *instance) override
    {
        note(QStringLiteral("removed"));
        live.removeAll(instance);
    }
    void endChanges() override { note(QStringLiteral("end")); }

    void audioActive(bool) override {}
    void firmwareVersion(const char *text) override { firmware = text; }
    void allDataReceived() override { ++allData; }
    void value(std::int32_t) override {}
    void sampleRate(std::uint32_t) override {}
    void inputChannels(std::uint16_t) override {}
    void outputChannels(std::uint16_t) override {}
    void parameterChanged(std::uint16_t element, std::uint16_t sub, std::int32_t value, const char *) override
    {
        threads.insert(QThread::currentThread());
        parameters.append({element, sub, value});
    }
    void parameterRangeChanged(std::uint16_t, std::uint16_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t,
                               const char *) override
    {
    }
    void meterLevels(const std::int32_t *, std::uint32_t) override {}
    void meterValues(const std::int32_t *, std::uint32_t count) override
    {
        ++meterFrames;
        // Keeps the size of the latest frame; earlier ones are overwritten.
        meterCount = count;
    }
    void firstFunctionResult(std::int32_t value) override { functions << value; }
    void secondFunctionResult(std::int32_t value) override { functions << 100 + value; }
    void thirdFunctionResult() override { functions << 999; }
    void hdmiInformation(const std::uint8_t *bytes, std::uint32_t count) override
    {
        // Copies the bytes, so nothing here depends on how long the caller's buffer lives.
        hdmi = QByteArray(reinterpret_cast<const char *>(bytes), qsizetype(count));
    }
    void modelIdRequest(std::uint16_t value) override { modelId = value; }
    void instanceGone(Instance *) override {}
    void portStatusChangeBegins() override {}
    void portEnable(int, int, std::int32_t) override {}
    void portType(int, int, std::int32_t) override {}
    void portStatusChangeEnds() override {}
};

} // namespace

// Instances of real pxsim units found through the real plug-in and bulk service.
class TestInstances : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test. The bus folder and its variable come first, because both the unit and
    // the manager created below depend on them.
    void init()
    {
        m_bus = std::make_unique<QTemporaryDir>();
        qputenv("PX_VIRTUAL_BUS", m_bus->path().toLocal8Bit());
        // The serial 0001 comes back in the log message that the unplug test expects.
        m_unit = std::make_unique<VirtualUnitProcess>(m_bus->path(), QStringLiteral("PX01"), QStringLiteral("0001"),
                                                      QStringList{QStringLiteral("--edition"), QStringLiteral("2")});
        QVERIFY(m_unit->start());
        m_manager = std::make_unique<InstanceManager>(qEnvironmentVariable("PX_PLUGIN_DIR"));
        QVERIFY(m_manager->addObserver(&m_recorder));
        // A second registration and a null observer are refused with false. If the same observer
        // were accepted twice, each event would be recorded twice and the exact sequences below
        // would not match.
        QVERIFY(!m_manager->addObserver(&m_recorder));
        QVERIFY(!m_manager->addObserver(nullptr));
        m_manager->start();
        QTRY_COMPARE_WITH_TIMEOUT(m_recorder.live.size(), 1, kGenerousMs);
        // The firmware text may come after the instance is reported, so it is waited for
        // separately. Tests then start with this first exchange behind them.
        QVERIFY(!m_recorder.firmware.isEmpty() || QTest::qWaitFor([&] { return !m_recorder.firmware.isEmpty(); }, kGenerousMs));
    }

    void cleanup()
    {
        // The manager goes first, while the recorder it reports to still exists and the unit still
        // runs. The recorder is cleared after that, so reports made during the teardown do not
        // reach the next test.
        m_manager.reset();
        m_unit.reset();
        m_recorder = Recorder{};
        m_bus.reset();
    }

    void addedAttachedAndOnTheGuiThread()
    {
        Instance *instance = m_recorder.live.first();
        // Before the unit was listed, each (empty) list was processed with nothing to add.
        QCOMPARE(m_recorder.events.mid(m_recorder.events.size() - 3), (QStringList{"begin", "added", "end"}));
        // Several lists may have been processed by now, but the unit must have been added just
        // once.
        QCOMPARE(m_recorder.events.count(QStringLiteral("added")), 1);
        QCOMPARE(instance->attributes().productId, px::protocol::kProductIdPX01);
        QCOMPARE(instance->attributes().sampleRate, 48000u);
        QCOMPARE(instance->attributes().stack, 1);
        QVERIFY(instance->plugin() && instance->specTables());
        // The field is eight characters wide, with BOOT filled up by spaces.
        QCOMPARE(m_recorder.firmware.left(8), QByteArray("BOOT    "));
        // The set holds one entry per distinct thread, so equality with this single thread means
        // that no recorded callback ran on a worker.
        QCOMPARE(m_recorder.threads, QSet<QThread *>{QThread::currentThread()});
    }

    void ownWriteIsNotAppliedTwiceButAKnobIs()
    {
        Instance *instance = m_recorder.live.first();
        const std::uint16_t level = elementOf("strm_voice_lvl");
        // Attached before the write, so that the empty list checked below means the echo was held
        // back, and not that nobody was listening.
        instance->plugin()->attachObserver(level, 0, instance);
        QVERIFY(instance->sendCommand(code::kRemoteOn));
        QVERIFY(instance->write(level, 0, 99, 0, true));
        // A round trip: the echo arrived before the answer to this request.
        QVERIFY(instance->sendCommand(code::kRequestHdmiInfo));
        QTRY_VERIFY_WITH_TIMEOUT(!m_recorder.hdmi.isEmpty(), kGenerousMs);
        QVERIFY(m_recorder.parameters.isEmpty());
        // Needs no wait: the answer received above was requested after the write, so the unit has
        // handled the write already.
        QCOMPARE(m_unit->current(QStringLiteral("strm_voice_lvl")), 99);

        // The same parameter changed from the unit's side. This must be reported once, in contrast
        // to the instance's own write of 99.
        QVERIFY(m_unit->command({{"cmd", "set"}, {"tag", "strm_voice_lvl"}, {"value", 40}}).value("ok").toBool());
        QTRY_COMPARE_WITH_TIMEOUT(m_recorder.parameters.size(), 1, kGenerousMs);
        QCOMPARE(m_recorder.parameters.first(), std::make_tuple(int(level), 0, 40));
        std::int32_t value = 0;
        QVERIFY(instance->read(level, 0, value));
        QCOMPARE(value, 40);
        // Undoes the attachment with the same element, sub and observer while the instance is
        // still alive.
        instance->plugin()->detachObserver(level, 0, instance);
    }

    void deviceFunctionsAndMeters()
    {
        Instance *instance = m_recorder.live.first();
        QVERIFY(instance->sendCommand(code::kRequestModelId));
        QVERIFY(instance->sendCommand(code::kSaveSettings, {1}));
        QVERIFY(instance->sendCommand(code::kDiscardSettings, {2}));
        QVERIFY(instance->sendCommand(code::kRequestImage));
        // The requests are sent without waiting in between. Save reports its argument 1 through
        // the first callback and discard its argument 2 through the second, recorded as 102. Their
        // order is checked; the model id and the image land in fields of their own, so their place
        // in the sequence is not.
        QTRY_COMPARE_WITH_TIMEOUT(m_recorder.functions, (QList<int>{1, 102}), kGenerousMs);
        QTRY_COMPARE_WITH_TIMEOUT(m_recorder.modelId, 2, kGenerousMs);
        QTRY_COMPARE_WITH_TIMEOUT(m_recorder.allData, 1, kGenerousMs);
        QVERIFY(instance->sendCommand(code::kStartMeters));
        QVERIFY(instance->sendCommand(code::kActiveSense));
        QTRY_VERIFY_WITH_TIMEOUT(m_recorder.meterFrames > 0, kGenerousMs);
        // A frame carries 56 values.
        QCOMPARE(m_recorder.meterCount, 56u);
    }

    void identicalListsRecreateTheInstance()
    {
        Instance *first = m_recorder.live.first();
        // Drops the events of init(), so that the six counted below come from the second start
        // alone.
        m_recorder.events.clear();
        m_manager->start(); // the service's list again, unchanged
        QTRY_COMPARE_WITH_TIMEOUT(m_recorder.events.size(), 6, kGenerousMs);
        // An unchanged list is not compared with the last one: the instance is removed in one
        // bracket and added in another. Pointers are not compared, as a new instance may be given
        // the address of the old one.
        QCOMPARE(m_recorder.events, (QStringList{"begin", "removed", "end", "begin", "added", "end"}));
        QCOMPARE(m_recorder.live.size(), 1);
        Q_UNUSED(first);
    }

    void unplugRemovesAndReplugAddsANewInstance()
    {
        m_recorder.events.clear();
        // Has to be set before the unplug, since the message comes while waiting. Qt Test also
        // fails the test if the message never appears.
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression(QStringLiteral("^unit lost: .*0001")));
        QVERIFY(m_unit->command({{"cmd", "unplug"}}).value("ok").toBool());
        QTRY_VERIFY_WITH_TIMEOUT(m_recorder.live.isEmpty(), kGenerousMs);
        QCOMPARE(m_recorder.events, (QStringList{"begin", "removed", "end"}));
        QVERIFY(m_unit->command({{"cmd", "plug"}}).value("ok").toBool());
        // The list was empty just before, so one entry can only be the instance made after the
        // replug.
        QTRY_COMPARE_WITH_TIMEOUT(m_recorder.live.size(), 1, kGenerousMs);
        QVERIFY(m_recorder.live.first()->plugin());
    }

    // A write right after a block write: the unit's answer to the block (its values as the block
    // set them) arrives after the later write and must not undo it.
    void aLaterWriteOutlivesTheBlocksAnswer()
    {
        Instance *instance = m_recorder.live.first();
        IModelPlugin *plugin = instance->plugin();
        const std::uint16_t gain = elementOf("monitor_eq_v2_1_G");
        // Returns after the unit itself shows the value, so no write made through it is still on
        // its way when the next step begins.
        const auto written = [&](int value) {
            QVERIFY(instance->write(gain, 0, value, 0, true));
            QTRY_COMPARE_WITH_TIMEOUT(m_unit->current(QStringLiteral("monitor_eq_v2_1_G")), value, kGenerousMs);
        };
        // The values 50, 60 and 70 differ so that the final one tells which write won: 50 stands
        // for the block, 60 for the state before it, and 70 for the late write.
        written(50);
        std::uint8_t *buffer = nullptr;
        std::uint32_t length = 0;
        QVERIFY(succeeded(plugin->readMonitorEqBlock(&buffer, &length)));
        // The plug-in allocates the buffer and the caller has to free it with pxTaskMemFree(), so
        // the bytes are copied out first.
        const std::vector<std::uint8_t> block(buffer, buffer + length); // holds 50
        pxTaskMemFree(buffer);
        written(60);

        QVERIFY(succeeded(plugin->writeMonitorEqBlock(block.data(), std::uint32_t(block.size()), true)));
        // Follows the block without running the event loop, so the answer to the block, which
        // carries 50, is still to come when 70 is written.
        QVERIFY(instance->write(gain, 0, 70, 0, true));
        QTRY_COMPARE_WITH_TIMEOUT(m_unit->current(QStringLiteral("monitor_eq_v2_1_G")), 70, kGenerousMs);
        // A round trip after both answers.
        m_recorder.hdmi.clear();
        QVERIFY(instance->sendCommand(code::kRequestHdmiInfo));
        QTRY_VERIFY_WITH_TIMEOUT(!m_recorder.hdmi.isEmpty(), kGenerousMs);
        std::int32_t value = 0;
        QVERIFY(instance->read(gain, 0, value));
        // 50 here would mean that the block's answer had overwritten the later write.
        QCOMPARE(value, 70);
    }

    // A pipe the unit cuts while it stays on the bus: the unit is enumerated again, as after a
    // replug, and the new instance talks to it.
    void aCutPipeEnumeratesTheUnitAgain()
    {
        m_recorder.events.clear();
        // This only arms the fault; it takes the traffic of the next request to set it off.
        QVERIFY(m_unit->command({{"cmd", "fault"}, {"cutAfter", 0}}).value("ok").toBool());
        QVERIFY(m_recorder.live.first()->sendCommand(code::kRequestModelId)); // its answer is cut
        // Waits for the event and not for the number of live instances, which is already 1 before
        // the cut is noticed.
        QTRY_VERIFY_WITH_TIMEOUT(m_recorder.events.contains("added"), kGenerousMs);
        QVERIFY(m_recorder.events.indexOf("removed") >= 0);
        // The old instance has to go before the new one comes, so the unit is not represented
        // twice.
        QVERIFY(m_recorder.events.indexOf("removed") < m_recorder.events.indexOf("added"));
        QCOMPARE(m_recorder.live.size(), 1);
        // Cleared so that the 2 awaited below must be an answer to the request of the new
        // instance.
        m_recorder.modelId = -1;
        QVERIFY(m_recorder.live.first()->sendCommand(code::kRequestModelId));
        QTRY_COMPARE_WITH_TIMEOUT(m_recorder.modelId, 2, kGenerousMs);
    }

    // Only files with the entry points serve units; any other file of the folder is skipped, and
    // the log says which.
    void pluginFolderSkipsWhatIsNoPlugin()
    {
        QTemporaryDir folder;
        // Works on a copy in a temporary folder, so the junk file does not end up among the real
        // plug-ins.
        QVERIFY(QFile::copy(qEnvironmentVariable("PX_PLUGIN_DIR") + QStringLiteral("/pxmodel.so"),
                            folder.filePath(QStringLiteral("pxmodel.so"))));
        QFile junk(folder.filePath(QStringLiteral("junk.so")));
        QVERIFY(junk.open(QIODevice::WriteOnly) && junk.write("not a library") > 0);
        // Closing writes the buffered bytes to disk before the folder is searched.
        junk.close();
        QTest::ignoreMessage(QtInfoMsg,
                             QRegularExpression(QStringLiteral("^not a model plug-in, skipped: .*junk\\.so")));
        const MemApiFactory factory(folder.path());
        IModelPlugin *plugin = factory.create(px::protocol::kVendorId, px::protocol::kProductIdPX02, nullptr);
        QVERIFY(plugin);
        // The caller holds a reference to what create() returns and gives it back here, while the
        // factory still exists.
        plugin->release();
        // A known vendor is not enough: a product id that no plug-in serves gives null and no
        // substitute.
        QVERIFY(!factory.create(px::protocol::kVendorId, 0x7777, nullptr));
    }

    void damagedAndLostFramesLeaveItWorking()
    {
        Instance *instance = m_recorder.live.first();
        // Both faults are armed together and use up one answer each, so the third request is the
        // first to get through intact.
        QVERIFY(m_unit->command({{"cmd", "fault"}, {"corrupt", 1}, {"drop", 1}}).value("ok").toBool());
        QVERIFY(instance->sendCommand(code::kRequestModelId)); // lost
        QVERIFY(instance->sendCommand(code::kRequestHdmiInfo)); // damaged
        QVERIFY(instance->sendCommand(code::kSaveSettings, {4}));
        // The result 4 shows that the connection still works. As the answer to the last request,
        // it also marks the point by which the two earlier ones would have come.
        QTRY_COMPARE_WITH_TIMEOUT(m_recorder.functions, QList<int>{4}, kGenerousMs);
        // The lost and the damaged answer are not made up for by a repeat: both fields keep their
        // initial state.
        QCOMPARE(m_recorder.modelId, -1);
        QVERIFY(m_recorder.hdmi.isEmpty());
    }

private:
    std::unique_ptr<QTemporaryDir> m_bus;
    std::unique_ptr<VirtualUnitProcess> m_unit;
    std::unique_ptr<InstanceManager> m_manager;
    Recorder m_recorder;
};

QTEST_GUILESS_MAIN(TestInstances)
#include "tst_instances.moc"
