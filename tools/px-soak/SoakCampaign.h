#pragma once

#include "DeckClient.h"
#include "ProcessSampler.h"
#include "SoakOptions.h"
#include "SoakReport.h"

#include <QElapsedTimer>
#include <QJsonObject>
#include <QObject>
#include <QRandomGenerator>
#include <QHash>
#include <QSet>
#include <QTemporaryDir>

#include <memory>
#include <vector>

class AppProbe;
class LoopWatch;
class QQmlEngine;
class UnitChannel;
class WindowDriver;

/// One soak run: the virtual units, the main window in this process, the Stream Deck client,
/// the seeded sequence of actions and the checks between them.
class SoakCampaign : public QObject
{
    Q_OBJECT

public:
    explicit SoakCampaign(const SoakOptions &options, QObject *parent = nullptr);
    ~SoakCampaign() override;

    /// Sets the process environment the controller reads (folders, bus); before the
    /// application object exists.
    void prepareEnvironment();
    /// Runs the whole campaign; the process exit code (0 when every check passed).
    int run();
    /// The report so far (also for the hang watchdog).
    QString reportText();

private:
    bool setUp();
    void tearDown();
    void finishReport();
    void writeReport(const QString &text);

    void randomAction();
    void unplugReplug();
    void injectFault();
    void turnKnob();
    void navigate();
    void clickInView();
    void save();
    void discard();
    void meterWindow();
    void loadPreset();
    void deckAction();
    void changeHdmi();
    void settle();
    void probeLink();

    bool editorReady(int timeoutMs);
    bool selectViewByTab(int index);
    bool expectView(int index);
    UnitChannel *currentUnit();
    UnitChannel *pickUnit(bool preferCurrent);
    bool faultsPossible(UnitChannel *unit) const;
    QJsonObject unitState(UnitChannel *unit);
    int bounded(int low, int high) { return low + int(m_random.bounded(quint32(high - low + 1))); }
    void log(const QString &line);
    void fail(const QString &what);
    double seconds() const { return m_clock.elapsed() / 1000.0; }

    SoakOptions m_options;
    QRandomGenerator m_random;
    QTemporaryDir m_bus;
    QTemporaryDir m_home;
    QTemporaryDir m_noUpdates;
    std::vector<std::unique_ptr<UnitChannel>> m_units;
    std::unique_ptr<QQmlEngine> m_engine;
    QObject *m_main = nullptr;
    std::unique_ptr<AppProbe> m_probe;
    std::unique_ptr<WindowDriver> m_driver;
    DeckClient m_deck;
    std::unique_ptr<LoopWatch> m_watch;
    ProcessSampler m_sampler;
    SoakReport m_report;
    QElapsedTimer m_clock;
    int m_step = 0;
    int m_qmlWarnings = 0;
    QStringList m_warningSamples;
    /// Units with a fault injected since the last settle point (cleared there).
    QSet<UnitChannel *> m_faulty;
    /// The step of the last pipe cut per unit.
    QHash<UnitChannel *, int> m_lastCut;
    /// The controller has just taken `unit` and read it whole (unless a fault was active).
    void adopted(UnitChannel *unit);
};
