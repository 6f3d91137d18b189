// What one meter frame costs: both ripple meters (the tab's and the window's) advanced by a
// frame of seven loud channels and their triangles rebuilt, as the scene graph asks for them;
// and the same through the QML meter as the views use it (seven meter accessors read by
// script). Heap allocations per frame are counted.

#include "BuildTreePaths.h"
#include "ResourceBundles.h"
#include "RippleMeter.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSGGeometry>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>

namespace {

std::atomic<long> allocations{0};

} // namespace

void *operator new(std::size_t size)
{
    ++allocations;
    if (void *memory = std::malloc(size ? size : 1))
        return memory;
    throw std::bad_alloc();
}

void operator delete(void *memory) noexcept
{
    std::free(memory);
}

void operator delete(void *memory, std::size_t) noexcept
{
    std::free(memory);
}

namespace {

// Levels that move a little from frame to frame, all in the OK and over zones.
QList<int> valuesFor(int frame)
{
    QList<int> values;
    for (int i = 0; i < 7; ++i)
        values.append(-((frame * 7 + i * 13) % 120));
    return values;
}

// Both meters at 200 %: the frame, then the triangles of every visible disc.
void BM_MeterFrameBothMeters(benchmark::State &state)
{
    const qreal pixels = qreal(state.range(0)) / 100;
    RippleMeter tab;
    RippleMeter window;
    tab.setSize(QSizeF(85, 85));
    window.setSize(QSizeF(85, 85));
    QSGGeometry tabGeometry(QSGGeometry::defaultAttributes_ColoredPoint2D(), 0, 0, QSGGeometry::UnsignedShortType);
    QSGGeometry windowGeometry(QSGGeometry::defaultAttributes_ColoredPoint2D(), 0, 0, QSGGeometry::UnsignedShortType);
    std::vector<QList<int>> frames;
    for (int frame = 0; frame < 160; ++frame)
        frames.push_back(valuesFor(frame));
    // Into the steady state: two ripples on every channel most of the time.
    int frame = 1;
    for (; frame < 40; ++frame) {
        tab.advance(frame, frames[std::size_t(frame % 160)], true);
        window.advance(frame, frames[std::size_t(frame % 160)], true);
    }
    long before = allocations;
    long discs = 0;
    for (auto _ : state) {
        const QList<int> &values = frames[std::size_t(frame % 160)];
        tab.advance(frame, values, true);
        window.advance(frame, values, true);
        tab.fillGeometry(&tabGeometry, pixels);
        window.fillGeometry(&windowGeometry, pixels);
        discs += tab.rippleCount() + window.rippleCount();
        benchmark::DoNotOptimize(tabGeometry.vertexData());
        benchmark::DoNotOptimize(windowGeometry.vertexData());
        ++frame;
    }
    state.counters["allocations/frame"] =
        benchmark::Counter(double(allocations - before), benchmark::Counter::kAvgIterations);
    state.counters["ripples/frame"] = benchmark::Counter(double(discs), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_MeterFrameBothMeters)->Arg(100)->Arg(200)->Arg(275)->Unit(benchmark::kMicrosecond);

QQmlEngine *engine()
{
    static QQmlEngine *shared = [] {
        px::resources::registerBundles();
        auto *created = new QQmlEngine;
        created->addImportPath(QDir(qEnvironmentVariable("PX_BUILD_BIN")).filePath(QStringLiteral("../qml")));
        return created;
    }();
    return shared;
}

// The QML meter's frame as the main window calls it, twice (tab and window): seven accessors
// read by script and the frame passed on. Without a unit the accessors read silence, so this
// is the script's share on top of the frame above.
void BM_QmlMeterFrameBothMeters(benchmark::State &state)
{
    QQmlComponent component(engine());
    component.setData("import view.detail.pxmeter\nPXRippleMeter {}\n", QUrl());
    std::unique_ptr<QObject> tab(component.create());
    std::unique_ptr<QObject> window(component.create());
    if (!tab || !window) {
        state.SkipWithError(qPrintable(component.errorString()));
        return;
    }
    int frame = 1;
    long before = allocations;
    for (auto _ : state) {
        QMetaObject::invokeMethod(tab.get(), "updateMeter", Q_ARG(int, frame));
        QMetaObject::invokeMethod(window.get(), "updateMeter", Q_ARG(int, frame));
        ++frame;
    }
    state.counters["allocations/frame"] =
        benchmark::Counter(double(allocations - before), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_QmlMeterFrameBothMeters)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    useBuildTreePaths();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
