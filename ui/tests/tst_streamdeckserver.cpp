/*
 * Runs a live StreamDeckServer on a loopback port picked by the system and checks it from outside,
 * with WebSocket and raw TCP clients in the same thread. Each test builds its own server, calls
 * setPort(0) and reads the real number back through port() before it connects, so the tests share
 * no state. Server and peers share one event loop, so waiting for an answer has to keep that loop
 * running. Signal spies are created before the action they watch, because a spy records just the
 * emissions that follow its creation.
 */
#include "StreamDeckServer.h"

#include <QElapsedTimer>
#include <QNetworkInterface>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QWebSocket>
#include <QtTest>

#include <memory>

// The Stream Deck server over real sockets, with Qt's own WebSocket client and raw TCP
// connections as the peers: who may connect, what is read, who is answered, how the port moves
// and that a flood does not stall the event loop.
class tst_StreamDeckServer : public QObject
{
    Q_OBJECT

    static constexpr int kWaitMs = 20000;

    static QUrl urlOf(const StreamDeckServer &server)
    {
        return QUrl(QStringLiteral("ws://127.0.0.1:%1").arg(server.port()));
    }

    // Waits until the handshake is done and returns null on a timeout. QVERIFY can't be used in
    // here, as it returns without a value, so callers check the pointer themselves. The caller
    // owns the client, and the connection lives no longer than that pointer.
    static std::unique_ptr<QWebSocket> connected(const StreamDeckServer &server, const QString &origin = {})
    {
        auto client = std::make_unique<QWebSocket>(origin);
        QSignalSpy open(client.get(), &QWebSocket::connected);
        client->open(urlOf(server));
        if (!open.wait(kWaitMs))
            return nullptr;
        return client;
    }

    // The first line of the server's answer to a hand-written opening request.
    static QByteArray answerTo(const StreamDeckServer &server, const QByteArray &head)
    {
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, quint16(server.port()));
        // This wait blocks without running the event loop. That is enough here, because the
        // operating system completes a TCP connection to a listening port before the server
        // accepts it.
        if (!socket.waitForConnected(kWaitMs))
            return "no connection";
        socket.write(head);
        QElapsedTimer waited;
        waited.start();
        // The server needs this thread's event loop to read the request and answer it, so the wait
        // polls through qWait; a blocking waitForReadyRead would starve the server. After a
        // timeout readLine returns whatever has arrived, and the caller's comparison fails on it.
        while (!socket.canReadLine() && waited.elapsed() < kWaitMs)
            QTest::qWait(10);
        return socket.readLine().trimmed();
    }

    // Builds a complete upgrade request in which the Host header is the one part that varies, so a
    // different answer can be put down to that header alone. The blank line at the end closes the
    // request head.
    static QByteArray opening(const QByteArray &host)
    {
        return "GET / HTTP/1.1\r\nHost: " + host
               + "\r\nUpgrade: websocket\r\nConnection: Upgrade\r\nSec-WebSocket-Version: 13\r\n"
                 "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n\r\n";
    }

private slots:
    void listensOnLoopbackOnly()
    {
        StreamDeckServer server;
        QSignalSpy portChanged(&server, &StreamDeckServer::portChanged);
        server.setPort(0);
        QVERIFY(server.isListening());
        QVERIFY(server.port() > 0);
        // One setPort call must announce the new port exactly once, and before it returns, since
        // no event loop has run in between.
        QCOMPARE(portChanged.count(), 1);

        const auto addresses = QNetworkInterface::allAddresses();
        // Looks for an IPv4 address of this computer that other machines could use. Without one
        // the refusal below can't be tried, so the test is skipped rather than passed.
        const auto outside = std::find_if(addresses.begin(), addresses.end(), [](const QHostAddress &address) {
            return !address.isLoopback() && address.protocol() == QAbstractSocket::IPv4Protocol;
        });
        if (outside == addresses.end())
            QSKIP("this computer has no address but the loopback's");
        QTcpSocket socket;
        QSignalSpy failed(&socket, &QTcpSocket::errorOccurred);
        socket.connectToHost(*outside, quint16(server.port()));
        // wait() returns true just for a new emission. An error raised before the wait began would
        // be missed by it, so the spy's contents are checked as well.
        QVERIFY(failed.wait(kWaitMs) || !failed.isEmpty());
        QCOMPARE(socket.error(), QAbstractSocket::ConnectionRefusedError);
    }

    void origins_data()
    {
        QTest::addColumn<QString>("origin");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("none") << QString() << true;
        QTest::newRow("null") << QStringLiteral("null") << true;
        QTest::newRow("file") << QStringLiteral("file://") << true;
        QTest::newRow("web page") << QStringLiteral("https://attacker.example") << false;
        // A page served from this same computer is refused like any other web page: a local http
        // origin is not enough.
        QTest::newRow("page on this computer") << QStringLiteral("http://localhost:8000") << false;
    }
    void origins()
    {
        QFETCH(QString, origin);
        QFETCH(bool, accepted);
        StreamDeckServer server;
        server.setPort(0);
        QWebSocket client(origin);
        QSignalSpy open(&client, &QWebSocket::connected);
        QSignalSpy closed(&client, &QWebSocket::disconnected);
        client.open(urlOf(server));
        if (accepted) {
            QVERIFY(open.wait(kWaitMs));
            // The client can learn that it is connected before the server has counted it, so the
            // count is polled instead of read once.
            QTRY_COMPARE_WITH_TIMEOUT(server.clientCount(), 1, kWaitMs);
        } else {
            // A refused client must see the connection end without ever having been reported as
            // connected.
            QVERIFY(closed.wait(kWaitMs));
            QCOMPARE(open.count(), 0);
            QCOMPARE(server.clientCount(), 0);
        }
    }

    void hosts_data()
    {
        QTest::addColumn<QByteArray>("host");
        QTest::addColumn<QByteArray>("answer");
        QTest::newRow("loopback address") << QByteArray("127.0.0.1") << QByteArray("HTTP/1.1 101 Switching Protocols");
        QTest::newRow("localhost") << QByteArray("localhost:1234") << QByteArray("HTTP/1.1 101 Switching Protocols");
        QTest::newRow("rebound name") << QByteArray("attacker.example") << QByteArray("HTTP/1.1 403 Forbidden");
        QTest::newRow("another address") << QByteArray("192.168.1.20") << QByteArray("HTTP/1.1 403 Forbidden");
    }
    void hosts()
    {
        QFETCH(QByteArray, host);
        QFETCH(QByteArray, answer);
        StreamDeckServer server;
        server.setPort(0);
        QCOMPARE(answerTo(server, opening(host)), answer);
    }

    // A request that never ends is refused, not buffered.
    void endlessRequestRefused()
    {
        StreamDeckServer server;
        server.setPort(0);
        // The head has no closing blank line and the client keeps the connection open, so the
        // refusal has to come from the size alone, while the request is still incomplete.
        QCOMPARE(answerTo(server, "GET / HTTP/1.1\r\nX-Filler: " + QByteArray(10000, 'x')),
                 QByteArray("HTTP/1.1 403 Forbidden"));
    }

    void readsObjectsDropsTheRest()
    {
        StreamDeckServer server;
        server.setPort(0);
        QSignalSpy received(&server, &StreamDeckServer::messageReceived);
        auto client = connected(server);
        QVERIFY(client);
        // The bytes are the same JSON as in the accepted text message below, so the binary frame
        // type is the one reason to drop it.
        client->sendBinaryMessage(QByteArray("{\"event\":\"registerPlugin\"}"));
        client->sendTextMessage(QStringLiteral("[\"registerPlugin\"]"));
        client->sendTextMessage(QStringLiteral("\"registerPlugin\""));
        client->sendTextMessage(QStringLiteral("{\"event\":"));
        // The valid message goes last. WebSocket keeps the order, so a count of one after its
        // arrival shows that none of the four before it got through.
        client->sendTextMessage(QStringLiteral("{\"event\":\"registerPlugin\"}"));
        QVERIFY(received.wait(kWaitMs));
        QCOMPARE(received.count(), 1);
        QCOMPARE(received.first().first().toMap().value(QStringLiteral("event")).toString(),
                 QStringLiteral("registerPlugin"));
        QTRY_COMPARE_WITH_TIMEOUT(server.dropped(), 4, kWaitMs);
        QVERIFY(server.clientSpoke());
        QVERIFY(server.hasClient());
    }

    // A message over 64 KiB is never read; the server goes on serving.
    void oversizedMessageNotRead()
    {
        StreamDeckServer server;
        server.setPort(0);
        QSignalSpy received(&server, &StreamDeckServer::messageReceived);
        auto big = connected(server);
        QVERIFY(big);
        QSignalSpy bigClosed(big.get(), &QWebSocket::disconnected);
        // The text is a well-formed object, so size is the one thing wrong with it: 70 * 1024 =
        // 71680 letters plus 12 characters of JSON make 71692 bytes, above the limit of 65536.
        big->sendTextMessage(QStringLiteral("{\"event\":\"") + QString(70 * 1024, QLatin1Char('a'))
                             + QStringLiteral("\"}"));
        // The WebSocket layer ends a connection that sends more than it may (close code 1009).
        QVERIFY(bigClosed.wait(kWaitMs));
        auto next = connected(server);
        QVERIFY(next);
        next->sendTextMessage(QStringLiteral("{\"event\":\"registerPlugin\"}"));
        QVERIFY(received.wait(kWaitMs));
        // The spy has watched the server since before the first client, so a count of one also
        // proves that the oversized message was never delivered.
        QCOMPARE(received.count(), 1);
    }

    void repliesToTheClientThatSpokeLast()
    {
        StreamDeckServer server;
        server.setPort(0);
        // With nobody connected, send() reports false instead of keeping the message for later.
        QVERIFY(!server.send({{QStringLiteral("event"), QStringLiteral("connected")}}));
        QSignalSpy received(&server, &StreamDeckServer::messageReceived);
        auto first = connected(server);
        auto second = connected(server);
        QVERIFY(first && second);
        QSignalSpy toFirst(first.get(), &QWebSocket::textMessageReceived);
        QSignalSpy toSecond(second.get(), &QWebSocket::textMessageReceived);

        first->sendTextMessage(QStringLiteral("{\"event\":\"registerPlugin\"}"));
        QVERIFY(received.wait(kWaitMs));
        QVERIFY(server.send({{QStringLiteral("event"), QStringLiteral("one")}}));
        QVERIFY(toFirst.wait(kWaitMs));
        QCOMPARE(toFirst.first().first().toString(), QStringLiteral("{\"event\":\"one\"}"));

        second->sendTextMessage(QStringLiteral("{\"event\":\"registerPlugin\"}"));
        QVERIFY(received.wait(kWaitMs));
        QVERIFY(server.send({{QStringLiteral("event"), QStringLiteral("two")}}));
        QVERIFY(toSecond.wait(kWaitMs));
        QCOMPARE(toSecond.count(), 1);
        // The first client still holds just its own reply: an answer goes to one client and is not
        // broadcast.
        QCOMPARE(toFirst.count(), 1);

        // The client that spoke last goes: nothing goes out until someone speaks again.
        QSignalSpy gone(&server, &StreamDeckServer::hasClientChanged);
        // The first client is still connected and has spoken before, yet hasClient() turns false.
        // The server does not fall back to an earlier client, so hasClient() is no test for open
        // connections.
        second->close();
        QVERIFY(gone.wait(kWaitMs));
        QVERIFY(!server.hasClient());
        QVERIFY(!server.send({{QStringLiteral("event"), QStringLiteral("three")}}));
    }

    // Scaled time: 100 ms stand for the five seconds.
    void portSearchMovesUntilAClientSpeaks()
    {
        StreamDeckServer server;
        server.setSearchInterval(100);
        QSignalSpy portChanged(&server, &StreamDeckServer::portChanged);
        server.setPort(0);
        // setPort has already emitted portChanged by now, so each wait below sees a move made by
        // the search. A move adds one: from 50000 the search goes to 50001, then 50002. The test
        // therefore needs the two ports above the first to be free.
        const int first = server.port();
        QVERIFY(portChanged.wait(kWaitMs));
        QCOMPARE(server.port(), first + 1);
        QVERIFY(portChanged.wait(kWaitMs));
        QCOMPARE(server.port(), first + 2);

        auto client = connected(server);
        QVERIFY(client);
        // Read after connecting rather than taken as first + 2, since the search could have moved
        // once more before that. The 500 ms wait below spans five search intervals, enough for a
        // search still running to show itself.
        const int reached = server.port();
        // A connection stops the search...
        QVERIFY(!portChanged.wait(500));
        QCOMPARE(server.port(), reached);
        // ... and once a client has spoken, a port change no longer starts it again.
        QSignalSpy received(&server, &StreamDeckServer::messageReceived);
        client->sendTextMessage(QStringLiteral("{\"event\":\"registerPlugin\"}"));
        QVERIFY(received.wait(kWaitMs));
        server.setPort(0);
        const int chosen = server.port();
        QVERIFY(!portChanged.wait(500));
        QCOMPARE(server.port(), chosen);
        QVERIFY(server.isListening());
    }

    // Floods of garbage and of costly messages: the event loop keeps turning (a 10 ms timer is
    // never held up for long), garbage is counted and dropped, and the link still answers.
    void floodsDoNotStallTheEventLoop()
    {
        StreamDeckServer server;
        server.setPort(0);
        int handled = 0;
        // Each message costs a millisecond, as a handler that writes to the unit might.
        connect(&server, &StreamDeckServer::messageReceived, this, [&handled] {
            QElapsedTimer busy;
            busy.start();
            while (busy.elapsed() < 1) {
            }
            ++handled;
        });
        auto client = connected(server);
        QVERIFY(client);

        QElapsedTimer sinceTick;
        qint64 longestGap = 0;
        QTimer ticker;
        ticker.setInterval(10);
        connect(&ticker, &QTimer::timeout, this, [&] {
            // restart() returns the milliseconds since the previous tick and starts counting anew,
            // so this keeps the longest pause between two ticks.
            longestGap = std::max(longestGap, sinceTick.restart());
        });
        sinceTick.start();
        ticker.start();

        // Sends 2500 messages of each of four kinds, none of which is a JSON object in a text
        // frame: cut-off JSON, an array, binary data and plain text.
        for (int i = 0; i < 10000; ++i) {
            switch (i % 4) {
            case 0: client->sendTextMessage(QStringLiteral("{\"event\":")); break;
            case 1: client->sendTextMessage(QStringLiteral("[1,2,3]")); break;
            case 2: client->sendBinaryMessage(QByteArray(100, '\0')); break;
            default: client->sendTextMessage(QString(200, QLatin1Char('x'))); break;
            }
        }
        for (int i = 0; i < 2000; ++i)
            client->sendTextMessage(QStringLiteral("{\"event\":\"getSettings\"}"));
        client->sendTextMessage(QStringLiteral("{\"event\":\"last\"}"));

        // 10000 garbage messages + 2000 requests + 1 last one = 12001. Each has to end up either
        // handled or dropped; one lost silently would make this time out.
        QTRY_VERIFY_WITH_TIMEOUT(server.dropped() + handled == 12001, 60000);
        // At least, not exactly, 10000: the server may drop valid messages too during a flood, as
        // long as it counts them and handles some.
        QVERIFY(server.dropped() >= 10000);
        QVERIFY(handled > 0);
        // The clock started before the sending loops, which don't return to the event loop, so the
        // time spent sending counts towards the first gap too.
        QVERIFY2(longestGap < 500, qPrintable(QStringLiteral("event loop held up %1 ms").arg(longestGap)));

        // Still answering.
        QSignalSpy answered(client.get(), &QWebSocket::textMessageReceived);
        QVERIFY(server.send({{QStringLiteral("event"), QStringLiteral("still here")}}));
        QVERIFY(answered.wait(kWaitMs));
    }
};

// The sockets and timers need an application object with an event loop, but no display.
QTEST_GUILESS_MAIN(tst_StreamDeckServer)
#include "tst_streamdeckserver.moc"
