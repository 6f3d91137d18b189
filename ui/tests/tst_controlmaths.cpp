/*
 * Checks the arithmetic of the editing controls without drawing one. The scales and the meter get
 * their range, length and value through setters and are asked for pixels, or for values going the
 * other way; the stepper alone carries a remainder from call to call. Texts and flags go through
 * static functions. Cases build their own objects, so none depends on another, but within a case
 * later checks build on the settings made before them.
 */
#include "DirtyCategories.h"
#include "MeterLaw.h"
#include "MiniSliderScale.h"
#include "SliderScale.h"
#include "ValueText.h"
#include "WheelStepper.h"

#include <QtTest>

// The maths behind the value-editing controls: wheel steps, fader geometry, the mini slider's
// bar, the meter law and the value texts.
class tst_ControlMaths : public QObject
{
    Q_OBJECT

private slots:
    void wheel_data()
    {
        // Both lists have the same length: a delta at one index must yield the step at that index,
        // and the remainder is what is left after the last.
        QTest::addColumn<QList<int>>("deltas");
        QTest::addColumn<QList<int>>("steps");
        QTest::addColumn<int>("remainder");
        QTest::newRow("one notch") << QList<int>{120} << QList<int>{1} << 0;
        QTest::newRow("three smooth deltas make one step") << QList<int>{40, 40, 40} << QList<int>{0, 0, 1} << 0;
        // 250 = 2 * 120 + 10: one call may give several steps, and the rest is kept for the next.
        QTest::newRow("two notches at once") << QList<int>{250} << QList<int>{2} << 10;
        // The first -40 drops the 80 and counts from zero, so the third reaches -120 and steps.
        // Without the clearing the sum would end at -40 and no step would come.
        QTest::newRow("reversal clears first") << QList<int>{80, -40, -40, -40} << QList<int>{0, 0, 0, -1} << 0;
        // The division goes towards zero; rounding down would turn -40 into a step of -1.
        QTest::newRow("small turn down waits for a notch") << QList<int>{-40} << QList<int>{0} << -40;
        QTest::newRow("down notch") << QList<int>{-120, -60} << QList<int>{-1, 0} << -60;
        // A zero delta isn't a reversal, so the 60 before it survives and the next 60 completes
        // the notch.
        QTest::newRow("zero delta keeps") << QList<int>{60, 0, 60} << QList<int>{0, 0, 1} << 0;
    }

    void wheel()
    {
        QFETCH(QList<int>, deltas);
        QFETCH(QList<int>, steps);
        QFETCH(int, remainder);
        WheelStepper stepper;
        // One stepper takes the whole list, since the remainder has to pass from delta to delta.
        for (int i = 0; i < deltas.size(); ++i)
            QCOMPARE(stepper.take(deltas.at(i)), steps.at(i));
        QCOMPARE(stepper.accumulated(), remainder);
    }

    void sliderPositions()
    {
        // A 0 … 100 level on a 205-pixel fader with a 24-pixel handle: 181 pixels of travel.
        SliderScale scale;
        scale.setMinimum(-20);
        scale.setMaximum(80);
        // The track length is the handle's travel, not the length of the fader.
        scale.setTrackLength(181);
        scale.setValue(-20);
        QCOMPARE(scale.handlePosition(), 0.0);
        scale.setValue(80);
        QCOMPARE(scale.handlePosition(), 181.0);
        // 30 lies 50 above the minimum in a range of 100: 0.5 * 181 = 90.5, with no rounding to
        // whole pixels.
        scale.setValue(30);
        QCOMPARE(scale.handlePosition(), 90.5);
        scale.setValue(500); // beyond the range: the handle stays on the track
        QCOMPARE(scale.handlePosition(), 181.0);
        scale.setVertical(true);
        scale.setValue(80);
        // Upright, pixel 0 is at the top, so the maximum sits at 0 and the minimum at the end of
        // the travel.
        QCOMPARE(scale.handlePosition(), 0.0);
        scale.setValue(-20);
        QCOMPARE(scale.handlePosition(), 181.0);
    }

    void sliderClick_data()
    {
        QTest::addColumn<bool>("vertical");
        QTest::addColumn<int>("value");
        QTest::addColumn<qreal>("click");
        QTest::addColumn<int>("expected");
        // 0 … 10 over 100 pixels: ten pixels a step, a 20-pixel handle.
        QTest::newRow("click on the handle's centre keeps the value") << false << 5 << 60.0 << 5;
        // The handle is centred on the click: 85 - 10 = 75, which is 7.5 steps and counts as 7.
        QTest::newRow("jump right") << false << 0 << 85.0 << 7;
        QTest::newRow("jump left") << false << 9 << 10.0 << 0;
        QTest::newRow("past the end is the maximum") << false << 0 << 400.0 << 10;
        QTest::newRow("before the start is the minimum") << false << 5 << -50.0 << 0;
        // The handle's top edge goes to 20 - 10 = 10, leaving 90 of the 100 pixels below it: value
        // 9.
        QTest::newRow("vertical: near the top is high") << true << 0 << 20.0 << 9;
        QTest::newRow("vertical: bottom") << true << 8 << 110.0 << 0;
    }

    void sliderClick()
    {
        QFETCH(bool, vertical);
        QFETCH(int, value);
        QFETCH(qreal, click);
        QFETCH(int, expected);
        SliderScale scale;
        scale.setMinimum(0);
        scale.setMaximum(10);
        scale.setTrackLength(100);
        scale.setVertical(vertical);
        scale.setValue(value);
        // 20 is the handle's length; half of it is taken off the click to find the handle's start.
        QCOMPARE(scale.valueAtClick(click, 20), expected);
    }

    void sliderDrag()
    {
        SliderScale scale;
        scale.setMinimum(0);
        scale.setMaximum(40);
        scale.setTrackLength(100); // 2.5 pixels a step
        // Between two steps the handle goes one pixel further in the direction of travel.
        QCOMPARE(scale.draggedPosition(0, 6), 7.0);
        // 10 - 4 = 6 lies between the steps at 5 and 7.5, so travelling left it goes on to 5.
        QCOMPARE(scale.draggedPosition(10, -4), 5.0);
        // On a boundary it stays.
        QCOMPARE(scale.draggedPosition(0, 5), 5.0);
        // 90 + 30 would be 120; the result is held to the track, and in the same way 3 - 30
        // becomes 0.
        QCOMPARE(scale.draggedPosition(90, 30), 100.0);
        QCOMPARE(scale.draggedPosition(3, -30), 0.0);
        // 7 / 2.5 = 2.8, and a step counts only once it is reached in full.
        QCOMPARE(scale.valueAtPosition(7), 2);
        QCOMPARE(scale.valueAtPosition(100), 40);
        // A boundary computed in floating point is not taken for the step below.
        scale.setMaximum(3);
        // Steps of 181 / 3 pixels aren't exact in binary. Dividing back may give a hair under 1,
        // which plain truncation would turn into 0, so the round trip must allow for that.
        scale.setTrackLength(181);
        QCOMPARE(scale.valueAtPosition(scale.positionOf(1)), 1);
        QCOMPARE(scale.valueAtPosition(scale.positionOf(2)), 2);
        scale.setVertical(true);
        QCOMPARE(scale.valueAtPosition(scale.positionOf(2)), 2);
        QCOMPARE(scale.valueAtPosition(0), 3);
    }

    void sliderSpecifiedScale()
    {
        // Raw 0 … 200 shown as -100 … 100.
        SliderScale scale;
        scale.setMinimum(0);
        scale.setMaximum(200);
        scale.setSpecified(true);
        scale.setDisplayMinimum(-100);
        scale.setDisplayMaximum(100);
        scale.setTrackLength(100);
        scale.setValue(150);
        // The range of 200 is shown shifted by -100, so raw 150 reads 50; the handle still follows
        // the raw value: 150 / 200 * 100 = 75.
        QCOMPARE(scale.displayText(), QStringLiteral("50"));
        QCOMPARE(scale.handlePosition(), 75.0);
        // An entry is read in displayed numbers and returned raw: 0 becomes 100. Beyond the range
        // it is clamped, so 999 gives the raw maximum 200.
        QCOMPARE(scale.entryValue(QStringLiteral("0")), QVariant(100));
        QCOMPARE(scale.entryValue(QStringLiteral("-100")), QVariant(0));
        QCOMPARE(scale.entryValue(QStringLiteral("999")), QVariant(200));
        // Rejected text gives an invalid QVariant, which a caller can tell from a valid raw 0.
        QVERIFY(!scale.entryValue(QStringLiteral("1,5")).isValid());
        QVERIFY(!scale.entryValue(QString()).isValid());
    }

    void miniFrequency_data()
    {
        QTest::addColumn<double>("minimum");
        QTest::addColumn<double>("maximum");
        QTest::addColumn<double>("value");
        QTest::addColumn<qreal>("mark");
        // 20 … 2000 Hz is entries 4 … 84: 80 entries on 62 pixels.
        QTest::newRow("minimum at the start") << 20.0 << 2000.0 << 20.0 << 0.0;
        QTest::newRow("maximum at the end") << 20.0 << 2000.0 << 2000.0 << 62.0;
        // 28 * 62 / 80 = 21.7, rounded up to 22.
        QTest::newRow("100 Hz, entry 32: 28 entries, rounded up") << 20.0 << 2000.0 << 100.0 << 22.0;
        // 101 counts as the entry above, 29 places from the start: 29 * 62 / 80 = 22.475, and
        // rounding up makes it 23.
        QTest::newRow("between entries counts as the upper (106 Hz)") << 20.0 << 2000.0 << 101.0 << 23.0;
        // A mark of 1 means one entry above the minimum (0.775, rounded up). Taking 21.2 for the
        // entry after that would give 1.55 and so a mark of 2.
        QTest::newRow("21.2 read back from a text") << 20.0 << 2000.0 << 21.2 << 1.0;
        QTest::newRow("beyond the maximum is clamped") << 20.0 << 2000.0 << 20000.0 << 62.0;
        // The 125 entries span 124 places, two to a pixel; 1000 Hz is 72 places up, so the mark is
        // 36.
        QTest::newRow("full table") << 16.0 << 20000.0 << 1000.0 << 36.0;
    }

    void miniFrequency()
    {
        QFETCH(double, minimum);
        QFETCH(double, maximum);
        QFETCH(double, value);
        QFETCH(qreal, mark);
        MiniSliderScale scale;
        scale.setMinimum(minimum);
        scale.setMaximum(maximum);
        scale.setValue(value);
        QCOMPARE(scale.lowMark(), mark);
        // For a frequency both marks coincide; they part only in the width type.
        QCOMPARE(scale.highMark(), mark);
    }

    void miniFrequencyDrag()
    {
        // QCOMPARE needs the same type on both sides, hence the std::size_t.
        QCOMPARE(MiniSliderScale::frequencies().size(), std::size_t(125));
        MiniSliderScale scale;
        scale.setMinimum(20);
        scale.setMaximum(2000); // 80 entries on 62 pixels
        QCOMPARE(scale.draggedValue(100, 0), 100.0);
        // Ten pixels are 10 * 80 / 62 = 12.9 entries. The fraction is dropped in both directions,
        // so the drag to the left below also moves 12 entries, to 50.
        QCOMPARE(scale.draggedValue(100, 10), 200.0); // 12.9 entries, whole ones: 12
        // Unlike the mark, which counts 101 as the upper entry, a drag starts from the lower one,
        // so even a drag of 0 pixels moves the value to 100.
        QCOMPARE(scale.draggedValue(101, 0), 100.0);    // from the entry just below
        QCOMPARE(scale.draggedValue(100, -10), 50.0);
        QCOMPARE(scale.draggedValue(100, 500), 2000.0);
        QCOMPARE(scale.draggedValue(100, -500), 20.0);
    }

    void miniWidth()
    {
        // Q 0 … 29 with the centre at the maximum (narrowest): the marks spread as Q falls.
        MiniSliderScale scale;
        scale.setWidthType(true);
        scale.setMinimum(0);
        scale.setMaximum(29);
        scale.setValue(29);
        // The bar is 62 pixels long, so 31 is its centre, where both marks meet.
        QCOMPARE(scale.lowMark(), 31.0);
        QCOMPARE(scale.highMark(), 31.0);
        scale.setValue(0);
        QCOMPARE(scale.lowMark(), 0.0);
        QCOMPARE(scale.highMark(), 62.0);
        scale.setValue(-40); // clamped to the bar
        QCOMPARE(scale.lowMark(), 0.0);
        QCOMPARE(scale.highMark(), 62.0);
        // With this off the direction is swapped: the minimum now puts the low mark in the centre,
        // where the maximum was before.
        scale.setPanReverse(false);
        scale.setValue(0);
        QCOMPARE(scale.lowMark(), 31.0);
        QCOMPARE(scale.draggedValue(10, 62), 29.0);
        // The full 62 pixels span the range of 29: 6.5 * 29 / 62 = 3.04, of which 3 whole steps
        // are added to 10.
        QCOMPARE(scale.draggedValue(10, 6.5), 13.0);
        QCOMPARE(scale.draggedValue(10, -100), 0.0);
    }

    void meterLaw_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("active");
        QTest::addColumn<int>("width");
        QTest::newRow("-700 reads as -600") << -700 << true << 0;
        // The level is in tenths of a decibel. It has to be clamped to -600 before the curve is
        // applied, or lower levels would light the bar again.
        QTest::newRow("-100 dB would light the curve's far side") << -1000 << true << 0;
        QTest::newRow("-60 dB is nothing") << -600 << true << 0;
        QTest::newRow("0 dB is the whole bar") << 0 << true << 460;
        QTest::newRow("+0.1 dB is full") << 1 << true << 460;
        // The law isn't a straight line: that would put -20 dB at two thirds of the bar, about 307
        // pixels, not 245.
        QTest::newRow("-20 dB") << -200 << true << 245;
        QTest::newRow("-6 dB") << -60 << true << 389;
        QTest::newRow("no device is empty") << 0 << false << 0;
        // The smallest int has no positive counterpart, so negating it before the clamp would
        // overflow.
        QTest::newRow("extreme level") << std::numeric_limits<int>::min() << true << 0;
    }

    void meterLaw()
    {
        QFETCH(int, level);
        QFETCH(bool, active);
        QFETCH(int, width);
        QCOMPARE(MeterLaw::barWidth(level, 460, active), width);
    }

    void meterZones()
    {
        // The default layout of a 460-pixel level meter: low, OK (overlapping low by five
        // pixels) and over.
        MeterLaw law;
        law.setLength(460);
        law.setActive(true);
        // These are set by name, so a renamed property still compiles here; setProperty() would
        // just add a dynamic one and the lit widths below would no longer match.
        law.setProperty("lowWidth", 149);
        law.setProperty("okStart", 144);
        law.setProperty("okWidth", 271);
        law.setProperty("overStart", 408);
        law.setProperty("overWidth", 52);
        law.setLevel(-200); // 245 pixels
        QCOMPARE(law.lowLit(), 149.0);
        // A zone lights by what the bar reaches past its start, up to its own width: 245 - 144 =
        // 101 for OK, while low is full at 149 and over, from 408, isn't reached.
        QCOMPARE(law.okLit(), 101.0);
        QCOMPARE(law.overLit(), 0.0);
        law.setLevel(0);
        // 460 - 144 = 316 is capped at the zone's width of 271; over gets 460 - 408 = 52.
        QCOMPARE(law.okLit(), 271.0);
        QCOMPARE(law.overLit(), 52.0);
        // The level is still 0 dB, so it is the inactive state alone that empties the bar and its
        // zones.
        law.setActive(false);
        QCOMPARE(law.barWidth(), 0);
        QCOMPARE(law.lowLit(), 0.0);
    }

    void valueTexts_data()
    {
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("shown");
        QTest::newRow("1 kHz") << "1000" << "Hz" << "1kHz";
        QTest::newRow("20 kHz") << "20000" << "Hz" << "20kHz";
        QTest::newRow("950 Hz") << "950" << "Hz" << "950Hz";
        // From 1000 Hz the number is divided by 1000 and keeps just the decimals it needs: 1.25
        // here, but 1 and not 1.000 for 1000.
        QTest::newRow("1.25 kHz") << "1250" << "Hz" << "1.25kHz";
        QTest::newRow("10.6 kHz") << "10600" << "Hz" << "10.6kHz";
        QTest::newRow("decibels") << "-12.5" << "dB" << "-12.5dB";
        QTest::newRow("no unit") << "HALL" << "" << "HALL";
        // Text that isn't a number can't be scaled, so it keeps the unit as given.
        QTest::newRow("non-number in Hz") << "OFF" << "Hz" << "OFFHz";
    }

    void valueTexts()
    {
        QFETCH(QString, display);
        QFETCH(QString, unit);
        QFETCH(QString, shown);
        QCOMPARE(ValueText::withUnit(display, unit), shown);
    }

    void entries_data()
    {
        QTest::addColumn<QString>("typed");
        // An invalid QVariant stands for a refused entry, which keeps it apart from a typed 0.
        QTest::addColumn<QVariant>("integer");
        QTest::newRow("plain") << "42" << QVariant(42);
        QTest::newRow("signed") << "-7" << QVariant(-7);
        // The fraction is cut off, not rounded: 12.7 gives 12.
        QTest::newRow("whole part") << "12.7" << QVariant(12);
        QTest::newRow("spaces") << " 5 " << QVariant(5);
        QTest::newRow("empty") << "" << QVariant();
        QTest::newRow("decimal comma") << "1,5" << QVariant();
        QTest::newRow("letters") << "abc" << QVariant();
        // A general number parser would read 1000 here; exponents are refused all the same.
        QTest::newRow("exponent") << "1e3" << QVariant();
        // Too large for an int: it is refused, not wrapped or clamped.
        QTest::newRow("huge") << "99999999999" << QVariant();
    }

    void entries()
    {
        QFETCH(QString, typed);
        QFETCH(QVariant, integer);
        QCOMPARE(ValueText::integerEntry(typed), integer);
    }

    void dirtyCategories()
    {
        QCOMPARE(DirtyCategories::category(0, 0, 0, 0, 0), 0);
        // The first flag counts 1 and the third 4, together 5.
        QCOMPARE(DirtyCategories::category(1, 0, 1, 0, 0), 5); // mic and game effect
        QCOMPARE(DirtyCategories::category(1, 1, 1, 1, 1), 31);
        // 7 and -1 are reduced to set or not set before they are combined: 2 + 16 = 18. Using the
        // raw numbers would spill into other bits.
        QCOMPARE(DirtyCategories::category(0, 7, 0, 0, -1), 18); // any non-zero flag is one bit
    }

    void presetNames()
    {
        const QString threeByte(QChar(0x3042)); // one hiragana letter, three bytes in UTF-8
        // The limit is 127 bytes, not characters: 42 of these letters fit where 127 plain ones do.
        // The letter is built from its code, so the source file's encoding doesn't matter.
        QVERIFY(ValueText::presetNameFits(threeByte.repeated(42))); // 126 bytes
        QVERIFY(!ValueText::presetNameFits(threeByte.repeated(43))); // 129 bytes
        QVERIFY(ValueText::presetNameFits(QString(127, QLatin1Char('a'))));
        QVERIFY(!ValueText::presetNameFits(QString(128, QLatin1Char('a'))));
        // One byte for the plain letter and three for the other.
        QCOMPARE(ValueText::utf8Length(QStringLiteral("a") + threeByte), 4);
    }
};

QTEST_GUILESS_MAIN(tst_ControlMaths)
#include "tst_controlmaths.moc"
