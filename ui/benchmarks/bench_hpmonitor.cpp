// The monitor EQ screen of the headphone monitor view against a real virtual unit, as the user
// meets it: EDIT until the first frame that shows the whole screen (the first opening makes the
// screen, later ones show the kept one). Run it under tools/with-x11.sh for Mesa's software GL, as
// the application runs there:
//   tools/with-x11.sh env QT_QPA_PLATFORM=xcb build/benchmarks/bench_hpmonitor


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
    readonly property bool ready: eqOn.active && loader.item !== null && loader.item.presets.makerPresets.length > 0
                                  && bridge.instanceValid()
    width: 960
    height: 540
    visible: true
    color: "black"
    ParameterModelBridge { id: bridge }
    KQParameterAccessor { id: eqOn; paramID: KQParamID.PARAM_MONITOR_EQ_ONF; channelNo: 0 }
    Loader {
        id: loader
        active: window.fresh
        sourceComponent: HeadPhoneMonitorView { toolTipOn: false }
    }
    Component.onCompleted: Style.load("Model0000Style")
}
)";

struct Fixture : BenchWindow
{
    bool start(benchmark::State &state) { return BenchWindow::start(state, kDocument); }
    QObject *screen() const { return view()->property("screen").value<QObject *>(); }

    // EDIT until a frame with the whole screen has been shown.
    bool openScreen()
    {
        return frameShowing([this] { QMetaObject::invokeMethod(view(), "openScreen", Q_ARG(bool, false)); }, [this] {
            QObject *made = screen();
            return made && made->property("opened").toBool();
        });
    }
    void closeScreen()
    {
        QMetaObject::invokeMethod(screen(), "close");
        (void)QTest::qWaitFor([&] { return !screen()->property("visible").toBool(); }, 5000);
        QTest::qWait(20);
    }
};

void BM_OpenMonitorEqScreen(benchmark::State &state)
{
    Fixture fixture;
    if (fixture.start(state))
        fixture.timeOpenings(state, [&] { return fixture.openScreen(); }, [&] { fixture.closeScreen(); });
}
BENCHMARK(BM_OpenMonitorEqScreen)->Arg(1)->Arg(0)->ArgName("first")->UseRealTime()->Iterations(20)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // The view keeps its settings and user presets: not in the user's own.
    return BenchWindow::runBenchmarks(argc, argv, false, true);
}
