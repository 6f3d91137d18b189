// The preset library on a large user folder: 1 000 game presets (4 kB blocks), listed in a saved
// order of 1 000 entries, and a new preset created beside them (the name check lists the folder).

#include "DeviceContext.h"
#include "FixedDeviceContext.h"
#include "GmMBDF.h"
#include "GmPreset.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QTemporaryDir>
#include <QUuid>

#include <algorithm>
#include <random>

namespace {

constexpr int kPresets = 1000;

struct Library
{
    QTemporaryDir root;
    std::unique_ptr<GmPreset> library;
    QStringList savedOrder;

    // The device context and the block reader are process-wide and come first, because writing
    // preset files needs a device model.
    Library()
    {
        useFixedDeviceContext();
        DeviceContext::setBlockReader([](DeviceContext::PresetBlock, int) { return QByteArray(4096, 'g'); });
        // With just the user root set, the list holds the generated files and no maker presets.
        library = std::make_unique<GmPreset>(GmPreset::Roots{root.path(), QString(), QString()});
        const QString folder = library->presetPass(true, GmPreset::kPresetTree + GmPreset::kGameEffectFolder);
        QDir().mkpath(folder);
        for (int i = 0; i < kPresets; ++i) {
            const QString uuid = QUuid::createUuid().toString(QUuid::WithoutBraces);
            GmMBDF::writePresetFile(folder + QLatin1Char('/') + uuid + QStringLiteral(".pxpreset"),
                                    QStringLiteral("Preset %1").arg(i), QStringLiteral("GAME EFFECT"), QByteArray(4096, 'g'), 2);
            savedOrder << uuid;
        }
        // The fixed seed gives the same permutation of positions on each run, although the UUIDs
        // themselves are new.
        std::shuffle(savedOrder.begin(), savedOrder.end(), std::mt19937(7));
    }
    // Clears the process-wide hooks, so that the next fixture starts without them.
    ~Library()
    {
        DeviceContext::setProvider({});
        DeviceContext::setBlockReader({});
    }
};

void BM_PresetListInSavedOrder(benchmark::State &state)
{
    Library fixture;
    for (auto _ : state) {
        const QVariantList list = fixture.library->presetList(GmPreset::PresetType_GameFxUser, fixture.savedOrder);
        // Also catches a preset that the fixture failed to write, as its loop does not look at the
        // result.
        if (list.size() != kPresets)
            state.SkipWithError("wrong count");
        benchmark::DoNotOptimize(list.constData());
    }
}
BENCHMARK(BM_PresetListInSavedOrder)->Unit(benchmark::kMillisecond);

void BM_CreatePresetBeside1000(benchmark::State &state)
{
    Library fixture;
    const QString folder = fixture.library->presetPass(true, GmPreset::kPresetTree + GmPreset::kGameEffectFolder);
    int n = 0;
    for (auto _ : state) {
        // The counter makes each name new ("New 0", "New 1"). A name the user folder already holds
        // would make createPreset return true without writing, and the round would time nothing
        // but the check.
        if (!fixture.library->createPreset(GmPreset::PresetType_GameFx, 1, 0, QStringLiteral("New %1").arg(n++), false))
            state.SkipWithError("not created");
        // The clean-up reads the friendly name of 1 001 files, which would drown the time of the
        // single creation.
        state.PauseTiming();
        // Back to 1 000 presets for the next round.
        for (const QFileInfo &file : QDir(folder).entryInfoList({QStringLiteral("*.pxpreset")}, QDir::Files)) {
            // The fixture's own files are called "Preset 0" to "Preset 999", so this prefix picks
            // out just the new one.
            if (fixture.library->friendlyName(file.filePath()).startsWith(QLatin1String("New ")))
                QFile::remove(file.filePath());
        }
        state.ResumeTiming();
    }
}
// The count is fixed because the untimed clean-up takes part in each round: left to choose, the
// benchmark would add rounds until the timed part alone was long enough.
BENCHMARK(BM_CreatePresetBeside1000)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace

BENCHMARK_MAIN();
