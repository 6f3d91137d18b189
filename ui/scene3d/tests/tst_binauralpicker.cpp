#include "BinauralLocations.h"
#include "BinauralPicker.h"

#include <QMatrix4x4>
#include <QtTest>

// Clicks on the chat space's points: the first point a ray meets, unless the listener is in the
// way; the scene's turn carries the points round.
class tst_BinauralPicker : public QObject
{
    Q_OBJECT

    // A ray from far out along `from` (scene frame) towards the point of `value` after `turn`.
    static int aimAt(BinauralPicker &picker, int value, const QVector3D &from, QVector3D offset = {})
    {
        QMatrix4x4 turn;
        turn.rotate(float(picker.turn()), 0, 1, 0);
        const QVector3D target = turn.map(BinauralLocations::position(value)) + offset;
        return picker.pick(from, target - from);
    }

private slots:
    void everyPointCanBeHitFromOutside_data()
    {
        QTest::addColumn<bool>("licensed");
        QTest::newRow("standard") << false;
        QTest::newRow("licensed") << true;
    }
    void everyPointCanBeHitFromOutside()
    {
        QFETCH(bool, licensed);
        BinauralPicker picker;
        picker.setLicensed(licensed);
        for (double turn : {0.0, 30.0, 137.0, 300.0}) {
            picker.setTurn(turn);
            for (int value : BinauralLocations::values()) {
                // From straight outside the point, twice as far out: nothing in between.
                QMatrix4x4 m;
                m.rotate(float(turn), 0, 1, 0);
                const QVector3D out = m.map(BinauralLocations::position(value) * 2.0f);
                QCOMPARE(aimAt(picker, value, out), value);
                // Near the sphere's edge still counts; beyond it does not.
                const QVector3D side = QVector3D::crossProduct(out, QVector3D(0.3f, 1, 0.2f)).normalized();
                QCOMPARE(aimAt(picker, value, out, side * 2.3f), value);
                QCOMPARE(aimAt(picker, value, out, side * 2.8f), -1);
            }
        }
    }

    void theListenerHidesWhatIsBehindIt()
    {
        BinauralPicker picker;
        picker.setTurn(0);
        // From the back, through the head, at the point in front of the face: hidden.
        const QVector3D back(0, 0, -100);
        QCOMPARE(aimAt(picker, BinauralLocations::Front_Mid_Center, back), -1);
        // Half a turn later that point is at the back, in front of the viewer.
        picker.setTurn(180);
        QCOMPARE(aimAt(picker, BinauralLocations::Front_Mid_Center, back), BinauralLocations::Front_Mid_Center);
        // From below the chin upwards through the head to the top point.
        QCOMPARE(picker.pick(QVector3D(0, -10, 0), QVector3D(0, 1, 0)), -1);
        QCOMPARE(picker.pick(QVector3D(0, 30, 0), QVector3D(0, 1, 0)), BinauralLocations::Top);
        // The character's body hides a point that the standard bust leaves in view: a ray up
        // through the character's flank, beside the standard neck.
        picker.setTurn(0);
        const QVector3D flank(8.5f, -18, -1);
        const QVector3D target = BinauralLocations::position(BinauralLocations::Back_Mid_Left);
        const QVector3D from = flank + (flank - target) * 1.5f;
        QCOMPARE(picker.pick(from, target - from), int(BinauralLocations::Back_Mid_Left));
        picker.setLicensed(true);
        QCOMPARE(picker.pick(from, target - from), -1);
    }

    void missesAndNonsense()
    {
        BinauralPicker picker;
        QCOMPARE(picker.pick(QVector3D(0, 0, 100), QVector3D(0, 0, 1)), -1); // looking away
        QCOMPARE(picker.pick(QVector3D(0, 0, 100), QVector3D()), -1);
        QCOMPARE(picker.pick(QVector3D(qQNaN(), 0, 100), QVector3D(0, 0, -1)), -1);
        QCOMPARE(picker.pick(QVector3D(0, 0, 100), QVector3D(qInf(), 0, -1)), -1);
        QCOMPARE(picker.pick(QVector3D(100, 80, 0), QVector3D(0, 0, -1)), -1);
    }
};

QTEST_GUILESS_MAIN(tst_BinauralPicker)
#include "tst_binauralpicker.moc"
