// The virtual bus end to end: a real pxsim unit reached through the bulk service.
//
// - BM_WriteEchoRoundTrip: a parameter write from the computer until its echo reaches the port
//   observer (the notification the device layer gets); median and 99th percentile.
// - BM_SustainedWrites: 2 000 writes a second for five seconds; every one must be echoed.
// - BM_MeterStreamingCpu: the unit's processor time while it streams meters to one computer.
// - BM_ArrivalAndRemoval: from a unit's start until it is listed, and from its end until it is not.

#include "BuildTreePaths.h"
#include "VirtualUnitProcess.h"

#include "api/IUsbBulk.h"
#include "api/TaskMemory.h"
#include "protocol/MessageCodes.h"
#include "protocol/ParameterTable.h"
#include "protocol/UnitMemory.h"
#include "protocol/WireFormat.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <thread>
#include <unistd.h>

using namespace px::driver;
using namespace px::protocol;
using Clock = std::chrono::steady_clock;

namespace {

// Counts the echoes arriving on a port, on the service's thread.
class EchoCounter final : public IUsbBulkPortObserver
{
public:
    PxResult queryInterface(const PxGuid &, void **) override { return kNoInterface; }
    // The counts are fixed because the counter is a plain member of its owner: releasing a
    // reference deletes nothing. The owner has to detach the observer before it goes away.
    std::uint32_t addRef() override { return 2; }
    std::uint32_t release() override { return 1; }
    PxResult notify(std::int32_t type, void *data) override
    {
        // Other notification types leave before the cast, since `data` is read as PxReceivedData
        // for this type alone.
        if (type != kPortDataReceived)
            return kOk;
        const auto *delivery = static_cast<const PxReceivedData *>(data);
        // The benchmark thread reads the counts while the service's thread is in here, so one
        // mutex covers the buffer and both counters.
        std::lock_guard lock(m_mutex);
        // A delivery need not match a frame: it may end inside one or hold several. Bytes are
        // collected here, the loop takes out the complete frames, and an unfinished tail waits for
        // the next delivery.
        m_buffer.insert(m_buffer.end(), delivery->data, delivery->data + delivery->length);
        while (true) {
            const WireFormat::Scan scan = WireFormat::scan(m_buffer.data(), m_buffer.size());
            if (scan.complete) {
                // A frame that does not decode is not counted, but its bytes are still dropped
                // below, so the loop moves on.
                const auto message = WireFormat::decode(m_buffer.data() + scan.offset, scan.length);
                if (message && message->code == code::kParameterEcho)
                    ++m_echoes;
                if (message && message->code == code::kMeterValues)
                    ++m_meterFrames;
            }
            // Comes after the decoding, which reads from this buffer. What the scan reports as
            // consumed is dropped even when it found no complete frame.
            m_buffer.erase(m_buffer.begin(), m_buffer.begin() + std::ptrdiff_t(scan.consumed));
            if (!scan.complete)
                break;
        }
        m_changed.notify_all();
        return kOk;
    }
    bool waitForEchoes(long count, std::chrono::milliseconds timeout)
    {
        std::unique_lock lock(m_mutex);
        // `count` is a total since the counter was created, not a number of new echoes. The
        // condition is checked before the first wait, so an echo that came early is not missed.
        // False means the time ran out.
        return m_changed.wait_for(lock, timeout, [&] { return m_echoes >= count; });
    }
    long echoes()
    {
        std::lock_guard lock(m_mutex);
        return m_echoes;
    }
    long meterFrames()
    {
        std::lock_guard lock(m_mutex);
        return m_meterFrames;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<std::uint8_t> m_buffer;
    long m_echoes = 0;
    long m_meterFrames = 0;
};

// One unit on a bus of its own and a pipe to it.
struct Rig
{
    // Declared first and so destroyed last: the temporary folder is deleted after the other
    // members are gone.
    QTemporaryDir bus;
    std::unique_ptr<VirtualUnitProcess> unit;
    IUsbBulkService *service = nullptr;
    IUsbBulkDevice *device = nullptr;
    IUsbBulkPort *port = nullptr;
    EchoCounter counter;

    // Stops at the first step that fails. The pointers start as null and the destructor tests
    // them, so a half-opened rig can be destroyed as usual.
    bool open()
    {
        // The service is given no folder, so the bus is named through the environment before the
        // service is created. The variable belongs to the whole process: one rig at a time.
        qputenv("PX_VIRTUAL_BUS", bus.path().toLocal8Bit());
        unit = std::make_unique<VirtualUnitProcess>(bus.path());
        if (!unit->start() || failed(pxCreateBulkService(kClsidUsbBulkService, kIidUsbBulkService,
                                                         reinterpret_cast<void **>(&service))))
            return false;
        const auto deadline = Clock::now() + std::chrono::seconds(20);
        // The unit is a separate process and may not be listed yet, so the first device is asked
        // for every 5 ms, for up to 20 seconds.
        while (failed(service->device(0, &device))) {
            if (Clock::now() > deadline)
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return succeeded(device->port(0, &port)) && succeeded(port->attachObserver(kPortAttach, &counter));
    }
    // The observer is detached first, while `counter` still exists. The interfaces are then
    // released in the reverse of the order they were obtained, and the unit ends last, so it is
    // still running while its port is given up.
    ~Rig()
    {
        if (port) {
            port->attachObserver(kPortDetach, nullptr);
            port->release();
        }
        if (device)
            device->release();
        if (service)
            service->release();
        unit.reset();
    }
    // True means that the port accepted the write, not that the unit answered; for that, wait on
    // the counter.
    bool send(const Message &message)
    {
        const std::vector<std::uint8_t> frame = WireFormat::encode(message);
        auto *buffer = static_cast<std::uint8_t *>(pxTaskMemAlloc(frame.size()));
        std::memcpy(buffer, frame.data(), frame.size());
        const PxResult result = port->write(kWriteMessage, std::uint32_t(frame.size()), buffer, 0);
        // The buffer stays the caller's and is freed whether or not the write succeeded.
        pxTaskMemFree(buffer);
        return succeeded(result);
    }
};

// Element numbers of parameters are the table index shifted by a fixed base.
std::int32_t levelElement()
{
    return UnitMemory::kParameterElementBase + ParameterTable::parameterIndex("strm_mic_lvl");
}

void BM_WriteEchoRoundTrip(benchmark::State &state)
{
    Rig rig;
    if (!rig.open()) {
        state.SkipWithError("no unit");
        return;
    }
    std::vector<double> samples;
    long sent = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        // The value runs from 0 to 139 and starts again (write 139 sends 139, write 140 sends 0),
        // so two writes in a row differ.
        rig.send({code::kSetParameter, {levelElement(), 0, std::int32_t(sent % 140)}, {}});
        ++sent;
        // One write is under way at a time: after the nth write this waits for n echoes in total,
        // so a single lost echo ends the benchmark.
        if (!rig.counter.waitForEchoes(sent, std::chrono::seconds(5))) {
            state.SkipWithError("echo lost");
            return;
        }
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        // Samples are kept in microseconds, while SetIterationTime takes seconds.
        samples.push_back(seconds * 1e6);
        state.SetIterationTime(seconds);
    }
    std::sort(samples.begin(), samples.end());
    // With 2000 sorted samples the median is index 1000 and the 99th percentile index 1980, which
    // leaves 19 slower samples above it.
    state.counters["median_us"] = samples[samples.size() / 2];
    state.counters["p99_us"] = samples[std::min(samples.size() - 1, samples.size() * 99 / 100)];
}
// With manual time the report uses only the span from write to echo, not the bookkeeping around
// it.
BENCHMARK(BM_WriteEchoRoundTrip)->UseManualTime()->Iterations(2000)->Unit(benchmark::kMicrosecond);

void BM_SustainedWrites(benchmark::State &state)
{
    Rig rig;
    if (!rig.open()) {
        state.SkipWithError("no unit");
        return;
    }
    constexpr long kRate = 2000;
    constexpr long kWrites = 5 * kRate;
    for (auto _ : state) {
        const auto start = Clock::now();
        for (long i = 0; i < kWrites; ++i) {
            // Each write has its own due time counted from the start, 500 µs apart: write 3 is due
            // at 1500 µs. A late write therefore does not push back the ones after it. The product
            // reaches 9 999 000 000 and needs a 64-bit long.
            std::this_thread::sleep_until(start + std::chrono::microseconds(i * 1000000 / kRate));
            rig.send({code::kSetParameter, {levelElement(), 0, std::int32_t(i % 140)}, {}});
        }
        // The result is not tested: missing echoes appear in the `lost` counter instead of ending
        // the run. The wait is part of the measured time, so missing echoes also lower
        // `writes_per_s`.
        rig.counter.waitForEchoes(kWrites, std::chrono::seconds(20));
        state.counters["writes_per_s"] = double(kWrites) / std::chrono::duration<double>(Clock::now() - start).count();
        state.counters["lost"] = double(kWrites - rig.counter.echoes());
    }
}
// The echo count is a running total that is not reset, so comparing it with kWrites holds for a
// single iteration.
BENCHMARK(BM_SustainedWrites)->Iterations(1)->Unit(benchmark::kMillisecond);

// Processor time used so far, user and system together, from clock ticks: at 100 ticks a second,
// 250 ticks are 2.5 s. Gives 0 when the process has no readable entry.
double processSeconds(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return 0.0;
    // The command stands in parentheses and may itself hold blanks or parentheses, so the split
    // starts after the last one. The first field left is number 3 of the line, which puts field 14
    // at index 11 and field 15 at index 12.
    const QList<QByteArray> fields = stat.readAll().split(')').last().trimmed().split(' ');
    // After the command: state, ppid, ... utime is field 14 and stime 15 of the whole line.
    return (fields.value(11).toDouble() + fields.value(12).toDouble()) / double(sysconf(_SC_CLK_TCK));
}

void BM_MeterStreamingCpu(benchmark::State &state)
{
    Rig rig;
    if (!rig.open()) {
        state.SkipWithError("no unit");
        return;
    }
    rig.send({code::kStartMeters, {}, {}});
    for (auto _ : state) {
        const double before = processSeconds(rig.unit->process().processId());
        const auto start = Clock::now();
        for (int second = 0; second < 10; ++second) {
            // The unit declares a sense timeout of 3000 ms; one message a second stays well within
            // it for the whole ten seconds.
            rig.send({code::kActiveSense, {}, {}});
            std::this_thread::sleep_for(std::chrono::seconds(1));
        }
        const double wall = std::chrono::duration<double>(Clock::now() - start).count();
        // A share of one processor: 0.5 s of processor time in 10 s gives 5 percent.
        state.counters["unit_cpu_percent"] = 100.0 * (processSeconds(rig.unit->process().processId()) - before) / wall;
        state.counters["meter_frames_per_s"] = double(rig.counter.meterFrames()) / wall;
    }
}
BENCHMARK(BM_MeterStreamingCpu)->Iterations(1)->Unit(benchmark::kSecond);

// Tells when the device list changes, on the service's thread.
class ListWatcher final : public IUsbBulkObserver
{
public:
    PxResult queryInterface(const PxGuid &, void **) override { return kNoInterface; }
    // Fixed counts again: the watcher is a local variable of the benchmark and is detached before
    // it goes out of scope.
    std::uint32_t addRef() override { return 2; }
    std::uint32_t release() override { return 1; }
    PxResult notify(std::int32_t, void *) override
    {
        // The kind of change is not looked at; any notification makes the waiting thread ask for
        // the list again.
        std::lock_guard lock(m_mutex);
        ++m_changes;
        m_changed.notify_all();
        return kOk;
    }
    // Waits until the service lists `count` devices.
    bool waitForCount(IUsbBulkService *service, std::uint32_t count)
    {
        std::unique_lock lock(m_mutex);
        // The list is read once before waiting and again at each wake-up, so a change that came
        // before the call is seen too.
        return m_changed.wait_for(lock, std::chrono::seconds(20), [&] {
            std::uint32_t listed = 0;
            std::uint8_t *records = nullptr;
            service->devices(&listed, &records);
            // Each check receives a new record block, although only the number is used, and has to
            // free it.
            pxTaskMemFree(records);
            return listed == count;
        });
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    int m_changes = 0;
};

void BM_ArrivalAndRemoval(benchmark::State &state)
{
    QTemporaryDir bus;
    qputenv("PX_VIRTUAL_BUS", bus.path().toLocal8Bit());
    IUsbBulkService *service = nullptr;
    if (failed(pxCreateBulkService(kClsidUsbBulkService, kIidUsbBulkService, reinterpret_cast<void **>(&service)))) {
        state.SkipWithError("no service");
        return;
    }
    ListWatcher watcher;
    // Attached before the first unit starts, so its arrival can wake the waiting thread.
    service->attachObserver(1, &watcher);
    std::vector<double> arrivals, removals;
    for (auto _ : state) {
        VirtualUnitProcess unit(bus.path());
        // Taken before the process is launched, so the arrival time includes the program's own
        // start-up.
        const auto start = Clock::now();
        if (!unit.start() || !watcher.waitForCount(service, 1)) {
            state.SkipWithError("not listed");
            // Leaves the loop rather than the function, so that the observer is still detached and
            // the service released below.
            break;
        }
        arrivals.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        const auto stop = Clock::now();
        unit.stop();
        if (!watcher.waitForCount(service, 0)) {
            state.SkipWithError("not removed");
            break;
        }
        removals.push_back(std::chrono::duration<double, std::milli>(Clock::now() - stop).count());
    }
    // Must come before the release and before `watcher` goes out of scope.
    service->attachObserver(0, &watcher);
    service->release();
    if (!arrivals.empty()) {
        state.counters["arrival_max_ms"] = *std::max_element(arrivals.begin(), arrivals.end());
        state.counters["removal_max_ms"] = *std::max_element(removals.begin(), removals.end());
    }
}
BENCHMARK(BM_ArrivalAndRemoval)->Iterations(10)->Unit(benchmark::kMillisecond);

} // namespace

// The exit code is 0 even when a benchmark was skipped with an error, so a script has to read the
// output.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    useBuildTreePaths();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
