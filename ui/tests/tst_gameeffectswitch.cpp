/*
 * Checks one on/off button that stands for three slot flags. Incoming flag values decide what the
 * button shows, while switchTo works the other way and emits the writes for its owner to carry
 * out. Between the two sits a shown-off state, set by showOff, in which the button reads off
 * although a flag is on; a changed flag, settle or switching on ends it. Signal spies record the
 * writes, so no unit is needed.
 */
#include "GameEffectSwitch.h"

#include <QSignalSpy>
#include <QtTest>

// The PX02's single game-effect button over the unit's three slot flags.
class tst_GameEffectSwitch : public QObject
{
    Q_OBJECT

    using Writes = QList<QList<QVariant>>;

    // Empties the spy as it reads, so a later check in the same test sees just the writes made
    // since. Each entry holds one signal's arguments, for flagWrite the slot and then the value.
    static Writes taken(QSignalSpy &spy)
    {
        Writes writes;
        while (!spy.isEmpty())
            writes.append(spy.takeFirst());
        return writes;
    }

private slots:
    void showsOnWhileAnyFlagIsOn_data()
    {
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<int>("c");
        QTest::addColumn<bool>("on");
        QTest::newRow("none") << 0 << 0 << 0 << false;
        QTest::newRow("A alone") << 1 << 0 << 0 << true;
        QTest::newRow("B alone") << 0 << 1 << 0 << true;
        QTest::newRow("C alone") << 0 << 0 << 1 << true;
        QTest::newRow("A and C") << 1 << 0 << 1 << true;
    }
    void showsOnWhileAnyFlagIsOn()
    {
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(int, c);
        QFETCH(bool, on);
        GameEffectSwitch button;
        button.setFlagA(a);
        button.setFlagB(b);
        button.setFlagC(c);
        QCOMPARE(button.on(), on);
    }

    void followsTheFlags()
    {
        GameEffectSwitch button;
        // Two changes are expected from four calls: B turns the button on, A then keeps it on
        // while B falls, and A's own fall turns it off.
        QSignalSpy changes(&button, &GameEffectSwitch::onChanged);
        button.setFlagB(1);
        QVERIFY(button.on());
        button.setFlagA(1); // still on: no change reported
        button.setFlagB(0);
        QVERIFY(button.on());
        button.setFlagA(0);
        QVERIFY(!button.on());
        QCOMPARE(changes.count(), 2);
    }

    void switchingOffWritesZeroToTheFlagsThatAreOn()
    {
        GameEffectSwitch button;
        button.setFlagB(1);
        // Attached after the flag is set, so what is recorded comes from switchTo.
        QSignalSpy flags(&button, &GameEffectSwitch::flagWrite);
        QSignalSpy current(&button, &GameEffectSwitch::currentButtonWrite);
        button.switchTo(false);
        QVERIFY(!button.on());
        // Slots 0 and 2 were off already and get no write.
        QCOMPARE(taken(flags), Writes({{1, 0}}));
        QCOMPARE(current.count(), 0);

        button.setFlagA(1);
        button.setFlagB(1);
        button.setFlagC(1);
        button.switchTo(false);
        // The order counts too: the writes come in ascending slot order.
        QCOMPARE(taken(flags), Writes({{0, 0}, {1, 0}, {2, 0}}));
    }

    void switchingOnWithAllOffTurnsOnATheCurrentButton()
    {
        GameEffectSwitch button;
        QSignalSpy flags(&button, &GameEffectSwitch::flagWrite);
        QSignalSpy current(&button, &GameEffectSwitch::currentButtonWrite);
        button.switchTo(true);
        QVERIFY(button.on()); // shown before the unit answers
        // With no slot to keep, slot 0 is switched on and also made the current button.
        QCOMPARE(taken(flags), Writes({{0, 1}}));
        QCOMPARE(taken(current), Writes({{0}}));
    }

    void switchingOnKeepsASlotThatIsOn()
    {
        // Shown off while slot C is on (the unit went away and came back unchanged).
        GameEffectSwitch button;
        button.setFlagC(1);
        button.showOff();
        QVERIFY(!button.on());
        QSignalSpy flags(&button, &GameEffectSwitch::flagWrite);
        QSignalSpy current(&button, &GameEffectSwitch::currentButtonWrite);
        button.switchTo(true);
        QVERIFY(button.on());
        // A slot is already on, so writing to slot 0 would put a second one beside it; just the
        // current button is sent.
        QCOMPARE(flags.count(), 0);
        QCOMPARE(taken(current), Writes({{0}}));
    }

    void shownOffUntilAFlagChanges()
    {
        GameEffectSwitch button;
        button.setFlagA(1);
        button.showOff();
        QVERIFY(!button.on());
        button.setFlagA(1); // the same value: nothing changes
        QVERIFY(!button.on());
        // A flag that really changes, 0 to 1, makes the button follow the flags again.
        button.setFlagB(1);
        QVERIFY(button.on());
    }

    void settleTakesTheFlagsAndSelectsA()
    {
        GameEffectSwitch button;
        button.setFlagB(1);
        button.showOff();
        QSignalSpy flags(&button, &GameEffectSwitch::flagWrite);
        QSignalSpy current(&button, &GameEffectSwitch::currentButtonWrite);
        button.settle();
        QVERIFY(button.on());
        // The flags are taken as they are, B included, and nothing is written to them; selecting
        // button 0 is the one write.
        QCOMPARE(flags.count(), 0);
        QCOMPARE(taken(current), Writes({{0}}));
    }

    void anOwnerThatAnswersAtOnceEndsOff()
    {
        // Writes that come straight back as flag changes, as a unit's echo may.
        GameEffectSwitch button;
        // Sender and receiver share a thread, so each echo arrives inside switchTo, before the
        // next write goes out. After the echo for A, flag C is still 1, and that must not leave
        // the button on at the end.
        connect(&button, &GameEffectSwitch::flagWrite, &button, [&button](int slot, int value) {
            const std::array<void (GameEffectSwitch::*)(int), 3> setters{
                &GameEffectSwitch::setFlagA, &GameEffectSwitch::setFlagB, &GameEffectSwitch::setFlagC};
            (button.*setters[slot])(value);
        });
        button.setFlagA(1);
        button.setFlagC(1);
        button.switchTo(false);
        QVERIFY(!button.on());
        QCOMPARE(button.flagA() + button.flagB() + button.flagC(), 0);
        button.switchTo(true);
        QVERIFY(button.on());
        QCOMPARE(button.flagA(), 1);
    }
};

QTEST_GUILESS_MAIN(tst_GameEffectSwitch)
#include "tst_gameeffectswitch.moc"
