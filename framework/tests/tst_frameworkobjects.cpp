/*
 * Tests the framework's front objects as they behave with their placeholder implementations. The
 * main themes are what a front reports before it is bound, which signals it emits and in what
 * order, and how fronts with the same ID share one implementation. Sharing is shown by acting on
 * one object and watching another through QSignalSpy or its getters. SignalLog serves where the
 * order across different signals matters, which separate spies could not show.
 */
#include "KQDevice.h"
#include "KQDeviceList.h"
#include "KQMeterDataAccessor.h"
#include "KQParameterAccessor.h"
#include "KQSystemEvent.h"

#include <QMetaMethod>
#include <QSignalSpy>
#include <QTest>


namespace {

// Records the names of the signals an object emits, in order.
class SignalLog : public QObject
{
    Q_OBJECT

public:
    explicit SignalLog(QObject *source)
    {
        // Connecting by method index lets one slot serve signals of any signature; a slot without
        // parameters accepts them all.
        const int record = metaObject()->indexOfSlot("record()");
        const QMetaObject *meta = source->metaObject();
        // Starting after QObject's own methods leaves out destroyed and objectNameChanged.
        for (int i = QObject::staticMetaObject.methodCount(); i < meta->methodCount(); ++i) {
            if (meta->method(i).methodType() == QMetaMethod::Signal)
                QMetaObject::connect(source, i, this, record);
        }
    }

    QList<QByteArray> names;

private slots:
    // sender() and senderSignalIndex() are valid only while a signal is being delivered, so this
    // works as a connected slot and not as an ordinary call.
    void record() { names.append(sender()->metaObject()->method(senderSignalIndex()).name()); }
};

} // namespace

class TestFrameworkObjects : public QObject
{
    Q_OBJECT

private slots:
    void deviceWithoutImplementation();
    void deviceSignalsOnNewIdInOrder();
    void devicesWithOneIdShareTheirImplementation();
    void deviceList();
    void systemEventSignalsInOrder();
    void parameterAccessorPassesOnItsChannelOnly();
    void implementationLivesWithItsLastFront();
    void meterAccessor();
};

// A device with no ID answers with invalid or empty values and refuses requests, and a refused
// event must not come back through eventReceived.
void TestFrameworkObjects::deviceWithoutImplementation()
{
    KQDevice device;
    QVERIFY(!device.available());
    QCOMPARE(device.status(), KQDevice::InvalidDeviceStatus);
    QVERIFY(device.metaData().isEmpty());
    QVERIFY(device.deviceName().isEmpty());
    QVERIFY(!device.requestConnect());
    QVERIFY(!device.disconnect());
    QSignalSpy received(&device, &KQDevice::eventReceived);
    QVERIFY(!device.sendEvent(1));
    QCOMPARE(received.count(), 0);
}

void TestFrameworkObjects::deviceSignalsOnNewIdInOrder()
{
    KQDevice device;
    SignalLog log(&device);
    device.setDeviceID(QStringLiteral("order"));
    // Compares the whole list, so a signal that is added, lost or moved fails the test.
    QCOMPARE(log.names, (QList<QByteArray>{"deviceIDChanged", "availableChanged", "deviceNameChanged",
                                           "modelIDChanged", "versionChanged", "metaDataChanged",
                                           "statusChanged"}));
    QVERIFY(device.available());
    // Being available says only that an implementation is bound; the placeholder still reports an
    // invalid status.
    QCOMPARE(device.status(), KQDevice::InvalidDeviceStatus);

    log.names.clear();
    // Setting the same ID again must be silent.
    device.setDeviceID(QStringLiteral("order"));
    QVERIFY(log.names.isEmpty());
}

void TestFrameworkObjects::devicesWithOneIdShareTheirImplementation()
{
    KQDevice first;
    KQDevice second;
    KQDevice other;
    first.setDeviceID(QStringLiteral("shared"));
    second.setDeviceID(QStringLiteral("shared"));
    other.setDeviceID(QStringLiteral("other"));
    QSignalSpy firstReceived(&first, &KQDevice::eventReceived);
    QSignalSpy secondReceived(&second, &KQDevice::eventReceived);
    QSignalSpy otherReceived(&other, &KQDevice::eventReceived);

    // The return value is false, yet the event arrives at both devices with this ID, the sender
    // included. The options passed in are dropped in favour of a fixed map, checked below.
    QVERIFY(!second.sendEvent(7, {{QStringLiteral("ignored"), 1}}));
    QCOMPARE(firstReceived.count(), 1);
    QCOMPARE(secondReceived.count(), 1);
    QCOMPARE(otherReceived.count(), 0);
    QCOMPARE(firstReceived.at(0).at(0).toInt(), 7);
    const QVariantMap expected{{QStringLiteral("arg1"), QStringLiteral("value1")},
                               {QStringLiteral("arg2"), QStringLiteral("value2")}};
    QCOMPARE(firstReceived.at(0).at(1).toMap(), expected);

    // Moved to another id, a device no longer hears the old one.
    first.setDeviceID(QStringLiteral("other"));
    second.sendEvent(8);
    QCOMPARE(firstReceived.count(), 1);
    // The first device now shares this implementation, so its count goes from 1 to 2.
    other.sendEvent(9);
    QCOMPARE(firstReceived.count(), 2);
}

// A new list knows no devices, is not searching and declines to start a search.
void TestFrameworkObjects::deviceList()
{
    KQDeviceList list;
    QVERIFY(list.deviceIDs().isEmpty());
    QVERIFY(!list.searchingDevice());
    QVERIFY(!list.requestSearchDevice());
}

// One sendEvent must produce the placeholder's full sequence, relayed in its original order. The
// spies then check the arguments: the first signal of each pair carries the given options, the
// second an empty map.
void TestFrameworkObjects::systemEventSignalsInOrder()
{
    KQSystemEvent events;
    QCOMPARE(events.status(), KQApplicationMode::InvalidApplicationMode);
    SignalLog log(&events);
    QSignalSpy refreshed(&events, &KQSystemEvent::databaseRefreshed);
    QSignalSpy received(&events, &KQSystemEvent::eventReceived);
    const QVariantMap options{{QStringLiteral("key"), 3}};

    QVERIFY(events.sendEvent(4, options));
    QCOMPARE(log.names, (QList<QByteArray>{"databaseRefreshed", "databaseRefreshed", "statusChanged",
                                           "eventReceived", "eventReceived"}));
    QCOMPARE(refreshed.at(0), (QVariantList{QStringLiteral("databaseRefreshedTestDeviceID1"), options}));
    QCOMPARE(refreshed.at(1), (QVariantList{QStringLiteral("databaseRefreshedTestDeviceID2"), QVariantMap()}));
    QCOMPARE(received.at(0), (QVariantList{4, options}));
    QCOMPARE(received.at(1), (QVariantList{4, QVariantMap()}));
}

void TestFrameworkObjects::parameterAccessorPassesOnItsChannelOnly()
{
    KQParameterAccessor writer;
    KQParameterAccessor reader;
    QVERIFY(!writer.available());
    // Both accessors get the same device and parameter and so share one stored value; the reader
    // stands for a second view of what the writer changes.
    for (KQParameterAccessor *accessor : {&writer, &reader}) {
        accessor->setDeviceID(QStringLiteral("device"));
        accessor->setParamID(1);
    }
    QVERIFY(writer.available());
    QCOMPARE(reader.current().toInt(), 0);
    QSignalSpy changed(&reader, &KQParameterAccessor::currentChanged);

    writer.setCurrent(2.7);
    QCOMPARE(reader.current(), QVariant(3)); // stored as the nearest whole number
    QCOMPARE(changed.count(), 1);
    writer.incDec(3);
    QCOMPARE(reader.current().toInt(), 6);
    QCOMPARE(changed.count(), 2);

    // The placeholder keeps one number for all channels, so this step raises it from 6 to 7, but
    // the reader on channel 0 must not be told.
    writer.setChannel(1);
    writer.incDec(1);
    QCOMPARE(changed.count(), 2); // another channel's change

    // With notification off, the writer's return to channel 0 and step from 7 to 8 raise no
    // signal, while the reader still reads 8.
    reader.setNotification(false);
    writer.setChannel(0);
    writer.incDec(1);
    QCOMPARE(changed.count(), 2);
    QCOMPARE(reader.current().toInt(), 8);

    QSignalSpy notificationChanged(&reader, &KQParameterAccessor::notificationChanged);
    // The flag is already false, so nothing changes and nothing is signalled.
    reader.setNotification(false);
    QCOMPARE(notificationChanged.count(), 0);
}

void TestFrameworkObjects::implementationLivesWithItsLastFront()
{
    // Builds a fully bound accessor; each call uses the same IDs, so objects alive together share
    // an implementation.
    const auto make = [] {
        auto accessor = std::make_unique<KQParameterAccessor>();
        accessor->setDeviceID(QStringLiteral("lifetime"));
        accessor->setParamID(0);
        return accessor;
    };
    auto first = make();
    first->setCurrent(4);
    auto second = make();
    QCOMPARE(second->current().toInt(), 4);
    // The second accessor still holds the implementation, so the 4 survives.
    first.reset();
    QCOMPARE(second->current().toInt(), 4);
    second.reset();
    // With both gone, the implementation has gone too, and a new accessor starts again from 0. A
    // registry that kept its own strong reference would still return 4 here.
    QCOMPARE(make()->current().toInt(), 0);
}

void TestFrameworkObjects::meterAccessor()
{
    KQMeterDataAccessor meter;
    QCOMPARE(meter.meterID(), -1);
    QVERIFY(!meter.available());
    meter.setDeviceID(QStringLiteral("device"));
    // The device ID alone makes a meter available, although its meter ID is still -1.
    QVERIFY(meter.available());
    QCOMPARE(meter.current(KQMeterDataAccessor::RawData).toInt(), 0);
    QVERIFY(!meter.peak());
    QVERIFY(!meter.over());
}

// None of these objects needs a window, so a core application is enough.
QTEST_GUILESS_MAIN(TestFrameworkObjects)
#include "tst_frameworkobjects.moc"
