/*
 * Runs simulated units on a temporary bus folder and checks what they send back through the bulk
 * service and its pipe. init() names the folder in PX_VIRTUAL_BUS, and units are started on the
 * same path, so client and unit meet on one bus. Requests go out with send(), answers are looked
 * up in the client's message list, and the unit's own view is read beside the pipe with current(),
 * stored(), state() and command(). waitFor() also matches messages received earlier, so the list
 * is emptied where an old one could pass for the answer. Absence is checked after a further
 * request has been answered.
 */
#include "BusClient.h"
#include "VirtualUnitProcess.h"

#include "api/TaskMemory.h"
#include "protocol/MessageCodes.h"
#include "protocol/ParameterTable.h"
#include "protocol/UnitMemory.h"

#include <QJsonArray>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace px::driver;
using namespace px::protocol;

namespace {

// Upper bound for one wait, in milliseconds. A wait ends as soon as its condition holds, so the
// large value costs time when a test fails, not when it passes.
constexpr int kGenerousMs = 20000;

// A message that is too short gives -1 instead of a read past the end: with two arguments, i = 2
// yields -1 and the comparison in the test fails cleanly.
std::int32_t argument(const Message &message, std::size_t i)
{
    return i < message.arguments.size() ? message.arguments[i] : -1;
}

std::int32_t elementOf(const char *tag)
{
    return UnitMemory::kParameterElementBase + ParameterTable::parameterIndex(tag);
}

// The name goes in last, so it replaces a "cmd" key already in `rest`. cmd("fault", {{"silent",
// true}}) gives {"cmd":"fault","silent":true}.
QJsonObject cmd(const char *name, const QJsonObject &rest = {})
{
    QJsonObject command = rest;
    command.insert(QStringLiteral("cmd"), QLatin1String(name));
    return command;
}

// Waits until a unit is listed and opens its bulk pipe.
bool openPort(BusClient &client)
{
    QSignalSpy changes(&client, &BusClient::deviceListChanged);
    // The list is read again after a signal, because a change need not leave a unit in it. The
    // time limit applies to one wait, not to the loop as a whole.
    while (client.deviceNames().isEmpty()) {
        if (!changes.wait(kGenerousMs))
            return false;
    }
    return client.openPort();
}

// The value a value message carries for one address, or -1.
int valueIn(const Message &message, std::int32_t element)
{
    UnitMemory memory(Model::PX01);
    int found = -1;
    // The data is applied to a scratch memory, and the callback learns which addresses it held;
    // the value is then read back from that memory. The sub-address is not compared, so the last
    // one reported for the element decides.
    memory.applyValues(message.data, [&](const ValueAddress &address) {
        if (address.element == element) {
            std::int32_t value = 0;
            memory.read(address.element, address.sub, 0, value);
            found = value;
        }
    });
    // Messages without a matching value in their data may carry it as arguments in the order
    // element, sub, value: {level, 0, 45} gives 45. A negative value from the data counts as not
    // found here.
    if (found < 0 && message.arguments.size() >= 3 && message.arguments[0] == element)
        found = message.arguments[2];
    return found;
}

} // namespace

// pxsim units on a bus folder of their own, reached through the bulk service as the application
// reaches them.
class TestPxsim : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before a test function, and again before each row of a data-driven one,
    // so no test sees units or state files left by another.
    void init()
    {
        m_bus = std::make_unique<QTemporaryDir>();
        QVERIFY(m_bus->isValid());
        // Must be set before the test body builds a BusClient, whose constructor creates the
        // service over this folder.
        qputenv("PX_VIRTUAL_BUS", m_bus->path().toLocal8Bit());
    }

    // Deletes the folder with its contents. The test function has returned by then, so its local
    // unit and client are already destroyed.
    void cleanup() { m_bus.reset(); }

    void arrivalAndRemovalOffTheGuiThread()
    {
        // The client is there before the unit, so the arrival has to reach it as a change of the
        // list rather than as the list's first content.
        BusClient client;
        QVERIFY(client.service());
        QSignalSpy changes(&client, &BusClient::deviceListChanged);
        VirtualUnitProcess unit(m_bus->path(), QStringLiteral("PX02"), QStringLiteral("A7"));
        QVERIFY(unit.start());
        QTRY_COMPARE_WITH_TIMEOUT(client.deviceNames(), QStringList{QStringLiteral("Korvan PX02 A7")}, kGenerousMs);

        std::uint32_t count = 0;
        std::uint8_t *records = nullptr;
        QCOMPARE(client.service()->devices(&count, &records), kOk);
        QCOMPARE(count, 1u);
        std::uint16_t vendor = 0, product = 0;
        // The record is a plain byte buffer, so the two 16-bit ids are copied out instead of being
        // read through a cast pointer, which could be misaligned. They must be copied before the
        // buffer is freed.
        std::memcpy(&vendor, records + kDeviceRecordVendorOffset, 2);
        std::memcpy(&product, records + kDeviceRecordProductOffset, 2);
        pxTaskMemFree(records);
        QCOMPARE(vendor, kVendorId);
        QCOMPARE(product, kProductIdPX02);

        IUsbBulkDevice *device = nullptr;
        QCOMPARE(client.service()->device(0, &device), kOk);
        PxDeviceInformation info{};
        QCOMPARE(device->information(&info), kOk);
        QCOMPARE(info.sampleRate, 48000u);
        QCOMPARE(QString::fromUtf16(info.stack), QStringLiteral("StackID=1"));
        device->release();

        unit.stop();
        QTRY_VERIFY_WITH_TIMEOUT(client.deviceNames().isEmpty(), kGenerousMs);
        // One change for the arrival and one for the removal are the least there can be; further
        // notifications are tolerated.
        QVERIFY(changes.count() >= 2);
        // Checked first because an empty set would also pass the next line, which requires that no
        // callback ran on the test's own thread.
        QVERIFY(!client.notificationThreads().isEmpty());
        QVERIFY(!client.notificationThreads().contains(QThread::currentThread()));
    }

    void serviceClasses()
    {
        // The legacy class also yields a working service, whose list is empty because no unit was
        // started. An unknown class id is refused.
        BusClient legacy(kClsidUsbBulkServiceLegacy);
        QVERIFY(legacy.service());
        QVERIFY(legacy.deviceNames().isEmpty());
        void *object = nullptr;
        QCOMPARE(pxCreateBulkService(PxGuid{1, 2, 3, {}}, kIidUsbBulkService, &object), kClassNotAvailable);
    }

    void writeIsEchoedOnce()
    {
        VirtualUnitProcess unit(m_bus->path());
        QVERIFY(unit.start());
        BusClient client;
        QVERIFY(openPort(client));
        QVERIFY(client.waitFor(code::kVersion)); // announced on connection
        const std::int32_t level = elementOf("mic_level");
        QVERIFY(client.send({code::kRemoteOn, {}, {}}));
        QVERIFY(client.send({code::kSetParameter, {level, 0, 45}, {}}));
        Message echo;
        QVERIFY(client.waitFor(code::kParameterEcho, &echo));
        QCOMPARE(valueIn(echo, level), 45);
        // A round trip on the same pipe: everything sent before it has arrived.
        QVERIFY(client.send({code::kRequestValue, {level, 0}, {}}));
        QVERIFY(client.waitFor(code::kValuesReply));
        QCOMPARE(client.count(code::kParameterEcho), 1);
        // The client's own write may come back as an echo but not as a change as well; argument 0
        // of a change is the element. Changes of other elements are allowed.
        for (const Message &message : client.messages())
            QVERIFY(message.code != code::kParameterChanged || argument(message, 0) != level);
        QCOMPARE(unit.current(QStringLiteral("mic_level")), 45);
    }

    void knobOnTheUnitIsReported()
    {
        VirtualUnitProcess unit(m_bus->path());
        QVERIFY(unit.start());
        BusClient client;
        QVERIFY(openPort(client));
        QVERIFY(client.send({code::kRemoteOn, {}, {}}));
        QVERIFY(client.send({code::kRequestValue, {elementOf("mic_level"), 0}, {}}));
        QVERIFY(client.waitFor(code::kValuesReply)); // the unit has seen the remote-on
        // Sets the value over the control channel, as if turned on the unit, so it must reach the
        // client as a change and not as an echo.
        QCOMPARE(unit.command(cmd("set", {{"tag", "strm_game_lvl"}, {"text", "-6.0"}})).value("ok").toBool(), true);
        Message change;
        QVERIFY(client.waitFor(code::kParameterChanged, &change));
        QCOMPARE(argument(change, 0), elementOf("strm_game_lvl"));
        // −6.0 dB lies 54 dB above the bottom of the scale, and 54 × 2 = 108: two raw steps per
        // decibel.
        QCOMPARE(argument(change, 2), 108); // −6.0 dB on the −60 … +10 dB scale
    }

    void saveDiscardResetAndDirtyFlags()
    {
        VirtualUnitProcess unit(m_bus->path());
        QVERIFY(unit.start());
        BusClient client;
        QVERIFY(openPort(client));
        const std::int32_t gain = elementOf("mic_comp_outgain");
        const std::int32_t flag = elementOf("dirty_flag_mic");
        QVERIFY(client.send({code::kRemoteOn, {}, {}}));
        QVERIFY(client.send({code::kSetParameter, {gain, 0, 10}, {}}));
        Message flagged;
        QVERIFY(client.waitFor(code::kParameterChanged, &flagged));
        // The first change reported is the section's dirty flag going to 1, not the gain, since
        // the client wrote the gain itself.
        QCOMPARE(flagged.arguments, (std::vector<std::int32_t>{flag, 0, 1}));

        // Emptied so that first() below is the first message after the save request and not the
        // earlier report of the flag being set.
        client.takeMessages();
        QVERIFY(client.send({code::kSaveSettings, {kMicInput}, {}}));
        Message done;
        QVERIFY(client.waitFor(code::kSaveDone, &done));
        QCOMPARE(argument(done, 0), int(kMicInput));
        // valueIn() gives -1 when the message is about something else, so 0 proves both that the
        // flag came first and that it was cleared.
        QCOMPARE(valueIn(client.messages().first(), flag), 0); // the flag cleared before the answer
        QCOMPARE(unit.stored(QStringLiteral("mic_comp_outgain")), 10);

        // The gain now stands at 20 while 10 is stored. Discarding has to bring back 10 and clear
        // the flag that this write set.
        QVERIFY(client.send({code::kSetParameter, {gain, 0, 20}, {}}));
        QVERIFY(client.send({code::kDiscardSettings, {kMicInput}, {}}));
        QVERIFY(client.waitFor(code::kDiscardDone));
        Message restored;
        QVERIFY(client.waitFor(code::kValues, &restored));
        QCOMPARE(valueIn(restored, gain), 10);
        QCOMPARE(unit.current(QStringLiteral("dirty_flag_mic")), 0);

        client.takeMessages();
        // Two sections are asked for in one mask, and two change messages are expected, even
        // though nothing has changed since the discard. The value request behind it marks the
        // point where both must have arrived.
        QVERIFY(client.send({code::kCheckDirty, {kMicInput | kStreaming}, {}}));
        QVERIFY(client.send({code::kRequestValue, {gain, 0}, {}}));
        QVERIFY(client.waitFor(code::kValuesReply));
        QCOMPARE(client.count(code::kParameterChanged), 2);

        QVERIFY(client.send({code::kFactoryReset, {}, {}}));
        QVERIFY(client.waitFor(code::kFactoryResetDone));
        QVERIFY(client.waitFor(code::kImage));
        // The stored gain was 10 after the save, so 0 shows that the reset reached the stored
        // settings too.
        QCOMPARE(unit.stored(QStringLiteral("mic_comp_outgain")), 0);
    }

    void storedSettingsSurviveARestart()
    {
        // The file lies in the bus folder, so it outlives the first unit but is deleted with the
        // folder after the test.
        const QString stateFile = m_bus->filePath(QStringLiteral("unit.json"));
        {
            // The inner scope ends the first unit and its client before the second unit starts
            // with the same model, serial and file. What the second one knows can then come from
            // the file alone.
            VirtualUnitProcess unit(m_bus->path(), QStringLiteral("PX01"), QStringLiteral("0001"),
                                    {QStringLiteral("--state-file"), stateFile});
            QVERIFY(unit.start());
            BusClient client;
            QVERIFY(openPort(client));
            // Three cases follow: 77 is kept by saving the monitor section, the brightness 0 is
            // kept without a save, and 55 is written after the save and must be lost.
            QVERIFY(client.send({code::kSetParameter, {elementOf("mon_vic_lvl"), 0, 77}, {}}));
            QVERIFY(client.send({code::kSetParameter, {elementOf("led_bright"), 0, 0}, {}})); // stored at once
            QVERIFY(client.send({code::kSaveSettings, {kMonitor}, {}}));
            QVERIFY(client.waitFor(code::kSaveDone));
            QVERIFY(client.send({code::kSetParameter, {elementOf("mon_gam_lvl"), 0, 55}, {}})); // never saved
            QVERIFY(client.waitFor(code::kParameterEcho));
            unit.stop();
        }
        VirtualUnitProcess again(m_bus->path(), QStringLiteral("PX01"), QStringLiteral("0001"),
                                 {QStringLiteral("--state-file"), stateFile});
        QVERIFY(again.start());
        QCOMPARE(again.current(QStringLiteral("mon_vic_lvl")), 77);
        QCOMPARE(again.current(QStringLiteral("led_bright")), 0);
        QCOMPARE(again.current(QStringLiteral("mon_gam_lvl")), 120); // the default again
    }

    void metersFlowOnlyWhileActiveSenseArrives()
    {
        VirtualUnitProcess unit(m_bus->path());
        QVERIFY(unit.start());
        BusClient client;
        QVERIFY(openPort(client));
        QVERIFY(client.send({code::kStartMeters, {}, {}}));
        QVERIFY(client.send({code::kRequestValue, {elementOf("mic_level"), 0}, {}}));
        QVERIFY(client.waitFor(code::kValuesReply));
        QCOMPARE(unit.state().value("meterStreams").toInt(), 0); // started, but no active sense yet
        QCOMPARE(client.count(code::kMeterValues), 0);

        // Sent once and not repeated, so it starts the stream and later lets it run out.
        QVERIFY(client.send({code::kActiveSense, {}, {}}));
        Message meters;
        QVERIFY(client.waitFor(code::kMeterValues, &meters));
        // Level and peak of every meter channel: 1 + 1 + 8 + 8 + 2 + 8 channels on a PX01.
        QCOMPARE(meters.data.size(), std::size_t(2 * 2 * 28));
        QCOMPARE(client.count(code::kMeterLevels), 0);

        // Without active sense the unit stops after a few seconds, and nothing follows.
        QTRY_COMPARE_WITH_TIMEOUT(unit.state().value("meterStreams").toInt(), 0, kGenerousMs);
        // A round trip collects what was already on its way; after a second one nothing more came.
        client.takeMessages();
        QVERIFY(client.send({code::kRequestValue, {elementOf("mic_level"), 0}, {}}));
        QVERIFY(client.waitFor(code::kValuesReply));
        client.takeMessages();
        QVERIFY(client.send({code::kRequestValue, {elementOf("mic_level"), 0}, {}}));
        QVERIFY(client.waitFor(code::kValuesReply));
        QCOMPARE(client.count(code::kMeterValues), 0);
    }

    void unplugDuringTrafficKeepsWhatWasAcknowledged()
    {
        VirtualUnitProcess unit(m_bus->path());
        QVERIFY(unit.start());
        BusClient client;
        QSignalSpy changes(&client, &BusClient::deviceListChanged);
        QVERIFY(openPort(client));
        const std::int32_t level = elementOf("strm_mic_lvl");
        // The writes are sent without waiting for answers, so that the unplug falls among them.
        // The values rise from 0 to 99, so a larger value means a later write.
        for (int value = 0; value < 100; ++value)
            client.send({code::kSetParameter, {level, 0, value}, {}});
        // At least one write has to be acknowledged before the unplug, or there would be no echo
        // to compare with below.
        QVERIFY(client.waitFor(code::kParameterEcho));
        QCOMPARE(unit.command(cmd("unplug")).value("ok").toBool(), true);
        QTRY_VERIFY_WITH_TIMEOUT(client.deviceNames().isEmpty(), kGenerousMs);
        int lastEchoed = -1;
        for (const Message &message : client.messages()) {
            if (message.code == code::kParameterEcho)
                lastEchoed = valueIn(message, level);
        }
        QVERIFY(lastEchoed >= 0);
        // The unit may be ahead of the echoes, as it can take a write whose echo no longer gets
        // out: with 40 echoed last, 43 passes and 39 fails. The control channel still answers
        // while the unit is off the bus.
        QVERIFY(unit.current(QStringLiteral("strm_mic_lvl")) >= lastEchoed);
        // A write after the unit left fails instead of vanishing.
        QTRY_VERIFY_WITH_TIMEOUT(!client.send({code::kSetParameter, {level, 0, 1}, {}}), kGenerousMs);

        QCOMPARE(unit.command(cmd("plug")).value("ok").toBool(), true);
        QTRY_COMPARE_WITH_TIMEOUT(client.deviceNames().size(), 1, kGenerousMs);
    }

    void faultsAreSurvived_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<int>("answers"); // kValuesReply answers expected for two requests
        // Two requests normally bring two answers. Losing or damaging one message leaves 1,
        // doubling one makes 3, and a delay changes the time but not the number, so 2 remain.
        QTest::newRow("drop") << "{\"cmd\":\"fault\",\"drop\":1}" << 1;
        QTest::newRow("corrupt") << "{\"cmd\":\"fault\",\"corrupt\":1}" << 1;
        QTest::newRow("duplicate") << "{\"cmd\":\"fault\",\"duplicate\":1}" << 3;
        QTest::newRow("delay") << "{\"cmd\":\"fault\",\"delayCount\":1,\"delayMs\":300}" << 2;
    }

    void faultsAreSurvived()
    {
        QFETCH(QString, fault);
        QFETCH(int, answers);
        VirtualUnitProcess unit(m_bus->path());
        QVERIFY(unit.start());
        BusClient client;
        QVERIFY(openPort(client));
        // The version announced on connection has to be in before the list is emptied; arriving
        // later, it could pass for the answer to kRequestVersion and end the wait too early.
        QVERIFY(client.waitFor(code::kVersion));
        QCOMPARE(unit.command(QJsonDocument::fromJson(fault.toUtf8()).object()).value("ok").toBool(), true);
        client.takeMessages();
        const std::int32_t gain = elementOf("mic_level");
        QVERIFY(client.send({code::kRequestValue, {gain, 0}, {}}));
        QVERIFY(client.send({code::kRequestValue, {gain, 0}, {}}));
        QVERIFY(client.send({code::kRequestVersion, {}, {}}));
        QVERIFY(client.waitFor(code::kVersion)); // sent last, so everything before it has arrived
        QCOMPARE(client.count(code::kValuesReply), answers);
        // And the pipe goes on working.
        QVERIFY(client.send({code::kRequestModelId, {}, {}}));
        QVERIFY(client.waitFor(code::kModelId));
    }

    void silentUnitAndCutPipe()
    {
        VirtualUnitProcess unit(m_bus->path());
        QVERIFY(unit.start());
        BusClient client;
        QVERIFY(openPort(client));
        QVERIFY(client.waitFor(code::kVersion));
        QVERIFY(unit.command(cmd("fault", {{"silent", true}})).value("ok").toBool());
        client.takeMessages();
        QVERIFY(client.send({code::kRequestModelId, {}, {}}));
        // The request reached the unit while it was not listening (the control channel answers).
        QTRY_VERIFY_WITH_TIMEOUT(unit.state().value("bytesIgnored").toInt() > 0, kGenerousMs);
        QVERIFY(unit.command(cmd("fault", {{"clear", true}})).value("ok").toBool());
        // A different request is used, so its answer cannot be confused with a late kModelId,
        // which would have to show up before it.
        QVERIFY(client.send({code::kRequestHdmiInfo, {}, {}}));
        QVERIFY(client.waitFor(code::kHdmiInfo));
        QCOMPARE(client.count(code::kModelId), 0); // asked while silent: never answered

        QVERIFY(unit.command(cmd("fault", {{"cutAfter", 5}})).value("ok").toBool());
        QVERIFY(client.send({code::kRequestVersion, {}, {}}));
        // The cut shows on this side as a failing write, so sending is repeated until that
        // happens.
        QTRY_VERIFY_WITH_TIMEOUT(!client.send({code::kRequestVersion, {}, {}}), kGenerousMs);
        // openPort() closes the dead pipe and empties the message list first, so the version
        // awaited next comes from the new pipe.
        QVERIFY(client.openPort()); // the unit is still there; a new pipe works
        QVERIFY(client.waitFor(code::kVersion));
    }

    void garbageIsDroppedAndCounted()
    {
        VirtualUnitProcess unit(m_bus->path());
        QVERIFY(unit.start());
        BusClient client;
        QVERIFY(openPort(client));
        QByteArray garbage(200000, '\0');
        // A fixed formula gives the same bytes in each run. The shifted term stretches the
        // pattern, which would otherwise repeat after 256 bytes, to 2048.
        for (int i = 0; i < garbage.size(); ++i)
            garbage[i] = char((i * 131) ^ (i >> 3));
        auto *buffer = static_cast<std::uint8_t *>(pxTaskMemAlloc(std::size_t(garbage.size())));
        std::memcpy(buffer, garbage.constData(), std::size_t(garbage.size()));
        // Written to the port directly, because send() would wrap the bytes in a valid frame.
        QCOMPARE(client.port()->write(kWriteMessage, std::uint32_t(garbage.size()), buffer, 0), kOk);
        pxTaskMemFree(buffer);
        QVERIFY(client.send({code::kRequestModelId, {}, {}}));
        QVERIFY(client.waitFor(code::kModelId));
        // The model id was requested after the garbage, so its answer shows that the unit has got
        // past it. More than half of the 200000 bytes must have been counted as dropped.
        QVERIFY(unit.state().value("counters").toObject().value("bytesDropped").toInt() > 100000);
    }

    void portWriteLimits()
    {
        VirtualUnitProcess unit(m_bus->path());
        QVERIFY(unit.start());
        BusClient client;
        QVERIFY(openPort(client));
        // One byte over the limit is the smallest size that has to be refused.
        auto *large = static_cast<std::uint8_t *>(pxTaskMemAlloc(kMaxUpdaterWrite + 1));
        QCOMPARE(client.port()->write(kWriteUpdater, kMaxUpdaterWrite + 1, large, 0), kInvalidArgument);
        pxTaskMemFree(large); // refused: still the caller's
        auto *small = static_cast<std::uint8_t *>(pxTaskMemAlloc(16));
        std::memset(small, 0, 16);
        QCOMPARE(client.port()->write(kWriteUpdater, 16, small, 0), kWritePending); // now the service's
        QCOMPARE(client.port()->write(7, 0, nullptr, 0), kInvalidArgument);
    }

private:
    // Held by pointer so that init() can put a new folder in place for the next test.
    std::unique_ptr<QTemporaryDir> m_bus;
};

// No window system is needed, but the application object is: the signal waits run an event loop.
QTEST_GUILESS_MAIN(TestPxsim)
#include "tst_pxsim.moc"
