/*
 * Checks that the packaged audio presets are complete and do what their names promise. Setup
 * builds one preset library over a temporary user folder, the build's data folder and a starter
 * folder, and every test then reads from that shared library. From there the usual path is list
 * entry to file path, file to payload bytes, payload decoded into a fresh UnitMemory, and single
 * parameters read back by tag. Expected values come either from literals in the tests or from a
 * UnitMemory nothing was loaded into, which supplies the defaults.
 */
#include "GmMBDF.h"
#include "GmPreset.h"
#include "PresetEntries.h"
#include "StandardFolders.h"
#include "protocol/BlockCodec.h"
#include "protocol/ParameterTable.h"
#include "protocol/UnitMemory.h"

#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdlib>

using namespace px::protocol;

// Every preset the build makes, found as the application finds it (the maker tree through the
// data directories, the starters beside the executable) and loaded into both models.
class TestShippedPresets : public QObject
{
    Q_OBJECT

private:
    // Stands in for the user's documents folder, so a run starts with no presets there and leaves
    // none behind. Declared before m_library, so it is destroyed after it.
    QTemporaryDir m_documents;
    std::unique_ptr<GmPreset> m_library;

    // The values of one preset, as a PX01 takes them.
    static UnitMemory load(const QString &path, BlockKind kind)
    {
        // A failure here only warns, because QVERIFY returns without a value and cannot be used in
        // a function that returns one. If the file cannot be read, write is skipped and the caller
        // gets the memory as constructed, so it is the caller's comparisons that have to notice.
        QByteArray payload;
        UnitMemory memory(Model::PX01);
        if (!GmMBDF::readPresetData(path, payload)
            || !BlockCodec::write(memory, kind, 0, reinterpret_cast<const std::uint8_t *>(payload.constData()),
                                  std::size_t(payload.size())))
            qWarning() << "cannot load" << path;
        return memory;
    }
    static std::int32_t value(const UnitMemory &memory, const char *tag)
    {
        // Stays 0 if read stores nothing, so a result of 0 alone does not prove that the tag was
        // read.
        std::int32_t raw = 0;
        memory.read(std::uint16_t(memory.parameterElement(ParameterTable::parameterIndex(tag))), 0, 0, raw);
        return raw;
    }
    // Serves tags put together at run time. The temporary behind qPrintable lives until the call
    // has returned, so the pointer stays valid throughout the lookup.
    static std::int32_t value(const UnitMemory &memory, const QString &tag) { return value(memory, qPrintable(tag)); }
    QString pathOf(int type, const QString &name) const { return presetPath(*m_library, type, name); }

private slots:
    void initTestCase()
    {
        // The tree constant loses its first character before the lookup. An empty result fails
        // initTestCase, and Qt Test then runs none of the tests.
        const QString common = px::platform::StandardFolders::commonApplicationData(GmPreset::kPresetTree.mid(1));
        QVERIFY2(!common.isEmpty(), "the build's data folder is not among the data directories");
        // PX_BUILD_BIN must be set by whoever starts the test: an unset variable reads as an empty
        // string, and the starter root would become "/Presets".
        m_library = std::make_unique<GmPreset>(GmPreset::Roots{
            m_documents.path(), common, qEnvironmentVariable("PX_BUILD_BIN") + QStringLiteral("/Presets")});
        // Has to come before any list is read: the tests treat entries under the temporary folder
        // as type 2, and that folder starts out empty.
        m_library->installUserPreset();
    }

    // Qt Test runs the function of the same name without _data once for each row. Values must
    // follow the column order and have exactly the column's type, hence the int casts on the enum
    // values.
    void listsHoldWhatTheViewsOffer_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("mic input") << int(GmPreset::PresetType_MicInput)
                                   << QStringList{"Headset Mic.", "Dynamic Mic.", "Condenser Mic.", "Custom"};
        QTest::newRow("mic effect") << int(GmPreset::PresetType_MicFx)
                                    << QStringList{"Soprano voice", "Alto voice", "Tenor voice", "Bass voice",
                                                   "Radio voice", "Sing", "Custom 1", "Custom 2"};
        QTest::newRow("game effect") << int(GmPreset::PresetType_GameFxVender)
                                     << QStringList{"Engage-M", "Engage-C", "Engage-R", "Search", "Dramatic",
                                                    "Immersive", "Arena", "Music", "Relax"};
        QTest::newRow("headphones") << int(GmPreset::PresetType_HeadphoneVender)
                                    << QStringList{"Gaming Headphones", "Headphones", "Earphones", "TQ-S55"};
    }
    void listsHoldWhatTheViewsOffer()
    {
        QFETCH(int, type);
        QFETCH(QStringList, names);
        // Both sides are sorted, so the library may list in any order, but a missing, extra or
        // repeated name still fails.
        QStringList listed = presetKeys(m_library->presetList(type));
        listed.sort();
        names.sort();
        QCOMPARE(listed, names);
    }

    // Each file is whole: its category, kind and identity agree with where it lies, and its
    // block loads into either model with the preset's name in it.
    void everyFileLoads()
    {
        // Ties each list to the label its files must carry, the block kind that decodes them and
        // the tag under which the decoded name is found.
        struct Category { int type; QString label; BlockKind kind; const char *nameTag; };
        const Category categories[] = {
            {GmPreset::PresetType_MicInput, QStringLiteral("MIC INPUT"), BlockKind::MicEq, "mic_eq_name"},
            {GmPreset::PresetType_MicFx, QStringLiteral("MIC EFFECT"), BlockKind::PresetVoice, "pre_vic_name"},
            {GmPreset::PresetType_GameFxVender, QStringLiteral("GAME EFFECT"), BlockKind::GameEffect, "game_fx_name"},
            {GmPreset::PresetType_HeadphoneVender, QStringLiteral("MONITOR EQ"), BlockKind::MonitorEq, "mon_eq_name"},
        };
        int files = 0;
        for (const Category &category : categories) {
            for (const QVariant &item : m_library->presetList(category.type)) {
                const QVariantMap entry = item.toMap();
                const QString path = entry.value(QStringLiteral("path")).toString();
                const QString name = entry.value(QStringLiteral("key")).toString();
                // Origin is judged by location: whatever lies outside the temporary documents
                // folder counts as a maker preset and must be listed as type 1, the rest as type
                // 2.
                const bool maker = !path.startsWith(m_documents.path());
                QCOMPARE(entry.value(QStringLiteral("type")).toInt(), maker ? 1 : 2);
                QVERIFY(GmMBDF::isCategory(path, category.label));
                // Only the last suffix is dropped, so a file called a.b.c would need the identity
                // a.b.
                QCOMPARE(m_library->uuid(path), QFileInfo(path).completeBaseName());
                QByteArray payload;
                QVERIFY(GmMBDF::readPresetData(path, payload));
                for (const Model model : {Model::PX01, Model::PX02}) {
                    // A new memory for each model, so that nothing left from the first load can
                    // make the second one pass.
                    UnitMemory memory(model);
                    QVERIFY2(BlockCodec::write(memory, category.kind, 0, reinterpret_cast<const std::uint8_t *>(payload.constData()),
                                               std::size_t(payload.size())),
                             qPrintable(path));
                    // The stored name has a leading character whose code is the type. A maker
                    // preset with the key Sing must hold the character with code 1 followed by
                    // "Sing"; a starter has code 2 there.
                    const auto element = std::uint16_t(memory.parameterElement(ParameterTable::parameterIndex(category.nameTag)));
                    QCOMPARE(QString::fromStdString(memory.recordText(element, 0)),
                             QChar(maker ? 1 : 2) + name);
                }
                ++files;
            }
        }
        // The sum of the expected lists, 4 + 8 + 9 + 4. It also keeps empty lists from passing
        // with no file checked, and must change whenever a preset is added or removed.
        QCOMPARE(files, 25);
    }

    void presetsSoundAsTheyAreNamed()
    {
        const auto voice = [this](const char *name) {
            return load(pathOf(GmPreset::PresetType_MicFx, QString::fromLatin1(name)), BlockKind::PresetVoice);
        };
        // The four voices have to stand in strict order around zero: Soprano above Alto above 0
        // above Tenor above Bass.
        QVERIFY(value(voice("Soprano voice"), "vic_trn_hrm_trn") > value(voice("Alto voice"), "vic_trn_hrm_trn"));
        QVERIFY(value(voice("Alto voice"), "vic_trn_hrm_trn") > 0);
        QVERIFY(value(voice("Tenor voice"), "vic_trn_hrm_trn") < 0);
        QVERIFY(value(voice("Bass voice"), "vic_trn_hrm_trn") < value(voice("Tenor voice"), "vic_trn_hrm_trn"));
        const UnitMemory radio = voice("Radio voice");
        QCOMPARE(value(radio, "vic_fx_on"), 1);
        QCOMPARE(value(radio, "vic_fx_type"), 0); // the radio voice
        // Compared with an unloaded memory, so a preset that leaves this parameter at its default
        // fails.
        QVERIFY(value(radio, "vic_fx_rdo_lpf") < value(UnitMemory(Model::PX01), "vic_fx_rdo_lpf"));
        QCOMPARE(value(voice("Sing"), "vic_rev_on"), 1);

        // The four headphone curves all differ.
        QSet<QByteArray> curves;
        for (const QString &name : presetKeys(m_library->presetList(GmPreset::PresetType_HeadphoneVender))) {
            const UnitMemory memory = load(pathOf(GmPreset::PresetType_HeadphoneVender, name), BlockKind::MonitorEq);
            QByteArray curve;
            // The comma keeps neighbouring numbers apart: without it, gains 1 and 23 would give
            // the same text as 12 and 3.
            for (const char *tag : {"mon_eq_lo_g", "mon_eq_ml_g", "mon_eq_mh_g", "mon_eq_hi_g"})
                curve += QByteArray::number(value(memory, tag)) + ',';
            curves.insert(curve);
        }
        QCOMPARE(curves.size(), 4);
        // Each focus preset selects its own focus type.
        const QStringList focus = {"Engage-M", "Engage-C", "Engage-R", "Search", "Dramatic", "Immersive", "Arena"};
        // The position in the list is the expected type, from 0 for Engage-M to 6 for Arena, so
        // the order of the names matters.
        for (int type = 0; type < focus.size(); ++type) {
            const UnitMemory game = load(pathOf(GmPreset::PresetType_GameFxVender, focus[type]), BlockKind::GameEffect);
            QCOMPARE(value(game, "gam_fx_onf"), 1);
            QCOMPARE(value(game, "gam_fx_type"), type);
        }
    }

    // The EQ screens edit the V2 bands: a maker preset carries its curve there as well as in the
    // older bands, band for band, low to high; a starter stays flat.
    void fourBandCurvesReachTheEqScreens_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("older");
        QTest::addColumn<QString>("v2");
        QTest::addColumn<QStringList>("bands");
        QTest::addColumn<QString>("on");
        // An empty band name marks a V2 band with no older counterpart, here band 3. The last
        // column is the ending of the older on/off tag, which differs between the two EQs.
        QTest::newRow("mic input") << int(GmPreset::PresetType_MicInput) << int(BlockKind::MicEq)
                                   << "mic_eq_" << "mic_eq_v2_" << QStringList{"lo", "md", "", "hi"} << "on";
        QTest::newRow("headphones") << int(GmPreset::PresetType_HeadphoneVender) << int(BlockKind::MonitorEq)
                                    << "mon_eq_" << "monitor_eq_v2_" << QStringList{"lo", "ml", "mh", "hi"} << "onf";
    }
    void fourBandCurvesReachTheEqScreens()
    {
        QFETCH(int, type);
        QFETCH(int, kind);
        QFETCH(QString, older);
        QFETCH(QString, v2);
        QFETCH(QStringList, bands);
        QFETCH(QString, on);
        const UnitMemory defaults(Model::PX01);
        QSet<QList<std::int32_t>> curves;
        int makers = 0;
        for (const QVariant &item : m_library->presetList(type)) {
            const QVariantMap entry = item.toMap();
            const QString name = entry.value(QStringLiteral("key")).toString();
            const UnitMemory memory = load(entry.value(QStringLiteral("path")).toString(), BlockKind(kind));
            QList<std::int32_t> gains;
            for (int band = 1; band <= 4; ++band) {
                const QString to = v2 + QString::number(band) + QLatin1Char('_');
                // Taken before the loop can skip ahead, so the list has four gains for every
                // preset and can be compared with a flat list of four.
                gains.append(value(memory, to + "G"));
                const QString from = older + bands[band - 1] + QLatin1Char('_');
                if (entry.value(QStringLiteral("type")).toInt() != 1 || bands[band - 1].isEmpty()) {
                    // A starter, or a band the older EQ lacks: as a unit starts.
                    for (const char *part : {"ONF", "SHAPE", "G", "F", "Q"})
                        QCOMPARE(value(memory, to + part), value(defaults, to + part));
                    continue;
                }
                QVERIFY2(value(memory, to + "ONF") == value(memory, from + on), qPrintable(name + ": " + to));
                QVERIFY2(value(memory, to + "G") == value(memory, from + "g"), qPrintable(name + ": " + to));
                QVERIFY2(value(memory, to + "F") == value(memory, from + "f"), qPrintable(name + ": " + to));
                QVERIFY2(value(memory, to + "Q") == value(memory, from + "q"), qPrintable(name + ": " + to));
                // Only the outer bands have an older shape tag. For headphones, band 1 compares
                // monitor_eq_v2_1_SHAPE with mon_eq_lo_sh, while bands 2 and 3 must keep the
                // default shape.
                const QString shape = band == 1 || band == 4 ? from + "sh" : QString();
                QVERIFY2(value(memory, to + "SHAPE") == (shape.isEmpty() ? value(defaults, to + "SHAPE") : value(memory, shape)),
                         qPrintable(name + ": " + to));
            }
            if (entry.value(QStringLiteral("type")).toInt() != 1)
                continue;
            ++makers;
            curves.insert(gains);
            // Band 1's default gain stands for flat on all four bands. The parentheses build four
            // copies of it; braces would make a list of two numbers.
            QVERIFY2(gains != QList<std::int32_t>(4, value(defaults, v2 + "1_G")), qPrintable(name + " is flat"));
        }
        QVERIFY(makers >= 3);
        // The set drops duplicates, so two maker presets with the same four gains make it smaller
        // than the count.
        QCOMPARE(curves.size(), makers);
    }

    // The ten-band game EQ has fixed frequencies: each older band's boost or cut lands on the band
    // nearest its frequency (a shelf on the outermost band too), and the EQ is on where the older
    // one is. A preset without an EQ leaves it flat.
    void gameCurvesReachTheTenBands()
    {
        const UnitMemory defaults(Model::PX01);
        // Gains of both the older and the ten-band EQ are measured from this one raw value, so
        // that above zero means boost and below zero means cut.
        const std::int32_t flat = value(defaults, "game_eq_v2_1_G");
        int withCurve = 0;
        for (const QVariant &item : m_library->presetList(GmPreset::PresetType_GameFxVender)) {
            const QVariantMap entry = item.toMap();
            const QString name = entry.value(QStringLiteral("key")).toString();
            const UnitMemory memory = load(entry.value(QStringLiteral("path")).toString(), BlockKind::GameEffect);
            QCOMPARE(value(memory, "gam_eq_t_onf"), value(memory, "gam_eq_m_onf"));
            QList<std::int32_t> frequencies, gains;
            for (int band = 1; band <= 10; ++band) {
                const QString prefix = QStringLiteral("game_eq_v2_%1_").arg(band);
                frequencies.append(value(memory, prefix + "F"));
                gains.append(value(memory, prefix + "G") - flat);
                QCOMPARE(value(memory, prefix + "F"), value(defaults, prefix + "F"));
            }
            bool curved = false;
            for (const char *band : {"lo", "ml", "mh", "hi"}) {
                const QString from = QStringLiteral("gam_eq_m_") + QLatin1String(band) + QLatin1Char('_');
                const std::int32_t gain = value(memory, from + "g") - flat;
                // A band that is off or has no gain shapes nothing, so nothing is expected of the
                // ten bands on its account.
                if (value(memory, from + "on") == 0 || gain == 0)
                    continue;
                curved = true;
                const std::int32_t at = value(memory, from + "f");
                // Plain distance between raw frequency values. The strict comparison keeps the
                // lower band on a tie: for 150 between bands at 100 and 200, the one at 100 wins.
                qsizetype nearest = 0;
                for (qsizetype k = 1; k < frequencies.size(); ++k) {
                    if (std::abs(frequencies[k] - at) < std::abs(frequencies[nearest] - at))
                        nearest = k;
                }
                const bool low = qstrcmp(band, "lo") == 0;
                const bool shelf = (low || qstrcmp(band, "hi") == 0) && value(memory, from + "sh") == 1;
                // For a shelf the first or last of the ten bands is checked instead of the nearest
                // one.
                const std::int32_t landed = shelf ? gains[low ? 0 : 9] : gains[nearest];
                // Only the direction has to match, not the amount: for a gain of -30, -5 passes
                // and +5 fails. The separate test against zero is needed because a cut that landed
                // nowhere would otherwise satisfy the sign comparison.
                QVERIFY2((landed > 0) == (gain > 0) && landed != 0, qPrintable(name + ": " + from));
            }
            withCurve += curved;
            if (!curved)
                QCOMPARE(gains, QList<std::int32_t>(10, 0));
        }
        QCOMPARE(withCurve, 8); // all but Arena
    }
};

// Runs the tests under a QCoreApplication, so no display is needed. The moc output is included
// below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestShippedPresets)
#include "tst_shippedpresets.moc"
