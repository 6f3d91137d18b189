#include "GmMBDF.h"
#include "GmPreset.h"
#include "ParameterModelBridge.h"
#include "PresetEntries.h"
#include "VirtualUnitProcess.h"
#include "protocol/BlockCodec.h"

#include <QTemporaryDir>
#include <QtTest>

#include <functional>

using px::protocol::BlockCodec;
using px::protocol::BlockKind;

// The library's saving operations against a real unit: each file holds the unit's block, byte
// for byte, as the unit itself would serialise it.
class TestPresetCreation : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_bus;
    QTemporaryDir m_folders;
    std::unique_ptr<VirtualUnitProcess> m_unit;
    std::unique_ptr<ParameterModelBridge> m_bridge;
    std::unique_ptr<GmPreset> m_library;

    QByteArray unitBlock(BlockKind kind, int number)
    {
        const std::vector<std::uint8_t> block = BlockCodec::read(m_unit->currentMemory(), kind, std::uint16_t(number));
        return QByteArray(reinterpret_cast<const char *>(block.data()), qsizetype(block.size()));
    }
    QString pathOf(int type, const QString &name) const { return presetPath(*m_library, type, name); }

private slots:
    void initTestCase()
    {
        qputenv("PX_VIRTUAL_BUS", m_bus.path().toLocal8Bit());
        m_unit = std::make_unique<VirtualUnitProcess>(m_bus.path());
        QVERIFY(m_unit->start());
        // Settings away from their defaults in every block the library saves, moved on the unit.
        const QJsonObject changes[] = {
            {{"cmd", "set"}, {"tag", "mic_eq_hi_g"}, {"text", "-6.0"}},
            {{"cmd", "set"}, {"tag", "vic_trn_hrm_trn"}, {"sub", 1}, {"value", 7}},
            {{"cmd", "set"}, {"tag", "gam_eq_m_lo_g"}, {"sub", 2}, {"text", "4.5"}},
            {{"cmd", "set"}, {"tag", "mon_eq_mh_f"}, {"text", "3000"}},
        };
        for (const QJsonObject &change : changes)
            QVERIFY(m_unit->command(change).value("ok").toBool());
        m_bridge = std::make_unique<ParameterModelBridge>();
        m_bridge->setAppVersion(QStringLiteral("2.0.0.32"));
        QTRY_VERIFY_WITH_TIMEOUT(m_bridge->firmwareReceived(), 20000);
        m_library = std::make_unique<GmPreset>(GmPreset::Roots{m_folders.path(), QString(), QString()});
    }

    void cleanupTestCase()
    {
        m_bridge.reset();
        m_unit.reset();
    }

    void filesHoldTheUnitsBlock_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("listType");
        QTest::addColumn<QString>("name");
        QTest::addColumn<std::function<bool(GmPreset &)>>("save");
        using Save = std::function<bool(GmPreset &)>;
        QTest::newRow("createPreset mic input") << int(BlockKind::MicEq) << 0 << int(GmPreset::PresetType_MicInput) << "Stage"
            << Save([](GmPreset &l) { return l.createPreset(GmPreset::PresetType_MicInput, 1, 0, QStringLiteral("Stage"), false); });
        QTest::newRow("createPreset voice block 1") << int(BlockKind::PresetVoice) << 1 << int(GmPreset::PresetType_MicFx) << "Up"
            << Save([](GmPreset &l) { return l.createPreset(GmPreset::PresetType_MicFx, 1, 1, QStringLiteral("Up"), false); });
        QTest::newRow("createPreset game slot 2") << int(BlockKind::GameEffect) << 2 << int(GmPreset::PresetType_GameFxUser) << "Bass"
            << Save([](GmPreset &l) { return l.createPreset(GmPreset::PresetType_GameFx, 1, 2, QStringLiteral("Bass"), false); });
        QTest::newRow("createPreset monitor") << int(BlockKind::MonitorEq) << 0 << int(GmPreset::PresetType_HeadphoneUser) << "Mid"
            << Save([](GmPreset &l) { return l.createPreset(GmPreset::PresetType_Headphone, 1, 0, QStringLiteral("Mid"), false); });
        QTest::newRow("saveCustomPreset voice block 1") << int(BlockKind::PresetVoice) << 1 << int(GmPreset::PresetType_MicFx) << "Custom 2"
            << Save([](GmPreset &l) { return l.saveCustomPreset(GmPreset::PresetType_MicFx, 1, 2); });
        QTest::newRow("saveButtonPreset game slot 2") << int(BlockKind::GameEffect) << 2 << int(GmPreset::PresetType_GameFxUser) << "Slot 3"
            << Save([](GmPreset &l) {
                   return l.saveButtonPreset(l.presetPass(true, GmPreset::kPresetTree + GmPreset::kGameEffectFolder)
                                                 + QStringLiteral("/slot.pxpreset"),
                                             QStringLiteral("Slot 3"), 0, 2, false, true);
               });
    }
    void filesHoldTheUnitsBlock()
    {
        QFETCH(int, kind);
        QFETCH(int, number);
        QFETCH(int, listType);
        QFETCH(QString, name);
        QFETCH(std::function<bool(GmPreset &)>, save);
        const QByteArray expected = unitBlock(BlockKind(kind), number);
        QVERIFY(!expected.isEmpty());
        // The change the unit reported has reached the device model.
        QTRY_COMPARE_WITH_TIMEOUT(m_bridge->readPresetBlock(kind - 1, number), expected, 20000);
        QVERIFY(save(*m_library));
        const QString path = pathOf(listType, name);
        QVERIFY(!path.isEmpty());
        QByteArray payload;
        QVERIFY(GmMBDF::readPresetData(path, payload));
        QCOMPARE(payload, expected);
    }

    void overwriteTakesTheUnitsBlockNow()
    {
        const QString path = pathOf(GmPreset::PresetType_GameFxUser, QStringLiteral("Bass"));
        QVERIFY(m_unit->command({{"cmd", "set"}, {"tag", "gam_eq_m_lo_g"}, {"sub", 2}, {"text", "-3.0"}}).value("ok").toBool());
        const QByteArray expected = unitBlock(BlockKind::GameEffect, 2);
        QTRY_COMPARE_WITH_TIMEOUT(m_bridge->readPresetBlock(DeviceContext::GameEffectBlock, 2), expected, 20000);
        QVERIFY(m_library->overwritePreset(path, 2, 2));
        QByteArray payload;
        QVERIFY(GmMBDF::readPresetData(path, payload));
        QCOMPARE(payload, expected);
        QCOMPARE(m_library->friendlyName(path), QStringLiteral("Bass"));
    }
};

QTEST_GUILESS_MAIN(TestPresetCreation)
#include "tst_presetcreation.moc"
