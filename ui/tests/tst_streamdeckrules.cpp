/*
 * Feeds fixed input to StreamDeckGate, StreamDeckMessage, StreamDeckKeys and StreamDeckEchoHold
 * and compares what they answer, with no socket or device. The gate, message and preset rules are
 * table-driven: a slot ending in _data fills named rows, and Qt Test runs the slot of the same
 * name once per row, fetching the columns by name. The key and echo tests instead walk one local
 * object through a sequence of presses and releases, so the order of their lines is part of the
 * test. Slots share no state. The echo tests also need a running event loop, because the hold ends
 * by a timer.
 */
#include "StreamDeckEchoHold.h"
#include "StreamDeckGate.h"
#include "StreamDeckKeys.h"
#include "StreamDeckMessage.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QtTest>

// The Stream Deck link's rules without a network: which opening requests pass, how a message is
// read, the key rules and the echo hold.
class tst_StreamDeckRules : public QObject
{
    Q_OBJECT

    static QByteArray request(const QByteArray &headers)
    {
        // The given headers go straight after the request line, so each must bring its own CRLF.
        // The rest is a complete WebSocket upgrade, so the verdict for a row turns on the Host and
        // Origin lines it passes in.
        return "GET / HTTP/1.1\r\n" + headers
               + "Upgrade: websocket\r\nConnection: Upgrade\r\nSec-WebSocket-Version: 13\r\n"
                 "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n\r\n";
    }

    // Flattens a step list into one line that a table row can state. A switch becomes the effect's
    // letter and its new value, so effect 0 with value 1 reads "A1" and effect 2 with value 0
    // reads "C0"; other steps keep their op name. Joining in list order makes a wrong order fail
    // as well as a wrong step.
    static QString stepsText(const QVariantList &steps)
    {
        QStringList words;
        for (const QVariant &step : steps) {
            const QVariantMap map = step.toMap();
            const QString op = map.value(QStringLiteral("op")).toString();
            if (op == QLatin1String("switch"))
                words << QString(QChar('A' + map.value(QStringLiteral("effect")).toInt()))
                             + QString::number(map.value(QStringLiteral("value")).toInt());
            else
                words << op;
        }
        return words.join(QLatin1Char(' '));
    }

private slots:
    void gate_data()
    {
        QTest::addColumn<QByteArray>("received");
        QTest::addColumn<int>("verdict");
        // Held as int because a row value must have exactly the type its column was declared with.
        const int accept = StreamDeckGate::Accept;
        const int refuse = StreamDeckGate::Refuse;
        QTest::newRow("native, no origin") << request("Host: 127.0.0.1:28196\r\n") << accept;
        QTest::newRow("localhost without port") << request("Host: localhost\r\n") << accept;
        QTest::newRow("IPv6 loopback") << request("Host: [::1]:28196\r\n") << accept;
        // Header name and host name both match without regard to case.
        QTest::newRow("host name in capitals") << request("HOST: LocalHost:80\r\n") << accept;
        QTest::newRow("origin null") << request("Host: 127.0.0.1:1\r\nOrigin: null\r\n") << accept;
        QTest::newRow("file origin") << request("Host: 127.0.0.1:1\r\nOrigin: file://\r\n") << accept;
        QTest::newRow("empty origin") << request("Host: 127.0.0.1:1\r\nOrigin:\r\n") << accept;
        QTest::newRow("web page") << request("Host: 127.0.0.1:1\r\nOrigin: https://attacker.example\r\n") << refuse;
        // A loopback address in the origin does not help: a page served from this machine is still
        // a web page, and its origin is refused like that of a remote one.
        QTest::newRow("local web page") << request("Host: 127.0.0.1:1\r\nOrigin: http://localhost:8080\r\n") << refuse;
        QTest::newRow("extension") << request("Host: 127.0.0.1:1\r\nOrigin: chrome-extension://abc\r\n") << refuse;
        QTest::newRow("old origin header")
            << request("Host: 127.0.0.1:1\r\nSec-WebSocket-Origin: http://attacker.example\r\n") << refuse;
        // An acceptable first Origin must not hide a second one, so looking at the first match
        // alone would fail this row.
        QTest::newRow("second origin")
            << request("Host: 127.0.0.1:1\r\nOrigin: null\r\nOrigin: https://attacker.example\r\n") << refuse;
        // A browser puts the name it was asked for into Host, even when that name resolves to
        // loopback. The name itself must therefore be a loopback one, and the next row shows that
        // it is matched whole, not by its beginning.
        QTest::newRow("rebound name") << request("Host: attacker.example:28196\r\n") << refuse;
        QTest::newRow("loopback-looking name") << request("Host: localhost.attacker.example\r\n") << refuse;
        QTest::newRow("another loopback address") << request("Host: 127.0.0.2\r\n") << refuse;
        QTest::newRow("bad port") << request("Host: localhost:80a\r\n") << refuse;
        // One above 65535, the highest port there is.
        QTest::newRow("port too large") << request("Host: localhost:65536\r\n") << refuse;
        QTest::newRow("no host") << request("") << refuse;
        QTest::newRow("two hosts") << request("Host: localhost\r\nHost: attacker.example\r\n") << refuse;
        // The leading space makes the second line a continuation of Host under the old folding
        // rule. Read line by line it might pass as an unknown header, so the request is refused
        // although its Host starts well.
        QTest::newRow("folded line") << request("Host: localhost\r\n Origin: https://a.example\r\n") << refuse;
        QTest::newRow("not GET") << QByteArray("POST / HTTP/1.1\r\nHost: localhost\r\n\r\n") << refuse;
        // Without the blank line that closes the head there is no verdict yet, and more bytes may
        // still complete it. The next row lacks the blank line too, but at 9019 bytes it is
        // refused, so a peer cannot keep the gate waiting without end.
        QTest::newRow("incomplete") << QByteArray("GET / HTTP/1.1\r\nHost: localhost\r\n") << int(StreamDeckGate::Incomplete);
        QTest::newRow("endless head") << QByteArray("GET / HTTP/1.1\r\nX: ") + QByteArray(9000, 'x') << refuse;
    }
    void gate()
    {
        QFETCH(QByteArray, received);
        QFETCH(int, verdict);
        QCOMPARE(int(StreamDeckGate::screen(received)), verdict);
    }

    void message_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("read");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("effect");
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("ticks");
        // Only the last part of the action survives reading, and "Up" becomes step 1.
        QTest::newRow("key press")
            << QByteArray(R"({"event":"buttonDown","action":"com.korvan.px.inputfxlevel","payload":{"effect":"Gate","value":"Up"}})")
            << true << "inputfxlevel" << "Gate" << 1 << 0;
        // Step is -1 for "Down", and the rows below show the same -1 when no value is given.
        QTest::newRow("step down") << QByteArray(R"({"action":"com.korvan.px.micmonvol","payload":{"value":"Down"}})")
                                   << true << "micmonvol" << "" << -1 << 0;
        QTest::newRow("dial") << QByteArray(R"({"action":"com.korvan.px.mxchvolenc","payload":{"ticks":-3}})")
                              << true << "mxchvolenc" << "" << -1 << -3;
        // The number is far outside the range of int, so it has to be limited before it is
        // converted.
        QTest::newRow("dial turned far") << QByteArray(R"({"payload":{"ticks":1e300}})") << true << "" << "" << -1
                                         << StreamDeckMessage::kMaxTicks;
        QTest::newRow("ticks as text") << QByteArray(R"({"payload":{"ticks":"5"}})") << true << "" << "" << -1 << 0;
        // A foreign prefix empties the action but does not reject the message; the other fields
        // are still read.
        QTest::newRow("someone else's action")
            << QByteArray(R"({"action":"com.other.inputfxonoff","payload":{"effect":"EQ"}})") << true << "" << "EQ" << -1 << 0;
        QTest::newRow("payload not an object") << QByteArray(R"({"action":"com.korvan.px.mainout","payload":[1,2]})")
                                               << true << "mainout" << "" << -1 << 0;
        QTest::newRow("effect a number") << QByteArray(R"({"payload":{"effect":7}})") << true << "" << "" << -1 << 0;
        // From here on the text is rejected as a whole. The remaining columns are only fillers,
        // since message() returns before comparing them.
        QTest::newRow("array") << QByteArray("[1,2,3]") << false << "" << "" << 0 << 0;
        QTest::newRow("number") << QByteArray("42") << false << "" << "" << 0 << 0;
        QTest::newRow("not JSON") << QByteArray("{\"event\":") << false << "" << "" << 0 << 0;
        QTest::newRow("empty") << QByteArray() << false << "" << "" << 0 << 0;
        // Well-formed JSON, so length alone can reject it: the wrapping adds 8 bytes to kMaxBytes.
        QTest::newRow("too long") << QByteArray("{\"x\":\"") + QByteArray(StreamDeckMessage::kMaxBytes, 'a') + "\"}"
                                  << false << "" << "" << 0 << 0;
    }
    void message()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, read);
        QFETCH(QString, action);
        QFETCH(QString, effect);
        QFETCH(int, step);
        QFETCH(int, ticks);
        const std::optional<QVariantMap> message = StreamDeckMessage::read(text);
        QCOMPARE(message.has_value(), read);
        if (!read)
            return;
        QCOMPARE(message->value(QStringLiteral("action")).toString(), action);
        QCOMPARE(message->value(QStringLiteral("effect")).toString(), effect);
        QCOMPARE(message->value(QStringLiteral("step")).toInt(), step);
        QCOMPARE(message->value(QStringLiteral("ticks")).toInt(), ticks);
        // Every field is there, of its one type, whatever the peer left out.
        for (const char *key : {"event", "action", "effect", "preset", "channel", "output", "value"})
            QCOMPARE(message->value(QLatin1String(key)).typeId(), QMetaType::QString);
        // Checking the type also proves the key exists. A missing key would turn into an empty
        // string or false and slip through a comparison of values.
        QCOMPARE(message->value(QStringLiteral("isConnected")).typeId(), QMetaType::Bool);
    }

    void registerDeviceConnectedOnlyForTrue()
    {
        QVERIFY(StreamDeckMessage::read(R"({"event":"registerDevice","payload":{"isConnected":true}})")
                    ->value(QStringLiteral("isConnected")).toBool());
        // QVariant would turn the text "yes" into true, so the reader itself has to insist on a
        // JSON true.
        QVERIFY(!StreamDeckMessage::read(R"({"event":"registerDevice","payload":{"isConnected":"yes"}})")
                     ->value(QStringLiteral("isConnected")).toBool());
    }

    // A key held down and released acts once; a key pressed while on acts at its release.
    void pressTracking()
    {
        StreamDeckKeys keys;
        // The second argument says whether the function is already on. From off, the press answers
        // true and leaves a mark; the release below finds that mark and answers false, so the pair
        // acts once.
        QVERIFY(keys.press(StreamDeckKeys::VoiceChanger, false));
        QVERIFY(keys.marked(StreamDeckKeys::VoiceChanger));
        QVERIFY(!keys.marked(StreamDeckKeys::PanelMicMute));
        QVERIFY(!keys.release(StreamDeckKeys::VoiceChanger));
        // Already on, so the press answers false and the action is left to the release.
        QVERIFY(!keys.press(StreamDeckKeys::VoiceChanger, true));
        QVERIFY(keys.release(StreamDeckKeys::VoiceChanger));
        // A release without a press acts, and never leaves a mark behind.
        QVERIFY(keys.release(StreamDeckKeys::GameEffect));
        QVERIFY(!keys.marked(StreamDeckKeys::GameEffect));
        // NumberOfKeys is one past the last key and must be turned down, not used as an index.
        QVERIFY(!keys.press(StreamDeckKeys::NumberOfKeys, false));
    }

    void presetKey_data()
    {
        QTest::addColumn<bool>("px01");
        QTest::addColumn<bool>("sameName");
        QTest::addColumn<QString>("on");
        QTest::addColumn<QString>("steps");
        // The "on" column lists the letters of the effects that are on. For PX01 with a new
        // preset, A is switched on before the send, and at most one other effect is switched off
        // first: with B and C both on, only B0 appears.
        QTest::newRow("PX01 new, all off") << true << false << "" << "A1 send current";
        QTest::newRow("PX01 new, B on") << true << false << "B" << "B0 A1 send current";
        QTest::newRow("PX01 new, C on") << true << false << "C" << "C0 A1 send current";
        QTest::newRow("PX01 new, B and C on") << true << false << "BC" << "B0 A1 send current";
        QTest::newRow("PX01 new, A on") << true << false << "AB" << "send current";
        // Pressing the same preset again works as a toggle. With A off it comes on and C is left
        // alone; with A on, B or C goes off first, and A itself only when it is alone.
        QTest::newRow("PX01 same, A off") << true << true << "C" << "A1 current";
        QTest::newRow("PX01 same, A and B on") << true << true << "AB" << "B0";
        QTest::newRow("PX01 same, A and C on") << true << true << "AC" << "C0";
        QTest::newRow("PX01 same, A alone") << true << true << "A" << "A0";
        // PX02 sends the preset before switching A on, the reverse of PX01.
        QTest::newRow("PX02 new, off") << false << false << "" << "send current A1";
        QTest::newRow("PX02 new, on") << false << false << "A" << "send current";
        QTest::newRow("PX02 same, on") << false << true << "AC" << "A0 C0";
        QTest::newRow("PX02 same, off") << false << true << "" << "A1";
    }
    void presetKey()
    {
        QFETCH(bool, px01);
        QFETCH(bool, sameName);
        QFETCH(QString, on);
        QFETCH(QString, steps);
        // A letter's presence in the text becomes its flag, so "AC" passes true, false, true.
        QCOMPARE(stepsText(StreamDeckKeys::presetKeySteps(px01, sameName, on.contains('A'), on.contains('B'),
                                                          on.contains('C'))),
                 steps);
    }

    void selection()
    {
        QCOMPARE(StreamDeckKeys::selection(false, false, false), QStringLiteral("Off"));
        QCOMPARE(StreamDeckKeys::selector(false, false, false), QString());
        // The first flag that is set decides: with the second and third on, the second is named.
        QCOMPARE(StreamDeckKeys::selection(false, true, true), QStringLiteral("Game Effect 2"));
        QCOMPARE(StreamDeckKeys::selection(true, true, false), QStringLiteral("Game Effect 1"));
        QCOMPARE(StreamDeckKeys::selection(false, false, true), QStringLiteral("Game Effect 3"));
    }

    // Scaled time: a hold of 200 ms stands for the second.
    void echoShortTapHoldsAfterRelease()
    {
        StreamDeckEchoHold hold;
        hold.setInterval(200);
        // Set up before the press so that no signal can be missed.
        QSignalSpy ended(&hold, &StreamDeckEchoHold::holdEnded);
        hold.press();
        QElapsedTimer sinceRelease;
        sinceRelease.start();
        // False means the hold is still running, so echo has to stay on until holdEnded arrives.
        QVERIFY(!hold.release());
        // The 20 seconds are only a ceiling for a slow machine; the wait returns as soon as the
        // signal comes.
        QVERIFY(ended.wait(20000));
        QCOMPARE(ended.count(), 1);
        // Coarse timers may fire up to 5 % early, and whole milliseconds are counted.
        QVERIFY2(sinceRelease.elapsed() >= 189, qPrintable(QString::number(sinceRelease.elapsed())));
    }

    void echoLongPressEndsAtRelease()
    {
        StreamDeckEchoHold hold;
        hold.setInterval(200);
        QSignalSpy ended(&hold, &StreamDeckEchoHold::holdEnded);
        hold.press();
        // Lets the hold run out while the key is still down.
        QTRY_VERIFY_WITH_TIMEOUT(!hold.isRunning(), 20000);
        // True tells the caller to end echo now. No holdEnded is sent in this case, since it would
        // have switched echo off under a held key.
        QVERIFY(hold.release());
        QVERIFY(!hold.isRunning());
        QCOMPARE(ended.count(), 0);
    }

    // A press while an earlier tap's hold runs keeps echo on for as long as the key is down.
    void echoPressAgainDuringHold()
    {
        StreamDeckEchoHold hold;
        hold.setInterval(200);
        QSignalSpy ended(&hold, &StreamDeckEchoHold::holdEnded);
        hold.press();
        QVERIFY(!hold.release());
        hold.press();
        QTRY_VERIFY_WITH_TIMEOUT(!hold.isRunning(), 20000);
        // The first tap was waiting for holdEnded, but the second press cancels that: the hold
        // runs out silently and the last release ends echo.
        QCOMPARE(ended.count(), 0);
        QVERIFY(hold.release());
    }
};

// Starts a QCoreApplication, which supplies the event loop for the echo timers without needing a
// display.
QTEST_GUILESS_MAIN(tst_StreamDeckRules)
#include "tst_streamdeckrules.moc"
