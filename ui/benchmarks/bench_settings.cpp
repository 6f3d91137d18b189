// How fast the settings view works against a virtual PX01 in the real main document: BACKUP NOW
// from the choice of the file until the file is written, RESTORE from the choice of the file
// until the unit holds (and has stored) the file's settings, and a scale chosen in the menu until
// the whole window has been drawn again at the new size. Medians in milliseconds are reported as
// the counter "median_ms".

#include "BuildTreePaths.h"
#include "InterfaceFonts.h"
#include "ResourceBundles.h"
#include "Startup.h"
#include "VirtualUnitProcess.h"

#include <benchmark/benchmark.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlExpression>
#include <QQmlContext>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace {

struct Fixture
{
    QTemporaryDir bus;
    QTemporaryDir home;
    QTemporaryDir files;
    QTemporaryDir noUpdates;
    std::unique_ptr<VirtualUnitProcess> unit;
    std::unique_ptr<QQmlEngine> engine;
    std::unique_ptr<QObject> main;
    QObject *view = nullptr;
    std::unique_ptr<QObject> micLevel;
    QTimer waker;
    int frames = 0;
};

Fixture *theFixture = nullptr;

bool waitUntil(const std::function<bool()> &done, int ms = 20000)
{
    const QDeadlineTimer deadline(ms);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

int micLevel()
{
    return theFixture->unit->current(QStringLiteral("mic_level"));
}

// A knob of the unit turned, until the unit and the controller both hold the value.
bool setMicLevelOnUnit(int value)
{
    theFixture->unit->command({{QStringLiteral("cmd"), QStringLiteral("set")},
                               {QStringLiteral("tag"), QStringLiteral("mic_level")},
                               {QStringLiteral("value"), value}});
    return waitUntil([value] {
        return micLevel() == value && theFixture->micLevel->property("currentValue").toInt() == value;
    });
}

QUrl fileNamed(const QString &name)
{
    return QUrl::fromLocalFile(theFixture->files.filePath(name));
}

bool setUp()
{
    auto *f = new Fixture;
    theFixture = f;
    qputenv("XDG_CONFIG_HOME", f->home.filePath(QStringLiteral("config")).toLocal8Bit());
    qputenv("HOME", f->home.path().toLocal8Bit());
    qputenv("PX_VIRTUAL_BUS", f->bus.path().toLocal8Bit());
    // No update to offer: the popup would cover the window.
    qputenv("PX_UPDATE_DATA", f->noUpdates.path().toLocal8Bit());
    px::app::applyIdentity();
    f->unit = std::make_unique<VirtualUnitProcess>(f->bus.path(), QStringLiteral("PX01"));
    if (!f->unit->start())
        return false;
    f->waker.setInterval(50);
    f->waker.start();

    f->engine = std::make_unique<QQmlEngine>();
    f->engine->addImportPath(QStringLiteral("qrc:/"));
    f->engine->addImportPath(QDir(qEnvironmentVariable("PX_BUILD_BIN")).filePath(QStringLiteral("../qml")));
    QQmlComponent component(f->engine.get(), QUrl::fromLocalFile(QStringLiteral(PX_SOURCE_ROOT "/qml/main.qml")));
    f->main.reset(component.create());
    if (!f->main) {
        qWarning() << component.errorString();
        return false;
    }
    if (!waitUntil([f] { return f->main->property("instanceValid").toBool() && f->main->property("ready").toBool(); }, 60000))
        return false;
    f->view = f->main->property("settingsView").value<QObject *>();
    auto *window = qobject_cast<QQuickWindow *>(f->main.get());
    if (!f->view || !window)
        return false;
    QObject::connect(window, &QQuickWindow::frameSwapped, [f] { ++f->frames; });
    // A screen that offers 125 %.
    QQmlExpression screen(f->engine->contextForObject(f->main.get()), f->main.get(),
                          QStringLiteral("PXApplication.screenWidth = 1920; PXApplication.screenHeight = 1080"));
    screen.evaluate();
    // What the controller holds of the mic level.
    QQmlComponent accessor(f->engine.get());
    accessor.setData("import com.korvan.kqframework\nKQParameterAccessor { paramID: KQParamID.PARAM_MIC_LEVEL; channelNo: 0 }",
                     QUrl());
    f->micLevel.reset(accessor.create());
    if (!f->micLevel)
        return false;
    QMetaObject::invokeMethod(f->main.get(), "selectView", Q_ARG(QVariant, 6));
    return true;
}

void reportMedian(benchmark::State &state, std::vector<double> &samples)
{
    std::sort(samples.begin(), samples.end());
    if (!samples.empty())
        state.counters["median_ms"] = samples[samples.size() / 2] * 1000.0;
}

// BACKUP NOW, from the dialog's answer until the file is written.
void BM_BackupToFile(benchmark::State &state)
{
    std::vector<double> samples;
    int n = 0;
    for (auto _ : state) {
        const QUrl file = fileNamed(QStringLiteral("backup%1.px01").arg(++n));
        QElapsedTimer timer;
        timer.start();
        QMetaObject::invokeMethod(theFixture->view, "backup", Q_ARG(QUrl, file));
        const double seconds = double(timer.nsecsElapsed()) / 1e9;
        if (!QFileInfo(file.toLocalFile()).isFile()) {
            state.SkipWithError("no backup written");
            break;
        }
        samples.push_back(seconds);
        state.SetIterationTime(seconds);
    }
    reportMedian(state, samples);
}
BENCHMARK(BM_BackupToFile)->Iterations(50)->UseManualTime()->Unit(benchmark::kMillisecond);

// RESTORE, from the dialog's answer until the unit holds the file's settings and has stored them.
void BM_RestoreFromFile(benchmark::State &state)
{
    if (!setMicLevelOnUnit(40))
        return state.SkipWithError("no unit");
    if (!QMetaObject::invokeMethod(theFixture->view, "backup", Q_ARG(QUrl, fileNamed(QStringLiteral("restore.px01")))))
        return state.SkipWithError("no backup");
    std::vector<double> samples;
    for (auto _ : state) {
        state.PauseTiming();
        if (!setMicLevelOnUnit(45)) {
            state.SkipWithError("the unit did not change");
            break;
        }
        // The busy overlay of the last restore is down.
        waitUntil([] { return !theFixture->main->findChild<QObject *>(QStringLiteral("busy"))->property("running").toBool(); });
        state.ResumeTiming();
        QElapsedTimer timer;
        timer.start();
        if (!QMetaObject::invokeMethod(theFixture->view, "restore", Q_ARG(QUrl, fileNamed(QStringLiteral("restore.px01"))))) {
            state.SkipWithError("no restore");
            break;
        }
        if (!waitUntil([] { return micLevel() == 40 && theFixture->unit->stored(QStringLiteral("mic_level")) == 40; })) {
            state.SkipWithError("the unit did not take the backup");
            break;
        }
        const double seconds = double(timer.nsecsElapsed()) / 1e9;
        samples.push_back(seconds);
        state.SetIterationTime(seconds);
    }
    reportMedian(state, samples);
}
BENCHMARK(BM_RestoreFromFile)->Iterations(30)->UseManualTime()->Unit(benchmark::kMillisecond);

// A scale chosen in the menu until the window has been drawn again at its new size.
void BM_ScaleChangeRedraw(benchmark::State &state)
{
    auto *window = qobject_cast<QQuickWindow *>(theFixture->main.get());
    std::vector<double> samples;
    double scale = 1.0;
    for (auto _ : state) {
        scale = scale == 1.0 ? 1.25 : 1.0;
        const int frames = theFixture->frames;
        const int width = int(960 * scale);
        QElapsedTimer timer;
        timer.start();
        QMetaObject::invokeMethod(theFixture->view, "scaleChosen", Q_ARG(double, scale));
        if (!waitUntil([frames, width, window] { return theFixture->frames > frames && window->width() == width; })) {
            state.SkipWithError("no frame at the new size");
            break;
        }
        const double seconds = double(timer.nsecsElapsed()) / 1e9;
        samples.push_back(seconds);
        state.SetIterationTime(seconds);
    }
    reportMedian(state, samples);
}
BENCHMARK(BM_ScaleChangeRedraw)->Iterations(40)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // Offscreen unless told otherwise (tools/with-x11.sh with QT_QPA_PLATFORM=xcb draws for real).
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    useBuildTreePaths();
    px::resources::registerBundles();
    px::platform::registerInterfaceFonts();
    px::app::setUpLanguages();
    if (!setUp()) {
        fprintf(stderr, "the main window did not come up\n");
        delete theFixture;
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    theFixture->main->setProperty("closed", true);
    delete theFixture; // the virtual unit ends with it
    return 0;
}
