// One step of an EQ handle drag on the ten-band screen, as the user makes it: the pointer moves,
// the gain is written to a real virtual unit, the curves are recomputed and the window draws a
// new frame. Reported as process CPU per step (every thread of the program). Run it under
// tools/with-x11.sh for Mesa's software GL, as the application runs there:
//   tools/with-x11.sh env QT_QPA_PLATFORM=xcb build/benchmarks/bench_eq

#include "BenchWindow.h"
#include "VirtualUnitProcess.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

const char *const kDocument = R"(
import QtQuick
import QtQuick.Window
import com.korvan.kpx
import view.common
import view.common.style

Window {
    property alias screen: screen
    readonly property bool ready: screen.opened && screen.eqOnAccessor.active && bridge.instanceValid()
    width: 960
    height: 540
    visible: true
    ParameterModelBridge { id: bridge }
    PresetEqSettingView { id: screen; presetName: "Benchmark" }
    Component.onCompleted: Style.load("Model0000Style")
}
)";

// `dragging` false: the frame alone, nothing changed (what any repaint of the screen costs).
void runSteps(benchmark::State &state, bool dragging)
{
    QTemporaryDir bus;
    qputenv("PX_VIRTUAL_BUS", bus.path().toLocal8Bit());
    VirtualUnitProcess unit(bus.path());
    if (!unit.start()) {
        state.SkipWithError("no unit");
        return;
    }

    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    engine.addImportPath(QDir(qEnvironmentVariable("PX_BUILD_BIN")).filePath(QStringLiteral("../qml")));
    engine.loadData(kDocument);
    auto *window = engine.rootObjects().isEmpty() ? nullptr : qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst());
    if (!window) {
        state.SkipWithError("no window");
        return;
    }
    auto *screen = window->property("screen").value<QObject *>();
    if (!QTest::qWaitFor([screen] { return screen->property("eqOnAccessor").value<QObject *>()->property("active").toBool(); },
                         20000)) {
        state.SkipWithError("unit not bound");
        return;
    }
    QMetaObject::invokeMethod(screen, "initialize");
    QMetaObject::invokeMethod(screen, "open");
    if (!QTest::qWaitFor([window] { return window->property("ready").toBool() && window->isExposed(); }, 20000)) {
        state.SkipWithError("screen not ready");
        return;
    }

    // Band 5's handle, dragged up and down by 5 dB: every step changes the gain and the curve.
    QVariant band;
    QMetaObject::invokeMethod(screen, "band", Q_RETURN_ARG(QVariant, band), Q_ARG(QVariant, 4));
    auto *handle = band.value<QObject *>()->property("handle").value<QQuickItem *>();
    QTest::qWait(200);
    const QPoint centre = handle->mapToScene(QPointF(handle->width() / 2, handle->height() / 2)).toPoint();

    // A step is done when a frame shows the new curve.
    QSignalSpy redraws(screen, SIGNAL(mainPathChanged()));
    bool shown = false;
    QObject::connect(window, &QQuickWindow::frameSwapped, window, [&] {
        if (redraws.count() > 0)
            shown = true;
    });

    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, centre);
    QTest::qWait(50);
    int step = 0;
    long failures = 0;
    int frames = 0;
    QObject::connect(window, &QQuickWindow::frameSwapped, window, [&] { ++frames; });
    for (auto _ : state) {
        if (!dragging) {
            const int before = frames;
            window->update();
            if (!QTest::qWaitFor([&] { return frames > before; }, 5000))
                ++failures;
            continue;
        }
        const QPoint to = centre + QPoint(0, (step++ % 2 == 0) ? -12 : 0);
        redraws.clear();
        shown = false;
        QTest::mouseMove(window, to);
        if (!QTest::qWaitFor([&] { return shown; }, 5000))
            ++failures;
    }
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, centre);
    state.counters["missed steps"] = double(failures);
}
void BM_EqHandleDragStep(benchmark::State &state)
{
    runSteps(state, true);
}
BENCHMARK(BM_EqHandleDragStep)->MeasureProcessCPUTime()->UseRealTime()->Iterations(300)->Unit(benchmark::kMillisecond);

void BM_EqScreenFrame(benchmark::State &state)
{
    runSteps(state, false);
}
BENCHMARK(BM_EqScreenFrame)->MeasureProcessCPUTime()->UseRealTime()->Iterations(300)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return BenchWindow::runBenchmarks(argc, argv, true, false);
}
