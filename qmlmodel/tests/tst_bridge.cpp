#include "GmMBDF.h"
#include "Hardware.h"
#include "MyValue.h"
#include "ParameterID.h"
#include "ParameterModelBridge.h"
#include "PresetNameAccessor.h"
#include "VirtualUnitProcess.h"

#include <QJsonArray>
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

    // What the unit hears when it is adopted, in order.
    void startupRequestsInOrder()
    {
        QTemporaryDir bus;
        qputenv("PX_VIRTUAL_BUS", bus.path().toLocal8Bit());
        VirtualUnitProcess unit(bus.path());
        QVERIFY(unit.start());
        ParameterModelBridge bridge;
        QTRY_VERIFY_WITH_TIMEOUT(bridge.firmwareReceived(), 20000);
        const QList<int> expected = {268, 266, 266, 266, 266, 266, 273, 265, 290, 260, 289};
        QList<int> heard;
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                heard.clear();
                for (const QJsonValue code : unit.state().value("recentCommands").toArray())
                    heard << code.toInt();
                return heard.size() >= expected.size();
            }(),
            20000);
        QCOMPARE(heard.mid(0, expected.size()), expected);
    }

    // An image request the unit never answers (it was not listening) is made again until the
    // image comes.
    void unansweredImageRequestIsRepeated()
    {
        QTemporaryDir bus;
        qputenv("PX_VIRTUAL_BUS", bus.path().toLocal8Bit());
        VirtualUnitProcess unit(bus.path());
        QVERIFY(unit.start());
        ParameterModelBridge bridge;
        QTRY_VERIFY_WITH_TIMEOUT(bridge.firmwareReceived(), 20000);
        QVERIFY(unit.command({{"cmd", "fault"}, {"silent", true}}).value("ok").toBool());
        bridge.allParameterUpdate();
        // The request is ignored; a knob moves meanwhile; the unit listens again.
        QVERIFY(unit.command({{"cmd", "set"}, {"tag", "strm_game_lvl"}, {"value", 41}}).value("ok").toBool());
        QVERIFY(unit.command({{"cmd", "fault"}, {"silent", false}}).value("ok").toBool());
        // Only an image asked for after that carries the knob's value: the unit said nothing of it.
        MyValue *level = bridge.hardware()->parameterValue(ParameterID::PARAM_STREAMING_GAME_LEVEL, 0);
        QVERIFY(level);
        QTRY_COMPARE_WITH_TIMEOUT(level->value(), 41, 20000);
    }

    void secondUnitWaitsForTheFirst()
    {
        QTemporaryDir bus;
        qputenv("PX_VIRTUAL_BUS", bus.path().toLocal8Bit());
        VirtualUnitProcess first(bus.path(), QStringLiteral("PX01"), QStringLiteral("A"));
        QVERIFY(first.start());
        ParameterModelBridge bridge;
        QTRY_VERIFY_WITH_TIMEOUT(bridge.firmwareReceived(), 20000);
        VirtualUnitProcess second(bus.path(), QStringLiteral("PX02"), QStringLiteral("B"));
        QVERIFY(second.start());
        // The second unit has an instance (its pipe is open) but is not the current device: the
        // bridge never asked it to take part.
        QTRY_VERIFY_WITH_TIMEOUT(second.state().value("connections").toInt() == 1, 20000);
        QCOMPARE(second.state().value("remoteConnections").toInt(), 0);
        QCOMPARE(bridge.productId(), quint16(0x0101));
        first.stop();
        QTRY_COMPARE_WITH_TIMEOUT(bridge.productId(), quint16(0x0102), 20000);
        QTRY_VERIFY_WITH_TIMEOUT(bridge.firmwareReceived(), 20000);
        QTRY_COMPARE_WITH_TIMEOUT(second.state().value("remoteConnections").toInt(), 1, 20000);
    }

    // Backups and presets through the files, against a real unit.
    void backupAndPresetFiles()
    {
        QTemporaryDir bus;
        qputenv("PX_VIRTUAL_BUS", bus.path().toLocal8Bit());
        VirtualUnitProcess unit(bus.path());
        QVERIFY(unit.start());
        ParameterModelBridge bridge;
        bridge.setAppVersion(QStringLiteral("2.0.0.32"));
        QTRY_VERIFY_WITH_TIMEOUT(bridge.firmwareReceived(), 20000);
        Hardware *hardware = bridge.hardware();
        MyValue *level = hardware->parameterValue(ParameterID::PARAM_STREAMING_GAME_LEVEL, 0);
        MyValue *gain = hardware->parameterValue(ParameterID::PARAM_MIC_EQ_V2_1_G, 0);

        // A backup of a changed unit brings every setting back.
        level->setValue(50, true);
        const QString backup = bus.filePath(QStringLiteral("unit.px01"));
        QVERIFY(bridge.getBackupData(backup));
        level->setValue(90, true);
        QTRY_COMPARE_WITH_TIMEOUT(unit.current(QStringLiteral("strm_game_lvl")), 90, 20000);
        QVERIFY(bridge.setBackupData(backup));
        QTRY_COMPARE_WITH_TIMEOUT(unit.current(QStringLiteral("strm_game_lvl")), 50, 20000);
        QVERIFY(!bridge.setBackupData(bus.filePath(QStringLiteral("missing.px01"))));

        // A preset loads into the plug-in only, or into the unit as well.
        gain->setValue(40, true);
        const QString preset = bus.filePath(QStringLiteral("8c9d0b33-1111-4222-8333-944455556666.pxpreset"));
        QVERIFY(GmMBDF::writePresetFile(preset, QStringLiteral("Bright"), QStringLiteral("MIC INPUT"),
                                        bridge.readPresetBlock(DeviceContext::MicEqBlock, 0), 2));
        gain->setValue(10, true);
        QTRY_COMPARE_WITH_TIMEOUT(unit.current(QStringLiteral("mic_eq_v2_1_G")), 10, 20000);
        bridge.setMicEqPreset(preset, false);
        QCOMPARE(gain->value(), 40); // the plug-in's image and the value follow the file
        QCOMPARE(unit.current(QStringLiteral("mic_eq_v2_1_G")), 10); // the unit was not told
        bridge.setMicEqPreset(preset, true);
        QTRY_COMPARE_WITH_TIMEOUT(unit.current(QStringLiteral("mic_eq_v2_1_G")), 40, 20000);

        // The unit's record of its preset, from the file.
        PresetNameAccessor record;
        record.setParamID(PresetNameID::PARAM_MIC_EQ_NAME);
        record.setName(preset);
        QCOMPARE(record.name().toByteArray(), QByteArray("Bright"));
        QCOMPARE(record.type(), 2);
        QByteArray payload;
        QVERIFY(GmMBDF::readPresetData(preset, payload));
        QVERIFY(payload.contains("Bright")); // the file took the block back, name record and all
    }
};

QTEST_GUILESS_MAIN(TestBridge)
#include "tst_bridge.moc"
