/*
 * Starts real controller processes and checks from outside, with xdotool, xprop and wmctrl, how
 * they share one running instance. Each test takes a folder from session() as its runtime folder:
 * starts given the same folder meet each other, starts given different ones do not. Window changes
 * arrive asynchronously, so the tests poll for a state before they take the next step. One test
 * holds the guard itself and plays the running instance.
 */
#include "AppIdentity.h"
#include "SingleInstanceGuard.h"
#include "WindowActivator.h"

#include <QDir>
#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QWindow>
#include <QtTest>

#include <memory>
#include <vector>

using namespace px::app;

namespace {

// Milliseconds, used alike for tool runs, process starts and exits, and window states.
constexpr int kTimeout = 30000;

// Runs a window tool against the X server and returns what it printed.
QString x11Tool(const QString &program, const QStringList &arguments)
{
    QProcess tool;
    tool.start(program, arguments);
    // Also false when the tool could not be started. Callers see an empty string then, which the
    // polling ones take as "not yet".
    if (!tool.waitForFinished(kTimeout))
        return {};
    return QString::fromLocal8Bit(tool.readAllStandardOutput()).trimmed();
}

QString mainWindowOf(qint64 pid)
{
    // With --all a window must match both the process and the title; the anchors rule out longer
    // titles. Only the first id printed is used.
    const QString found = x11Tool(QStringLiteral("xdotool"),
                                  {QStringLiteral("search"), QStringLiteral("--all"),
                                   QStringLiteral("--pid"), QString::number(pid),
                                   QStringLiteral("--name"),
                                   QStringLiteral("^%1$").arg(QString::fromLatin1(kMainWindowTitle))});
    return found.section(QLatin1Char('\n'), 0, 0);
}

// The state the window manager keeps for a window: "Normal" or "Iconic".
QString wmState(const QString &window)
{
    static const QRegularExpression state(QStringLiteral("window state: (\\w+)"));
    const QString text = x11Tool(QStringLiteral("xprop"),
                                 {QStringLiteral("-id"), window, QStringLiteral("WM_STATE")});
    // Empty when the window has no such property, so a polling comparison simply tries again.
    return state.match(text).captured(1);
}

QString activeWindow()
{
    return x11Tool(QStringLiteral("xdotool"), {QStringLiteral("getactivewindow")});
}

} // namespace

// Real controller processes on a real X server with a window manager.
class TestStartup : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // A failure in initTestCase() keeps the other tests from running.
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            QFAIL("needs an X server with a window manager: run the tests through tools/test.sh");
        QVERIFY(m_tmp.isValid());
        QVERIFY2(QFile::exists(controller()), "PX_BUILD_BIN must name the folder of px-controller");
    }

    void cleanup()
    {
        // Runs after each test, failed ones included, so no controller outlives its test. Pointers
        // returned by start() are invalid after the clear().
        for (auto &process : m_processes) {
            if (process->state() != QProcess::NotRunning) {
                process->kill();
                process->waitForFinished(kTimeout);
            }
        }
        m_processes.clear();
    }

    void windowHasFixedSizeAndExactTitle()
    {
        const QString window = waitForMainWindow(start(session(QStringLiteral("size"))));
        QVERIFY(!window.isEmpty());
        QCOMPARE(x11Tool(QStringLiteral("xdotool"), {QStringLiteral("getwindowname"), window}),
                 QString::fromLatin1(kMainWindowTitle));
        QCOMPARE(geometry(window), QStringLiteral("960x540"));

        // Asks for a larger size. Equal minimum and maximum hints tell the window manager to
        // refuse it, and the size read afterwards must still be 960x540.
        x11Tool(QStringLiteral("xdotool"), {QStringLiteral("windowsize"), window,
                                            QStringLiteral("1280"), QStringLiteral("720")});
        const QString hints = x11Tool(QStringLiteral("xprop"),
                                      {QStringLiteral("-id"), window, QStringLiteral("WM_NORMAL_HINTS")});
        QVERIFY2(hints.contains(QStringLiteral("minimum size: 960 by 540")), qPrintable(hints));
        QVERIFY2(hints.contains(QStringLiteral("maximum size: 960 by 540")), qPrintable(hints));
        QCOMPARE(geometry(window), QStringLiteral("960x540"));
    }

    void secondStartRestoresMinimisedWindow()
    {
        const QString dir = session(QStringLiteral("restore"));
        QProcess *first = start(dir);
        const QString window = waitForMainWindow(first);
        QVERIFY(!window.isEmpty());
        x11Tool(QStringLiteral("xdotool"), {QStringLiteral("windowminimize"), window});
        // Must be seen as minimised before the second start; otherwise the check for "Normal"
        // below could pass without anything having been restored.
        QTRY_COMPARE_WITH_TIMEOUT(wmState(window), QStringLiteral("Iconic"), kTimeout);

        expectQuietExit(start(dir));
        QTRY_COMPARE_WITH_TIMEOUT(wmState(window), QStringLiteral("Normal"), kTimeout);
        QVERIFY(first->state() == QProcess::Running);
    }

    void secondStartRaisesWindowInBackground()
    {
        const QString dir = session(QStringLiteral("raise"));
        const QString window = waitForMainWindow(start(dir));
        QVERIFY(!window.isEmpty());
        // Another user session's controller comes up in front and takes the focus.
        const QString other = waitForMainWindow(start(session(QStringLiteral("raise-other"))));
        QVERIFY(!other.isEmpty());
        x11Tool(QStringLiteral("xdotool"), {QStringLiteral("windowactivate"), other});
        // The other window must hold the focus first, or the final comparison could succeed
        // without the second start having raised anything.
        QTRY_COMPARE_WITH_TIMEOUT(activeWindow(), other, kTimeout);

        expectQuietExit(start(dir));
        QTRY_COMPARE_WITH_TIMEOUT(activeWindow(), window, kTimeout);
    }

    void startingInstanceActivatesNothing()
    {
        // This test process plays a running controller that has no main window yet: it holds the
        // guard and answers, but its only window carries another title.
        const QString dir = session(QStringLiteral("starting"));
        // Set before the guard is made, so that this process and the one started below share a
        // session.
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(dir));
        px::platform::SingleInstanceGuard guard(QString::fromLatin1(kInstanceGuardName));
        QCOMPARE(guard.acquire(), px::platform::SingleInstanceGuard::Result::Acquired);
        int requests = 0;
        QVERIFY(guard.listen([&] {
            ++requests;
            // Finds no window with the exact title and so reports false to the guard.
            return WindowActivator::activate(QString::fromLatin1(kMainWindowTitle));
        }));

        QWindow splash;
        // One trailing space makes the title differ from the one searched for, so only an exact
        // comparison leaves this window alone.
        splash.setTitle(QString::fromLatin1(kMainWindowTitle) + QStringLiteral(" "));
        splash.resize(200, 100);
        splash.show();
        QVERIFY(QTest::qWaitForWindowExposed(&splash, kTimeout));
        splash.showMinimized();
        // Starting from the minimised state makes a wrong activation visible, as it would restore
        // the window.
        QTRY_VERIFY_WITH_TIMEOUT(splash.windowStates() & Qt::WindowMinimized, kTimeout);

        expectQuietExit(start(dir));
        // Shows that the request did arrive, so the window stayed minimised because of its title
        // and not for lack of a request.
        QCOMPARE(requests, 1);
        QVERIFY(splash.windowStates() & Qt::WindowMinimized);
    }

    void killedInstanceDoesNotBlock()
    {
        const QString dir = session(QStringLiteral("killed"));
        QProcess *first = start(dir);
        QVERIFY(!waitForMainWindow(first).isEmpty());
        // Ends the process without letting it run its own shutdown code, so whatever it held must
        // be freed by the system.
        first->kill();
        QVERIFY(first->waitForFinished(kTimeout));

        QProcess *next = start(dir);
        QVERIFY(!waitForMainWindow(next).isEmpty());
        // Still running means it took the guard itself instead of handing over and exiting.
        QCOMPARE(next->state(), QProcess::Running);
    }

    void quitAndStartAgainAtOnce()
    {
        const QString dir = session(QStringLiteral("quit"));
        QProcess *first = start(dir);
        const QString window = waitForMainWindow(first);
        QVERIFY(!window.isEmpty());
        // The window refuses to close while its splash is up: ask until it goes.
        QVERIFY(QTest::qWaitFor(
            [&] {
                x11Tool(QStringLiteral("wmctrl"), {QStringLiteral("-i"), QStringLiteral("-c"), window});
                // Serves as the pause between two close requests as well: up to half a second each
                // round, until the process ends or the outer limit is reached.
                return first->waitForFinished(500);
            },
            kTimeout));
        QCOMPARE(first->exitStatus(), QProcess::NormalExit);
        QCOMPARE(first->exitCode(), 0);

        // Follows the exit directly, with no delay, so a guard released late would show here.
        QProcess *next = start(dir);
        QVERIFY(!waitForMainWindow(next).isEmpty());
        QCOMPARE(next->state(), QProcess::Running);
    }

    void damagedMainDocumentExitsQuietly()
    {
        const QString dir = session(QStringLiteral("damaged"));
        const QString damaged = QDir(QCoreApplication::applicationDirPath())
                                    .filePath(QStringLiteral("px-controller-damaged-main"));
        QProcess *broken = start(dir, damaged);
        QVERIFY(broken->waitForFinished(kTimeout));
        QCOMPARE(broken->exitStatus(), QProcess::NormalExit);
        // runController() leaves its event loop with -1 when the main document fails to load, but
        // drops that result and returns 0.
        QCOMPARE(broken->exitCode(), 0);

        // Nothing of it is left behind: the guard is free for the next start.
        QVERIFY(!waitForMainWindow(start(dir)).isEmpty());
    }

private:
    static QString controller()
    {
        return QDir(qEnvironmentVariable("PX_BUILD_BIN")).filePath(QStringLiteral("px-controller"));
    }

    // A folder that stands for one user session's runtime folder.
    QString session(const QString &name)
    {
        const QString path = m_tmp.filePath(name);
        // Asking again for the same name returns the existing folder. Only the owner gets access,
        // as is required of an XDG runtime folder.
        if (!QDir().exists(path))
            QDir().mkdir(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return path;
    }

    QProcess *start(const QString &runtimeDir, QString program = {})
    {
        if (program.isEmpty())
            program = controller();
        auto process = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Replaces the value inherited from this process, so a qputenv() in one test does not
        // reach controllers started by later ones.
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDir);
        process->setProcessEnvironment(env);
        // The controller's output appears in the test's own output.
        process->setProcessChannelMode(QProcess::ForwardedChannels);
        process->start(program, {});
        // Only warns; the caller's next wait or comparison is what fails the test.
        if (!process->waitForStarted(kTimeout))
            qWarning("could not start %s", qPrintable(program));
        m_processes.push_back(std::move(process));
        // The list keeps ownership. It holds pointers, so its growth does not move a process that
        // a test still refers to.
        return m_processes.back().get();
    }

    // The main window of a process once it is mapped; empty when none appears in time.
    static QString waitForMainWindow(QProcess *process)
    {
        QString window;
        const bool appeared = QTest::qWaitFor([&] {
            window = mainWindowOf(process->processId());
            return !window.isEmpty();
        }, kTimeout);
        return appeared ? window : QString();
    }

    static QString geometry(const QString &window)
    {
        static const QRegularExpression size(QStringLiteral("Geometry: (\\d+x\\d+)"));
        // From "Geometry: 960x540" this takes "960x540".
        return size.match(x11Tool(QStringLiteral("xdotool"),
                                  {QStringLiteral("getwindowgeometry"), window}))
            .captured(1);
    }

    // A later start hands over to the running instance and ends with code 0 without a window.
    // The event loop keeps running meanwhile, since this process may be the one that answers.
    void expectQuietExit(QProcess *second)
    {
        // A failed check returns from this helper alone; the calling test is marked as failed but
        // carries on.
        QTRY_COMPARE_WITH_TIMEOUT(second->state(), QProcess::NotRunning, kTimeout);
        QCOMPARE(second->exitStatus(), QProcess::NormalExit);
        QCOMPARE(second->exitCode(), 0);
    }

    // Declared before the processes and therefore destroyed after them, so the folders outlast the
    // controllers that use them.
    QTemporaryDir m_tmp;
    std::vector<std::unique_ptr<QProcess>> m_processes;
};

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
