/*
 * Starts a virtual unit process on a temporary bus folder, lets an InstanceManager find it through
 * the plug-in, and checks the values that a Hardware offers for it. Apart from the segment table,
 * the tests begin with adopt(), which sets up bus, unit and manager in that order and waits until
 * the Adopter has wrapped the reported instance. They then write through a value or command the
 * unit from its own side, and wait for the opposite end to follow. Changes arrive while the event
 * loop runs, so results from the unit are polled with a timeout. cleanup() takes the chain down
 * again, starting with the wrapper.
 */
#include "FunctionValueController.h"
#include "HardwareWrapper.h"
#include "Instance.h"
#include "InstanceManager.h"
#include "MeterValueController.h"
#include "MyValue.h"
#include "VirtualUnitProcess.h"

#include "api/IModelPlugin.h"
#include "protocol/MessageCodes.h"
#include "protocol/ParameterTable.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using px::protocol::Model;
using px::protocol::ParameterTable;
namespace code = px::protocol::code;

namespace {

// Upper limit in milliseconds for a wait, not a delay: the waiting macros return as soon as their
// condition holds.
constexpr int kGenerousMs = 20000;

// Adopts the first instance as the current device, as the device model does.
class Adopter final : public IInstanceAddRemoveNotification
{
public:
    void beginChanges() override {}
    void instanceAdded(Instance *instance) override
    {
        // While one instance is wrapped, further ones are ignored, so the references a test holds
        // into the wrapper's hardware are not replaced under it.
        if (wrapper)
            return;
        wrapper = new HardwareWrapper(instance);
        // Kept instead of checked here, because a callback cannot fail the test. adopt() reads it
        // once it sees the wrapper.
        initialised = wrapper->hardware().init();
    }
    void instanceRemoved(Instance *instance) override
    {
        // An instance that was ignored on arrival may also be removed; the comparison keeps the
        // wrapper of the adopted one alive then. Clearing the pointer lets a later instance be
        // adopted.
        if (wrapper && wrapper->hardware().instance() == instance) {
            delete wrapper;
            wrapper = nullptr;
        }
    }
    void endChanges() override {}

    // Owned by the adopter but not freed by a destructor, so it is deleted before the adopter's
    // state is overwritten, as cleanup() does.
    HardwareWrapper *wrapper = nullptr;
    bool initialised = false;
};

int indexOf(const char *tag)
{
    return ParameterTable::parameterIndex(tag);
}

} // namespace

// The values of real pxsim units, built through the real plug-in and kept in step with the unit.
class TestHardware : public QObject
{
    Q_OBJECT

private slots:
    void segments_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("segment");
        // A threshold belongs to the segment above it: 2025 still gives 0 and 2026 gives 1. 53 is
        // the highest segment here, so 32768 and 65535 end in the same one.
        QTest::newRow("below the scale") << 2025 << 0;
        QTest::newRow("first threshold") << 2026 << 1;
        QTest::newRow("last but one") << 8169 << 52;
        QTest::newRow("top") << 32768 << 53;
        QTest::newRow("above") << 65535 << 53;
        QTest::newRow("zero") << 0 << 0;
    }

    void segments()
    {
        QFETCH(int, level);
        QFETCH(int, segment);
        QCOMPARE(MeterValueController::segment(level), segment);
    }

    void everyParameterHasItsValue_data()
    {
        QTest::addColumn<QString>("model");
        QTest::newRow("PX01") << "PX01";
        QTest::newRow("PX02") << "PX02";
    }

    void everyParameterHasItsValue()
    {
        QFETCH(QString, model);
        QVERIFY(adopt(model));
        Hardware &hardware = m_adopter.wrapper->hardware();
        const Model which = model == QLatin1String("PX01") ? Model::PX01 : Model::PX02;
        int values = 0;
        for (int i = 0; i < ParameterTable::kParameterCount; ++i) {
            const auto &parameter = ParameterTable::parameter(i);
            const int subs = ParameterTable::subCount(which, i);
            // Subs count from 0, so the index equal to the count is one past the end and must give
            // null. This catches a Hardware that builds more values than the model has.
            QVERIFY2(!hardware.parameterValue(i, subs) , parameter.tag);
            for (int sub = 0; sub < subs; ++sub) {
                MyValue *value = hardware.parameterValue(i, sub);
                QVERIFY2(value, parameter.tag);
                QCOMPARE(value->minimum(), parameter.minimum);
                QCOMPARE(value->maximum(), parameter.maximum);
                // The start value of a Record parameter is not compared with the table; its range
                // still is.
                if (parameter.display != px::protocol::Display::Record)
                    QCOMPARE(value->value(), parameter.defaultValue);
                ++values;
            }
        }
        // Keeps the loops above from passing on nothing, for instance if the sub counts came back
        // as 0.
        QVERIFY(values > 340);
        // Meters: level and peak of every channel; status and function values.
        QVERIFY(hardware.meterValue(5, 7, 1));
        // This meter exists on PX01 alone; for PX02 the lookup has to return null.
        QCOMPARE(hardware.meterValue(3, 0, 0) != nullptr, which == Model::PX01);
        QCOMPARE(hardware.statusValue(3, 0)->maximum(), 48 * 100000);
        QCOMPARE(hardware.statusValue(3, 0)->value(), 48000);
        // The sub that must exist depends on the model, 3 for PX01 and 1 for PX02, while sub 4
        // must be missing on both.
        QVERIFY(hardware.statusValue(7, which == Model::PX01 ? 3 : 1));
        QVERIFY(!hardware.statusValue(7, 4));
        QVERIFY(hardware.statusValue(15, 9));
        QVERIFY(hardware.functionValue(2));
        hardware.toggleStatus(2);
        QCOMPARE(hardware.statusValue(2, 0)->value(), 1);
        // Toggling asks whether the value is non-zero and does not flip a bit: 7 becomes 0, where
        // 7 xor 1 would give 6.
        hardware.statusValue(2, 0)->setValueSilently(7);
        hardware.toggleStatus(2);
        QCOMPARE(hardware.statusValue(2, 0)->value(), 0);
    }

    void writeReachesTheUnitAndIsNotAppliedTwice()
    {
        QVERIFY(adopt(QStringLiteral("PX01")));
        Hardware &hardware = m_adopter.wrapper->hardware();
        Instance *instance = hardware.instance();
        QVERIFY(instance->sendCommand(code::kRemoteOn));
        MyValue *level = hardware.parameterValue(indexOf("strm_game_lvl"), 0);
        // Connected before the write, so it counts the local notification and would also count a
        // second one caused by the unit's echo.
        QSignalSpy changes(level, &MyValue::notifyChange);
        level->setValue(100, true); // as an accessor writes
        QCOMPARE(changes.count(), 1);
        // Asks the unit process itself, so 100 here shows that the write crossed the bus and was
        // not just stored locally.
        QTRY_COMPARE_WITH_TIMEOUT(m_unit->current(QStringLiteral("strm_game_lvl")), 100, kGenerousMs);
        // A round trip: the echo has been handled by now.
        QVERIFY(instance->sendCommand(code::kRequestModelId));
        QTRY_COMPARE_WITH_TIMEOUT(hardware.statusValue(16, 0)->value(), 0, kGenerousMs);
        QVERIFY(instance->sendCommand(code::kSaveSettings, {16}));
        QSignalSpy saved(hardware.functionValue(0), &MyValue::notifyChange);
        QVERIFY(saved.wait(kGenerousMs));
        // The result carries back the argument of the save command, 16.
        QCOMPARE(hardware.functionValue(0)->value(), 16);
        // Still the one notification from setValue(): the echo of 100 has come in meanwhile and
        // raised no other.
        QCOMPARE(changes.count(), 1);

        // The unit clamps what is out of range; the value follows what the unit has.
        level->setValue(100000, true);
        // No event loop runs between the write and this check, so 100000 must already be held at
        // the maximum when setValue() returns.
        QCOMPARE(level->value(), level->maximum());
    }

    void knobNotifiesOnceOnTheGuiThread()
    {
        QVERIFY(adopt(QStringLiteral("PX02")));
        Hardware &hardware = m_adopter.wrapper->hardware();
        QVERIFY(hardware.instance()->sendCommand(code::kRemoteOn));
        QVERIFY(hardware.instance()->sendCommand(code::kRequestHdmiInfo));
        // Waiting for this answer lets the unit take the remote-on sent before it, ahead of the
        // knob change below.
        QTRY_COMPARE_WITH_TIMEOUT(hardware.statusValue(15, 0)->value(), 127, kGenerousMs);
        MyValue *knob = hardware.parameterValue(indexOf("mon_hp_vol"), 0);
        QSet<QThread *> threads;
        QList<int> seen;
        connect(knob, &MyValue::notifyChange, this, [&](Korvan::SINT32 value) {
            threads.insert(QThread::currentThread());
            seen << value;
        });
        // Changes the setting on the unit's side, as a turned knob would, so the value has to
        // learn of it from the bus.
        QVERIFY(m_unit->command({{"cmd", "set"}, {"tag", "mon_hp_vol"}, {"text", "-3.0"}}).value("ok").toBool());
        QTRY_COMPARE_WITH_TIMEOUT(seen.size(), 1, kGenerousMs);
        // The value holds the stored number and not the displayed one: the text -3.0 arrives as
        // 114.
        QCOMPARE(seen.first(), 114);
        QCOMPARE(threads, QSet<QThread *>{QThread::currentThread()});
    }

    void meterValuesAreSignedTenths()
    {
        QVERIFY(adopt(QStringLiteral("PX01")));
        Hardware &hardware = m_adopter.wrapper->hardware();
        // Fixed before the meters start, so the expected level does not depend on a changing
        // signal.
        QVERIFY(m_unit->command({{"cmd", "meters"}, {"fixed", -123}}).value("ok").toBool());
        QVERIFY(hardware.instance()->sendCommand(code::kStartMeters));
        QVERIFY(hardware.instance()->sendCommand(code::kActiveSense));
        // A negative level shows that the sign survives: -123 read as an unsigned 16-bit number
        // would be 65413.
        QTRY_COMPARE_WITH_TIMEOUT(hardware.meterValue(0, 0, 0)->value(), -123, kGenerousMs);
        // Compared without a wait of its own, so it has to be filled by the time the first meter
        // is.
        QCOMPARE(hardware.meterValue(5, 7, 1)->value(), -123);
    }

    void firmwareAndTeardown()
    {
        QVERIFY(adopt(QStringLiteral("PX01")));
        Hardware &hardware = m_adopter.wrapper->hardware();
        QTRY_VERIFY_WITH_TIMEOUT(hardware.statusValue(1, 0)->text().startsWith("BOOT"), kGenerousMs);
        // A QPointer turns null when its object is destroyed, which shows below that the values
        // die with the wrapper.
        QPointer<MyValue> value = hardware.parameterValue(0, 0);
        delete m_adopter.wrapper;
        // Keeps cleanup() from deleting the wrapper a second time.
        m_adopter.wrapper = nullptr;
        QVERIFY(value.isNull());
    }

    // Qt Test runs this after each test, failed ones included, so any member may still be empty.
    // The wrapper goes while the manager still keeps the instance it wraps. The adopter is then
    // reset in place, which leaves the observer address held by the manager valid. The manager
    // goes before the unit, and the bus folder that both use goes last.
    void cleanup()
    {
        delete m_adopter.wrapper;
        m_adopter = Adopter{};
        m_manager.reset();
        m_unit.reset();
        m_bus.reset();
    }

private:
    // Returns false if the unit does not start, if no instance is reported in time, or if the
    // hardware's init() failed.
    bool adopt(const QString &model)
    {
        m_bus = std::make_unique<QTemporaryDir>();
        // The manager gets no bus path, so the environment has to carry it before the manager is
        // created. A new folder for each call keeps units of other tests out of sight.
        qputenv("PX_VIRTUAL_BUS", m_bus->path().toLocal8Bit());
        m_unit = std::make_unique<VirtualUnitProcess>(m_bus->path(), model);
        if (!m_unit->start())
            return false;
        m_manager = std::make_unique<InstanceManager>(qEnvironmentVariable("PX_PLUGIN_DIR"));
        // Added before start(), so that the first report cannot be missed.
        m_manager->addObserver(&m_adopter);
        m_manager->start();
        return QTest::qWaitFor([this] { return m_adopter.wrapper != nullptr; }, kGenerousMs) && m_adopter.initialised;
    }

    std::unique_ptr<QTemporaryDir> m_bus;
    std::unique_ptr<VirtualUnitProcess> m_unit;
    std::unique_ptr<InstanceManager> m_manager;
    Adopter m_adopter;
};

QTEST_GUILESS_MAIN(TestHardware)
#include "tst_hardware.moc"
