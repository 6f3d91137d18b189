// The 3-D chat space on its screen (the screen's background, panel and scene), in a real window
// with Mesa's software GL as the application runs there:
//   tools/with-x11.sh env QT_QPA_PLATFORM=xcb build/benchmarks/bench_binaural
// - at rest (the selected point pulsing): the process CPU over a span, in % of one core, and
//   the frames drawn per second;
// - a drag: one real pointer move of 10 pixels (1°) on empty space until the window has drawn
//   the turned scene; frames per second = 1000 / real ms per step.
// Both at 100 % and 200 % scale, in the standard and the licensed edition's style.


#include "BenchWindow.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QElapsedTimer>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <ctime>
#include <memory>

namespace {

struct Screen
{
    std::unique_ptr<QQmlApplicationEngine> engine;
    QQuickWindow *window = nullptr;
    QQuickItem *scene = nullptr;
    int frames = 0;
};

bool open(Screen &screen, double scale, bool licensed, int pulseStep = 0, bool backdrop = true)
{
    screen.engine = std::make_unique<QQmlApplicationEngine>();
    screen.engine->addImportPath(QStringLiteral("qrc:/"));
    screen.engine->addImportPath(QDir(qEnvironmentVariable("PX_BUILD_BIN")).filePath(QStringLiteral("../qml")));
    screen.engine->setInitialProperties({
        {QStringLiteral("scaleFactor"), scale},
        {QStringLiteral("styleName"), licensed ? QStringLiteral("Model0100Style") : QStringLiteral("Model0000Style")},
        {QStringLiteral("pulseStep"), pulseStep},
        {QStringLiteral("backdrop"), backdrop},
    });
    screen.engine->load(QUrl::fromLocalFile(QStringLiteral(PX_SOURCE_ROOT "/qml/view/detail/binaural/tests/shots/BinauralShot.qml")));
    if (screen.engine->rootObjects().isEmpty()) {
        qWarning("bench_binaural: the screen document did not load");
        return false;
    }
    screen.window = qobject_cast<QQuickWindow *>(screen.engine->rootObjects().constFirst());
    if (!screen.window)
        return false;
    screen.scene = screen.window->findChild<QQuickItem *>(QStringLiteral("scene"));
    if (!screen.scene) {
        qWarning("bench_binaural: no scene in the screen document");
        return false;
    }
    QObject::connect(screen.window, &QQuickWindow::frameSwapped, screen.window, [&screen] { ++screen.frames; });
    // Shaders are made on first use, slowly on software GL: settle before measuring.
    if (!QTest::qWaitFor([&] { return screen.window->isExposed() && screen.window->property("ready").toBool(); }, 60000)) {
        qWarning("bench_binaural: the screen was never drawn");
        return false;
    }
    QTest::qWait(2000);
    return true;
}

void rest(benchmark::State &state)
{
    Screen screen;
    if (!open(screen, double(state.range(0)) / 100.0, state.range(1) != 0, int(state.range(2)), state.range(3) != 0)) {
        state.SkipWithError("no screen");
        return;
    }
    double cpuMs = 0;
    double realMs = 0;
    int frames = 0;
    for (auto _ : state) {
        const int before = screen.frames;
        const std::clock_t start = std::clock();
        QElapsedTimer clock;
        clock.start();
        QTest::qWait(5000);
        cpuMs += double(std::clock() - start) * 1000.0 / CLOCKS_PER_SEC;
        realMs += double(clock.elapsed());
        frames += screen.frames - before;
    }
    state.counters["core %"] = 100.0 * cpuMs / realMs;
    state.counters["frames/s"] = 1000.0 * frames / realMs;
}

void drag(benchmark::State &state)
{
    Screen screen;
    if (!open(screen, double(state.range(0)) / 100.0, state.range(1) != 0)) {
        state.SkipWithError("no screen");
        return;
    }
    // Empty space at the scene's lower left, in window pixels.
    const double scale = double(state.range(0)) / 100.0;
    const QPoint start = screen.scene->mapToScene(QPointF(12, 380)).toPoint();
    QTest::mousePress(screen.window, Qt::LeftButton, Qt::NoModifier, start);
    int step = 0;
    long missed = 0;
    for (auto _ : state) {
        const int before = screen.frames;
        ++step;
        // To and fro over 300 pixels, so that the pointer stays in the window.
        const int phase = step % 60;
        QTest::mouseMove(screen.window, start + QPoint(int(10 * scale) * (phase <= 30 ? phase : 60 - phase), 0));
        if (!QTest::qWaitFor([&] { return screen.frames > before; }, 5000))
            ++missed;
    }
    QTest::mouseRelease(screen.window, Qt::LeftButton, Qt::NoModifier);
    state.counters["missed steps"] = double(missed);
    state.counters["turn"] = screen.scene->property("turn").toDouble();
}

} // namespace

// pulse: 0 the scene's own step, other values a step of that many ms, -1 no pulse (the idle floor).
// backdrop 0: the scene alone, without the screen's background and panel.
BENCHMARK(rest)->ArgsProduct({{100, 200}, {0, 1}, {0}, {1}})->ArgNames({"scale", "licensed", "pulse", "backdrop"})->Iterations(2)
    ->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();
BENCHMARK(rest)->ArgsProduct({{100}, {0}, {-1, 100, 250, 400}, {0, 1}})->ArgNames({"scale", "licensed", "pulse", "backdrop"})->Iterations(2)
    ->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();
BENCHMARK(drag)->ArgsProduct({{100, 200}, {0, 1}})->ArgNames({"scale", "licensed"})->Iterations(200)
    ->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

int main(int argc, char **argv)
{
    return BenchWindow::runBenchmarks(argc, argv, true, false);
}
