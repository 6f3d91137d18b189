// The device layer against a real pxsim unit through the real plug-in and bulk service.
//
// - BM_MeterFrame: one meter value report of a PX01 (all meters) processed into values.
// - BM_UnitChangeToNotify: a knob turned on the unit until the value's notifyChange on this thread.
// - BM_HardwareInit: building every value of a PX01, and the memory the values take.

#include "BuildTreePaths.h"
#include "HardwareWrapper.h"
#include "Instance.h"
#include "InstanceManager.h"
#include "MyValue.h"
#include "VirtualUnitProcess.h"

#include "protocol/ParameterTable.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QJsonDocument>
#include <QLocalSocket>
#include <QTemporaryDir>
#include <QTest>

#include <malloc.h>

namespace {

constexpr int kGenerousMs = 20000;

// The first instance of a bus with one virtual PX01 on it.
struct Rig : IInstanceAddRemoveNotification
{
    QTemporaryDir bus;
    std::unique_ptr<VirtualUnitProcess> unit;
    std::unique_ptr<InstanceManager> manager;
    Instance *instance = nullptr;

    // Starts the unit on a private bus folder, then the manager, and runs the event loop until
    // instanceAdded() has delivered an instance. False when the unit does not start or nothing
    // appears in time.
    bool open()
    {
        qputenv("PX_VIRTUAL_BUS", bus.path().toLocal8Bit());
        unit = std::make_unique<VirtualUnitProcess>(bus.path());
        if (!unit->start())
            return false;
        manager = std::make_unique<InstanceManager>(qEnvironmentVariable("PX_PLUGIN_DIR"));
        manager->addObserver(this);
        manager->start();
        return QTest::qWaitFor([this] { return instance != nullptr; }, kGenerousMs);
    }
    ~Rig()
    {
        // The manager goes first, while the unit it talks to is still running; the bus folder is a
        // member and so outlives both.
        manager.reset();
        unit.reset();
    }
    void beginChanges() override {}
    void instanceAdded(Instance *added) override
    {
        if (!instance)
            instance = added;
    }
    void instanceRemoved(Instance *removed) override
    {
        if (removed == instance)
            instance = nullptr;
    }
    void endChanges() override {}
};

void BM_MeterFrame(benchmark::State &state)
{
    Rig rig;
    if (!rig.open()) {
        state.SkipWithError("no unit");
        return;
    }
    // Declared after the rig and so destroyed before it, while the instance it was given still
    // exists.
    HardwareWrapper wrapper(rig.instance);
    if (!wrapper.hardware().init()) {
        state.SkipWithError("no values");
        return;
    }
    std::vector<std::int32_t> entries(56);
    // Each entry carries a signed 16-bit level in its low half with the high half zero: −600
    // becomes 0xFDA8, which is 64936. The 56 levels climb in steps of 7 from −600 to −215.
    for (std::size_t i = 0; i < entries.size(); ++i)
        entries[i] = std::int32_t(std::uint16_t(std::int16_t(-600 + 7 * int(i))));
    for (auto _ : state) {
        wrapper.hardware().meterValues(entries.data(), std::uint32_t(entries.size()));
        // Flipping the lowest bit moves the first level between −600 and −599.
        entries[0] ^= 1; // a frame that differs from the last
    }
}
BENCHMARK(BM_MeterFrame)->Unit(benchmark::kMicrosecond);

void BM_UnitChangeToNotify(benchmark::State &state)
{
    Rig rig;
    if (!rig.open()) {
        state.SkipWithError("no unit");
        return;
    }
    HardwareWrapper wrapper(rig.instance);
    if (!wrapper.hardware().init() || !rig.instance->sendCommand(256 + 17)) { // the computer takes part
        state.SkipWithError("no values");
        return;
    }
    MyValue *value = wrapper.hardware().parameterValue(px::protocol::ParameterTable::parameterIndex("strm_mic_lvl"), 0);
    QLocalSocket control;
    control.connectToServer(QDir(rig.bus.path()).filePath(rig.unit->unitName() + QStringLiteral(".ctl")));
    if (!control.waitForConnected(kGenerousMs)) {
        state.SkipWithError("no control channel");
        return;
    }
    QEventLoop loop;
    // The loop below is left when the value announces a change, which makes loop.exec() the wait
    // for the round trip.
    QObject::connect(value, &MyValue::notifyChange, &loop, &QEventLoop::quit);
    std::vector<double> samples;
    int next = 0;
    for (auto _ : state) {
        // Runs 1 to 139, then 0, and round again, so that each value sent differs from the one
        // before. A repeated value would be no change to wait for.
        next = (next + 1) % 140;
        const QJsonObject command{{"cmd", "set"}, {"tag", "strm_mic_lvl"}, {"value", next}};
        QElapsedTimer timer;
        timer.start();
        control.write(QJsonDocument(command).toJson(QJsonDocument::Compact) + '\n');
        control.flush();
        loop.exec();
        // Taken right after the loop returns, so the span covers building the command, the unit's
        // handling of it and the report's way back to this thread.
        const double seconds = double(timer.nsecsElapsed()) / 1e9;
        samples.push_back(seconds * 1e3);
        state.SetIterationTime(seconds);
        // Drops the unit's replies so that they do not pile up; the time was already taken.
        control.readAll();
    }
    std::sort(samples.begin(), samples.end());
    state.counters["median_ms"] = samples[samples.size() / 2];
    // With 500 samples this is position 495 of the sorted list, and the median is position 250.
    state.counters["p99_ms"] = samples[std::min(samples.size() - 1, samples.size() * 99 / 100)];
}
// Manual time makes the benchmark report the spans given to SetIterationTime() and leave out the
// bookkeeping around them.
BENCHMARK(BM_UnitChangeToNotify)->UseManualTime()->Iterations(500)->Unit(benchmark::kMicrosecond);

void BM_HardwareInit(benchmark::State &state)
{
    Rig rig;
    if (!rig.open()) {
        state.SkipWithError("no unit");
        return;
    }
    std::size_t bytes = 0;
    for (auto _ : state) {
        // The bytes the allocator has in use; the difference after init() is what the wrapper and
        // its values take.
        const std::size_t before = mallinfo2().uordblks;
        auto *wrapper = new HardwareWrapper(rig.instance);
        if (!wrapper->hardware().init()) {
            state.SkipWithError("no values");
            break;
        }
        // Read before the wrapper is deleted. Each round overwrites it, so the counter shows the
        // last one.
        bytes = mallinfo2().uordblks - before;
        // Destruction is kept out of the measured time.
        state.PauseTiming();
        delete wrapper;
        state.ResumeTiming();
    }
    state.counters["value_bytes"] = double(bytes);
}
BENCHMARK(BM_HardwareInit)->Iterations(50)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // Written out instead of using the library's main, because the event loops and sockets in the
    // benchmarks need an application object first.
    QCoreApplication app(argc, argv);
    useBuildTreePaths();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
