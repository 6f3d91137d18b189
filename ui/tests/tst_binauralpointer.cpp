/*
 * Feeds press, move, release, leave and cancel to the pointer logic and watches the turn, the
 * cursor and the click signal. Each position comes with the value of the point under it, or -1 for
 * empty space, so no scene or picking is needed. What lies under the press decides the gesture: a
 * point is held for a click, empty space starts a turn that lasts until release or cancel. A fresh
 * object starts at a turn of 30 degrees.
 */
#include "BinauralPointer.h"

#include <QSignalSpy>
#include <QtTest>

// Clicks and drags on the 3-D chat space.
class tst_BinauralPointer : public QObject
{
    Q_OBJECT

private slots:
    void clickOnAPointSelectsIt()
    {
        BinauralPointer pointer;
        QSignalSpy clicked(&pointer, &BinauralPointer::clicked);
        pointer.move(10, 16);
        QCOMPARE(pointer.cursorShape(), int(Qt::ArrowCursor));
        pointer.press(10, 16);
        // Four pixels of travel still make a click, because press and release report the same
        // point.
        pointer.move(14, 16);
        pointer.release(14, 16);
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(clicked.first().first().toInt(), 16);
        QCOMPARE(pointer.turn(), 30.0); // a click never turns
    }

    void pressOnAPointDoesNotTurn()
    {
        BinauralPointer pointer;
        QSignalSpy clicked(&pointer, &BinauralPointer::clicked);
        pointer.press(10, 6);
        // Were this press turning, 290 pixels would add 29 degrees; the unchanged 30 below shows
        // that the held point blocks it.
        pointer.move(300, -1);
        QVERIFY(!pointer.turning());
        QCOMPARE(pointer.cursorShape(), int(Qt::ArrowCursor)); // the point is still held
        QCOMPARE(pointer.turn(), 30.0);
        // Released elsewhere: nothing chosen.
        pointer.release(300, -1);
        QCOMPARE(clicked.count(), 0);
        QCOMPARE(pointer.cursorShape(), int(Qt::OpenHandCursor));
        // Released on another point: nothing either.
        pointer.press(10, 6);
        // The x is the same as at the press, so it is the differing value, 6 against 7, that rules
        // out the click.
        pointer.release(10, 7);
        QCOMPARE(clicked.count(), 0);
    }

    void dragOnEmptySpaceTurns()
    {
        BinauralPointer pointer;
        QSignalSpy clicked(&pointer, &BinauralPointer::clicked);
        QCOMPARE(pointer.cursorShape(), int(Qt::OpenHandCursor));
        pointer.press(100, -1);
        QVERIFY(pointer.turning());
        QCOMPARE(pointer.cursorShape(), int(Qt::ClosedHandCursor));
        // 150 pixels right of the press at a tenth of a degree each: 30 + 15 = 45.
        pointer.move(250, 3); // passing over a point changes nothing while turning
        QCOMPARE(pointer.turn(), 45.0);
        QCOMPARE(pointer.cursorShape(), int(Qt::ClosedHandCursor));
        pointer.move(-300, -1);
        QCOMPARE(pointer.turn(), 350.0);
        // The release carries travel of its own: 300 pixels left of the press give 30 - 30 = 0,
        // with no move to that place before it.
        pointer.release(-200, 3); // released over a point: still no click
        QCOMPARE(pointer.turn(), 0.0);
        QVERIFY(!pointer.turning());
        QCOMPARE(clicked.count(), 0);
        // Once the turn ends the cursor follows what is underneath again, here point 3.
        QCOMPARE(pointer.cursorShape(), int(Qt::ArrowCursor));
    }

    void fullDragComesBackToTheStart()
    {
        BinauralPointer pointer;
        QSignalSpy turned(&pointer, &BinauralPointer::turnChanged);
        pointer.press(0, -1);
        for (int x = 100; x <= 3600; x += 100)
            pointer.move(x, -1);
        pointer.release(3600, -1);
        QCOMPARE(pointer.turn(), 30.0);
        // The 36 moves of 10 degrees each change the turn; the bound leaves one to spare, since
        // the count only has to show that changes are reported along the way.
        QVERIFY(turned.count() >= 35);
        // The next drag starts from where this one ended.
        pointer.press(0, -1);
        pointer.release(-100, -1);
        QCOMPARE(pointer.turn(), 20.0);
    }

    void cancelAndLeave()
    {
        BinauralPointer pointer;
        pointer.press(0, -1);
        pointer.move(100, -1);
        pointer.leave(); // still turning: the grab holds
        QVERIFY(pointer.turning());
        // Cancelling ends the turn but keeps the 10 degrees already gained; it doesn't go back to
        // 30.
        pointer.cancel();
        QVERIFY(!pointer.turning());
        QCOMPARE(pointer.turn(), 40.0);
        pointer.move(500, -1); // no longer turning
        QCOMPARE(pointer.turn(), 40.0);
        pointer.move(0, 2);
        pointer.leave();
        QCOMPARE(pointer.cursorShape(), int(Qt::OpenHandCursor));
        QSignalSpy clicked(&pointer, &BinauralPointer::clicked);
        pointer.press(0, 2);
        pointer.cancel();
        pointer.release(0, 2); // the press was taken away
        QCOMPARE(clicked.count(), 0);
    }

    void turnIsAlwaysInOneCircle()
    {
        BinauralPointer pointer;
        QSignalSpy turned(&pointer, &BinauralPointer::turnChanged);
        pointer.setTurn(420);
        QCOMPARE(pointer.turn(), 60.0);
        pointer.setTurn(60);
        // 420 was stored as 60, so setting 60 again is no change and gives no second signal.
        QCOMPARE(turned.count(), 1);
        pointer.setTurn(qQNaN());
        QCOMPARE(pointer.turn(), 0.0);
    }
};

QTEST_GUILESS_MAIN(tst_BinauralPointer)
#include "tst_binauralpointer.moc"
