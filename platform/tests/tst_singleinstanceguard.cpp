/*
 * Runs several guards side by side in one process to check locking, the activation exchange and
 * the refusal of malformed requests. All guards share a temporary runtime folder, so those with
 * the same name compete for one lock file and one socket. Locks end with their guards, which lets
 * the tests reuse a name. Replies need a running event loop in the thread of the listening guard.
 */
#include "SingleInstanceGuard.h"

#include <QFuture>
#include <QLocalSocket>
#include <QTemporaryDir>
#include <QtConcurrent>
#include <QtTest>

using px::platform::SingleInstanceGuard;

// The guard within one process: the lock and the activation request on its local socket.
// Start-ups of real processes, including a killed owner, are covered by the start-up test.
class TestSingleInstanceGuard : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        QVERIFY(m_runtime.isValid());
        // The guard works out its paths from this variable at each call, so it has to be set
        // before the first guard is used. It keeps the tests away from the user's real runtime
        // folder.
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_runtime.path()));
    }

    void secondGuardFindsTheFirst()
    {
        SingleInstanceGuard first(QStringLiteral("guard test"));
        QCOMPARE(first.acquire(), SingleInstanceGuard::Result::Acquired);
        QVERIFY(first.lockFilePath().startsWith(m_runtime.path()));

        SingleInstanceGuard second(QStringLiteral("guard test"));
        QCOMPARE(second.acquire(), SingleInstanceGuard::Result::AlreadyRunning);

        // The name is part of the lock file path, so a different name does not compete with the
        // first guard.
        SingleInstanceGuard otherName(QStringLiteral("another guard"));
        QCOMPARE(otherName.acquire(), SingleInstanceGuard::Result::Acquired);
    }

    void lockIsFreeOnceTheOwnerEnds()
    {
        {
            // The inner scope destroys the guard, and its lock object releases the file on
            // destruction.
            SingleInstanceGuard first(QStringLiteral("guard test"));
            QCOMPARE(first.acquire(), SingleInstanceGuard::Result::Acquired);
        }
        SingleInstanceGuard next(QStringLiteral("guard test"));
        QCOMPARE(next.acquire(), SingleInstanceGuard::Result::Acquired);
    }

    void activationRequestReachesTheHandler_data()
    {
        QTest::addColumn<bool>("windowFound");
        QTest::newRow("window brought forward") << true;
        QTest::newRow("no window to bring forward") << false;
    }

    void activationRequestReachesTheHandler()
    {
        QFETCH(bool, windowFound);
        SingleInstanceGuard first(QStringLiteral("guard test"));
        QCOMPARE(first.acquire(), SingleInstanceGuard::Result::Acquired);
        int calls = 0;
        // The handler runs in this thread, from the event loop, so the plain counter needs no
        // protection.
        QVERIFY(first.listen([&] { ++calls; return windowFound; }));

        SingleInstanceGuard second(QStringLiteral("guard test"));
        QCOMPARE(second.acquire(), SingleInstanceGuard::Result::AlreadyRunning);
        // The request blocks, so it runs on another thread while this one answers it.
        QFuture<bool> answer = QtConcurrent::run([&second] { return second.requestActivation(30000); });
        // This wait keeps the event loop turning, which lets the first guard accept the connection
        // and reply. A plain blocking wait would leave the request to time out.
        QTRY_VERIFY_WITH_TIMEOUT(answer.isFinished(), 30000);
        QCOMPARE(answer.result(), windowFound);
        // With no window the request returns false, just as a failed connection would; the count
        // shows that the handler was really asked.
        QCOMPARE(calls, 1);
    }

    void requestWithoutListenerActivatesNothing()
    {
        SingleInstanceGuard first(QStringLiteral("guard test"));
        QCOMPARE(first.acquire(), SingleInstanceGuard::Result::Acquired);
        SingleInstanceGuard second(QStringLiteral("guard test"));
        // The first guard holds the lock but has no server, as during a start-up, so the
        // connection fails and the answer is false.
        QVERIFY(!second.requestActivation(1000));
    }

    void garbageRequestIsRefused()
    {
        SingleInstanceGuard first(QStringLiteral("guard test"));
        QCOMPARE(first.acquire(), SingleInstanceGuard::Result::Acquired);
        int calls = 0;
        QVERIFY(first.listen([&] { ++calls; return true; }));

        // The first request is a complete line with the wrong text and is answered with none. The
        // second has no line end and is longer than a valid request, so the guard aborts the
        // connection without a reply.
        for (const QByteArray &request : {QByteArray("raise everything\n"), QByteArray(4096, 'x')}) {
            QLocalSocket peer;
            peer.connectToServer(first.socketPath());
            QVERIFY(peer.waitForConnected(30000));
            peer.write(request);
            QTRY_VERIFY_WITH_TIMEOUT(peer.state() == QLocalSocket::UnconnectedState
                                         || peer.canReadLine(), 30000);
            if (peer.canReadLine())
                QCOMPARE(peer.readLine(), QByteArray("none\n"));
        }
        QCOMPARE(calls, 0);
    }

private:
    // One folder serves all tests of the class and is removed with the test object.
    QTemporaryDir m_runtime;
};

QTEST_GUILESS_MAIN(TestSingleInstanceGuard)
#include "tst_singleinstanceguard.moc"
