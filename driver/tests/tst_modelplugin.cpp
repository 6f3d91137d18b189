/*
 * Drives a loaded model plug-in through its public interface and checks result codes, stored
 * values, messages sent and observer reports. Most tests build a PluginFixture for one model,
 * which also acts as the message handler: writes made with the last argument true turn up in
 * sent(), those made with false stay local. Blocks are read from one object and written to the
 * same or another one, and UnitMemory plays the unit when incoming values are needed. Each test
 * makes its own objects, so none depends on the order in which they run.
 */
#include "PluginFixture.h"
#include "api/IMessageCodec.h"
#include "api/IModelPluginNotification.h"
#include "api/IPrmObserver2.h"
#include "api/ISpecTables.h"
#include "api/TaskMemory.h"
#include "protocol/BlockCodec.h"
#include "protocol/MessageCodes.h"
#include "protocol/ParameterTable.h"
#include "protocol/UnitMemory.h"

#include <QtTest>

using namespace px::driver;
using namespace px::protocol;

namespace {

// An unknown tag has index -1 and so gives the element just below the parameters instead of an
// error. A misspelt tag therefore shows up as a failing call later in the test.
std::uint16_t elementOf(const char *tag)
{
    return std::uint16_t(UnitMemory::kParameterElementBase + ParameterTable::parameterIndex(tag));
}

// Keeps what a plug-in object reports.
class Observer final : public IPrmObserver2
{
public:
    // The text is copied into a string, so a report stays valid after the pointer passed to the
    // callback is gone.
    struct Report
    {
        std::uint16_t element;
        std::uint16_t sub;
        std::int32_t value;
        std::string text;
    };
    void parameterChanged(std::uint16_t element, std::uint16_t sub, std::int32_t value, const char *text) override
    {
        reports.push_back({element, sub, value, text});
    }
    // Range changes are not recorded, so the report counts in the tests stand for value changes
    // alone.
    void parameterRangeChanged(std::uint16_t, std::uint16_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t,
                               const char *) override
    {
    }
    std::vector<Report> reports;
};

// A block read through the object, as bytes (empty when the read fails).
template <typename Read>
std::vector<std::uint8_t> readBlock(Read read)
{
    // The plug-in allocates the buffer and the caller frees it. The bytes are copied first, and
    // the free comes after the success check so that both outcomes pass through it.
    std::uint8_t *buffer = nullptr;
    std::uint32_t length = 0;
    std::vector<std::uint8_t> block;
    if (succeeded(read(&buffer, &length)))
        block.assign(buffer, buffer + length);
    pxTaskMemFree(buffer);
    return block;
}

} // namespace

// The model plug-in through its entry points: loading, addressing, sending, blocks and reports.
class TestModelPlugin : public QObject
{
    Q_OBJECT

private slots:
    void loadsThroughItsEntryPoints()
    {
        QString error;
        const auto library = PluginLibrary::load(PluginFixture::pluginPath(), &error);
        QVERIFY2(library, qPrintable(error));
        // Both models are served by one library, and the order of the pairs is part of what is
        // checked.
        QCOMPARE(library->pairs().size(), 2);
        QCOMPARE(library->pairs().at(0).vendor, kVendorId);
        QCOMPARE(library->pairs().at(0).product, kProductIdPX01);
        QCOMPARE(library->pairs().at(1).product, kProductIdPX02);

        IModelPlugin *object = library->createObject();
        QVERIFY(object);
        // Until a handler tells it the model, the object has nothing to serve.
        std::int32_t value = 0;
        // 0x0100 is the first parameter's element, so the address itself is good; the answer has
        // to be "not ready" and not "not found".
        QCOMPARE(object->read(0x0100, 0, &value, 0), kNotReady);
        QCOMPARE(object->queryState(), kFalse);
        // Starts as null so that the check below also shows that a refused query hands out no
        // pointer.
        void *interface = nullptr;
        QCOMPARE(object->queryInterface(PxGuid{1, 2, 3, {4}}, &interface), kNoInterface);
        QVERIFY(!interface);
        object->release();
    }

    // The same file loaded twice stays loaded while either is used.
    void loadsOfOneFileAreShared()
    {
        auto first = PluginLibrary::load(PluginFixture::pluginPath());
        auto second = PluginLibrary::load(PluginFixture::pluginPath());
        QVERIFY(first && second);
        // Dropping the first handle must not unload the code. Creating and calling an object
        // through the second one would fail if it did.
        first.reset();
        IModelPlugin *object = second->createObject();
        QVERIFY(object);
        QCOMPARE(object->queryState(), kFalse);
        object->release();
    }

    // Two different failures: a real shared library that lacks the entry points, which must be
    // named as such in the error text, and a path that does not exist.
    void refusesALibraryWithoutEntryPoints()
    {
        QString error;
        QVERIFY(!PluginLibrary::load(QStringLiteral(NOT_A_PLUGIN), &error));
        QVERIFY(error.contains(QLatin1String("not a model plug-in")));
        QVERIFY(!PluginLibrary::load(QStringLiteral("/no/such/library.so"), &error));
    }

    // Each row breaks one part of an address and leaves the rest valid. Subs and positions count
    // from 0, so on a PX01 with two voice blocks and three game slots, subs 2 and 3 are the first
    // ones too many.
    void unknownAddressesFail_data()
    {
        QTest::addColumn<int>("element");
        QTest::addColumn<int>("sub");
        QTest::addColumn<int>("position");
        QTest::newRow("below the parameters") << 0x00FF << 0 << 0;
        QTest::newRow("past the parameters") << 0x0100 + ParameterTable::kParameterCount << 0 << 0;
        QTest::newRow("a meter") << int(UnitMemory::kMeterElementBase) << 0 << 0;
        QTest::newRow("third voice block") << int(elementOf("vic_trn_type")) << 2 << 0;
        QTest::newRow("fourth game slot") << int(elementOf("game_eq_v2_1_G")) << 3 << 0;
        QTest::newRow("position of a number") << int(elementOf("mic_level")) << 0 << 1;
        QTest::newRow("past a record") << int(elementOf("mic_eq_name")) << 0 << 128;
    }

    void unknownAddressesFail()
    {
        QFETCH(int, element);
        QFETCH(int, sub);
        QFETCH(int, position);
        PluginFixture plugin(Model::PX01);
        QVERIFY(plugin.isReady());
        IModelPlugin *object = plugin.object();
        std::int32_t value = 0, minimum = 0, maximum = 0;
        char text[256];
        // QFETCH needs the column type int; the interface takes 16-bit numbers.
        const auto e = std::uint16_t(element), s = std::uint16_t(sub), p = std::uint16_t(position);
        QCOMPARE(object->read(e, s, &value, p), kNotFound);
        QCOMPARE(object->write(e, s, 1, p, 0, true), kNotFound);
        // A record has the position before the value, while write() takes the value before the
        // position.
        const PxWriteRecord record{e, s, p, 1, 0};
        QCOMPARE(object->writeRecords(&record, 1), kNotFound);
        // These two calls take no position, so for rows where the position is the bad part the
        // address would be valid.
        if (position == 0) {
            QCOMPARE(object->range(e, s, &minimum, &maximum), kNotFound);
            QCOMPARE(object->valueToText(e, s, 0, text, sizeof text), kNotFound);
        }
        // The writes above asked for sending, so this shows that a refused address is caught
        // before a message goes out.
        QVERIFY(plugin.sent().empty());
    }

    void writesReachTheUnit()
    {
        PluginFixture plugin(Model::PX01);
        IModelPlugin *object = plugin.object();
        const std::uint16_t gain = elementOf("mic_eq_v2_2_G");
        // The raw range of this gain ends at 72, so 1000 is stored and sent as 72.
        QCOMPARE(object->write(gain, 0, 1000, 0, 0, true), kOk); // clamped to the range
        std::int32_t value = 0;
        QCOMPARE(object->read(gain, 0, &value, 0), kOk);
        QCOMPARE(value, 72);
        QCOMPARE(object->write(gain, 0, 40, 0, 0, false), kOk); // kept locally
        // Two writes were made but one message is expected, since the second was not to be sent.
        auto sent = plugin.sent();
        QCOMPARE(sent.size(), std::size_t(1));
        QCOMPARE(sent[0].code, code::kSetParameter);
        // The parentheses keep the preprocessor from taking the commas inside the braces as macro
        // argument separators.
        QCOMPARE(sent[0].arguments, (std::vector<std::int32_t>{gain, 0, 72}));

        // A name written character by character goes out as one record.
        plugin.clearSent();
        const std::uint16_t name = elementOf("pre_vic_name");
        // Position 0 holds the kind byte, here 2, and the characters follow from position 1. Sub 1
        // is the second voice block.
        const PxWriteRecord records[] = {{name, 1, 0, 2, 0}, {name, 1, 1, 'A', 0}, {name, 1, 2, 'b', 0}};
        QCOMPARE(object->writeRecords(records, 3), kOk);
        sent = plugin.sent();
        QCOMPARE(sent.size(), std::size_t(1));
        QCOMPARE(sent[0].code, code::kSetRecord);
        QCOMPARE(sent[0].arguments, (std::vector<std::int32_t>{name, 1}));
        // The whole record is sent, not just the three positions that were written.
        QCOMPARE(sent[0].data.size(), std::size_t(kRecordPositions));
        QCOMPARE(sent[0].data[1], std::uint8_t('A'));
        char text[256];
        QCOMPARE(object->valueToText(name, 1, 0, text, sizeof text), kOk);
        // The literal is split because 'A' and 'b' are hexadecimal digits and would otherwise be
        // read as part of the \x02 escape.
        QCOMPARE(QByteArray(text), QByteArray("\x02" "Ab"));
        QCOMPARE(object->elementKind(name), kElementText);
    }

    void writeWithoutHandlerIsNotReported()
    {
        PluginFixture plugin(Model::PX02);
        IModelPlugin *object = plugin.object();
        // The model was already learned from the handler, so local writes go on working without
        // one. A write that should be sent has nowhere to go and must say so.
        object->attachMessageHandler(nullptr);
        QCOMPARE(object->write(elementOf("mic_level"), 0, 3, 0, 0, true), kNotReady);
        QCOMPARE(object->write(elementOf("mic_level"), 0, 3, 0, 0, false), kOk);
        // Puts the fixture back as handler before it goes out of scope.
        object->attachMessageHandler(&plugin);
    }

    // Preset blocks carry their category's values and name record, and go to any block or slot.
    void blocksRoundTrip()
    {
        PluginFixture source(Model::PX01);
        PluginFixture target(Model::PX01);
        IModelPlugin *from = source.object();
        IModelPlugin *to = target.object();
        const std::uint16_t formant = elementOf("vic_trn_hrm_fmt");
        const std::uint16_t voiceName = elementOf("pre_vic_name");
        const std::uint16_t echo = elementOf("ech_dly_lvl"); // not part of a voice block
        // All four values are set without sending and differ from what the target holds, so
        // finding them there later proves that the block carried them.
        from->write(formant, 1, 7, 0, 0, false);
        from->write(voiceName, 1, 2, 0, 0, false); // kind byte: a user preset
        from->write(voiceName, 1, 'V', 1, 0, false);
        from->write(echo, 0, 3, 0, 0, false);

        // Read from voice block 1 and written to block 0 below: a block does not remember which
        // sub it came from.
        const auto block = readBlock([&](std::uint8_t **b, std::uint32_t *l) { return from->readPresetVoiceBlock(b, l, 1); });
        QVERIFY(!block.empty());
        Observer observer;
        to->attachObserver(formant, 0, &observer);
        QCOMPARE(to->writePresetVoiceBlock(block.data(), std::uint32_t(block.size()), 0, true), kOk);
        std::int32_t value = 0;
        QCOMPARE(to->read(formant, 0, &value, 0), kOk);
        QCOMPARE(value, 7);
        QCOMPARE(to->read(voiceName, 0, &value, 1), kOk);
        QCOMPARE(value, std::int32_t('V'));
        QCOMPARE(to->read(echo, 0, &value, 0), kOk);
        // The echo level was changed in the source to 3, but the target must still have its
        // default, because this setting is outside the voice category.
        QCOMPARE(value, ParameterTable::parameter(ParameterTable::parameterIndex("ech_dly_lvl")).defaultValue);
        // The observer is attached to the formant alone, so the other values in the block add no
        // reports here.
        QCOMPARE(observer.reports.size(), std::size_t(1));
        QCOMPARE(observer.reports[0].value, 7);
        const auto sent = target.sent();
        QCOMPARE(sent.size(), std::size_t(1));
        // The block goes out as one message with its bytes unchanged, not as one message per
        // parameter. Its arguments are the block kind and the target sub.
        QCOMPARE(sent[0].code, code::kWriteBlock);
        QCOMPARE(sent[0].arguments, (std::vector<std::int32_t>{int(BlockKind::PresetVoice), 0}));
        QCOMPARE(sent[0].data, block);
        // The PX02 has one block only.
        PluginFixture px02(Model::PX02);
        // For block writes a sub that the model lacks counts as invalid data. The next line writes
        // the same bytes to block 0, which shows that a PX01 block as such is acceptable.
        QCOMPARE(px02.object()->writePresetVoiceBlock(block.data(), std::uint32_t(block.size()), 1, false), kInvalidData);
        QCOMPARE(px02.object()->writePresetVoiceBlock(block.data(), std::uint32_t(block.size()), 0, false), kOk);
        // The observer is destroyed before the fixtures, as it was declared after them, so it has
        // to be detached here.
        to->detachObserver(formant, 0, &observer);
    }

    void blockKindsStayApart()
    {
        PluginFixture plugin(Model::PX01);
        IModelPlugin *object = plugin.object();
        const auto micEq = readBlock([&](std::uint8_t **b, std::uint32_t *l) { return object->readMicEqBlock(b, l); });
        QCOMPARE(object->writeMonitorEqBlock(micEq.data(), std::uint32_t(micEq.size()), false), kInvalidData);
        // The same bytes are accepted as a mic EQ block, so the refusal above comes from the kind
        // and not from damage.
        QCOMPARE(object->writeMicEqBlock(micEq.data(), std::uint32_t(micEq.size()), false), kOk);
        std::uint8_t *buffer = nullptr;
        std::uint32_t length = 0;
        // Slots 0 to 2 exist on a PX01. Reading a slot beyond them reports "not found", unlike
        // writing to a missing block.
        QCOMPARE(object->readGameEffectBlock(&buffer, &length, 3), kNotFound);
    }

    // A damaged block changes nothing.
    void damagedBlocksAreRefused_data()
    {
        // offset is the byte to alter, or -1 for none; cut is the number of bytes taken off the
        // end.
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("cut");
        QTest::newRow("magic") << 0 << 0;
        QTest::newRow("version") << 4 << 0;
        QTest::newRow("payload") << 40 << 0;
        QTest::newRow("cut short") << -1 << 10;
    }

    void damagedBlocksAreRefused()
    {
        QFETCH(int, offset);
        QFETCH(int, cut);
        PluginFixture plugin(Model::PX01);
        IModelPlugin *object = plugin.object();
        const std::uint16_t gain = elementOf("mic_eq_v2_1_G");
        // The block is read while the gain is 60, then the gain is set to 10. If any of the
        // damaged block were applied, the final check would find something other than 10.
        object->write(gain, 0, 60, 0, 0, false);
        auto block = readBlock([&](std::uint8_t **b, std::uint32_t *l) { return object->readMicEqBlock(b, l); });
        object->write(gain, 0, 10, 0, 0, false);
        if (offset >= 0)
            block[std::size_t(offset)] ^= 0x5A;
        // XOR with a non-zero mask is sure to change the byte, whatever it held. A cut of 0 leaves
        // the length as it is.
        block.resize(block.size() - std::size_t(cut));
        QCOMPARE(object->writeMicEqBlock(block.data(), std::uint32_t(block.size()), true), kInvalidData);
        std::int32_t value = 0;
        object->read(gain, 0, &value, 0);
        QCOMPARE(value, 10);
        QVERIFY(plugin.sent().empty());
    }

    // A backup of a PX01 restores onto a PX02 as far as the PX02 has the settings.
    void backupTravelsBetweenModels()
    {
        PluginFixture px01(Model::PX01);
        PluginFixture px02(Model::PX02);
        const std::uint16_t slotGain = elementOf("game_eq_v2_3_G");
        const std::uint16_t level = elementOf("strm_game_lvl");
        const std::uint16_t dirty = elementOf("dirty_flag_mic");
        // Slot 0 exists on both models, slot 2 on the PX01 alone. The restore must take over 11
        // and pass over 22 without failing.
        px01.object()->write(slotGain, 0, 11, 0, 0, false);
        px01.object()->write(slotGain, 2, 22, 0, 0, false);
        px01.object()->write(level, 0, 33, 0, 0, false);
        px01.object()->write(dirty, 0, 1, 0, 0, false);
        const auto backup = readBlock([&](std::uint8_t **b, std::uint32_t *l) { return px01.object()->readBackup(b, l); });
        QCOMPARE(px02.object()->writeBackup(backup.data(), std::uint32_t(backup.size()), 0), kOk);
        std::int32_t value = 0;
        px02.object()->read(slotGain, 0, &value, 0);
        QCOMPARE(value, 11);
        px02.object()->read(level, 0, &value, 0);
        QCOMPARE(value, 33);
        px02.object()->read(dirty, 0, &value, 0);
        QCOMPARE(value, 0); // the unit's state is not a setting
        QVERIFY(px02.sent().empty());
    }

    void messagesFromTheUnitReachObservers()
    {
        PluginFixture plugin(Model::PX01);
        IModelPlugin *object = plugin.object();
        const std::uint16_t gain = elementOf("mic_level");
        const std::uint16_t name = elementOf("mic_eq_name");
        Observer observer;
        object->attachObserver(gain, 0, &observer);
        object->attachObserver(name, 0, &observer);

        // Stands in for the unit's own memory: it is filled with new values and encodes them as
        // the unit would send them.
        UnitMemory unit(Model::PX01);
        unit.write(gain, 0, 0, 45);
        unit.setRecord(name, 0, {1, 'H', 'i'});
        const std::vector<std::uint8_t> data = unit.encodeValues({{gain, 0}, {name, 0}});
        // PxMessage has a non-const data pointer and refers to the vector's bytes, so the vector
        // must outlive the message.
        PxMessage message{code::kValues, 0, {}, const_cast<std::uint8_t *>(data.data()), std::uint32_t(data.size())};
        QCOMPARE(object->applyMessage(&message), kOk);
        // One report per changed address, in the order in which the values were encoded: the level
        // first, then the name.
        QCOMPARE(observer.reports.size(), std::size_t(2));
        QCOMPARE(observer.reports[0].value, 45);
        QCOMPARE(observer.reports[1].text, std::string("\x01" "Hi"));
        // The same values again change nothing, so nobody is told.
        QCOMPARE(object->applyMessage(&message), kOk);
        QCOMPARE(observer.reports.size(), std::size_t(2));
        // Damage stops the message where it starts; meters are not values.
        message.dataLength = std::uint32_t(data.size() - 2);
        QCOMPARE(object->applyMessage(&message), kInvalidData);
        message.code = code::kMeterValues;
        // The data is still cut short, yet the answer is "invalid argument": the code is judged
        // before the data.
        QCOMPARE(object->applyMessage(&message), kInvalidArgument);
        object->detachObserver(gain, 0, &observer);
        object->detachObserver(name, 0, &observer);

        // Neither element has an observer by now, so the differing answers come from the elements
        // themselves.
        QCOMPARE(object->reportAgain(elementOf("se_onf"), 0), kOk);
        QCOMPARE(object->reportAgain(gain, 0), kFalse);
    }

    void specTables()
    {
        PluginFixture plugin(Model::PX02);
        ISpecTables *tables = nullptr;
        // The query hands out a reference of its own, which is given back by release() at the end.
        QCOMPARE(plugin.object()->queryInterface(kIidSpecTables, reinterpret_cast<void **>(&tables)), kOk);
        std::int32_t index = -1;
        std::int16_t base = 0;
        std::uint16_t count = 0;
        QCOMPARE(tables->findMeter("meter_stream_mix", &index), kOk);
        QCOMPARE(tables->meterAddress(index, &base, &count), kOk);
        QCOMPARE(count, std::uint16_t(16));
        // Lookups depend on the model: the tag is refused here because the meter does not exist on
        // this one.
        QCOMPARE(tables->findMeter("meter_hdmi_in", &index), kNotFound); // no HDMI on a PX02
        QCOMPARE(tables->findNumberSpec("sys_meter_rng", &index), kOk);
        // The call sets this pointer and the count; the test reads through it and frees nothing.
        const std::uint16_t *numbers = nullptr;
        QCOMPARE(tables->numberSpec(index, &numbers, &count), kOk);
        QCOMPARE(count, std::uint16_t(2));
        QCOMPARE(numbers[1], std::uint16_t(53));
        QCOMPARE(tables->numberSpec(45, &numbers, &count), kNotFound);
        QCOMPARE(tables->findStringSpec("str_mdl_name", &index), kOk);
        const char *const *strings = nullptr;
        QCOMPARE(tables->stringSpec(index, &strings, &count), kOk);
        QCOMPARE(QByteArray(strings[0]), QByteArray("PX02"));
        QCOMPARE(tables->findParameter("strm_usb_onf", &index), kNotFound);
        tables->release();
    }
};

// Supplies main() with a core application, so the tests run without a display. The moc output is
// included below because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestModelPlugin)
#include "tst_modelplugin.moc"
