// Binding 1 000 accessors, as the bridge does when the unit's version report arrives, against a
// real virtual PX01.

#include "BuildTreePaths.h"
#include "ParameterAccessor.h"
#include "ParameterModelBridge.h"
#include "VirtualUnitProcess.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Times the bind() calls alone; one iteration covers all 1000 accessors, so the reported
// milliseconds are per thousand binds.
void BM_Bind1000Accessors(benchmark::State &state)
{
    QTemporaryDir bus;
    qputenv("PX_VIRTUAL_BUS", bus.path().toLocal8Bit());
    VirtualUnitProcess unit(bus.path());
    if (!unit.start()) {
        state.SkipWithError("no unit");
        return;
    }
    ParameterModelBridge bridge;
    // qWaitFor keeps processing events while it waits, up to 20 seconds, so the bridge can adopt
    // the unit meanwhile.
    if (!QTest::qWaitFor([&bridge] { return bridge.firmwareReceived(); }, 20000)) {
        state.SkipWithError("not ready");
        return;
    }
    std::vector<std::unique_ptr<ParameterAccessor>> accessors;
    for (int i = 0; i < 1000; ++i) {
        auto accessor = std::make_unique<ParameterAccessor>();
        // The remainder keeps the id below PARAM_INDEX_MAX; ids start again from 0 once the range
        // is used up.
        accessor->setParamID(ParameterID::ID(i % ParameterID::PARAM_INDEX_MAX));
        accessor->setChannelNo(0);
        accessors.push_back(std::move(accessor));
    }
    for (auto _ : state) {
        // Unbinding runs with the clock stopped, so every iteration starts from unbound accessors
        // without its cost being counted.
        state.PauseTiming();
        for (auto &accessor : accessors)
            accessor->unbind();
        state.ResumeTiming();
        for (auto &accessor : accessors)
            accessor->bind();
    }
}
BENCHMARK(BM_Bind1000Accessors)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // The application object must exist before the benchmark runs, because the wait for the unit
    // depends on Qt's event processing.
    QCoreApplication app(argc, argv);
    useBuildTreePaths();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
