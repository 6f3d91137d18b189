#pragma once

#include "VirtualUnitProcess.h"

#include <benchmark/benchmark.h>

#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTemporaryDir>

#include <functional>
#include <memory>

/// What the window benchmarks share: the process set-up, and a document shown in a real window
/// against a virtual unit of its own.
class BenchWindow
{
public:
    /// The set-up of every window benchmark: Qt Quick's basic render loop (as the application has
    /// it), the build tree's modules, the resources and fonts, optionally the catalogues and a
    /// private home (for views that keep settings and user presets), then the benchmarks given
    /// on the command line.
    static int runBenchmarks(int argc, char **argv, bool languages, bool privateHome);

    /// Starts a unit and loads `document` (a Window whose `ready` says the view is bound); false,
    /// with the benchmark skipped, when either fails.
    bool start(benchmark::State &state, const char *document);
    QQuickWindow *window() const { return m_window; }
    /// The document's `view` property.
    QObject *view() const;
    /// Calls `trigger`, then waits for a frame drawn once `shown` holds; false after 5 s.
    bool frameShowing(const std::function<void()> &trigger, const std::function<bool()> &shown);
    /// Times `open` (true once the screen's first complete frame is drawn) in each iteration and
    /// runs `close` untimed; with the benchmark's argument non-zero the document's view is made
    /// afresh first (its `fresh` toggled), so the screen is made as at its first opening.
    void timeOpenings(benchmark::State &state, const std::function<bool()> &open, const std::function<void()> &close);

private:
    QTemporaryDir m_bus;
    std::unique_ptr<VirtualUnitProcess> m_unit;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    QQuickWindow *m_window = nullptr;
};
