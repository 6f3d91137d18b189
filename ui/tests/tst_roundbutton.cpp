#include "RoundButtonLogic.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QtTest>

// Presses and releases of a round button, with its owner writing what the button asks for.
class tst_RoundButton : public QObject
{
    Q_OBJECT

    // The owner: writes the switch at once, as a bound parameter does.
    static void follow(RoundButtonLogic &button)
    {
        QObject::connect(&button, &RoundButtonLogic::switchTo, &button, &RoundButtonLogic::setOn);
    }

    // Momentary with a minimum on-time of `milliseconds`, its owner following it.
    static void withMinimumOnTime(RoundButtonLogic &button, int milliseconds)
    {
        button.setMode(RoundButtonLogic::MomentaryMinimumOnTime);
        button.setMinimumOnTime(milliseconds);
        follow(button);
    }

private slots:
    void latchingTogglesOncePerClick()
    {
        RoundButtonLogic button;
        follow(button);
        button.press();
        QVERIFY(button.on());
        button.release();
        QVERIFY(button.on()); // the press that switched it on does not switch it off
        button.press();
        QVERIFY(button.on());
        button.release();
        QVERIFY(!button.on());
    }

    void momentaryIsOnWhileHeld()
    {
        RoundButtonLogic button;
        button.setMode(RoundButtonLogic::Momentary);
        follow(button);
        button.press();
        QVERIFY(button.on());
        button.release();
        QVERIFY(!button.on());
        button.press();
        button.cancel(); // the pointer left the button
        QVERIFY(!button.on());
        QVERIFY(!button.pressed());
    }

    void shortTapStaysOnForTheMinimumTime()
    {
        RoundButtonLogic button;
        withMinimumOnTime(button, 300);
        QSignalSpy switches(&button, &RoundButtonLogic::switchTo);
        QElapsedTimer clock;
        button.press();
        button.release();
        clock.start();
        QVERIFY(button.on());
        QVERIFY(switches.wait(5000));
        QVERIFY(!button.on());
        QVERIFY(clock.elapsed() >= 290); // the whole minimum on-time after the release
        QCOMPARE(switches.count(), 2);
    }

    void longHoldGoesOffAtTheRelease()
    {
        RoundButtonLogic button;
        withMinimumOnTime(button, 50);
        QSignalSpy switches(&button, &RoundButtonLogic::switchTo);
        button.press();
        // Held past the minimum on-time: the timer ends while held and changes nothing.
        QVERIFY(button.holding());
        QTRY_VERIFY_WITH_TIMEOUT(!button.holding(), 5000);
        QVERIFY(button.on());
        QCOMPARE(switches.count(), 1);
        button.release();
        QVERIFY(!button.on());
    }

    void switchedOffElsewhereEndsTheTimer()
    {
        RoundButtonLogic button;
        withMinimumOnTime(button, 50);
        QSignalSpy switches(&button, &RoundButtonLogic::switchTo);
        button.press();
        button.release();
        QVERIFY(button.holding());
        button.setOn(false); // the unit switched it off
        QVERIFY(!button.holding());
        QCOMPARE(switches.count(), 1);
        button.press(); // a new press switches it on again
        QVERIFY(button.on());
    }

    void noDeviceNoSwitchOff()
    {
        // The owner cannot write (no unit): the button stays off and asks for nothing more.
        RoundButtonLogic button;
        button.setMode(RoundButtonLogic::Momentary);
        QSignalSpy switches(&button, &RoundButtonLogic::switchTo);
        button.press();
        button.release();
        QCOMPARE(switches.count(), 1);
        QCOMPARE(switches.first().first().toBool(), true);
    }
};

QTEST_GUILESS_MAIN(tst_RoundButton)
#include "tst_roundbutton.moc"
