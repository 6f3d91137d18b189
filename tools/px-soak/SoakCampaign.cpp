/*
 * Drives the real main window, loaded in this process, against virtual units and a Stream Deck
 * client, and judges it by what the units hold. run() starts the loop watch and the sampler, calls
 * setUp(), then repeats random steps with a settle point at a fixed spacing. Actions leave marks
 * on the units (m_faulty, m_lastCut, lossSinceResync()), and later checks allow for them; settle()
 * clears the faults and compares the views with the unit. Waits go through QTest, which keeps the
 * event loop turning, and failures are collected in m_report.
 */
#include "SoakCampaign.h"

#include "AppProbe.h"
#include "LoopWatch.h"
#include "StandardFolders.h"
#include "UnitChannel.h"
#include "WindowDriver.h"
#include "protocol/ParameterTable.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QTest>

#include <cstdio>

namespace {

// The longest wait for the editor to come up or to move to another unit. qWaitFor returns as soon
// as its condition holds, so a generous bound costs time only when something is amiss.
constexpr int kEditorMs = 60000;
// The same kind of bound for a single effect, such as a view change or a flag on the unit.
constexpr int kCheckMs = 20000;

// The knobs and switches turned on the unit: each is shown by a view or the link.
const char *const kKnobs[] = {
    "mic_gate_onf", "mic_comp_onf", "mic_eq_onf", "mic_limt_onf", "pre_vic_on1", "pre_vic_on2",
    "game_fx_a", "game_fx_b", "game_fx_c", "mon_eq_onf", "strm_mic_mute", "strm_voice_mute",
    "strm_game_mute", "strm_voice_fx", "strm_game_fx", "led_bright", "mic_mute_onf", "strm_monitor",
    "mic_level", "mon_level", "mic_gate_level", "mic_comp_level", "mic_limt_level", "strm_mic_lvl",
    "strm_voice_lvl", "strm_game_lvl", "mon_sp_vol", "mon_hp_vol", "mon_select", "ech_time", "se_level",
};

// The category flag each editing view's RESET discards.
const char *const kViewDirtyFlag[] = {nullptr, "dirty_flag_mic", "dirty_mic_fx", "dirty_game_fx", "dirty_monitor", "dirty_streming"};
// save() needs all five at 0, whereas discard() looks only at the one that belongs to the view it
// reset.
const char *const kDirtyFlags[] = {"dirty_flag_mic", "dirty_mic_fx", "dirty_game_fx", "dirty_monitor", "dirty_streming"};

// One message template. deckAction() parses `payload` into an object and sends the message as it
// stands, except for the event "press", which is never sent itself but turned into a buttonDown
// followed by a buttonUp.
struct DeckKey
{
    const char *model; // null: both
    const char *event;
    const char *action;
    const char *payload;
};

// Keys and dials of the plug-in (the online manual's key is left out: it opens a browser).
const DeckKey kDeckKeys[] = {
    {nullptr, "buttonUp", "inputfxonoff", R"({"effect":"Gate"})"},
    {nullptr, "buttonUp", "inputfxonoff", R"({"effect":"Comp"})"},
    {nullptr, "buttonUp", "inputfxonoff", R"({"effect":"EQ"})"},
    {nullptr, "buttonUp", "inputfxonoff", R"({"effect":"Limiter"})"},
    {nullptr, "buttonDown", "inputfxlevel", R"({"effect":"Gate","value":"Up"})"},
    {nullptr, "buttonDown", "inputfxlevel", R"({"effect":"Comp","value":"Down"})"},
    {nullptr, "dialRotate", "inputfxlevelenc", R"({"effect":"Limiter","ticks":-3})"},
    {nullptr, "dialRotate", "inputfxlevelenc", R"({"effect":"Gate","ticks":5})"},
    {"PX01", "buttonDown", "micfxonoff", R"({"effect":"Voice Changer 2"})"},
    {nullptr, "press", "micfxonoff", R"({"effect":"Voice Changer 1"})"},
    {nullptr, "press", "micfxonoff", R"({"effect":"SE"})"},
    {nullptr, "press", "micfxonoff", R"({"effect":"Echo"})"},
    {nullptr, "buttonUp", "hpmonfxonoff", "{}"},
    {"PX01", "buttonDown", "micmonvol", R"({"value":"Up"})"},
    {"PX01", "dialRotate", "micmonvolenc", R"({"ticks":-4})"},
    {"PX02", "buttonUp", "mxchknoblink", R"({"channel":"Mic"})"},
    {nullptr, "buttonUp", "mxchmuteonoff", R"({"channel":"Voice"})"},
    {nullptr, "buttonUp", "mxchmuteonoff", R"({"channel":"Game"})"},
    {nullptr, "buttonUp", "mxchfxonoff", R"({"channel":"Game"})"},
    {nullptr, "buttonDown", "mxchvol", R"({"channel":"Game","value":"Down"})"},
    {nullptr, "dialRotate", "mxchvolenc", R"({"channel":"Voice","ticks":2})"},
    {nullptr, "buttonUp", "mxmononoff", "{}"},
    {nullptr, "buttonDown", "mainout", "{}"},
    {"PX02", "buttonDown", "mainoutvol", R"({"output":"Speaker","value":"Up"})"},
    {"PX02", "dialRotate", "mainoutvolenc", R"({"output":"Headphone","ticks":-2})"},
    {nullptr, "buttonUp", "settingsled", "{}"},
    {nullptr, "press", "panelmicmute", "{}"},
    {nullptr, "press", "gamefxonoff", R"({"effect":"Game Effect 1"})"},
    {"PX01", "press", "gamefxonoff", R"({"effect":"Game Effect 3"})"},
    {nullptr, "buttonUp", "topcmute", R"({"output":"Voice"})"},
    {nullptr, "getSettings", "gamefxpreset", "{}"},
    {nullptr, "getlist", "hpmonfxpreset", "{}"},
};

// `cmd` is inserted after the extra members are copied, so it wins over one of the same name:
// command("fault", {{"drop", 3}}) gives {"cmd":"fault","drop":3}.
QJsonObject command(const char *name, const QJsonObject &more = {})
{
    QJsonObject object = more;
    object.insert(QStringLiteral("cmd"), QLatin1String(name));
    return object;
}

QString compact(const QJsonObject &object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

// Takes the number itself or, for a tag held as an array, its first element. A tag missing from
// `current` reads as 0, and so does an empty state; a caller that must tell these from a real 0
// has to test the state first.
int valueOf(const QJsonObject &state, const char *tag)
{
    const QJsonValue value = state.value(QStringLiteral("current")).toObject().value(QLatin1String(tag));
    return value.isArray() ? value.toArray().first().toInt() : value.toInt();
}

} // namespace

// The seed fixes the sequence of random numbers, not the whole run: how many are drawn, and what
// for, depends on what the window and the units show at the time.
SoakCampaign::SoakCampaign(const SoakOptions &options, QObject *parent)
    : QObject(parent), m_options(options), m_random(options.seed), m_sampler(5000)
{
}

// run() tears down as well; this second call then finds nothing left to release.
SoakCampaign::~SoakCampaign()
{
    tearDown();
}

// Has to come before setUp(), and before anything else in the process uses QSettings, since the
// folders are taken from these variables. Without them setUp() would mark the guides as seen in
// the user's own settings.
void SoakCampaign::prepareEnvironment()
{
    // The user's settings and documents in folders of the run's own.
    qputenv("XDG_CONFIG_HOME", m_home.filePath(QStringLiteral("config")).toLocal8Bit());
    qputenv("HOME", m_home.path().toLocal8Bit());
    qputenv("PX_VIRTUAL_BUS", m_bus.path().toLocal8Bit());
    // No firmware update to offer: its popup would cover the views whatever a unit reports.
    qputenv("PX_UPDATE_DATA", m_noUpdates.path().toLocal8Bit());
    // A directory already given in the environment wins over the built-in one; the same holds for
    // PX_PLUGIN_DIR below.
    if (!qEnvironmentVariableIsSet("PX_BUILD_BIN"))
        qputenv("PX_BUILD_BIN", PX_SOAK_BIN_DIR);
    if (!qEnvironmentVariableIsSet("PX_PLUGIN_DIR"))
        qputenv("PX_PLUGIN_DIR", PX_SOAK_BIN_DIR);
    // As the application runs itself.
    qputenv("QSG_RENDER_LOOP", "basic");
    if (m_options.mainDocument.isEmpty())
        m_options.mainDocument = qEnvironmentVariable("PX_SOURCE_DIR", QStringLiteral(PX_SOAK_SOURCE_DIR))
                                 + QStringLiteral("/qml/main.qml");
}

void SoakCampaign::log(const QString &line)
{
    std::printf("[%7.1f s #%d] %s\n", seconds(), m_step, qPrintable(line));
    // Flushed line by line: LoopWatch ends a hung process with _Exit, which can lose buffered
    // output, and the last lines before a hang are the ones that tell what led to it.
    std::fflush(stdout);
}

// Records the failure under the present step and returns. The run goes on; each caller decides
// whether to give up its own step.
void SoakCampaign::fail(const QString &what)
{
    m_report.fail(m_step, seconds(), what);
    log(QStringLiteral("FAILED: ") + what);
}

// The order matters: the guide settings are written and the units started before the document
// loads, and the probe exists before editorReady(), which reads through it. The first part that
// does not come up is recorded and ends the set-up with false; run() still tears down what was
// built and writes the report.
bool SoakCampaign::setUp()
{
    // The guides count as seen: the overlay would take every click.
    {
        // Lives only in this block: destroying it writes the keys out before the document is
        // loaded.
        QSettings settings;
        for (const char *key : {"homeGuide", "micSettingsGuide", "micFxGuide", "gameFxGuide", "headPhoneMonitorGuide",
                                "streamOutputMixerGuide"})
            settings.setValue(QLatin1String(key), true);
    }

    const QStringList models = m_options.unitModels();
    for (int i = 0; i < models.size(); ++i) {
        auto unit = std::make_unique<UnitChannel>(m_bus.path(), models.at(i), QStringLiteral("00%1").arg(i + 1));
        if (!unit->start()) {
            fail(QStringLiteral("virtual unit %1 did not start").arg(models.at(i)));
            return false;
        }
        m_units.push_back(std::move(unit));
    }

    m_engine = std::make_unique<QQmlEngine>();
    // Connected before the document is created, so warnings from loading count too. Each warning
    // adds to m_qmlWarnings and the log, but only the first 20 different texts are kept as
    // samples, so one that repeats does not crowd out the others.
    connect(m_engine.get(), &QQmlEngine::warnings, this, [this](const QList<QQmlError> &warnings) {
        for (const QQmlError &warning : warnings) {
            ++m_qmlWarnings;
            const QString text = warning.toString();
            log(QStringLiteral("QML warning: ") + text);
            if (m_warningSamples.size() < 20 && !m_warningSamples.contains(text))
                m_warningSamples << text;
        }
    });
    // As the application: resources first, then the modules of the build tree or installation.
    m_engine->addImportPath(QStringLiteral("qrc:/"));
    m_engine->addImportPath(px::platform::StandardFolders::qmlModules());
    QQmlComponent component(m_engine.get(), QUrl::fromLocalFile(m_options.mainDocument));
    m_main = component.create();
    if (!m_main) {
        fail(QStringLiteral("the main document did not load: ") + component.errorString());
        return false;
    }
    m_probe = std::make_unique<AppProbe>(m_main);
    m_driver = std::make_unique<WindowDriver>(*m_probe);
    if (!editorReady(kEditorMs)) {
        fail(QStringLiteral("the editor did not come up"));
        return false;
    }

    QObject *link = nullptr;
    // The condition stores the object it finds, so `link` is set once the wait has succeeded.
    if (!QTest::qWaitFor([&] { return (link = m_probe->find(QStringLiteral("streamDeckAssistant"))) != nullptr; }, kCheckMs)) {
        fail(QStringLiteral("the Stream Deck link was not loaded"));
        return false;
    }
    QObject *server = link->property("server").value<QObject *>();
    // Evaluated from left to right: the port is read only after the server says it is listening,
    // and it is taken from the server rather than assumed here.
    if (!server || !QTest::qWaitFor([&] { return server->property("listening").toBool(); }, kCheckMs)
        || !m_deck.open(server->property("port").toInt(), kCheckMs)) {
        fail(QStringLiteral("the Stream Deck link does not take a client"));
        return false;
    }
    m_driver->activate();
    return true;
}

// Goes from the window down to the units: the main object is deleted before the engine that made
// it, and the units go last, so that the application closes while they still exist. It copes with
// a set-up that stopped half-way, as each part may be null or empty.
void SoakCampaign::tearDown()
{
    if (m_main) {
        m_main->setProperty("closed", true);
        delete m_main;
        m_main = nullptr;
    }
    m_probe.reset();
    m_driver.reset();
    m_engine.reset();
    m_units.clear();
}

// Waits until a unit is shown and no busy state is up; returns at once when that already holds.
// Actions call it first because an earlier step may have left the editor waiting. Most of them
// give up quietly on false and leave it to the next settle point to record an editor that stays
// away.
bool SoakCampaign::editorReady(int timeoutMs)
{
    return QTest::qWaitFor([this] { return m_probe->ready() && m_probe->instanceValid() && !m_probe->busy(); }, timeoutMs);
}

// Finds the unit behind the window by matching the model shown with the units this class has
// marked as plugged. The result is null while no unit is shown, and it can change whenever events
// run, so callers that compare before and after an action fetch it first and keep it.
UnitChannel *SoakCampaign::currentUnit()
{
    const QString model = m_probe->shownModel();
    for (auto &unit : m_units) {
        if (unit->model() == model && unit->plugged())
            return unit.get();
    }
    return nullptr;
}

// Favours the unit on show, because faults and knobs there are visible in the views. It is taken
// three times in four; the last quarter draws from all units, the current one among them, so with
// two units it comes up in 3/4 + 1/8 = 7/8 of the calls. Needs at least one unit in m_units.
UnitChannel *SoakCampaign::pickUnit(bool preferCurrent)
{
    if (preferCurrent) {
        // The test order means that no random number is used up when there is no current unit.
        if (UnitChannel *unit = currentUnit(); unit && m_random.bounded(4) != 0)
            return unit;
    }
    return m_units.at(m_random.bounded(quint32(m_units.size()))).get();
}

// Takes back the loss mark once the controller has read the unit anew. m_faulty is emptied only by
// settle(), so after any fault a replug leaves the mark standing until the next settle point has
// dealt with it.
void SoakCampaign::adopted(UnitChannel *unit)
{
    // Taking a unit reads it whole; with a fault running the reading itself may have lost
    // frames.
    if (unit && !m_faulty.contains(unit))
        unit->setLossSinceResync(false);
}

// True where an immediate check on the unit would prove nothing, which includes having no unit at
// all. A duplicated or delayed frame counts here through m_faulty although it sets no loss mark:
// the effect may come late, but by the settle point the views must agree without a replug.
bool SoakCampaign::faultsPossible(UnitChannel *unit) const
{
    return unit == nullptr || m_faulty.contains(unit) || unit->lossSinceResync();
}

// Reads the state once and records an empty answer as a failure. Loops that poll call dump()
// directly instead, so that they do not record a failure on each turn.
QJsonObject SoakCampaign::unitState(UnitChannel *unit)
{
    const QJsonObject state = unit->dump();
    if (state.isEmpty())
        fail(QStringLiteral("unit %1 does not answer its control channel").arg(unit->name()));
    return state;
}

QString SoakCampaign::reportText()
{
    finishReport();
    return m_report.text();
}

// Assigns totals rather than adding to them, so it may be called more than once. Failures, action
// counts and settle results are gathered during the run and are not touched here. Without run()
// there is no m_watch, and the gap figures keep the values they had.
void SoakCampaign::finishReport()
{
    m_report.header = QStringLiteral("Seed %1, units %2, main document %3")
                          .arg(m_options.seed)
                          .arg(m_options.unitModels().join(QStringLiteral(" + ")), m_options.mainDocument);
    m_report.plannedSeconds = m_options.seconds;
    m_report.elapsedSeconds = seconds();
    m_report.steps = m_step;
    m_report.warmupSeconds = m_options.warmupSeconds;
    if (m_watch) {
        m_report.longestGapMs = m_watch->longestGapMs();
        m_report.gapsOver250 = m_watch->gapsOver(250);
        m_report.gapsOver1000 = m_watch->gapsOver(1000);
    }
    m_report.qmlWarnings = m_qmlWarnings;
    m_report.warningSamples = m_warningSamples;
    m_report.samples = m_sampler.samples();
}

// Standard output comes first, so the report is seen whatever becomes of the file; with no file
// name given it is the only place.
void SoakCampaign::writeReport(const QString &text)
{
    std::fputs(qPrintable(text), stdout);
    std::fflush(stdout);
    if (m_options.reportFile.isEmpty())
        return;
    QFile file(m_options.reportFile);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(text.toUtf8());
}

// Returns 0 when the report passed and 1 when it did not; a hang never gets back here, as
// LoopWatch then ends the process with code 3. The watch starts ahead of setUp(), so a document
// that hangs while loading is caught as well.
int SoakCampaign::run()
{
    m_clock.start();
    // The process ends as soon as this handler returns, so its one line takes the place of the
    // full report in the file.
    m_watch = std::make_unique<LoopWatch>(m_options.hangMs, [this](qint64 silentMs) {
        // On the watching thread, with the GUI thread stuck: only what is already counted.
        const QString text = QStringLiteral("HANG: the event loop has not turned for %1 ms (step %2, %3 s)\n")
                                 .arg(silentMs).arg(m_step).arg(seconds(), 0, 'f', 1);
        std::fputs(qPrintable(text), stderr);
        if (!m_options.reportFile.isEmpty()) {
            QFile file(m_options.reportFile);
            if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
                file.write(text.toUtf8());
        }
    });
    m_watch->start();
    m_sampler.start();

    const bool started = setUp();
    if (started) {
        log(QStringLiteral("editor up with %1; link on port %2").arg(m_probe->shownModel()).arg(m_deck.port()));
        // The start-up's gaps are not the soak's.
        m_watch->resetGaps();
        // Clean stored state to start from: what the unit holds is saved.
        while (seconds() < m_options.seconds) {
            // Steps count from 1; what is logged or recorded under step 0 belongs to the set-up.
            ++m_step;
            m_watch->setStep(m_step);
            // With settleEvery at 10, steps 10, 20, 30 are settle points and the others random
            // actions. The value must not be 0.
            if (m_step % m_options.settleEvery == 0)
                settle();
            else
                randomAction();
            // Independent of the choice above: step 20 in that example first settles and then
            // probes the link.
            if (m_step % 4 == 0)
                probeLink();
            // A unit that has ended cannot come back, so the run stops. The loop still visits the
            // others, so that each unit that ended is recorded, and `ending` also keeps the final
            // settle point from running.
            for (auto &unit : m_units) {
                if (!unit->running()) {
                    fail(QStringLiteral("virtual unit %1 ended").arg(unit->name()));
                    m_report.ending = QStringLiteral("a virtual unit ended");
                }
            }
            if (!m_report.ending.isEmpty())
                break;
            // A pause of the user's kind between actions.
            QTest::qWait(bounded(50, 400));
        }
        // What was changed since the last settle point is compared too, under a step number of its
        // own.
        if (m_report.ending.isEmpty()) {
            ++m_step;
            settle();
        }
    }
    // Taken before the tear-down, so the last figures are those of the running application.
    m_sampler.sample();
    finishReport();
    // Charged to the step the gap fell in rather than to the present one; the time is given as 0
    // because only the step is known.
    if (m_watch->longestGapMs() > m_options.maxLoopGapMs)
        m_report.fail(m_watch->longestGapStep(), 0,
                      QStringLiteral("the event loop stood still for %1 ms (bound %2 ms)")
                          .arg(m_watch->longestGapMs()).arg(m_options.maxLoopGapMs));
    // Added straight to the list, since the total belongs to no single step. Any warning at all is
    // enough for an entry.
    if (m_qmlWarnings > 0)
        m_report.failures << QStringLiteral("%1 QML warning(s)").arg(m_qmlWarnings);
    // The totals are already in the report, so a QML warning raised while closing is logged but no
    // longer counts.
    tearDown();
    writeReport(m_report.text());
    return m_report.passed() ? 0 : 1;
}

// Draws an action in proportion to its weight. The weights add up to 30, so `pick` is 0 to 29 and
// each entry takes its weight off until the rest falls inside one: 7 becomes 5 after the first
// entry and 2 after the second, which is below 4 and picks turnKnob(). A new entry needs no other
// change, as the total is summed here.
void SoakCampaign::randomAction()
{
    struct Choice
    {
        int weight;
        void (SoakCampaign::*act)();
    };
    const Choice choices[] = {
        {2, &SoakCampaign::unplugReplug}, {3, &SoakCampaign::injectFault}, {4, &SoakCampaign::turnKnob},
        {4, &SoakCampaign::navigate},     {4, &SoakCampaign::clickInView}, {2, &SoakCampaign::save},
        {2, &SoakCampaign::discard},      {1, &SoakCampaign::meterWindow}, {3, &SoakCampaign::loadPreset},
        {4, &SoakCampaign::deckAction},   {1, &SoakCampaign::changeHdmi},
    };
    int total = 0;
    for (const Choice &choice : choices)
        total += choice.weight;
    int pick = int(m_random.bounded(quint32(total)));
    for (const Choice &choice : choices) {
        if (pick < choice.weight) {
            (this->*choice.act)();
            return;
        }
        pick -= choice.weight;
    }
}

// ---- Units

void SoakCampaign::unplugReplug()
{
    UnitChannel *unit = pickUnit(true);
    // Settled before the unplug, along with `other`: afterwards the window may already show
    // something else, and what to expect depends on both. With no other unit the wait view must
    // come up; with one, the editor must move to it; if the unit was not on show, nothing is
    // expected until it returns.
    const bool wasCurrent = unit == currentUnit();
    UnitChannel *other = nullptr;
    for (auto &candidate : m_units) {
        if (candidate.get() != unit && candidate->plugged())
            other = candidate.get();
    }
    m_report.actions[QStringLiteral("unplug and replug")]++;
    m_report.unplugs++;
    log(QStringLiteral("unplug %1%2").arg(unit->name(), wasCurrent ? QStringLiteral(" (current)") : QString()));
    if (!unit->ok(command("unplug"))) {
        fail(QStringLiteral("%1 refused unplug").arg(unit->name()));
        return;
    }
    unit->setPlugged(false);
    if (wasCurrent && !other) {
        if (!QTest::qWaitFor([this] { return m_probe->find(QStringLiteral("waitView"))->property("visible").toBool(); }, kCheckMs))
            fail(QStringLiteral("the wait view did not come up after the unit went"));
    } else if (wasCurrent && other) {
        // The model alone is not enough: instanceValid() must hold too before the other unit
        // counts as taken. adopted() may then drop its loss mark, since it has just been read
        // whole.
        if (QTest::qWaitFor([&] { return m_probe->instanceValid() && m_probe->shownModel() == other->model(); }, kEditorMs))
            adopted(other);
        else
            fail(QStringLiteral("the editor did not move to %1 after %2 went").arg(other->name(), unit->name()));
    }
    // Reached even when a check above failed, so that the unit goes back on the bus for the steps
    // to come.
    QTest::qWait(bounded(200, 3000));
    if (!unit->ok(command("plug"))) {
        fail(QStringLiteral("%1 refused plug").arg(unit->name()));
        return;
    }
    unit->setPlugged(true);
    log(QStringLiteral("plug %1").arg(unit->name()));
    if (!editorReady(kEditorMs)) {
        fail(QStringLiteral("the editor did not come back after %1 was plugged in again").arg(unit->name()));
        return;
    }
    // Only the unit the editor shows was read again. If the editor stayed with another one, the
    // loss mark of this unit remains.
    if (currentUnit() == unit)
        adopted(unit);
    m_report.unplugsSurvived++;
}

// Puts one random fault on a unit and notes what it excuses. Each kind puts the unit in m_faulty,
// which suspends the immediate checks until the next settle point. Dropping, corrupting, silence
// and cutting also set the loss mark, which allows settle() a replug; duplicates and delays lose
// nothing, so they get no such allowance.
void SoakCampaign::injectFault()
{
    UnitChannel *unit = pickUnit(true);
    static const char *const kinds[] = {"drop", "corrupt", "duplicate", "delay", "silent", "cut"};
    // The bound is the number of entries in `kinds`; "cut" has no test of its own below and is the
    // final else.
    const QString kind = QLatin1String(kinds[m_random.bounded(6)]);
    QJsonObject fault;
    bool lossy = true;
    if (kind == QLatin1String("drop")) {
        fault.insert(QStringLiteral("drop"), bounded(1, 5));
    } else if (kind == QLatin1String("corrupt")) {
        fault.insert(QStringLiteral("corrupt"), bounded(1, 3));
    } else if (kind == QLatin1String("duplicate")) {
        fault.insert(QStringLiteral("duplicate"), bounded(1, 5));
        lossy = false;
    } else if (kind == QLatin1String("delay")) {
        fault.insert(QStringLiteral("delayCount"), bounded(1, 5));
        fault.insert(QStringLiteral("delayMs"), bounded(50, 1500));
        lossy = false;
    } else if (kind == QLatin1String("silent")) {
        fault.insert(QStringLiteral("silent"), true);
    } else {
        fault.insert(QStringLiteral("cutAfter"), bounded(0, 400));
    }
    m_report.actions[QStringLiteral("fault")]++;
    m_report.faults[kind]++;
    log(QStringLiteral("fault on %1: %2").arg(unit->name(), compact(fault)));
    if (!unit->ok(command("fault", fault))) {
        fail(QStringLiteral("%1 refused the fault %2").arg(unit->name(), compact(fault)));
        return;
    }
    m_faulty.insert(unit);
    // Kept so that settle() can name the step of the last cut if it finds the controller without a
    // pipe.
    if (kind == QLatin1String("cut"))
        m_lastCut.insert(unit, m_step);
    if (lossy)
        unit->setLossSinceResync(true);
    if (kind == QLatin1String("silent")) {
        // The unit says nothing for a while, then speaks again; a knob turned meanwhile is
        // never reported, which the next settle point must notice.
        QTest::qWait(bounded(300, 1500));
        if (m_random.bounded(2) == 0)
            turnKnob();
        QTest::qWait(bounded(300, 1500));
        unit->ok(command("fault", {{QStringLiteral("silent"), false}}));
    }
}

// Changes a value from the unit's side, as a hand on the device would, so the controller learns of
// it only through the unit's reports. Whether the views followed is left to the settle point; here
// only a refused command is a failure.
void SoakCampaign::turnKnob()
{
    UnitChannel *unit = pickUnit(true);
    const QJsonObject state = unitState(unit);
    const QJsonObject current = state.value(QStringLiteral("current")).toObject();
    QStringList present;
    // Not each tag exists on each model: only those in the unit's own state are candidates. An
    // empty state leaves none, and unitState() has recorded that already.
    for (const char *tag : kKnobs) {
        if (current.contains(QLatin1String(tag)))
            present << QLatin1String(tag);
    }
    if (present.isEmpty())
        return;
    const QString tag = present.at(m_random.bounded(quint32(present.size())));
    const auto &range = px::protocol::ParameterTable::parameter(px::protocol::ParameterTable::parameterIndex(tag.toStdString()));
    const int now = valueOf(state, tag.toLatin1().constData());
    // A range of two values is a switch and is flipped, since a random draw would often leave it
    // as it was: with 0 to 1, a 1 becomes 0 and a 0 becomes 1. A wider range gets a random value,
    // which can happen to equal the present one.
    const int value = range.maximum - range.minimum == 1 ? (now == range.maximum ? range.minimum : range.maximum)
                                                         : bounded(range.minimum, range.maximum);
    m_report.actions[QStringLiteral("knob on the unit")]++;
    log(QStringLiteral("knob %1 on %2: %3 -> %4").arg(tag, unit->name()).arg(now).arg(value));
    if (!unit->ok(command("set", {{QStringLiteral("tag"), tag}, {QStringLiteral("value"), value}})))
        fail(QStringLiteral("%1 refused set %2 %3").arg(unit->name(), tag).arg(value));
}

void SoakCampaign::changeHdmi()
{
    // Only a PX01 has HDMI inputs.
    UnitChannel *unit = nullptr;
    for (auto &candidate : m_units) {
        if (candidate->model() == QLatin1String("PX01"))
            unit = candidate.get();
    }
    if (!unit)
        return;
    QJsonArray codes;
    for (int i = 0; i < 10; ++i)
        codes.append(bounded(0, 7));
    m_report.actions[QStringLiteral("HDMI report")]++;
    log(QStringLiteral("hdmi on %1: %2").arg(unit->name(), QString::fromUtf8(QJsonDocument(codes).toJson(QJsonDocument::Compact))));
    if (!unit->ok(command("hdmi", {{QStringLiteral("codes"), codes}})))
        fail(QStringLiteral("%1 refused the HDMI codes").arg(unit->name()));
}

// ---- The window

bool SoakCampaign::expectView(int index)
{
    // Leaving the streaming mixer with its monitor on, or a preset list in edit mode, asks first.
    QSet<QObject *> answered;
    // Waits for the view while answering the questions that can stand in its way. Each popup gets
    // Return once only: it may still read as opened while it closes, and a second Return would go
    // to whatever has the focus next.
    const bool reached = QTest::qWaitFor(
        [&] {
            if (m_probe->viewIndex() == index)
                return true;
            for (const char *question : {"streamingMonitorQuestion", "listEditQuestion"}) {
                QObject *popup = m_probe->find(QLatin1String(question));
                if (popup && popup->property("opened").toBool() && !answered.contains(popup)) {
                    answered.insert(popup);
                    log(QStringLiteral("answered %1 with OK").arg(QLatin1String(question)));
                    m_driver->key(Qt::Key_Return);
                }
            }
            return false;
        },
        kCheckMs);
    // Not arriving is a failure only while the editor is usable. If the unit went or the busy
    // state came up during the wait, that explains it, and the caller just gets false.
    if (!reached && m_probe->instanceValid() && !m_probe->busy()) {
        QWindow *focus = QGuiApplication::focusWindow();
        fail(QStringLiteral("the window did not go to view %1 (it shows %2; active window: %3, focus item: %4)")
                 .arg(index)
                 .arg(m_probe->viewIndex())
                 .arg(focus ? focus->title() + QLatin1Char(' ') + QString::fromLatin1(focus->metaObject()->className()) : QStringLiteral("none"))
                 .arg(m_probe->window()->activeFocusItem() ? QString::fromLatin1(m_probe->window()->activeFocusItem()->metaObject()->className()) : QStringLiteral("none")));
    }
    return reached;
}

// Popups are dismissed first because they would take the click. False for a tab that cannot be
// clicked is not recorded here; the callers then give up their step.
bool SoakCampaign::selectViewByTab(int index)
{
    for (const QString &note : m_driver->dismissPopups())
        log(QStringLiteral("popup %1").arg(note));
    if (m_probe->viewIndex() == index)
        return true;
    QObject *tab = m_probe->find(QStringLiteral("tab%1").arg(index));
    if (!m_driver->click(tab))
        return false;
    return expectView(index);
}

void SoakCampaign::navigate()
{
    if (!editorReady(kEditorMs))
        return;
    for (const QString &note : m_driver->dismissPopups())
        log(QStringLiteral("popup %1").arg(note));
    // Read after the popups are gone and before any key is sent, as the view expected after
    // Ctrl+Tab is worked out from it.
    const int from = m_probe->viewIndex();
    switch (m_random.bounded(5)) {
    case 0:
    case 1: {
        const int target = bounded(0, 6);
        m_report.actions[QStringLiteral("tab click")]++;
        log(QStringLiteral("click tab %1").arg(target));
        // No click is sent for the tab already shown; expectView() then returns at once.
        if (target != from && !m_driver->click(m_probe->find(QStringLiteral("tab%1").arg(target))))
            fail(QStringLiteral("tab %1 cannot be clicked").arg(target));
        else
            expectView(target);
        break;
    }
    case 2:
        m_report.actions[QStringLiteral("Ctrl+Tab")]++;
        log(QStringLiteral("Ctrl+Tab"));
        m_driver->keySequence(QKeySequence(QKeySequence::NextChild));
        // The seven views are numbered 0 to 6, so the one after 6 is 0.
        expectView((from + 1) % 7);
        break;
    case 3:
        m_report.actions[QStringLiteral("Ctrl+H")]++;
        log(QStringLiteral("Ctrl+H"));
        m_driver->key(Qt::Key_H, Qt::ControlModifier);
        expectView(0);
        break;
    default: {
        // "1" to "3" switch the game effect buttons.
        const int n = bounded(0, 2);
        UnitChannel *unit = currentUnit();
        const bool px01 = unit && unit->model() == QLatin1String("PX01");
        static const char *const flags[] = {"game_fx_a", "game_fx_b", "game_fx_c"};
        const char *flag = flags[n];
        // The key's effect is checked only where it is certain: a PX01 without faults or losses,
        // and a game effect view whose editIndex is -1. Otherwise the key is still sent, but
        // nothing is expected of it.
        const bool watch = px01 && !faultsPossible(unit) && m_probe->property("gameFxView").value<QObject *>()
                           && m_probe->property("gameFxView").value<QObject *>()->property("editIndex").toInt() == -1;
        // Read before the key goes out; the wait below looks for the opposite, 1 after a 0 and 0
        // after anything else.
        const int before = watch ? valueOf(unitState(unit), flag) : 0;
        m_report.actions[QStringLiteral("key 1-3")]++;
        log(QStringLiteral("key %1").arg(n + 1));
        m_driver->key(Qt::Key_1 + n);
        if (watch && !QTest::qWaitFor([&] { return valueOf(unit->dump(), flag) == (before ? 0 : 1); }, kCheckMs))
            fail(QStringLiteral("key %1 did not switch %2 on the unit").arg(n + 1).arg(QLatin1String(flag)));
        break;
    }
    }
}

// Clicks one of the controls known for the view on show. The names depend on the model, as the two
// do not offer the same controls. What the click changed is not checked here but at the next
// settle point, and a control that is not shown is logged, not failed.
void SoakCampaign::clickInView()
{
    if (!editorReady(kEditorMs))
        return;
    for (const QString &note : m_driver->dismissPopups())
        log(QStringLiteral("popup %1").arg(note));
    const int index = m_probe->viewIndex();
    QObject *view = m_probe->view(index);
    if (!view)
        return;
    const bool px02 = m_probe->shownModel() == QLatin1String("PX02");
    QStringList names;
    switch (index) {
    case 0:
        names = px02 ? QStringList{"micButton", "gameButton", "voiceChoice", "seChoice", "micSettings"}
                     : QStringList{"voiceButton1", "voiceButton2", "gameButton1", "gameButton2", "gameButton3", "micSettings"};
        break;
    case 1:
        names = {"gateSwitch", "compSwitch", "eqSwitch", "limiterSwitch"};
        break;
    case 2:
        names = px02 ? QStringList{"voiceSwitch", "voiceChoice", "seChoice"} : QStringList{"voice2Choice", "seChoice"};
        break;
    case 4:
        names = {"eqSwitch"};
        break;
    case 5:
        names = {"micRow/mute", "voiceRow/mute", "gameRow/mute", "voiceRow/fx", "gameRow/fx", "monitorButton"};
        break;
    default:
        // Views without a list of controls here, 3 and 6, get a change of view instead.
        navigate();
        return;
    }
    const QString name = names.at(m_random.bounded(quint32(names.size())));
    QObject *target = view;
    // A name with a slash is a path: "micRow/mute" finds the row first and then the button inside
    // it, since the rows share their button names. A missing part must stay null, because find()
    // with a null root would search the whole window and return some other row's button.
    for (const QString &part : name.split(QLatin1Char('/')))
        target = target ? m_probe->find(part, target) : nullptr;
    m_report.actions[QStringLiteral("click in a view")]++;
    log(QStringLiteral("click %1 on view %2").arg(name).arg(index));
    if (!target || !WindowDriver::clickable(target)) {
        log(QStringLiteral("(%1 is not shown)").arg(name));
        return;
    }
    m_driver->click(target);
    if (name == QLatin1String("micSettings"))
        expectView(1);
}

// Saves by key or by button, confirms the question and then waits for the unit itself to report
// its categories as saved. The current unit and anyUnsaved() are read first, because the save
// changes what they would say.
void SoakCampaign::save()
{
    if (!editorReady(kEditorMs))
        return;
    for (const QString &note : m_driver->dismissPopups())
        log(QStringLiteral("popup %1").arg(note));
    UnitChannel *unit = currentUnit();
    const bool unsaved = m_probe->eval(QStringLiteral("anyUnsaved()")).toBool();
    const bool byKey = m_random.bounded(2) == 0;
    m_report.actions[byKey ? QStringLiteral("save (Ctrl+S)") : QStringLiteral("save (Save to)")]++;
    log(QStringLiteral("save by %1%2").arg(byKey ? QStringLiteral("Ctrl+S") : QStringLiteral("Save to"),
                                           unsaved ? QString() : QStringLiteral(" (nothing unsaved)")));
    if (byKey) {
        m_driver->keySequence(QKeySequence(QKeySequence::Save));
    } else {
        QObject *saveTo = m_probe->find(QStringLiteral("saveTo"), m_probe->view(m_probe->viewIndex()));
        if (!m_driver->click(saveTo)) {
            log(QStringLiteral("(Save to is not shown)"));
            return;
        }
    }
    // With nothing unsaved no question is waited for; the key or click was the whole test.
    if (!unsaved)
        return;
    QObject *store = nullptr;
    // Waits for the popup to be fully opened, so that Return reaches its button. If it never
    // comes, that is no failure by itself: the flags on the unit decide below.
    const bool asked = QTest::qWaitFor(
        [&] {
            for (QObject *popup : m_probe->openPopups()) {
                if (popup->objectName() == QLatin1String("storePopup") && popup->property("opened").toBool())
                    store = popup;
            }
            return store != nullptr;
        },
        5000);
    if (asked)
        m_driver->key(Qt::Key_Return); // OK has the focus
    if (!unit || faultsPossible(unit))
        return;
    // Polls the unit until each of the five flags reads 0; one that is still set starts the wait
    // over at the next poll.
    const bool stored = QTest::qWaitFor(
        [&] {
            const QJsonObject state = unit->dump();
            for (const char *flag : kDirtyFlags) {
                if (valueOf(state, flag) != 0)
                    return false;
            }
            return true;
        },
        kCheckMs);
    if (!stored)
        fail(QStringLiteral("the save left categories unsaved on %1").arg(unit->name()));
}

// Resets one view that has edits and checks that its category is clean on the unit afterwards.
// Which views have edits is read from the window, the result from the unit, so both ends take
// part. With no marker visible there is nothing to discard, and the step turns a knob instead.
void SoakCampaign::discard()
{
    if (!editorReady(kEditorMs))
        return;
    UnitChannel *unit = currentUnit();
    // A view whose category has edits: its tab carries the marker.
    QList<int> dirty;
    // Views 1 to 5 are those with a flag in kViewDirtyFlag; the entry for view 0 is null, and view
    // 6 has none.
    for (int index = 1; index <= 5; ++index) {
        QObject *marker = m_probe->find(QStringLiteral("marker"), m_probe->find(QStringLiteral("tab%1").arg(index)));
        if (marker && marker->property("visible").toBool())
            dirty << index;
    }
    if (dirty.isEmpty()) {
        turnKnob();
        return;
    }
    const int index = dirty.at(m_random.bounded(quint32(dirty.size())));
    if (!selectViewByTab(index))
        return;
    QObject *reset = m_probe->find(QStringLiteral("reset"), m_probe->view(index));
    m_report.actions[QStringLiteral("discard (RESET)")]++;
    log(QStringLiteral("RESET on view %1").arg(index));
    // The button may take a moment to show after the change of view. One that stays away is logged
    // only, since the edits can have gone in the meantime.
    if (!QTest::qWaitFor([&] { return WindowDriver::clickable(reset); }, 5000)) {
        log(QStringLiteral("(RESET is not shown)"));
        return;
    }
    m_driver->click(reset);
    QObject *question = m_probe->find(QStringLiteral("discardPopup"), m_probe->view(index));
    // A button that was clicked must bring up its question. Only a unit with faults or losses, or
    // none at all, excuses its absence.
    if (!question || !QTest::qWaitFor([&] { return question->property("opened").toBool(); }, 5000)) {
        if (!faultsPossible(unit))
            fail(QStringLiteral("RESET on view %1 did not ask").arg(index));
        return;
    }
    m_driver->key(Qt::Key_Return);
    if (!unit || faultsPossible(unit))
        return;
    // Only the flag of this view is expected to clear; the other categories may keep their edits.
    const char *flag = kViewDirtyFlag[index];
    if (!QTest::qWaitFor([&] { return valueOf(unit->dump(), flag) == 0; }, kCheckMs))
        fail(QStringLiteral("RESET on view %1 left %2 set on %3").arg(index).arg(QLatin1String(flag), unit->name()));
}

// Toggles the separate meter window: an open one is closed, a closed one is opened through the
// meter tab's pop-out button. One time in three, with the window closed, it sends Ctrl+M instead
// and expects nothing in particular.
void SoakCampaign::meterWindow()
{
    if (!editorReady(kEditorMs))
        return;
    for (const QString &note : m_driver->dismissPopups())
        log(QStringLiteral("popup %1").arg(note));
    QObject *host = m_probe->find(QStringLiteral("meterHost"));
    QObject *tab = m_probe->find(QStringLiteral("meterTab"));
    if (!host || !tab)
        return;
    if (host->property("windowOpen").toBool()) {
        auto *window = host->property("window").value<QQuickWindow *>();
        m_report.actions[QStringLiteral("meter window close")]++;
        log(QStringLiteral("close the meter window"));
        QObject *close = window ? m_probe->find(QStringLiteral("closeButton"), window->contentItem()) : nullptr;
        if (!m_driver->click(close)) {
            fail(QStringLiteral("the meter window's close button is not shown"));
            return;
        }
        if (!QTest::qWaitFor([&] { return !host->property("windowOpen").toBool(); }, kCheckMs))
            fail(QStringLiteral("the meter window did not close"));
        // The main window is made active again, as the shortcuts of later steps are meant for it.
        m_driver->activate();
        return;
    }
    if (m_random.bounded(3) == 0) {
        m_report.actions[QStringLiteral("Ctrl+M")]++;
        log(QStringLiteral("Ctrl+M"));
        m_driver->key(Qt::Key_M, Qt::ControlModifier);
        return;
    }
    m_report.actions[QStringLiteral("meter window open")]++;
    log(QStringLiteral("open the meter window"));
    // The pop-out button sits in the tab's content, so the tab has to be active first; it is
    // clicked only when it is not.
    if (!tab->property("activeButton").toBool())
        m_driver->click(m_probe->find(QStringLiteral("tabArea"), tab));
    if (!QTest::qWaitFor([&] { return tab->property("activeButton").toBool(); }, 5000)) {
        fail(QStringLiteral("the meter tab did not open"));
        return;
    }
    if (!m_driver->click(m_probe->find(QStringLiteral("popOut"), tab))) {
        fail(QStringLiteral("the meter tab's pop-out button is not shown"));
        return;
    }
    if (!QTest::qWaitFor([&] { return host->property("windowOpen").toBool(); }, kCheckMs))
        fail(QStringLiteral("the meter window did not open"));
    m_driver->activate();
}

// Loads a preset by one of two routes, each taken half the time: a click on a maker preset in view
// 3 or 4, or a preset key on the link. Neither route checks the outcome; the settle point compares
// the values that result.
void SoakCampaign::loadPreset()
{
    if (!editorReady(kEditorMs))
        return;
    if (m_random.bounded(2) == 0) {
        // From a view's maker list.
        const int index = m_random.bounded(2) == 0 ? 3 : 4;
        if (!selectViewByTab(index))
            return;
        QObject *view = m_probe->view(index);
        QObject *list = m_probe->find(QStringLiteral("makerList"), view);
        // Only buttons that can be clicked at this moment count, so the draw is among presets
        // really on show.
        QList<QObject *> buttons = m_probe->all(
            [](QObject *o) { return o->objectName().startsWith(QLatin1String("presetButton")) && WindowDriver::clickable(o); },
            list);
        m_report.actions[QStringLiteral("preset from a view")]++;
        if (buttons.isEmpty()) {
            log(QStringLiteral("(no maker preset shown on view %1)").arg(index));
            return;
        }
        QObject *button = buttons.at(m_random.bounded(quint32(buttons.size())));
        log(QStringLiteral("click maker preset %1 \"%2\" on view %3")
                .arg(button->objectName(), button->property("text").toString()).arg(index));
        m_driver->click(button);
        return;
    }
    // From the Stream Deck's preset keys.
    struct Key
    {
        const char *action;
        const char *effect;
    };
    const Key keys[] = {{"gamefxpreset", nullptr}, {"hpmonfxpreset", nullptr}, {"inputfxpreset", "EQ"},
                        {"micfxpreset", "Voice Changer 1"}};
    // The bound is the number of entries in `keys`.
    const Key &key = keys[m_random.bounded(4)];
    const QStringList names = m_deck.presetList(QLatin1String(key.action));
    m_report.actions[QStringLiteral("preset from the link")]++;
    // Names come from the lists the controller has sent. Without one there is nothing valid to ask
    // for, so this step requests the list and a later one can use it.
    if (names.isEmpty()) {
        log(QStringLiteral("(no %1 list from the link yet)").arg(QLatin1String(key.action)));
        m_deck.send(QStringLiteral("getlist"), QLatin1String(key.action));
        return;
    }
    QJsonObject payload{{QStringLiteral("preset"), names.at(m_random.bounded(quint32(names.size())))}};
    // Only the actions that cover several effects carry the name of one.
    if (key.effect)
        payload.insert(QStringLiteral("effect"), QLatin1String(key.effect));
    log(QStringLiteral("link preset key %1 %2").arg(QLatin1String(key.action), compact(payload)));
    m_deck.send(QStringLiteral("buttonDown"), QLatin1String(key.action), payload);
    m_deck.send(QStringLiteral("buttonUp"), QLatin1String(key.action), payload);
}

// ---- The link

void SoakCampaign::deckAction()
{
    // While no unit is shown the model is empty, which leaves just the keys meant for both models.
    const QString model = m_probe->shownModel();
    QList<const DeckKey *> keys;
    for (const DeckKey &key : kDeckKeys) {
        if (!key.model || model == QLatin1String(key.model))
            keys << &key;
    }
    // The messages follow each other without a wait, and the same key may be drawn twice, so the
    // controller also meets presses in quick succession.
    const int count = bounded(1, 4);
    for (int i = 0; i < count; ++i) {
        const DeckKey &key = *keys.at(m_random.bounded(quint32(keys.size())));
        const QJsonObject payload = QJsonDocument::fromJson(key.payload).object();
        m_report.actions[QStringLiteral("link key")]++;
        log(QStringLiteral("link %1 %2 %3").arg(QLatin1String(key.event), QLatin1String(key.action), QLatin1String(key.payload)));
        if (qstrcmp(key.event, "press") == 0) {
            m_deck.send(QStringLiteral("buttonDown"), QLatin1String(key.action), payload);
            m_deck.send(QStringLiteral("buttonUp"), QLatin1String(key.action), payload);
        } else {
            m_deck.send(QLatin1String(key.event), QLatin1String(key.action), payload);
        }
    }
}

// Checks that the link is still open and still answers. A closed connection is recorded and then
// opened again on the port the server now names, so that later steps have a link to work with.
void SoakCampaign::probeLink()
{
    if (!m_deck.connected()) {
        fail(QStringLiteral("the link closed the plug-in's connection"));
        QObject *link = m_probe->find(QStringLiteral("streamDeckAssistant"));
        QObject *server = link ? link->property("server").value<QObject *>() : nullptr;
        if (server)
            m_deck.open(server->property("port").toInt(), kCheckMs);
        return;
    }
    // Every message is ignored while the busy overlay is up, and there is nothing to tell
    // without a unit: the question is asked only when it must be answered.
    if (!m_probe->instanceValid() || m_probe->busy())
        return;
    // Counted before the wait and taken back below if the editor turned busy or lost its unit
    // meanwhile. The probes in the report are therefore those that were answered or should have
    // been.
    m_report.linkProbes++;
    const qint64 answered = m_deck.probe(m_options.linkAnswerMs);
    if (answered >= 0) {
        m_report.linkAnswered++;
        m_report.linkLatencies << answered;
        return;
    }
    if (m_probe->instanceValid() && !m_probe->busy())
        fail(QStringLiteral("the link did not answer getSettings within %1 ms").arg(m_options.linkAnswerMs));
    else
        m_report.linkProbes--;
}

// ---- Settle points

void SoakCampaign::settle()
{
    // Has three good or bad ends: "consistent" when the views agree with the unit, "resynced" when
    // they agree only after a replug that lost frames had made necessary, and "failed" otherwise.
    // Each way out stores its result in m_report, and only "failed" also records a failure.
    m_report.actions[QStringLiteral("settle point")]++;
    // Faults off, every unit on the bus, the questions answered, then a quiet moment.
    for (auto &unit : m_units) {
        unit->ok(command("fault", {{QStringLiteral("clear"), true}}));
        if (!unit->plugged()) {
            unit->ok(command("plug"));
            unit->setPlugged(true);
        }
    }
    // The faults are over, but the loss marks stay on the units: they decide below whether a
    // difference may be mended by a replug.
    m_faulty.clear();
    if (m_probe->instanceValid())
        for (const QString &note : m_driver->dismissPopups())
            log(QStringLiteral("popup %1").arg(note));
    QTest::qWait(1500);

    SoakReport::Settle result;
    result.step = m_step;
    result.seconds = seconds();
    if (!editorReady(kEditorMs)) {
        result.result = QStringLiteral("failed");
        result.mismatches << QStringLiteral("the editor is not shown with every unit plugged in and no faults");
        m_report.settles << result;
        fail(result.mismatches.first());
        return;
    }
    UnitChannel *unit = currentUnit();
    if (!unit) {
        result.result = QStringLiteral("failed");
        result.mismatches << QStringLiteral("the editor shows %1, which no plugged unit is").arg(m_probe->shownModel());
        m_report.settles << result;
        fail(result.mismatches.first());
        return;
    }
    result.unit = unit->name();

    // The controller must hold a pipe to the unit it shows: a cut pipe is to be opened again.
    const QJsonObject held = unitState(unit);
    // An empty state says nothing about connections, and unitState() has recorded it, so only a
    // real answer of 0 counts. The step shown is -1 if this unit was never cut.
    if (!held.isEmpty() && held.value(QStringLiteral("connections")).toInt() == 0) {
        result.result = QStringLiteral("failed");
        result.mismatches << QStringLiteral("the controller shows %1 but holds no pipe to it (last cut at step %2)")
                                 .arg(unit->name())
                                 .arg(m_lastCut.value(unit, -1));
        m_report.settles << result;
        fail(result.mismatches.first());
        // Plugged in again, so that the run goes on with a working pipe.
        unit->ok(command("unplug"));
        (void)QTest::qWaitFor([&] { return m_probe->shownModel() != unit->model(); }, kCheckMs);
        unit->ok(command("plug"));
        unit->setLossSinceResync(false);
        editorReady(kEditorMs);
        return;
    }

    // Reports may still be arriving: the views must agree with the unit within the bound.
    QStringList mismatches;
    // Run again and again by the waits below. Each run replaces `mismatches` and the accessor
    // count, so after a timeout they describe the last comparison. It holds `unit` by reference
    // and so follows a change of the variable after the replug.
    auto consistent = [&] {
        if (!editorReady(kEditorMs))
            return false;
        const QJsonObject state = unit->dump();
        if (state.isEmpty())
            return false;
        mismatches = m_probe->compare(state, &result.accessors);
        return mismatches.isEmpty();
    };
    // Without a loss mark a lasting difference is the controller's own failure and goes to the
    // last branch, with no replug to hide it.
    if (QTest::qWaitFor(consistent, 10000)) {
        result.result = QStringLiteral("consistent");
    } else if (unit->lossSinceResync()) {
        // Frames or commands were lost on the way: the controller cannot know what it missed
        // until it reads the whole unit again, which it does when the unit comes back.
        log(QStringLiteral("settle: %1 differs after lost frames (%2); replugging").arg(unit->name()).arg(mismatches.size()));
        result.mismatches = mismatches;
        // The model is kept because the wait needs to see the window leave it; plugging in again
        // before that could go unnoticed and bring no new reading.
        const QString gone = unit->model();
        unit->ok(command("unplug"));
        // The controller lets the unit go (or moves to the other one) before it comes back.
        (void)QTest::qWaitFor([&] { return m_probe->shownModel() != gone; }, kCheckMs);
        unit->ok(command("plug"));
        unit->setLossSinceResync(false);
        if (!editorReady(kEditorMs) || !currentUnit()) {
            result.result = QStringLiteral("failed");
            result.mismatches = QStringList{QStringLiteral("the editor did not come back after the replug")};
            m_report.settles << result;
            fail(result.mismatches.first());
            return;
        }
        // With two units the editor may have moved to the other one and stayed there, so the
        // comparison goes on with whichever is on show.
        unit = currentUnit();
        unit->setLossSinceResync(false);
        result.unit = unit->name();
        if (QTest::qWaitFor(consistent, 15000)) {
            // The differences found before the replug remain in the result, so the report still
            // shows what the lost frames had caused.
            result.result = QStringLiteral("resynced");
        } else {
            result.result = QStringLiteral("failed");
            result.mismatches = QStringList{QStringLiteral("after the replug:")} + mismatches;
        }
    } else {
        result.result = QStringLiteral("failed");
        result.mismatches = mismatches;
    }
    log(QStringLiteral("settle on %1: %2 (%3 accessors)").arg(result.unit, result.result).arg(result.accessors));
    for (const QString &line : result.mismatches)
        log(QStringLiteral("    ") + line);
    if (result.result == QLatin1String("failed"))
        fail(QStringLiteral("settle point: the views differ from %1: %2").arg(result.unit, result.mismatches.join(QStringLiteral("; "))));
    m_report.settles << result;
}
