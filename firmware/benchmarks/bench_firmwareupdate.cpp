// A whole PX01 update with the embedded file, in real time, against a virtual unit that answers at
// once: from update() until the unit runs its new firmware again. Argument 0: a unit whose main
// program is older (the four main areas are written); 1: its DICE program is older too (all five
// areas). Every block waits for its reply
// (and the transport's pause before handling it), so the periodic threads must wake on arrival.

#include "BuildTreePaths.h"
#include "KQFirmwareUpdater.h"
#include "ResourceBundles.h"
#include "VirtualUnitProcess.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTemporaryDir>

namespace {

void BM_WholeUpdatePX01(benchmark::State &state)
{
    QTemporaryDir bus;
    qputenv("PX_VIRTUAL_BUS", bus.path().toLocal8Bit());
    for (auto _ : state) {
        state.PauseTiming();
        const QString firmware = state.range(0) ? QStringLiteral("boot=V1.00,main=V1.50.6,dice=V0.90")
                                                : QStringLiteral("boot=V1.00,main=V1.50.6,dice=V1.00");
        VirtualUnitProcess unit(bus.path(), QStringLiteral("PX01"), QStringLiteral("0001"),
                                {QStringLiteral("--firmware"), firmware});
        if (!unit.start()) {
            state.SkipWithError("the virtual unit did not start");
            return;
        }
        KQFirmwareUpdater updater;
        updater.setDeviceID(QStringLiteral("PX"));
        QSignalSpy available(&updater, &KQFirmwareUpdater::updateAvailableChanged);
        while (!updater.updateAvailable() && updater.updateStatusMessage().isEmpty())
            available.wait(1000);
        if (!updater.updateAvailable()) {
            state.SkipWithError("no update offered");
            return;
        }
        QSignalSpy finished(&updater, &KQFirmwareUpdater::updateFinished);
        state.ResumeTiming();
        updater.update();
        if (!finished.wait(300000) || finished.first().first().value<KQFirmwareUpdater::UpdateResult>()
                                          != KQFirmwareUpdater::UpdateSuccess)
            state.SkipWithError("the update failed");
    }
}
BENCHMARK(BM_WholeUpdatePX01)->Arg(0)->Arg(1)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    useBuildTreePaths();
    px::resources::registerBundles();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
