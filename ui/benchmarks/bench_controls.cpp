// What a value change costs a meter and a fader on screen: the bar width or handle position the
// bindings recompute, measured on the controls as the views create them, with the heap
// allocations that happen meanwhile counted.

#include "BuildTreePaths.h"
#include "MeterLaw.h"
#include "SliderScale.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

// Atomic because any thread may allocate, and constant-initialised, so allocations by static
// constructors before main already find it valid.
std::atomic<long> allocations{0};

} // namespace

// Replaces the operator for the whole program; the default array form calls it too, while direct
// malloc calls are not counted.
void *operator new(std::size_t size)
{
    ++allocations;
    // malloc(0) may return null without having failed, but new must not, so zero becomes one byte.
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

QQmlEngine *engine()
{
    // Made at the first call, when main has already created the application, then shared by later
    // benchmarks and never deleted.
    static QQmlEngine *shared = [] {
        auto *created = new QQmlEngine;
        created->addImportPath(QDir(qEnvironmentVariable("PX_BUILD_BIN")).filePath(QStringLiteral("../qml")));
        return created;
    }();
    return shared;
}

QQuickItem *create(const QByteArray &document)
{
    QQmlComponent component(engine());
    component.setData(document, QUrl());
    auto *item = qobject_cast<QQuickItem *>(component.create());
    // qFatal ends the program, so callers need no null check; they own the returned item and
    // delete it.
    if (!item)
        qFatal("%s", qPrintable(component.errorString()));
    return item;
}

// Alternating levels, so that every write changes the bar.
void BM_MeterLevelChange(benchmark::State &state)
{
    QQuickItem *meter = create("import view.common\nGmMeter { width: 460 }\n");
    QQuickItem *lit = meter->findChild<QQuickItem *>(QStringLiteral("lit"));
    auto *law = meter->findChild<MeterLaw *>();
    law->setActive(true);
    int level = -300;
    // Read after the set-up, so that creating the meter is not counted.
    long before = allocations;
    for (auto _ : state) {
        level = level == -300 ? -120 : -300;
        law->setLevel(level);
        benchmark::DoNotOptimize(lit->width());
    }
    state.counters["allocations/change"] =
        benchmark::Counter(double(allocations - before), benchmark::Counter::kAvgIterations);
    delete meter;
}
BENCHMARK(BM_MeterLevelChange);

void BM_FaderValueChange(benchmark::State &state)
{
    QQuickItem *fader = create("import view.common\nGmEditedSlider { lineOn: true }\n");
    auto *geometry = fader->findChild<SliderScale *>();
    QQuickItem *handle = fader->findChild<QQuickItem *>(QStringLiteral("handle"));
    geometry->setMinimum(0);
    geometry->setMaximum(100);
    // The loop writes 90 first, then 10 and 90 in turn, so each write changes the value.
    int value = 10;
    long before = allocations;
    for (auto _ : state) {
        value = value == 10 ? 90 : 10;
        geometry->setValue(value);
        benchmark::DoNotOptimize(handle->x());
    }
    state.counters["allocations/change"] =
        benchmark::Counter(double(allocations - before), benchmark::Counter::kAvgIterations);
    delete fader;
}
BENCHMARK(BM_FaderValueChange);

void BM_MeterLaw(benchmark::State &state)
{
    int level = -600;
    for (auto _ : state) {
        // Steps of 7 from -600 pass -5 and reach 2, which sends the next back to -600: 87 levels a
        // round.
        level = level >= 0 ? -600 : level + 7;
        benchmark::DoNotOptimize(MeterLaw::barWidth(level, 460));
    }
}
BENCHMARK(BM_MeterLaw);

} // namespace

int main(int argc, char **argv)
{
    // Qt picks its platform while the application is constructed, so this comes first; it replaces
    // the caller's setting, and no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    useBuildTreePaths();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
