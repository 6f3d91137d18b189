#include "ParameterModelBridge.h"
#include "VirtualUnitProcess.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

// The bridge's adoption rules against real units: a unit that never reports its firmware makes
// the bridge start discovery again once.
class TestBridge : public QObject
{
    Q_OBJECT

private slots:
    void silentUnitRestartsDiscoveryOnce()
    {
        QTemporaryDir bus;
        qputenv("PX_VIRTUAL_BUS", bus.path().toLocal8Bit());
        VirtualUnitProcess unit(bus.path());
        QVERIFY(unit.start());
        QVERIFY(unit.command({{"cmd", "fault"}, {"silent", true}}).value("ok").toBool());

        ParameterModelBridge bridge;
        QCOMPARE(ParameterModelBridge::instance(), &bridge);
        QSignalSpy changes(&bridge, &ParameterModelBridge::instanceAddRemovedSignals);
        QTRY_VERIFY_WITH_TIMEOUT(bridge.instanceValid(), 20000); // adopted
        QVERIFY(!bridge.firmwareReceived());
        // After the watchdog: dropped, discovery started again, adopted again.
        QTRY_COMPARE_WITH_TIMEOUT(changes.count(), 3, 20000);
        QVERIFY(bridge.instanceValid());
        QVERIFY(!bridge.firmwareReceived());
        QCOMPARE(bridge.productId(), quint16(0x0101));
    }
};

QTEST_GUILESS_MAIN(TestBridge)
#include "tst_bridge.moc"
