// Reading what the preset library reads of a preset file: category, friendly name, kind, payload.

#include "DeviceContext.h"
#include "FixedDeviceContext.h"
#include "GmMBDF.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

namespace {

void BM_ReadPresetFile(benchmark::State &state)
{
    QTemporaryDir folder;
    useFixedDeviceContext();
    const QString path = folder.filePath(QStringLiteral("0f8fad5b-d9cb-469f-a165-70867728950e.pxpreset"));
    // A game-effect block is the largest preset payload (about 4 kB).
    if (!GmMBDF::writePresetFile(path, QStringLiteral("Arena"), QStringLiteral("GAME EFFECT"), QByteArray(4096, 'g'), 1)) {
        state.SkipWithError("cannot write");
        return;
    }
    QString category;
    QByteArray name, payload;
    quint8 kind = 0;
    for (auto _ : state) {
        GmMBDF::readCategory(path, category);
        GmMBDF::readFriendlyName(path, name);
        GmMBDF::readPresetKind(path, kind);
        GmMBDF::readPresetData(path, payload);
        benchmark::DoNotOptimize(payload.data());
    }
    DeviceContext::setProvider({});
}
BENCHMARK(BM_ReadPresetFile)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
