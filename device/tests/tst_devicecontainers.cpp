/*
 * Checks that the name tables, resolved through the containers, give the right device addresses
 * and table values. The containers reach their source through Access, which pairs a plug-in object
 * with a set of model tables. One test uses the real tables of both models, another swaps in
 * PartialTables to reach missing tags and odd counts, and the last fills an entry by hand. In the
 * resolving tests load() has to come before the getters, as it fills the entries they read.
 */
#include "MeterIdContainer.h"
#include "NameTables.h"
#include "NumSpecContainer.h"
#include "PluginFixture.h"
#include "PrmIdContainer.h"
#include "StrSpecContainer.h"

#include "api/ISpecTables.h"
#include "protocol/ParameterTable.h"

#include <QtTest>

#include <cstring>

using namespace px::driver;
using namespace px::device;

namespace {

// The plug-in object and tables the containers resolve against.
class Access final : public IPluginAccess
{
public:
    // Both pointers are borrowed, and either may be null: load() then returns false before it
    // resolves anything.
    Access(IModelPlugin *plugin, ISpecTables *tables) : m_plugin(plugin), m_tables(tables) {}
    IModelPlugin *plugin() const override { return m_plugin; }
    ISpecTables *specTables() const override { return m_tables; }

private:
    IModelPlugin *m_plugin;
    ISpecTables *m_tables;
};

// Model tables of a device that knows two parameter tags, one meter with an odd element
// count, and one number row.
class PartialTables final : public ISpecTables
{
public:
    PxResult queryInterface(const PxGuid &, void **) override { return kNoInterface; }
    // The counts are constant because the object lives on the test's stack and must not delete
    // itself on release.
    std::uint32_t addRef() override { return 1; }
    std::uint32_t release() override { return 1; }
    // Only two tags are known; the others come back with index −1 and kNotFound, which leaves
    // their entries unresolved.
    PxResult findParameter(const char *tag, std::int32_t *index) override
    {
        *index = std::strcmp(tag, "mic_level") == 0 ? 0 : std::strcmp(tag, "se_onf") == 0 ? 1 : -1;
        return *index < 0 ? kNotFound : kOk;
    }
    // Index 0 gets element 0x7000 with two channels, index 1 gets 0x7004 with one.
    PxResult parameterAddress(std::int32_t index, std::int16_t *base, std::uint16_t *channels) override
    {
        *base = std::int16_t(0x7000 + 4 * index); // elements the plug-in does not have
        *channels = index == 0 ? 2 : 1;
        return kOk;
    }
    // The index is 0 for every name, so the result code alone tells a known meter from an unknown
    // one.
    PxResult findMeter(const char *name, std::int32_t *index) override
    {
        *index = 0;
        return std::strcmp(name, "meter_game_mix") == 0 ? kOk : kNotFound;
    }
    PxResult meterAddress(std::int32_t, std::int16_t *base, std::uint16_t *raw) override
    {
        *base = 0x0900;
        *raw = 5;
        return kOk;
    }
    PxResult findNumberSpec(const char *key, std::int32_t *index) override
    {
        *index = 0;
        return std::strcmp(key, "sys_meter_rng") == 0 ? kOk : kNotFound;
    }
    PxResult numberSpec(std::int32_t, const std::uint16_t **values, std::uint16_t *count) override
    {
        // Static, since the caller receives a pointer that has to stay valid after the return.
        static const std::uint16_t range[2] = {0, 53};
        *values = range;
        *count = 2;
        return kOk;
    }
    PxResult findStringSpec(const char *, std::int32_t *) override { return kNotFound; }
    PxResult stringSpec(std::int32_t, const char *const **, std::uint16_t *) override { return kNotFound; }
};

// Relies on ParameterTable numbering the parameters as the containers do, which the loop over all
// parameters below also assumes.
int indexOf(const char *tag)
{
    return px::protocol::ParameterTable::parameterIndex(tag);
}

} // namespace

// The name tables resolved into device addresses and model table values.
class TestDeviceContainers : public QObject
{
    Q_OBJECT

private slots:
    // Pins single rows by literal index, among them the last parameter, 374, so that an inserted
    // or dropped row shows up as a shifted name. An index past the end or below 0 must give a null
    // pointer.
    void nameTables()
    {
        QCOMPARE(QByteArray(NameTables::parameterTag(0)), QByteArray("mic_p48v_onf"));
        QCOMPARE(QByteArray(NameTables::parameterTag(374)), QByteArray("to_pc_mute_streame"));
        QCOMPARE(QByteArray(NameTables::meterName(5)), QByteArray("meter_stream_mix"));
        QCOMPARE(QByteArray(NameTables::numberSpecKey(34)), QByteArray("sys_meter_rng"));
        QCOMPARE(QByteArray(NameTables::stringSpecKey(15)), QByteArray("str_attr_key"));
        QCOMPARE(QByteArray(NameTables::statusName(16)), QByteArray("ModelIDRequestType"));
        QCOMPARE(NameTables::parameterTag(375), nullptr);
        QCOMPARE(NameTables::statusName(20), nullptr);
        QCOMPARE(NameTables::meterName(-1), nullptr);
    }

    // The two models differ in what is checked: PX01 has three game slots and the HDMI meter, PX02
    // one slot and no such meter.
    void resolvesAgainstThePlugin_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("gameSlots");
        QTest::addColumn<bool>("hdmi");
        QTest::newRow("PX01") << int(px::protocol::Model::PX01) << 3 << true;
        QTest::newRow("PX02") << int(px::protocol::Model::PX02) << 1 << false;
    }

    void resolvesAgainstThePlugin()
    {
        QFETCH(int, model);
        QFETCH(int, gameSlots);
        QFETCH(bool, hdmi);
        PluginFixture plugin{px::protocol::Model(model)};
        ISpecTables *tables = nullptr;
        // The query hands out a reference, which the release at the end of the test gives back.
        QCOMPARE(plugin.object()->queryInterface(kIidSpecTables, reinterpret_cast<void **>(&tables)), kOk);
        Access access(plugin.object(), tables);

        PrmIdContainer parameters(&access);
        QVERIFY(parameters.load());
        int resolved = 0;
        for (int i = 0; i < NameTables::kParameterCount; ++i) {
            std::int16_t base = 0;
            if (parameters.elementBase(base, i))
                ++resolved;
            // Checked both ways: a parameter the model has must resolve, and one with a sub count
            // of 0 must not.
            QCOMPARE(parameters.elementBase(base, i),
                     px::protocol::ParameterTable::subCount(px::protocol::Model(model), i) > 0);
        }
        // Keeps the comparison above from passing with hardly any parameter resolved.
        QVERIFY(resolved > 300);
        std::int16_t count = 0;
        QVERIFY(parameters.subCount(count, indexOf("game_eq_v2_4_F"), 0));
        QCOMPARE(int(count), gameSlots);
        QVERIFY(!parameters.subCount(count, indexOf("game_eq_v2_4_F"), 1)); // one channel only
        // No parameter has index 375, so the index check refuses it before any entry is read.
        QVERIFY(!parameters.subCount(count, 375, 0));

        MeterIdContainer meters(&access);
        QVERIFY(meters.load());
        // Meter 5 is meter_stream_mix: eight channels, 0 to 7, the last of which is asked for its
        // two sub-values.
        QVERIFY(meters.channelCount(count, 5));
        QCOMPARE(int(count), 8);
        QVERIFY(meters.subCount(count, 5, 7));
        QCOMPARE(int(count), 2);
        std::int16_t base = 0;
        QCOMPARE(meters.elementBase(base, 3), hdmi);

        NumSpecContainer numbers(&access);
        QVERIFY(numbers.load());
        std::uint16_t value = 0;
        // Row 34 is sys_meter_rng, whose second element is the upper end, 53.
        QVERIFY(numbers.element(value, 34, 1));
        QCOMPARE(value, std::uint16_t(53));
        QVERIFY(!numbers.element(value, 34, 2)); // position equal to the count
        QCOMPARE(numbers.count(45), std::uint16_t(0));
        // A negative index is outside the table and counts as empty.
        QCOMPARE(numbers.count(-1), std::uint16_t(0));

        StrSpecContainer strings(&access);
        QVERIFY(strings.load());
        const char *name = nullptr;
        QVERIFY(strings.element(name, 0, 0));
        // The first string of row 0 is the model's own name, so it also shows that the tables
        // belong to the requested model.
        QCOMPARE(QByteArray(name), QByteArray(px::protocol::modelName(px::protocol::Model(model))));
        tables->release();
    }

    void partialTablesAndOddMeters()
    {
        PluginFixture plugin(px::protocol::Model::PX01);
        PartialTables tables;
        Access access(plugin.object(), &tables);
        PrmIdContainer parameters(&access);
        // True although most tags are unknown here, as one resolved entry is enough.
        QVERIFY(parameters.load());
        std::int16_t base = 0, count = 0;
        QVERIFY(parameters.elementBase(base, indexOf("mic_level")));
        QCOMPARE(base, std::int16_t(0x7000));
        QVERIFY(parameters.channelCount(count, indexOf("mic_level")));
        QCOMPARE(int(count), 2);
        QVERIFY(parameters.subCount(count, indexOf("mic_level"), 1));
        QCOMPARE(int(count), 0); // the plug-in has no such element: no sub-values
        // The tag is unknown to the tables, so its base stays −1, and both getters refuse an entry
        // with a negative base.
        QVERIFY(!parameters.elementBase(base, indexOf("mic_gate_onf")));
        QVERIFY(!parameters.channelCount(count, indexOf("mic_gate_onf")));

        MeterIdContainer meters(&access);
        QVERIFY(meters.load());
        // A channel is a pair of elements, so 5 / 2 gives 2 and the fifth element is left out.
        QVERIFY(meters.channelCount(count, 4));
        QCOMPARE(int(count), 2); // five elements are two channels
        QVERIFY(!meters.elementBase(base, 0));

        StrSpecContainer strings(&access);
        // No string key is found, so load() reports false and the rows stay empty.
        QVERIFY(!strings.load());
        QCOMPARE(strings.count(0), std::uint16_t(0));

        // Without a plug-in nothing resolves.
        Access none(nullptr, &tables);
        PrmIdContainer unresolved(&none);
        // The tables are there, but load() needs the plug-in object as well and stops before
        // asking them.
        QVERIFY(!unresolved.load());
        QVERIFY(!unresolved.elementBase(base, indexOf("mic_level")));
    }

    void setEntryAndClear()
    {
        Access none(nullptr, nullptr);
        // setEntry() only writes into the container, so neither plug-in nor tables are needed and
        // load() is not called.
        PrmIdContainer container(&none);
        const std::uint16_t counts[2] = {3, 4};
        container.setEntry(10, 0x300, 2, counts);
        std::int16_t value = 0;
        // Channel 1 reads the second count, 4.
        QVERIFY(container.subCount(value, 10, 1));
        QCOMPARE(int(value), 4);
        // Frees the sub counts alone. load() goes further and resets each entry, base included,
        // before resolving again.
        container.clear();
        QVERIFY(!container.subCount(value, 10, 1));
        QVERIFY(container.elementBase(value, 10)); // the element stays
        QCOMPARE(value, std::int16_t(0x300));
    }
};

// Runs with a core application, so the tests need no display.
QTEST_GUILESS_MAIN(TestDeviceContainers)
#include "tst_devicecontainers.moc"
