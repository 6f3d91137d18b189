/*
 * Times the two costly jobs of drawing an EQ graph: computing the summed curve of ten bands, and
 * computing the scale lines of both axes. Each benchmark builds and configures its calculator
 * before the timed loop, so setup stays out of the figures. DoNotOptimize keeps the compiler from
 * dropping results that nothing reads.
 */
#include "KQEQGraphCalc.h"

#include <benchmark/benchmark.h>

namespace {

// The EQ editor's canvas with ten bands of mixed types designed in the Precise family.
void setUpEditor(KQEQGraphCalc &calc)
{
    calc.setGraphXMin(20);
    calc.setGraphXMax(20000);
    calc.setGraphYMin(-20);
    calc.setGraphYMax(20);
    calc.setCanvasWidth(699);
    calc.setCanvasHeight(260);
    calc.setMusicalType(KQEQGraphCalc::Precise);
    const int types[] = {KQEQGraphCalc::HPF_24dBSlope, KQEQGraphCalc::LowShelf, KQEQGraphCalc::PEQ,
                         KQEQGraphCalc::PEQ, KQEQGraphCalc::BandPass, KQEQGraphCalc::PEQ,
                         KQEQGraphCalc::PEQ, KQEQGraphCalc::HighShelf, KQEQGraphCalc::LPF_12dBSlope,
                         KQEQGraphCalc::PEQ};
    // The centres spread from 40 Hz to 40 * 10 * 10 = 4000 Hz, gains alternate between 4.5 and -6
    // dB, and Q climbs from 0.7 to 3.4. The types array needs one entry per band.
    for (int band = 0; band < 10; ++band) {
        calc.setBandOnOff(band, true);
        calc.setBandFilterType(band, types[band]);
        calc.setBandFilterParam(band, KQEQGraphCalc::F, 40.0 * (band + 1) * (band + 1));
        calc.setBandFilterParam(band, KQEQGraphCalc::G, band % 2 ? -6.0 : 4.5);
        calc.setBandFilterParam(band, KQEQGraphCalc::Q, 0.7 + band * 0.3);
    }
}

void BM_GraphPathAllBands(benchmark::State &state)
{
    KQEQGraphCalc calc;
    setUpEditor(calc);
    for (auto _ : state)
        benchmark::DoNotOptimize(calc.generateGraphPath(KQEQGraphCalc::BandAll));
}
BENCHMARK(BM_GraphPathAllBands)->Unit(benchmark::kMicrosecond);

void BM_ScaleLines(benchmark::State &state)
{
    KQEQGraphCalc calc;
    setUpEditor(calc);
    // What a script array [1, 2, 5] arrives as.
    const QVariant digits = QVariantList{1, 2, 5};
    // One iteration covers both axes, so the reported time is their sum.
    for (auto _ : state) {
        benchmark::DoNotOptimize(calc.xScaleLines(digits));
        benchmark::DoNotOptimize(calc.yScaleLines(10, true, true));
    }
}
BENCHMARK(BM_ScaleLines)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
