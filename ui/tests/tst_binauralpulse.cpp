/*
 * Checks the brightness curve as a pure function of time, then the object that steps along it. The
 * curve climbs from 0 to 1 in one half period and falls back in the next. The running object is
 * watched through the event loop, so those cases wait for a brightness to be reached and don't
 * count steps. Stopping and restarting both bring the brightness to 0 at once.
 */
#include "BinauralPulse.h"

#include <QSignalSpy>
#include <QtTest>

// The selected chat-space point's breathing.
class tst_BinauralPulse : public QObject
{
    Q_OBJECT

private slots:
    void risesAndFallsEveryHalfPeriod_data()
    {
        QTest::addColumn<double>("ms");
        QTest::addColumn<double>("brightness");
        QTest::newRow("start") << 0.0 << 0.0;
        QTest::newRow("rising") << 200.0 << 0.25;
        QTest::newRow("top") << 800.0 << 1.0;
        // 1400 is 600 past the top at 800, so the brightness is 1 - 600 / 800 = 0.25.
        QTest::newRow("falling") << 1400.0 << 0.25;
        QTest::newRow("dark again") << 1600.0 << 0.0;
        QTest::newRow("next rise") << 2000.0 << 0.5;
        // An hour is 2250 whole periods of 1600 ms, which leaves 400 ms: half way up.
        QTest::newRow("an hour later") << 3600000.0 + 400.0 << 0.5;
        // Negative time is dark and doesn't mirror the curve, which would give 0.5.
        QTest::newRow("before the start") << -400.0 << 0.0;
        QTest::newRow("no time") << qQNaN() << 0.0;
    }
    void risesAndFallsEveryHalfPeriod()
    {
        QFETCH(double, ms);
        QFETCH(double, brightness);
        QVERIFY(qAbs(BinauralPulse::brightnessAt(ms) - brightness) < 1e-9);
    }

    void pulsesWhileRunningAndDarkensWhenStopped()
    {
        BinauralPulse pulse;
        pulse.setHalfPeriod(200);
        pulse.setStepInterval(20);
        QSignalSpy running(&pulse, &BinauralPulse::runningChanged);
        pulse.setRunning(true);
        QCOMPARE(running.count(), 1);
        QTRY_VERIFY_WITH_TIMEOUT(pulse.brightness() > 0.8, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(pulse.brightness() < 0.2, 10000);
        // The second rise shows that the pulse repeats and doesn't end after one period.
        QTRY_VERIFY_WITH_TIMEOUT(pulse.brightness() > 0.8, 10000);
        pulse.setRunning(false);
        QCOMPARE(pulse.brightness(), 0.0);
        // The spy is made after the stop, so the change to dark isn't counted; 200 ms would be ten
        // steps.
        QSignalSpy changes(&pulse, &BinauralPulse::brightnessChanged);
        QVERIFY(!changes.wait(200)); // no more steps
    }

    void restartBeginsDark()
    {
        BinauralPulse pulse;
        pulse.setHalfPeriod(100000); // rises slowly: stays far from dark after a few steps
        pulse.setStepInterval(10);
        pulse.setRunning(true);
        QTRY_VERIFY_WITH_TIMEOUT(pulse.brightness() > 0.0, 10000);
        // A restart that kept the elapsed time would stay above 0, as the slow rise is far from
        // coming round to dark again.
        pulse.restart();
        QCOMPARE(pulse.brightness(), 0.0);
        QVERIFY(pulse.running());
    }

    void stepsAreCoarseByDefault()
    {
        BinauralPulse pulse;
        QCOMPARE(pulse.halfPeriod(), 800);
        QCOMPARE(pulse.stepInterval(), BinauralPulse::kStepInterval);
        // An interval of 0 is raised to 1 ms.
        pulse.setStepInterval(0);
        QCOMPARE(pulse.stepInterval(), 1);
        QVERIFY(!pulse.running());
        QCOMPARE(pulse.brightness(), 0.0);
    }
};

QTEST_GUILESS_MAIN(tst_BinauralPulse)
#include "tst_binauralpulse.moc"
