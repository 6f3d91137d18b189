/*
 * Pins down the decisions behind the streaming mixer's controls: whether a level slider moves,
 * whether a meter runs, which monitor icon is shown and what a USB switch request leads to. The
 * rules are called as plain functions with plain values, so no device or view is needed. Where a
 * rule depends on two inputs, a data table lists the combinations and the slot of the same name
 * checks one row at a time.
 */
#include "StreamMixRules.h"

#include "protocol/ModelConfig.h"

#include <QtTest>

// The streaming output mixer's rules.
class tst_StreamMixRules : public QObject
{
    Q_OBJECT

private slots:
    void knobLinksOnlyOnPX02()
    {
        QVERIFY(StreamMixRules::hasKnobLink(px::protocol::kProductIdPX02));
        QVERIFY(!StreamMixRules::hasKnobLink(px::protocol::kProductIdPX01));
        // A product ID of zero, which is neither model's, counts as having no knob link.
        QVERIFY(!StreamMixRules::hasKnobLink(0));
    }

    void levelMovable_data()
    {
        QTest::addColumn<bool>("hasLink");
        QTest::addColumn<int>("link");
        QTest::addColumn<bool>("movable");
        QTest::newRow("PX01, no link parameter") << false << 0 << true;
        // A PX01 reports nothing meaningful for the link: whatever it holds, the slider moves.
        QTest::newRow("PX01, stray link value") << false << 1 << true;
        QTest::newRow("PX02, link off") << true << 0 << true;
        QTest::newRow("PX02, link on") << true << 1 << false;
        // The link is a flag held in an int: 3 locks the slider just as 1 does.
        QTest::newRow("PX02, link any non-zero") << true << 3 << false;
    }
    void levelMovable()
    {
        QFETCH(bool, hasLink);
        QFETCH(int, link);
        QFETCH(bool, movable);
        QCOMPARE(StreamMixRules::levelMovable(hasLink, link), movable);
    }

    void meterLiveUnlessMuted()
    {
        QVERIFY(StreamMixRules::meterLive(0));
        QVERIFY(!StreamMixRules::meterLive(1));
    }

    void monitorIcon_data()
    {
        QTest::addColumn<int>("select");
        QTest::addColumn<int>("on");
        QTest::addColumn<QString>("icon");
        QTest::newRow("headphones off") << 0 << 0 << "qrc:/images/btn_hp_off.svg";
        QTest::newRow("headphones on") << 0 << 1 << "qrc:/images/btn_hp_on.svg";
        QTest::newRow("speakers off") << 1 << 0 << "qrc:/images/btn_spk_off.svg";
        QTest::newRow("speakers on") << 1 << 1 << "qrc:/images/btn_spk_on.svg";
        // Just a select of 0 means headphones, so a value outside 0 and 1 still gives a usable
        // icon.
        QTest::newRow("any other select is speakers") << 2 << 1 << "qrc:/images/btn_spk_on.svg";
    }
    void monitorIcon()
    {
        QFETCH(int, select);
        QFETCH(int, on);
        QFETCH(QString, icon);
        QCOMPARE(StreamMixRules::monitorIcon(select, on), icon);
    }

    void usbRequest_data()
    {
        QTest::addColumn<bool>("on");
        QTest::addColumn<bool>("suppressed");
        QTest::addColumn<int>("step");
        QTest::newRow("on asks first") << true << false << int(StreamMixRules::AskFirst);
        QTest::newRow("on, notice suppressed") << true << true << int(StreamMixRules::WriteOn);
        QTest::newRow("off never asks") << false << false << int(StreamMixRules::WriteOff);
        QTest::newRow("off, notice suppressed") << false << true << int(StreamMixRules::WriteOff);
    }
    void usbRequest()
    {
        QFETCH(bool, on);
        QFETCH(bool, suppressed);
        QFETCH(int, step);
        // The step is compared as an int, so the enum needs no metatype registration to be a
        // column of the table.
        QCOMPARE(int(StreamMixRules::usbRequest(on, suppressed)), step);
    }
};

// No application object is created: nothing here uses an event loop.
QTEST_APPLESS_MAIN(tst_StreamMixRules)
#include "tst_streammixrules.moc"
