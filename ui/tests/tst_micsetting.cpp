/*
 * Checks the microphone settings logic without a window: which presets are listed and in what
 * order, what to do after a refresh, and how the compressor curve follows the unit's values. The
 * helpers build library rows as QVariantMap values, and MicSettingPresets::ordered turns them into
 * the list on which the lookup and planning tests work. The plan tests then feed that list
 * together with a recorded name and type, and compare the returned action, index and overwrite
 * flag. The curve tests share one calculator between several path calls, so each output they read
 * depends on the path call before it.
 */
#include "KQCompGraphCalc.h"
#include "MicSettingCompCurve.h"
#include "MicSettingPresets.h"
#include "PresetEntries.h"

#include <QtTest>

#include <cmath>
#include <limits>

namespace {

QVariantMap libraryEntry(const QString &key, int type, const QString &path)
{
    return {{QStringLiteral("key"), key}, {QStringLiteral("type"), type}, {QStringLiteral("path"), path}};
}

// Reads "name", which ordered() adds, and not the "key" of the library rows; on the raw library
// list every string would be empty.
QStringList namesOf(const QVariantList &list)
{
    QStringList names;
    for (const QVariant &entry : list)
        names.append(entry.toMap().value(QStringLiteral("name")).toString());
    return names;
}

// The list as the view builds it: three maker presets and the user's "Custom".
QVariantList micList()
{
    return MicSettingPresets::ordered({libraryEntry("Headset Mic.", 1, "/m/a"), libraryEntry("Dynamic Mic.", 1, "/m/b"),
                                       libraryEntry("Condenser Mic.", 1, "/m/c"), libraryEntry("Custom", 2, "/u/d")});
}

} // namespace

class TestMicSetting : public QObject
{
    Q_OBJECT

private slots:
    void listKeepsTheFixedOrderAndDropsOthers()
    {
        // The library lists in its own order, with a stranger and a second file of one name.
        const QVariantList list = MicSettingPresets::ordered({
            libraryEntry("Custom", 2, "/u/custom"),
            libraryEntry("Studio", 2, "/u/studio"),
            libraryEntry("Condenser Mic.", 1, "/m/c"),
            libraryEntry("Headset Mic.", 1, "/m/a"),
            libraryEntry("Headset Mic.", 2, "/u/a-copy"),
            libraryEntry("Dynamic Mic.", 1, "/m/b"),
        });
        // The input starts with Custom, yet it comes out last. "Studio" is dropped, and of the two
        // "Headset Mic." rows one survives, which the path check below shows to be the first
        // listed, of type 1.
        QCOMPARE(namesOf(list), (QStringList{"Headset Mic.", "Dynamic Mic.", "Condenser Mic.", "Custom"}));
        const QVariantMap first = list.first().toMap();
        QCOMPARE(first.value("path").toString(), QStringLiteral("/m/a"));
        QCOMPARE(first.value("key").toString(), QStringLiteral("Headset Mic."));
        // "index" is the place in the ordered list, not in the library's: Custom was row 0 there
        // and is 3 here.
        QCOMPARE(list.at(3).toMap().value("index").toInt(), 3);
        QCOMPARE(list.at(3).toMap().value("type").toInt(), 2);
        QVERIFY(MicSettingPresets::ordered({}).isEmpty());
    }

    void indexAndSameness()
    {
        const QVariantList list = micList();
        QCOMPARE(PresetEntries::indexOf(list, "Condenser Mic."), 2);
        // The optional third argument narrows the match by type. Custom is of type 2, so asking
        // for type 1 finds nothing although the name is present.
        QCOMPARE(PresetEntries::indexOf(list, "Custom", 1), -1);
        QCOMPARE(PresetEntries::indexOf(list, "Custom", 2), 3);
        QCOMPARE(PresetEntries::indexOf(list, ""), -1);
        QVERIFY(PresetEntries::sameEntries(list, micList()));
        QVariantList moved = micList();
        // Only the path of the last entry changes, so this list has the same names in the same
        // order; sameEntries must still tell it from the first one.
        QVariantMap last = moved.takeLast().toMap();
        last.insert("path", "/u/other");
        moved.append(last);
        QVERIFY(!PresetEntries::sameEntries(list, moved));
        QVERIFY(!PresetEntries::sameEntries(list, list.mid(1)));
    }

    void recordName_data()
    {
        QTest::addColumn<QVariant>("bytes");
        QTest::addColumn<QString>("name");
        // A number in place of a byte array gives an empty name, not the text "0".
        QTest::newRow("no device") << QVariant(0) << QString();
        // The length 13 is passed explicitly (6 letters, 3 zero bytes, 4 of junk), because a
        // QByteArray made from the bare literal would end at the first zero and never hold the
        // junk.
        QTest::newRow("padded") << QVariant(QByteArray("Custom\0\0\0junk", 13)) << QStringLiteral("Custom");
        QTest::newRow("empty") << QVariant(QByteArray(4, '\0')) << QString();
        // "é" cut after its first byte at the record's end.
        QTest::newRow("cut character") << QVariant(QByteArray("Mic \xc3", 5)) << QStringLiteral("Mic ");
    }
    void recordName()
    {
        QFETCH(QVariant, bytes);
        QFETCH(QString, name);
        QCOMPARE(PresetEntries::recordName(bytes), name);
    }

    void planAfterRefresh_data()
    {
        QTest::addColumn<QVariantList>("list");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("type");
        // The two flag columns differ only in one capital: "overWrite" is the input handed to
        // plan(), "overwrite" the expected answer. QtTest looks columns up by exact name, so the
        // spelling must match in the rows' fetches.
        QTest::addColumn<bool>("overWrite");
        QTest::addColumn<int>("action");
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("overwrite");
        const QVariantList list = micList();
        QTest::newRow("no record") << list << QString() << 0 << true << int(MicSettingPresets::Nothing) << -1 << false;
        // Overwriting is asked for here but answered with false, because the recorded preset is of
        // type 1. The same request for Custom, of type 2, is answered with true.
        QTest::newRow("maker preset") << list << "Dynamic Mic." << 1 << true << int(MicSettingPresets::Select) << 1
                                      << false;
        QTest::newRow("custom, refresh") << list << "Custom" << 2 << false << int(MicSettingPresets::Select) << 3
                                         << false;
        QTest::newRow("custom after a save") << list << "Custom" << 2 << true << int(MicSettingPresets::Select) << 3
                                             << true;
        QTest::newRow("user preset without file")
            << list << "My Mic" << 2 << false << int(MicSettingPresets::CreateFromUnit) << -1 << false;
        // A type 1 name that is not in the list falls back to entry 0, whereas a missing type 2
        // name asks for a new preset and has index -1.
        QTest::newRow("unknown maker preset")
            << list << "Ribbon Mic." << 1 << false << int(MicSettingPresets::SelectFirst) << 0 << false;
        // A maker name recorded as a user preset is not the maker's file.
        QTest::newRow("maker name as user")
            << list << "Headset Mic." << 2 << false << int(MicSettingPresets::CreateFromUnit) << -1 << false;
        // The fallback to the first entry needs an entry: with an empty list the action becomes
        // Nothing and the index -1.
        QTest::newRow("empty list") << QVariantList() << "Ribbon Mic." << 1 << false << int(MicSettingPresets::Nothing)
                                    << -1 << false;
    }
    void planAfterRefresh()
    {
        QFETCH(QVariantList, list);
        QFETCH(QString, name);
        QFETCH(int, type);
        QFETCH(bool, overWrite);
        const QVariantMap step = MicSettingPresets::plan(list, name, type, overWrite);
        QTEST(step.value("action").toInt(), "action");
        QTEST(step.value("index").toInt(), "index");
        QTEST(step.value("overwrite").toBool(), "overwrite");
    }

    void ratioAndKnee_data()
    {
        QTest::addColumn<double>("ratio");
        QTest::addColumn<double>("fraction");
        // The expected values follow 1 - 1/ratio: 4:1 gives 1 - 0.25 = 0.75. Ratios below 1 would
        // turn negative and are held at 0, an infinite ratio reaches 1, and NaN counts as no
        // compression.
        QTest::newRow("1:1") << 1.0 << 0.0;
        QTest::newRow("below 1") << 0.5 << 0.0;
        QTest::newRow("2:1") << 2.0 << 0.5;
        QTest::newRow("4:1") << 4.0 << 0.75;
        QTest::newRow("20:1") << 20.0 << 0.95;
        QTest::newRow("infinite") << std::numeric_limits<double>::infinity() << 1.0;
        QTest::newRow("nan") << std::numeric_limits<double>::quiet_NaN() << 0.0;
    }
    void ratioAndKnee()
    {
        QFETCH(double, ratio);
        QFETCH(double, fraction);
        QCOMPARE(MicSettingCompCurve::removedFraction(ratio), fraction);
    }

    // The curve is the calculator's for the unit's values.
    void curveFromUnitValues()
    {
        KQCompGraphCalc calc;
        calc.setCanvasWidth(61);
        calc.setCanvasHeight(61);
        calc.setGraphXMin(-60);
        calc.setGraphXMax(0);
        calc.setGraphYMin(-60);
        calc.setGraphYMax(0);
        // -20 dB, 4:1, hard knee, no make-up gain.
        const QVariantList hard = MicSettingCompCurve::path(&calc, -20, 4, 0, 0);
        QVERIFY(hard.size() >= 60);
        // The input lies 10 dB above the threshold and 0.75 of that is removed: -10 - 7.5 = -17.5.
        // At -30 the input is below the threshold and passes unchanged.
        QCOMPARE(calc.output(-10), -17.5);
        QCOMPARE(calc.output(-30), -30.0);
        // Each canvas point is mapped back to dB and held against the formula, so an error in
        // either axis mapping or in the curve shows up.
        for (const QVariant &value : hard) {
            const QPointF point = value.toPointF();
            const double input = calc.inputFromCanvasX(point.x());
            const double expected = input > -20 ? input - 0.75 * (input + 20) : input;
            QVERIFY2(qAbs(calc.outputFromCanvasY(point.y()) - expected) < 1e-9, qPrintable(QString::number(input)));
        }
        // Knee 2 steps: a 4 dB half-width around the threshold; make-up gain lifts it all.
        MicSettingCompCurve::path(&calc, -20, 4, 2, 6);
        // Far below the knee only the make-up gain acts: -30 + 6 = -24. At the threshold itself a
        // quarter of the half-width times the removed fraction is lost, 0.25 * 4 * 0.75 = 0.75,
        // which leaves -20 - 0.75 + 6 = -14.75.
        QCOMPARE(calc.output(-30), -24.0);
        QCOMPARE(calc.output(-20), -20 - 0.25 * 4 * 0.75 + 6);
        // A negative or unreadable knee is a hard knee, never the calculator's flat line.
        MicSettingCompCurve::path(&calc, -20, 4, -1, 0);
        // The calculator still held knee 2 and gain 6 from the call before; getting -17.5 again
        // shows that path() replaced both.
        QCOMPARE(calc.output(-10), -17.5);
        MicSettingCompCurve::path(&calc, std::numeric_limits<double>::quiet_NaN(), 4, 0, 0);
        // An unreadable threshold is 0 dB: nothing below it is compressed.
        QCOMPARE(calc.output(-10), -10.0);
    }

    void notACompressorCalculator()
    {
        // path() accepts a plain QObject pointer, so a wrong type can only be noticed at run time.
        // Both the foreign object and null give an empty curve.
        QObject other;
        QVERIFY(MicSettingCompCurve::path(&other, -20, 4, 0, 0).isEmpty());
        QVERIFY(MicSettingCompCurve::path(nullptr, -20, 4, 0, 0).isEmpty());
    }
};

// The moc output is included after the class because a Q_OBJECT class defined in a .cpp file needs
// its meta-object code in the same translation unit.
QTEST_GUILESS_MAIN(TestMicSetting)
#include "tst_micsetting.moc"
