// The voice changer settings screen of the mic effect view against a real virtual unit, as the
// user meets it: EDIT until the first frame that shows the whole screen (the first opening makes
// the screen, later ones show the kept one), and one step of a fader drag on it (the pointer
// moves, the value is written to the unit, the window draws a new frame), reported as process CPU
// per step. Run it under tools/with-x11.sh for Mesa's software GL, as the application runs there:
//   tools/with-x11.sh env QT_QPA_PLATFORM=xcb build/benchmarks/bench_micfx


#include "BenchWindow.h"

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <memory>

namespace {

const char *const kDocument = R"(
import QtQuick
import QtQuick.Window
import com.korvan.kpx
import com.korvan.kqframework
import view
import view.common.style

Window {
    id: window
    // A fresh view (without a screen made yet) is made by toggling `fresh`.
    property bool fresh: true
    readonly property var view: loader.item
    readonly property bool ready: voiceOn.active && loader.item !== null && loader.item.voice1Model.length > 0
                                  && bridge.instanceValid()
    width: 960
    height: 540
    visible: true
    color: "black"
    ParameterModelBridge { id: bridge }
    KQParameterAccessor { id: voiceOn; paramID: KQParamID.PARAM_PRESET_VOICE_ONF1; channelNo: 0 }
    Loader {
        id: loader
        active: window.fresh
        sourceComponent: MicFxView { toolTipOn: false }
    }
    Component.onCompleted: Style.load("Model0000Style")
}
)";

struct Fixture : BenchWindow
{
    bool start(benchmark::State &state) { return BenchWindow::start(state, kDocument); }
    QObject *screen() const { return view()->property("screen0").value<QObject *>(); }

    // EDIT of voice changer 1 until a frame with the whole screen has been shown.
    bool openScreen()
    {
        return frameShowing([this] { QMetaObject::invokeMethod(view(), "edit", Q_ARG(int, 0)); }, [this] {
            QObject *made = screen();
            return made && made->property("opened").toBool();
        });
    }
    void closeScreen()
    {
        QMetaObject::invokeMethod(screen(), "dismiss");
        QTest::qWait(20);
    }
};

void BM_OpenSettingsScreen(benchmark::State &state)
{
    Fixture fixture;
    if (fixture.start(state))
        fixture.timeOpenings(state, [&] { return fixture.openScreen(); }, [&] { fixture.closeScreen(); });
}
BENCHMARK(BM_OpenSettingsScreen)->Arg(1)->Arg(0)->ArgName("first")->UseRealTime()->Iterations(20)
    ->Unit(benchmark::kMillisecond);

void BM_SettingsFaderDragStep(benchmark::State &state)
{
    Fixture fixture;
    if (!fixture.start(state) || !fixture.openScreen()) {
        state.SkipWithError("no screen");
        return;
    }
    // FX 1's first fader (TRANSPOSE), dragged by one step and back: every move writes a value and
    // moves the handle.
    QQuickItem *page = nullptr;
    QMetaObject::invokeMethod(fixture.screen(), "stagePage", Q_RETURN_ARG(QQuickItem *, page), Q_ARG(int, 0));
    QQuickItem *row = nullptr;
    if (page)
        QMetaObject::invokeMethod(page, "row", Q_RETURN_ARG(QQuickItem *, row), Q_ARG(int, 0));
    auto *slider = row ? row->property("slider").value<QQuickItem *>() : nullptr;
    auto *handle = slider ? slider->findChild<QQuickItem *>(QStringLiteral("handle")) : nullptr;
    if (!handle) {
        state.SkipWithError("no fader");
        return;
    }
    QTest::qWait(200);
    const QPoint centre = handle->mapToScene(QPointF(handle->width() / 2, handle->height() / 2)).toPoint();

    bool moved = false;
    bool shown = false;
    QObject::connect(handle, &QQuickItem::xChanged, handle, [&] { moved = true; });
    QObject::connect(fixture.window(), &QQuickWindow::frameSwapped, fixture.window(), [&] {
        if (moved)
            shown = true;
    });
    QTest::mousePress(fixture.window(), Qt::LeftButton, Qt::NoModifier, centre);
    QTest::qWait(50);
    int step = 0;
    long failures = 0;
    for (auto _ : state) {
        // One fader step is 296 / 24 pixels.
        const QPoint to = centre + QPoint((step++ % 2 == 0) ? 13 : 0, 0);
        moved = false;
        shown = false;
        QTest::mouseMove(fixture.window(), to);
        if (!QTest::qWaitFor([&] { return shown; }, 5000))
            ++failures;
    }
    QTest::mouseRelease(fixture.window(), Qt::LeftButton, Qt::NoModifier, centre);
    state.counters["missed steps"] = double(failures);
}
BENCHMARK(BM_SettingsFaderDragStep)->MeasureProcessCPUTime()->UseRealTime()->Iterations(300)
    ->Unit(benchmark::kMillisecond);

// For comparison: a frame of the open screen with nothing changed, the floor of any step.
void BM_SettingsScreenBareFrame(benchmark::State &state)
{
    Fixture fixture;
    if (!fixture.start(state) || !fixture.openScreen()) {
        state.SkipWithError("no screen");
        return;
    }
    QTest::qWait(200);
    bool shown = false;
    QObject::connect(fixture.window(), &QQuickWindow::frameSwapped, fixture.window(), [&] { shown = true; });
    for (auto _ : state) {
        shown = false;
        fixture.window()->update();
        if (!QTest::qWaitFor([&] { return shown; }, 5000))
            state.SkipWithError("no frame");
    }
}
BENCHMARK(BM_SettingsScreenBareFrame)->MeasureProcessCPUTime()->UseRealTime()->Iterations(300)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return BenchWindow::runBenchmarks(argc, argv, false, false);
}
