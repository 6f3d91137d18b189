// How fast the Stream Deck link answers: a key press from the plug-in to the state message back,
// a key press until the unit holds the value, and a knob turned on the unit until the plug-in
// hears of it. The real main document, a real virtual PX02 and Qt's WebSocket client; medians in
// milliseconds are reported as the counter "median_ms".

#include "BuildTreePaths.h"
#include "InterfaceFonts.h"
#include "ResourceBundles.h"
#include "Startup.h"
#include "VirtualUnitProcess.h"

#include <benchmark/benchmark.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QTimer>
#include <QWebSocket>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace {

// State shared by setUp() and the benchmarks through theLink: the virtual unit, the main document
// with its engine, and the WebSocket client that plays the plug-in.
struct Link
{
    QTemporaryDir bus;
    QTemporaryDir home;
    std::unique_ptr<VirtualUnitProcess> unit;
    std::unique_ptr<QQmlEngine> engine;
    std::unique_ptr<QObject> main;
    // Not owned: found among the children of main, so it is valid only while main lives.
    QObject *link = nullptr;
    QWebSocket client;
    // Counts incoming mute state messages only. Each waiting benchmark notes the count first and
    // then looks for a higher one, so the number itself never needs resetting.
    int replies = 0;
    // Ticks every 50 ms so that waitUntil() gets an event to wake on even when nothing else
    // happens.
    QTimer waker;
};

Link *theLink = nullptr;

// Runs the event loop until done() holds, or returns false once ms have passed. The condition is
// tested before the deadline, so one that already holds succeeds without processing events.
bool waitUntil(const std::function<bool()> &done, int ms = 20000)
{
    const QDeadlineTimer deadline(ms);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        // Blocks until some event arrives. Without the running waker timer a silent link would
        // keep it here past the deadline; with it, condition and deadline are looked at again
        // about every 50 ms at the latest.
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

void send(const char *json)
{
    theLink->client.sendTextMessage(QString::fromUtf8(json));
}

// Brings the whole chain up in order: environment, unit, main document, socket, registration.
// Returns false at the first stage that fails or times out.
bool setUp()
{
    auto *l = new Link;
    theLink = l;
    // Set before the unit and the document are created, so that settings go to temporary folders
    // and the bus path in the environment is the one the unit is given.
    qputenv("XDG_CONFIG_HOME", l->home.filePath(QStringLiteral("config")).toLocal8Bit());
    qputenv("HOME", l->home.path().toLocal8Bit());
    qputenv("PX_VIRTUAL_BUS", l->bus.path().toLocal8Bit());
    px::app::applyIdentity();
    l->unit = std::make_unique<VirtualUnitProcess>(l->bus.path(), QStringLiteral("PX02"));
    if (!l->unit->start())
        return false;
    // Has to run before the first waitUntil() below.
    l->waker.setInterval(50);
    l->waker.start();

    l->engine = std::make_unique<QQmlEngine>();
    l->engine->addImportPath(QStringLiteral("qrc:/"));
    l->engine->addImportPath(QDir(qEnvironmentVariable("PX_BUILD_BIN")).filePath(QStringLiteral("../qml")));
    QQmlComponent component(l->engine.get(), QUrl::fromLocalFile(QStringLiteral(PX_SOURCE_ROOT "/qml/main.qml")));
    l->main.reset(component.create());
    if (!l->main) {
        qWarning() << component.errorString();
        return false;
    }
    // The link object is looked up again on each pass, since it may not exist yet when create()
    // returns. Loading gets 60 seconds instead of the default 20.
    if (!waitUntil([l] {
            l->link = l->main->findChild<QObject *>(QStringLiteral("streamDeckAssistant"));
            return l->link != nullptr && l->main->property("instanceValid").toBool()
                   && l->main->property("ready").toBool();
        },
                   60000))
        return false;
    // The port is read from the running server rather than assumed.
    const int port = l->link->property("server").value<QObject *>()->property("port").toInt();
    // Connected before the socket opens, so no early state message is missed. Messages with
    // another action are not counted.
    QObject::connect(&l->client, &QWebSocket::textMessageReceived, [l](const QString &text) {
        const QJsonObject message = QJsonDocument::fromJson(text.toUtf8()).object();
        if (message.value(QStringLiteral("action")) == QJsonValue(QStringLiteral("com.korvan.px.mxchmuteonoff")))
            ++l->replies;
    });
    bool open = false;
    QObject::connect(&l->client, &QWebSocket::connected, [&open] { open = true; });
    l->client.open(QUrl(QStringLiteral("ws://127.0.0.1:%1").arg(port)));
    if (!waitUntil([&open] { return open; }))
        return false;
    send(R"({"event":"registerPlugin"})");
    // Registration counts as done when the link reports the connection and three mute state
    // messages have arrived, which keeps those first messages out of the timed runs.
    return waitUntil([l] { return l->link->property("isConnected").toBool() && l->replies >= 3; });
}

// Sorts the caller's samples in place and takes the one at size / 2: of 300 samples that is index
// 150, the upper of the two middle ones. Samples are in seconds, so 0.004 is reported as 4. With
// no samples the counter is left out.
void reportMedian(benchmark::State &state, std::vector<double> &samples)
{
    std::sort(samples.begin(), samples.end());
    if (!samples.empty())
        state.counters["median_ms"] = samples[samples.size() / 2] * 1000.0;
}

// A key press of the plug-in until the state message comes back.
void BM_ActionToStateMessage(benchmark::State &state)
{
    std::vector<double> samples;
    for (auto _ : state) {
        // Taken before the press is sent, so only a message that arrives afterwards ends the wait.
        const int before = theLink->replies;
        QElapsedTimer timer;
        timer.start();
        send(R"({"event":"buttonUp","action":"com.korvan.px.mxchmuteonoff","payload":{"channel":"Mic"}})");
        if (!waitUntil([before] { return theLink->replies > before; })) {
            state.SkipWithError("no state message");
            break;
        }
        // Read before the sample is stored, so the bookkeeping is not timed. The same seconds go
        // to the median and, through manual timing, to the library's own mean.
        const double seconds = double(timer.nsecsElapsed()) / 1e9;
        samples.push_back(seconds);
        state.SetIterationTime(seconds);
    }
    reportMedian(state, samples);
}
BENCHMARK(BM_ActionToStateMessage)->Iterations(300)->UseManualTime()->Unit(benchmark::kMillisecond);

// A key press of the plug-in until the unit holds the new value (read through the unit's control
// channel, whose own round trip is included).
void BM_ActionToUnit(benchmark::State &state)
{
    std::vector<double> samples;
    for (auto _ : state) {
        // The press toggles the mute, so the wait is for any value other than this one and works
        // from either state.
        const int before = theLink->unit->current(QStringLiteral("strm_mic_mute"));
        QElapsedTimer timer;
        timer.start();
        send(R"({"event":"buttonUp","action":"com.korvan.px.mxchmuteonoff","payload":{"channel":"Mic"}})");
        // The unit is asked again after each round of events, so the measured time also depends on
        // how soon an event wakes the loop.
        if (!waitUntil([before] { return theLink->unit->current(QStringLiteral("strm_mic_mute")) != before; })) {
            state.SkipWithError("the unit did not change");
            break;
        }
        const double seconds = double(timer.nsecsElapsed()) / 1e9;
        samples.push_back(seconds);
        state.SetIterationTime(seconds);
    }
    reportMedian(state, samples);
}
BENCHMARK(BM_ActionToUnit)->Iterations(100)->UseManualTime()->Unit(benchmark::kMillisecond);

// A switch moved on the unit until the plug-in hears of it.
void BM_UnitToStateMessage(benchmark::State &state)
{
    std::vector<double> samples;
    // Read once; from here on the loop keeps track of the value itself.
    int value = theLink->unit->current(QStringLiteral("strm_mic_mute"));
    for (auto _ : state) {
        // Every pass must send a real change to have something to report: starting from 1, the
        // unit is sent 0, 1, 0 and so on.
        value = value != 0 ? 0 : 1;
        const int before = theLink->replies;
        QElapsedTimer timer;
        timer.start();
        theLink->unit->command({{QStringLiteral("cmd"), QStringLiteral("set")},
                                {QStringLiteral("tag"), QStringLiteral("strm_mic_mute")},
                                {QStringLiteral("value"), value}});
        if (!waitUntil([before] { return theLink->replies > before; })) {
            state.SkipWithError("no state message");
            break;
        }
        const double seconds = double(timer.nsecsElapsed()) / 1e9;
        samples.push_back(seconds);
        state.SetIterationTime(seconds);
    }
    reportMedian(state, samples);
}
BENCHMARK(BM_UnitToStateMessage)->Iterations(100)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // Must precede the QGuiApplication, which picks its platform plug-in when constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    useBuildTreePaths();
    px::resources::registerBundles();
    px::platform::registerInterfaceFonts();
    px::app::setUpLanguages();
    // Start-up is finished before any benchmark runs, so loading the document is not part of a
    // measurement.
    if (!setUp()) {
        fprintf(stderr, "the link did not come up\n");
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    theLink->main->setProperty("closed", true);
    return 0;
}
