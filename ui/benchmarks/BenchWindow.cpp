/*
 * Measures a QML document in a real window: the environment is prepared before Qt starts, a unit
 * and an engine are brought up, and waits that keep the event loop running carry each step to the
 * frame it needs. `start` has to return true before `view`, `frameShowing` or `timeOpenings` is
 * called, since they dereference the window it finds. The engine owns that window.
 */
#include "BenchWindow.h"

#include "BuildTreePaths.h"
#include "InterfaceFonts.h"
#include "ResourceBundles.h"
#include "Startup.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QTest>

int BenchWindow::runBenchmarks(int argc, char **argv, bool languages, bool privateHome)
{
    qputenv("QSG_RENDER_LOOP", "basic");
    // Declared ahead of the application, so the directory is removed only after the application
    // object is gone.
    QTemporaryDir home;
    if (privateHome) {
        qputenv("HOME", home.path().toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toLocal8Bit());
        qputenv("XDG_DOCUMENTS_DIR", home.filePath(QStringLiteral("Documents")).toLocal8Bit());
    }
    QGuiApplication app(argc, argv);
    if (privateHome) // the views keep their lists and folders in the application's settings
        px::app::applyIdentity();
    useBuildTreePaths();
    px::resources::registerBundles();
    px::platform::registerInterfaceFonts();
    if (languages)
        px::app::setUpLanguages();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

bool BenchWindow::start(benchmark::State &state, const char *document)
{
    qputenv("PX_VIRTUAL_BUS", m_bus.path().toLocal8Bit());
    m_unit = std::make_unique<VirtualUnitProcess>(m_bus.path());
    if (!m_unit->start()) {
        state.SkipWithError("no unit");
        return false;
    }
    m_engine = std::make_unique<QQmlApplicationEngine>();
    m_engine->addImportPath(QStringLiteral("qrc:/"));
    m_engine->addImportPath(QDir(qEnvironmentVariable("PX_BUILD_BIN")).filePath(QStringLiteral("../qml")));
    m_engine->loadData(document);
    m_window = m_engine->rootObjects().isEmpty() ? nullptr
                                                 : qobject_cast<QQuickWindow *>(m_engine->rootObjects().constFirst());
    if (!m_window
        || !QTest::qWaitFor([this] { return m_window->property("ready").toBool() && m_window->isExposed(); }, 20000)) {
        state.SkipWithError("view not ready");
        return false;
    }
    QTest::qWait(200);
    return true;
}

QObject *BenchWindow::view() const
{
    return m_window->property("view").value<QObject *>();
}

void BenchWindow::timeOpenings(benchmark::State &state, const std::function<bool()> &open,
                               const std::function<void()> &close)
{
    const bool first = state.range(0) != 0;
    long failures = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (first) {
            // Writing true over true would change nothing; passing through false makes a
            // document's Loader drop its view and build another.
            m_window->setProperty("fresh", false);
            m_window->setProperty("fresh", true);
            if (!QTest::qWaitFor([this] { return m_window->property("ready").toBool(); }, 20000))
                ++failures;
        }
        QTest::qWait(50);
        state.ResumeTiming();
        if (!open())
            ++failures;
        state.PauseTiming();
        close();
        state.ResumeTiming();
    }
    // One iteration can add two, for a view not ready and an opening not shown: 20 iterations
    // failing both ways give 40.
    state.counters["missed"] = double(failures);
}

bool BenchWindow::frameShowing(const std::function<void()> &trigger, const std::function<bool()> &shown)
{
    bool seen = false;
    const auto connection = QObject::connect(m_window, &QQuickWindow::frameSwapped, m_window, [&] {
        if (shown())
            seen = true;
    });
    trigger();
    // Asks for a frame even if the trigger left nothing to redraw; without a swap `shown` would
    // not be evaluated.
    m_window->update();
    const bool ok = QTest::qWaitFor([&] { return seen; }, 5000);
    // The handler refers to locals of this call, so it has to go before they do, after a timeout
    // too.
    QObject::disconnect(connection);
    return ok;
}
