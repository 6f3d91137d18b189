/*
 * Checks the parameter table and the conversion between raw values and text. The first tests read
 * the table directly: unique tags, defaults within range, list entries and the sub counts of each
 * model. The round trip then goes through a loaded plug-in, looking each tag up in its spec tables
 * and turning values into text and back. The last tests call ValueDisplay itself with chosen texts
 * and values, so a failure there points to the conversion and not to the plug-in.
 */
#include "PluginFixture.h"
#include "api/ISpecTables.h"
#include "protocol/ParameterTable.h"
#include "protocol/ValueDisplay.h"

#include <QtTest>

#include <cmath>
#include <set>

using namespace px::driver;
using namespace px::protocol;

// The shared parameter table: consistent in itself, and every value's display text turning back
// into the same value through the plug-in the application loads.
class TestParameterTable : public QObject
{
    Q_OBJECT

private slots:
    void tableIsConsistent()
    {
        std::set<std::string> tags;
        for (int i = 0; i < ParameterTable::kParameterCount; ++i) {
            const ParameterSpec &spec = ParameterTable::parameter(i);
            // insert() reports false for a tag that is already in the set. The tag is passed as
            // the message so that a failure names the table row.
            QVERIFY2(tags.insert(spec.tag).second, spec.tag);
            QCOMPARE(ParameterTable::parameterIndex(spec.tag), i);
            QVERIFY2(spec.minimum <= spec.defaultValue && spec.defaultValue <= spec.maximum, spec.tag);
            // A count of 0 means that the model lacks the parameter; a row that neither model has
            // would be dead weight.
            QVERIFY2(ParameterTable::subCount(Model::PX01, i) + ParameterTable::subCount(Model::PX02, i) > 0, spec.tag);
            // For lists the raw value is an index into the entries, so the maximum has to stay
            // below the entry count.
            if (spec.display == Display::NumberList || spec.display == Display::NameList)
                QVERIFY2(spec.minimum >= 0 && spec.maximum < spec.entryCount, spec.tag);
        }
        QCOMPARE(ParameterTable::parameterIndex("no_such_tag"), -1);
        QCOMPARE(ParameterTable::frequencies().size(), std::size_t(125));
        // Compared as numbers and strictly, so a repeated entry fails too. As text, "100" would
        // sort before "20".
        for (std::size_t i = 1; i < ParameterTable::frequencies().size(); ++i)
            QVERIFY(std::strtod(ParameterTable::frequencies()[i], nullptr)
                    > std::strtod(ParameterTable::frequencies()[i - 1], nullptr));
        for (Model model : {Model::PX01, Model::PX02}) {
            for (int row = 0; row < ParameterTable::kNumberSpecCount; ++row)
                QVERIFY2(!ParameterTable::numberSpec(model, row).empty(), ParameterTable::numberSpecKey(row));
            for (int row = 0; row < ParameterTable::kStringSpecCount; ++row)
                QVERIFY2(!ParameterTable::stringSpec(model, row).empty(), ParameterTable::stringSpecKey(row));
        }
    }

    // Blocks and slots are sub-values of channel 0; the models differ in how many they have.
    void subCountsFollowTheModel_data()
    {
        // The two numbers are the expected sub counts, with 0 for a parameter the model does not
        // have.
        QTest::addColumn<QString>("tag");
        QTest::addColumn<int>("px01");
        QTest::addColumn<int>("px02");
        QTest::newRow("voice changer") << "vic_trn_type" << 2 << 1;
        QTest::newRow("voice preset name") << "pre_vic_name" << 2 << 1;
        QTest::newRow("game slot EQ") << "game_eq_v2_10_G" << 3 << 1;
        QTest::newRow("game preset name") << "game_fx_name" << 3 << 1;
        QTest::newRow("mic EQ name") << "mic_eq_name" << 1 << 1;
        QTest::newRow("second game button") << "game_fx_b" << 1 << 0;
        QTest::newRow("USB streaming") << "strm_usb_onf" << 1 << 0;
        QTest::newRow("knob link") << "streaming_mic_link" << 0 << 1;
        QTest::newRow("mic-effect button") << "mic_func1" << 0 << 1;
        QTest::newRow("headphone volume") << "mon_hp_vol" << 0 << 1;
        QTest::newRow("HDCP") << "hdmi_ver1" << 1 << 0;
    }

    void subCountsFollowTheModel()
    {
        QFETCH(QString, tag);
        QFETCH(int, px01);
        QFETCH(int, px02);
        const int index = ParameterTable::parameterIndex(tag.toStdString());
        // Guards the calls below, as an unknown tag gives -1.
        QVERIFY(index >= 0);
        QCOMPARE(ParameterTable::subCount(Model::PX01, index), px01);
        QCOMPARE(ParameterTable::subCount(Model::PX02, index), px02);
    }

    void everyValueSurvivesItsDisplayText_data()
    {
        QTest::addColumn<int>("model");
        QTest::newRow("PX01") << int(Model::PX01);
        QTest::newRow("PX02") << int(Model::PX02);
    }

    void everyValueSurvivesItsDisplayText()
    {
        QFETCH(int, model);
        // The braces matter: with parentheses this line would declare a function instead of an
        // object.
        PluginFixture plugin{Model(model)};
        QVERIFY2(plugin.isReady(), qPrintable(PluginFixture::pluginPath()));
        ISpecTables *tables = nullptr;
        QCOMPARE(plugin.object()->queryInterface(kIidSpecTables, reinterpret_cast<void **>(&tables)), kOk);
        int checked = 0;
        for (int i = 0; i < ParameterTable::kParameterCount; ++i) {
            const ParameterSpec &spec = ParameterTable::parameter(i);
            std::int32_t index = -1;
            // The plug-in must hide the parameters its model lacks, though the shared table still
            // lists them.
            if (ParameterTable::subCount(Model(model), i) == 0) {
                QCOMPARE(tables->findParameter(spec.tag, &index), kNotFound);
                continue;
            }
            QCOMPARE(tables->findParameter(spec.tag, &index), kOk);
            std::int16_t element = -1;
            std::uint16_t channels = 0;
            QCOMPARE(tables->parameterAddress(index, &element, &channels), kOk);
            // Blocks and slots are subs, so even parameters that have several of them report a
            // single channel.
            QCOMPARE(channels, std::uint16_t(1));
            // Records hold a name byte by byte and have no display text for a single value.
            if (spec.display == Display::Record)
                continue;
            // The two ends and the default are tried for each parameter, where clamping and
            // rounding are most likely to go wrong.
            for (std::int32_t value : {spec.minimum, spec.defaultValue, spec.maximum}) {
                char text[256];
                QCOMPARE(plugin.object()->valueToText(std::uint16_t(element), 0, value, text, sizeof text), kOk);
                std::int32_t back = -1;
                QCOMPARE(plugin.object()->textToValue(std::uint16_t(element), 0, text, &back), kOk);
                // Spells out the tag, the value, the text and the result, which a plain comparison
                // inside this loop would not show.
                QVERIFY2(back == value, qPrintable(QStringLiteral("%1: %2 -> \"%3\" -> %4")
                                                       .arg(QLatin1String(spec.tag)).arg(value)
                                                       .arg(QLatin1String(text)).arg(back)));
                ++checked;
            }
        }
        // Keeps the test from passing by skipping: at three checks each, more than 300 parameters
        // must have been converted.
        QVERIFY(checked > 300 * 3);
        tables->release();
    }

    void textToValue_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("expected"); // -1: refused
        // Gain runs from -18 in steps of 0.5, so the raw value is (text + 18) * 2: -12.5 gives 11
        // and +6 gives 48. 30 would give 96 and is clamped to 72, and 0.3 gives 36.6, which rounds
        // to 37.
        QTest::newRow("gain") << "mic_eq_v2_1_G" << "-12.5" << 11;
        QTest::newRow("gain with plus and blanks") << "mic_eq_v2_1_G" << " +6 " << 48;
        QTest::newRow("gain above the range") << "mic_eq_v2_1_G" << "30" << 72;
        QTest::newRow("gain between steps") << "mic_eq_v2_1_G" << "0.3" << 37;
        QTest::newRow("frequency, nearest entry") << "mic_eq_v2_1_F" << "1234" << 76;
        QTest::newRow("frequency below the range") << "mic_eq_hi_f" << "20" << 60;
        QTest::newRow("Q") << "mic_eq_v2_1_Q" << "1.4" << 8;
        QTest::newRow("name, any case") << "vic_rev_type" << "plate" << 2;
        // A name list also takes an entry's position as a number. Unlike plain numbers, a position
        // outside the list is refused, not clamped.
        QTest::newRow("name's position") << "vic_rev_type" << "1" << 1;
        QTest::newRow("position outside") << "vic_rev_type" << "3" << -1;
        QTest::newRow("unit glued on") << "mic_eq_v2_1_G" << "6dB" << -1;
        QTest::newRow("empty") << "mic_eq_v2_1_G" << "" << -1;
        QTest::newRow("words") << "mic_eq_v2_1_G" << "loud" << -1;
        // Number parsers such as strtod() turn this into infinity and accept "nan" as well.
        // Neither may end up as a clamped or nearest value.
        QTest::newRow("overflow") << "mic_eq_v2_1_G" << "1e999" << -1;
        QTest::newRow("not a number") << "mic_eq_v2_1_F" << "nan" << -1;
        QTest::newRow("two signs") << "mic_eq_v2_1_G" << "--1" << -1;
        QTest::newRow("record") << "mic_eq_name" << "Custom" << -1;
    }

    void textToValue()
    {
        QFETCH(QString, tag);
        QFETCH(QString, text);
        QFETCH(int, expected);
        const ParameterSpec &spec = ParameterTable::parameter(ParameterTable::parameterIndex(tag.toStdString()));
        const auto value = ValueDisplay::value(spec, text.toStdString());
        // A negative expectation asks for an empty result; 0 and above are real raw values.
        if (expected < 0)
            QVERIFY(!value);
        else
            QCOMPARE(value.value_or(-1), expected);
    }

    void displayTexts()
    {
        const auto show = [](const char *tag, std::int32_t value) {
            return ValueDisplay::text(ParameterTable::parameter(ParameterTable::parameterIndex(tag)), value);
        };
        // The same scale as in the rows above, the other way round: 35 / 2 - 18 is -0.5 and 36
        // gives zero.
        QCOMPARE(show("mic_eq_v2_1_G", 35), std::string("-0.5"));
        QCOMPARE(show("mic_eq_v2_1_G", 36), std::string("0.0")); // never "-0.0"
        // A list parameter: 5 is the index of the entry, not a frequency.
        QCOMPARE(show("mic_eq_v2_1_F", 5), std::string("21.2"));
        QCOMPARE(show("vic_fx_trm_spd", 100), std::string("5.00"));
        QCOMPARE(show("bina_v_pos", 16), std::string("Top"));
        // The maximum is 72. Text for a value beyond it is empty, whereas a typed number beyond
        // the range is clamped.
        QCOMPARE(show("mic_eq_v2_1_G", 73), std::string()); // outside the range
    }
};

// No window system is needed, as the tests use no GUI classes.
QTEST_GUILESS_MAIN(TestParameterTable)
#include "tst_parametertable.moc"
