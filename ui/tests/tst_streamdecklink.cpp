// The Stream Deck link as the application runs it: the real main document (which loads
// StreamDeckAssistant.qml), a real virtual unit (PX_TEST_MODEL, PX01 by default) and Qt's own
// WebSocket client speaking the plug-in's protocol on the loopback. What the unit holds (its
// control channel) is the truth. Any QML warning fails the run.
#include "InterfaceFonts.h"
#include "ResourceBundles.h"
#include "Startup.h"
#include "VirtualUnitProcess.h"

#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlExpression>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QWebSocket>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// An upper limit and not a delay: the waits return as soon as their condition holds, so the full
// time is spent only when a test is failing.
constexpr int kWaitMs = 20000;

// Text that does not parse gives an empty object, and sendOn() leaves an empty payload out, so a
// mistyped literal would be sent as a message with no payload at all.
QJsonObject payload(const char *json)
{
    return QJsonDocument::fromJson(json).object();
}

} // namespace

// Qt Test runs the slots in the order they are declared, and these share one unit, one window and
// one client, so state carries over from test to test. The usual pattern is to note the size of
// m_received, act, then wait for a matching message from that position on. To show that something
// has no effect, a test sends a harmless request afterwards and waits for its answer, since
// messages on one connection are handled in order.
class tst_StreamDeckLink : public QObject
{
    Q_OBJECT

public:
    // Public because main() reads it after the run and turns a count above zero into a failing
    // exit code.
    int qmlWarnings = 0;

private:
    // The same path is handed to the unit process and put into PX_VIRTUAL_BUS for the application
    // in this process, so both sides use one private directory that is removed at the end.
    QTemporaryDir m_bus;
    QTemporaryDir m_home;
    std::unique_ptr<VirtualUnitProcess> m_unit;
    std::unique_ptr<QQmlEngine> m_engine;
    // Created without a parent and therefore owned here; cleanupTestCase() deletes it. m_link is
    // found among its children and goes with it, so neither pointer may be used after that.
    QObject *m_main = nullptr;
    QObject *m_link = nullptr;
    std::unique_ptr<QWebSocket> m_client;
    // Holds the text messages of the main client in order of arrival. It is only ever appended to,
    // which keeps a noted size valid as a starting position for later searches.
    QList<QJsonObject> m_received;
    QString m_model;

    // The tests treat a model that is not PX01 as a PX02, for example when they expect the model
    // number 2.
    bool px01() const { return m_model == QLatin1String("PX01"); }

    // The server is reached through the link's property and its port is read from it, so no port
    // number is fixed in the tests.
    QObject *server() const { return m_link->property("server").value<QObject *>(); }
    int port() const { return server()->property("port").toInt(); }

    // Evaluates in the link's own QML context, so that names visible there, such as PXApplication,
    // resolve. Assignments work as well as reads. An error is logged and the returned value is
    // then of no use, so a caller that needs the result has to check it.
    QVariant eval(const QString &script)
    {
        QQmlExpression expression(qmlContext(m_link), m_link, script);
        const QVariant result = expression.evaluate();
        if (expression.hasError())
            qWarning() << expression.error();
        return result;
    }

    // The list behind `into` must outlive the returned socket, because the connection writes to it
    // for as long as the socket exists. Returns null when the connection does not open in time.
    std::unique_ptr<QWebSocket> connectClient(QList<QJsonObject> *into)
    {
        auto client = std::make_unique<QWebSocket>();
        connect(client.get(), &QWebSocket::textMessageReceived, this, [into](const QString &text) {
            into->append(QJsonDocument::fromJson(text.toUtf8()).object());
        });
        // The spy is set up before open(), so the connected signal cannot be missed.
        QSignalSpy open(client.get(), &QWebSocket::connected);
        client->open(QUrl(QStringLiteral("ws://127.0.0.1:%1").arg(port())));
        if (!open.wait(kWaitMs))
            return nullptr;
        return client;
    }

    // Builds one plug-in message. An empty action or body is left out entirely, so
    // "registerPlugin" goes out with nothing but its event, while an action such as "mainout" gets
    // the plug-in's prefix. Static and with the socket as a parameter, so that the test with two
    // connections can choose the sender.
    static void sendOn(QWebSocket &client, const QString &event, const QString &action = {},
                       const QJsonObject &body = {})
    {
        QJsonObject message{{QStringLiteral("event"), event}};
        if (!action.isEmpty())
            message.insert(QStringLiteral("action"), QStringLiteral("com.korvan.px.") + action);
        if (!body.isEmpty())
            message.insert(QStringLiteral("payload"), body);
        client.sendTextMessage(QString::fromUtf8(QJsonDocument(message).toJson(QJsonDocument::Compact)));
    }

    void send(const QString &event, const QString &action = {}, const QJsonObject &body = {})
    {
        sendOn(*m_client, event, action, body);
    }

    // A partial match: an empty action is not compared, and the payload may hold more keys than
    // `part` names. A key missing from the payload reads as undefined and so differs. JSON types
    // count too: the number 86 does not equal the text "86", nor does true equal 1.
    static bool contains(const QJsonObject &message, const QString &event, const QString &action,
                         const QJsonObject &part)
    {
        if (message.value(QStringLiteral("event")).toString() != event)
            return false;
        if (!action.isEmpty() && message.value(QStringLiteral("action")).toString() != QStringLiteral("com.korvan.px.") + action)
            return false;
        const QJsonObject body = message.value(QStringLiteral("payload")).toObject();
        for (auto it = part.begin(); it != part.end(); ++it) {
            if (body.value(it.key()) != it.value())
                return false;
        }
        return true;
    }

    // The first message from `from` on that matches, waiting for it.
    QJsonObject waitFor(qsizetype from, const QString &event, const QString &action = {},
                        const QJsonObject &part = {})
    {
        // Stays empty when the wait runs out, which is why callers test the result with isEmpty()
        // and the return value of the wait itself is dropped.
        QJsonObject found;
        (void)QTest::qWaitFor(
            [&] {
                // Searches again from the starting position at each poll and goes by index,
                // because the list grows while the wait runs the event loop. A message that had
                // already arrived is found at once.
                for (qsizetype i = from; i < m_received.size(); ++i) {
                    if (contains(m_received.at(i), event, action, part)) {
                        found = m_received.at(i);
                        return true;
                    }
                }
                return false;
            },
            kWaitMs);
        return found;
    }

    // Asks the unit process, not the application, so a check made with it proves that a change
    // really reached the unit.
    int current(const QString &tag) { return m_unit->current(tag); }

    bool setOnUnit(const QString &tag, int value)
    {
        // A value that already holds is not set again, so no change happens and no message
        // follows. Tests that expect a message first bring the unit to the opposite value.
        if (current(tag) == value)
            return true;
        if (!m_unit->command({{QStringLiteral("cmd"), QStringLiteral("set")}, {QStringLiteral("tag"), tag},
                              {QStringLiteral("value"), value}})
                 .value(QStringLiteral("ok"))
                 .toBool())
            return false;
        // An accepted command is not yet a finished one, so the value is read back until it shows.
        // This waits for the unit only; the application may hear of the change a little later.
        return QTest::qWaitFor([&] { return current(tag) == value; }, kWaitMs);
    }

    // True means that the unit accepted the command. What the application makes of a plug, unplug
    // or edition change has to be waited for separately.
    bool unitCommand(const QJsonObject &command)
    {
        return m_unit->command(command).value(QStringLiteral("ok")).toBool();
    }

    // The window shows the editor for the unit (or the wait view without one).
    bool editorShown(bool withUnit)
    {
        // The comparison binds tighter than the &&, so the window has to be ready in both cases,
        // and the unit's presence must then match `withUnit`.
        return QTest::qWaitFor(
            [&] {
                return m_main->property("ready").toBool()
                       && m_main->property("instanceValid").toBool() == withUnit;
            },
            30000);
    }

private slots:
    void initTestCase()
    {
        m_model = qEnvironmentVariable("PX_TEST_MODEL", QStringLiteral("PX01"));
        // Both variables are set before the identity and the QML engine, so that paths derived
        // from them lead into the temporary directory and not to the settings of the user who runs
        // the tests.
        qputenv("XDG_CONFIG_HOME", m_home.filePath(QStringLiteral("config")).toLocal8Bit());
        qputenv("HOME", m_home.path().toLocal8Bit());
        px::app::applyIdentity();
        qputenv("PX_VIRTUAL_BUS", m_bus.path().toLocal8Bit());
        // The unit process starts before the window and is unplugged at once: the control channel
        // is available from the beginning while the application still finds no unit.
        m_unit = std::make_unique<VirtualUnitProcess>(m_bus.path(), m_model);
        QVERIFY(m_unit->start());
        // The application starts without a unit.
        QVERIFY(unitCommand({{QStringLiteral("cmd"), QStringLiteral("unplug")}}));

        m_engine = std::make_unique<QQmlEngine>();
        // Connected before the document is created, so that warnings raised while it loads are
        // counted as well as those raised later.
        connect(m_engine.get(), &QQmlEngine::warnings, this, [this](const QList<QQmlError> &warnings) {
            for (const QQmlError &warning : warnings)
                qWarning().noquote() << warning.toString();
            qmlWarnings += int(warnings.size());
        });
        m_engine->addImportPath(QStringLiteral("qrc:/"));
        // Loads the document from the source tree named by PX_SOURCE_DIR. Without that variable
        // the path is wrong and create() returns null, which the next check reports with the
        // component's own error text.
        QQmlComponent component(m_engine.get(), QUrl::fromLocalFile(qEnvironmentVariable("PX_SOURCE_DIR")
                                                                     + QStringLiteral("/qml/main.qml")));
        m_main = component.create();
        QVERIFY2(m_main, qPrintable(component.errorString()));
        // The link is looked up by object name until it appears, since it need not exist yet when
        // create() returns.
        QVERIFY(QTest::qWaitFor(
            [this] {
                m_link = m_main->findChild<QObject *>(QStringLiteral("streamDeckAssistant"));
                return m_link != nullptr;
            },
            30000));
        // Has to hold before connectClient(), which reads the port from this server.
        QVERIFY(server()->property("listening").toBool());
        QVERIFY(editorShown(false));
        m_client = connectClient(&m_received);
        QVERIFY(m_client);
    }

    void cleanupTestCase()
    {
        // The order runs from the outside in: the client, then the document, then the engine that
        // its objects depend on, and last the unit, so the window is taken down while its unit
        // still runs.
        m_client.reset();
        if (m_main)
            m_main->setProperty("closed", true);
        delete m_main;
        m_engine.reset();
        m_unit.reset();
    }

    // Without a unit the registration answers exactly "connected" and model 0.
    void a_registrationWithoutUnit()
    {
        QVERIFY(!m_main->property("instanceValid").toBool());
        send(QStringLiteral("registerPlugin"));
        QVERIFY(QTest::qWaitFor([this] { return m_received.size() >= 2; }, kWaitMs));
        // A second registration: whatever the first caused has arrived before its answer.
        send(QStringLiteral("registerPlugin"));
        // Two answers belong to one registration, so four messages in all show that the first
        // registration caused nothing beyond its pair; an additional message would have arrived
        // before the second pair and raised the count.
        QVERIFY(QTest::qWaitFor([this] { return m_received.size() >= 4; }, kWaitMs));
        QCOMPARE(m_received.size(), 4);
        // The pairs start at positions 0 and 2. Whole objects are compared here, unlike in
        // contains(), so a surplus key would fail too.
        for (int i : {0, 2}) {
            QCOMPARE(m_received.at(i), QJsonObject({{"event", "connected"}, {"payload", QJsonObject{{"isConnected", true}}}}));
            QCOMPARE(m_received.at(i + 1), QJsonObject({{"event", "setModel"}, {"payload", QJsonObject{{"value", 0}}}}));
        }
        QVERIFY(m_link->property("isConnected").toBool());
    }

    // The unit arrives: its model number, then everything again once the editor shows.
    void b_unitArrives()
    {
        // Noted before the unit is plugged in, because the model number may be sent before
        // editorShown() returns.
        const qsizetype from = m_received.size();
        QVERIFY(unitCommand({{QStringLiteral("cmd"), QStringLiteral("plug")}}));
        QVERIFY(editorShown(true));
        const int number = px01() ? 1 : 2;
        QVERIFY(!waitFor(from, "setModel", {}, {{"value", number}}).isEmpty());
        // A new starting position: the states sent while the unit was arriving must not satisfy
        // the checks on the refresh that this registration asks for.
        const qsizetype refresh = m_received.size();
        send(QStringLiteral("registerPlugin"));
        QVERIFY(!waitFor(refresh, "connected").isEmpty());
        // The refresh ends with the panel mic mute; the states and levels come before it.
        QVERIFY(!waitFor(refresh, "setSettings", "topcmute", {{"output", "Streaming"}}).isEmpty());
        QVERIFY(!waitFor(refresh, "setSettings", "inputfxonoff",
                         {{"effect", "Gate"}, {"value", current("mic_gate_onf") != 0}}).isEmpty());
        QVERIFY(!waitFor(refresh, "setSettings", "inputfxlevelenc",
                         {{"effect", "Comp"}, {"valtxt", QString::number(current("mic_comp_level"))},
                          {"value", current("mic_comp_level")}}).isEmpty());
        // The unit's level is turned into a percentage with 100/140 and rounded: a level of 120
        // gives 85.7 and so 86.
        const int streamingMic = current("strm_mic_lvl");
        QVERIFY(!waitFor(refresh, "setSettings", "mxchvolenc",
                         {{"channel", "Mic"}, {"value", qRound(streamingMic * 100.0 / 140)}}).isEmpty());
        QVERIFY(!waitFor(refresh, "setSettings", "mainout",
                         {{"output", current("mon_select") == 1 ? "Speaker" : "Headphone"}}).isEmpty());
        QVERIFY(!waitFor(refresh, "setSettings", "settingsled",
                         {{"value", current("led_bright") != 0 ? "High" : "Low"}}).isEmpty());
        QVERIFY(!waitFor(refresh, "setSettings", "gamefxonoff").isEmpty());
        // The second voice changer is a PX01's only; so are its states.
        bool secondVoiceChanger = false;
        // The absence of a message cannot be waited for, so what has arrived by now is scanned
        // once. The waits above have already let the refresh come in.
        for (qsizetype i = refresh; i < m_received.size(); ++i)
            secondVoiceChanger |= contains(m_received.at(i), "setSettings", "micfxonoff", {{"effect", "Voice Changer 2"}});
        QCOMPARE(secondVoiceChanger, px01());
        // The text is fixed while the number follows the unit, so this needs the speaker volume
        // still at its starting value. It has to run before the action tests, which move that
        // volume.
        if (!px01()) {
            QVERIFY(!waitFor(refresh, "setSettings", "mainoutvolenc",
                             {{"output", "Speaker"}, {"valtxt", "-10.0 dB"}, {"value", qRound(current("mon_sp_vol") * 100.0 / 140)}})
                         .isEmpty());
        }
    }

    // A licensed edition is told as models 3 and 4.
    void c_licensedEditionNumber()
    {
        qsizetype from = m_received.size();
        // Edition 1 raises the model number by two: 1 becomes 3 and 2 becomes 4.
        QVERIFY(unitCommand({{QStringLiteral("cmd"), QStringLiteral("edition")}, {QStringLiteral("value"), 1}}));
        QVERIFY(!waitFor(from, "setModel", {}, {{"value", px01() ? 3 : 4}}).isEmpty());
        // Noted again before going back, so that the wait below cannot be met by a model number
        // sent earlier.
        from = m_received.size();
        QVERIFY(unitCommand({{QStringLiteral("cmd"), QStringLiteral("edition")}, {QStringLiteral("value"), 0}}));
        QVERIFY(!waitFor(from, "setModel", {}, {{"value", px01() ? 1 : 2}}).isEmpty());
        // The change of edition may take the editor away for a moment; the following tests need it
        // shown.
        QVERIFY(editorShown(true));
    }

    // One row is one plug-in message and its effect on one tag of the unit. An empty model runs on
    // both models. The operand is unused for "toggle", is the final value for "to" and the
    // distance for "by".
    void d_actionsChangeTheUnit_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("event");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("kind"); // "toggle", "to" (operand) or "by" (operand)
        QTest::addColumn<int>("operand");
        const QString any;
        const QString toggle = QStringLiteral("toggle");
        const QString to = QStringLiteral("to");
        const QString by = QStringLiteral("by");
        QTest::newRow("gate on") << any << "buttonUp" << "inputfxonoff" << QByteArray(R"({"effect":"Gate"})") << "mic_gate_onf" << toggle << 0;
        QTest::newRow("comp on") << any << "buttonUp" << "inputfxonoff" << QByteArray(R"({"effect":"Comp"})") << "mic_comp_onf" << toggle << 0;
        QTest::newRow("mic EQ on") << any << "buttonUp" << "inputfxonoff" << QByteArray(R"({"effect":"EQ"})") << "mic_eq_onf" << toggle << 0;
        QTest::newRow("limiter on") << any << "buttonUp" << "inputfxonoff" << QByteArray(R"({"effect":"Limiter"})") << "mic_limt_onf" << toggle << 0;
        QTest::newRow("gate level up") << any << "buttonDown" << "inputfxlevel" << QByteArray(R"({"effect":"Gate","value":"Up"})") << "mic_gate_level" << by << 1;
        QTest::newRow("comp level down") << any << "buttonDown" << "inputfxlevel" << QByteArray(R"({"effect":"Comp","value":"Down"})") << "mic_comp_level" << by << -1;
        // Dial messages carry a signed number of ticks, and one tick is one step: from 50, three
        // ticks down give 47.
        QTest::newRow("limiter dial") << any << "dialRotate" << "inputfxlevelenc" << QByteArray(R"({"effect":"Limiter","ticks":-3})") << "mic_limt_level" << by << -3;
        QTest::newRow("gate dial") << any << "dialRotate" << "inputfxlevelenc" << QByteArray(R"({"effect":"Gate","ticks":5})") << "mic_gate_level" << by << 5;
        QTest::newRow("voice changer 2") << "PX01" << "buttonDown" << "micfxonoff" << QByteArray(R"({"effect":"Voice Changer 2"})") << "pre_vic_on2" << toggle << 0;
        // This key acts for as long as it is held. The rows run in order, so the press leaves
        // se_onf at 1 and the release in the next row has something to switch off.
        QTest::newRow("sound effect down") << any << "buttonDown" << "micfxonoff" << QByteArray(R"({"effect":"SE"})") << "se_onf" << to << 1;
        QTest::newRow("sound effect up") << any << "buttonUp" << "micfxonoff" << QByteArray(R"({"effect":"SE"})") << "se_onf" << to << 0;
        QTest::newRow("monitor EQ") << any << "buttonUp" << "hpmonfxonoff" << QByteArray("{}") << "mon_eq_onf" << toggle << 0;
        QTest::newRow("mic monitor up") << "PX01" << "buttonDown" << "micmonvol" << QByteArray(R"({"value":"Up"})") << "mon_level" << by << 1;
        QTest::newRow("mic monitor dial") << "PX01" << "dialRotate" << "micmonvolenc" << QByteArray(R"({"ticks":4})") << "mon_level" << by << 4;
        QTest::newRow("mic knob link") << "PX02" << "buttonUp" << "mxchknoblink" << QByteArray(R"({"channel":"Mic"})") << "streaming_mic_link" << toggle << 0;
        QTest::newRow("game knob link") << "PX02" << "buttonUp" << "mxchknoblink" << QByteArray(R"({"channel":"Game"})") << "streaming_game_link" << toggle << 0;
        QTest::newRow("mic mute") << any << "buttonUp" << "mxchmuteonoff" << QByteArray(R"({"channel":"Mic"})") << "strm_mic_mute" << toggle << 0;
        QTest::newRow("voice mute") << any << "buttonUp" << "mxchmuteonoff" << QByteArray(R"({"channel":"Voice"})") << "strm_voice_mute" << toggle << 0;
        QTest::newRow("game mute") << any << "buttonUp" << "mxchmuteonoff" << QByteArray(R"({"channel":"Game"})") << "strm_game_mute" << toggle << 0;
        QTest::newRow("voice effect") << any << "buttonUp" << "mxchfxonoff" << QByteArray(R"({"channel":"Voice"})") << "strm_voice_fx" << toggle << 0;
        QTest::newRow("game effect") << any << "buttonUp" << "mxchfxonoff" << QByteArray(R"({"channel":"Game"})") << "strm_game_fx" << toggle << 0;
        QTest::newRow("game level down") << any << "buttonDown" << "mxchvol" << QByteArray(R"({"channel":"Game","value":"Down"})") << "strm_game_lvl" << by << -1;
        QTest::newRow("voice level dial") << any << "dialRotate" << "mxchvolenc" << QByteArray(R"({"channel":"Voice","ticks":-2})") << "strm_voice_lvl" << by << -2;
        QTest::newRow("streaming monitor") << any << "buttonUp" << "mxmononoff" << QByteArray("{}") << "strm_monitor" << toggle << 0;
        QTest::newRow("output select") << any << "buttonDown" << "mainout" << QByteArray("{}") << "mon_select" << toggle << 0;
        QTest::newRow("speaker volume") << "PX02" << "buttonDown" << "mainoutvol" << QByteArray(R"({"output":"Speaker","value":"Up"})") << "mon_sp_vol" << by << 1;
        // The volume message has a second effect, selecting the output it names. That needs a row
        // of its own because a row checks a single tag; 1 stands for the speaker and 0, further
        // down, for the headphones.
        QTest::newRow("speaker selected") << any << "buttonDown" << "mainoutvol" << QByteArray(R"({"output":"Speaker","value":"Up"})") << "mon_select" << to << 1;
        QTest::newRow("headphone dial") << "PX02" << "dialRotate" << "mainoutvolenc" << QByteArray(R"({"output":"Headphone","ticks":-2})") << "mon_hp_vol" << by << -2;
        QTest::newRow("headphone selected") << any << "dialRotate" << "mainoutvolenc" << QByteArray(R"({"output":"Headphone","ticks":1})") << "mon_select" << to << 0;
        QTest::newRow("LED") << any << "buttonUp" << "settingsled" << QByteArray("{}") << "led_bright" << toggle << 0;
        QTest::newRow("voice to computer") << any << "buttonUp" << "topcmute" << QByteArray(R"({"output":"Voice"})") << "to_pc_mute_voice" << toggle << 0;
        QTest::newRow("stream to computer") << any << "buttonUp" << "topcmute" << QByteArray(R"({"output":"Streaming"})") << "to_pc_mute_streame" << toggle << 0;
    }
    void d_actionsChangeTheUnit()
    {
        QFETCH(QString, model);
        QFETCH(QString, event);
        QFETCH(QString, action);
        QFETCH(QByteArray, body);
        QFETCH(QString, tag);
        QFETCH(QString, kind);
        QFETCH(int, operand);
        // Skipped before anything is sent or set, so a row for the other model leaves the unit as
        // it was.
        if (!model.isEmpty() && model != m_model)
            QSKIP("a parameter of the other model");
        // Levels start inside their range so that a step shows.
        if (kind == QLatin1String("by"))
            QVERIFY(setOnUnit(tag, 50));
        // Read after the level has been set to 50, so that the expected value builds on the new
        // starting point.
        const int before = current(tag);
        // A toggle counts a value other than 0 as on. For "by", a start of 50 and an operand of 5
        // give 55.
        const int expected = kind == QLatin1String("toggle") ? (before != 0 ? 0 : 1)
                           : kind == QLatin1String("to")     ? operand
                                                             : before + operand;
        // A body of "{}" parses to an empty object, and the message then goes out without a
        // payload.
        send(event, action, QJsonDocument::fromJson(body).object());
        QVERIFY2(QTest::qWaitFor([&] { return current(tag) == expected; }, kWaitMs),
                 qPrintable(QStringLiteral("%1 is %2, not %3").arg(tag).arg(current(tag)).arg(expected)));
    }

    // Names the link does not know, and actions a model lacks, change nothing.
    void e_ignoredMessagesChangeNothing()
    {
        // Puts the selection at a known value, so that both the reply awaited below and the final
        // comparison have one right answer.
        QVERIFY(setOnUnit("mon_select", 1));
        // The watched volume differs by model, because mon_level is driven by the plug-in on a
        // PX01 and mon_hp_vol on a PX02.
        const int volume = current(px01() ? "mon_level" : "mon_hp_vol");
        send("buttonDown", "mainoutvol", payload(R"({"output":"Line","value":"Up"})"));
        send("buttonUp", "inputfxonoff", payload(R"({"effect":"Reverb"})"));
        // The effect is a number where a name is expected, so the link has to cope with a wrong
        // type as well as with an unknown name.
        send("buttonUp", "inputfxonoff", payload(R"({"effect":7})"));
        send("buttonUp", "com.other.settingsled");
        if (px01())
            send("buttonUp", "mxchknoblink", payload(R"({"channel":"Mic"})"));
        // A request after them is answered only once they have been handled.
        const qsizetype from = m_received.size();
        // Once this answer is here, the messages before it have been handled, and unchanged values
        // mean that they were ignored and not merely still on their way.
        send("getSettings", "mainout");
        QVERIFY(!waitFor(from, "setSettings", "mainout", {{"output", "Speaker"}}).isEmpty());
        QCOMPARE(current("mon_select"), 1);
        QCOMPARE(current(px01() ? "mon_level" : "mon_hp_vol"), volume);
    }

    // A key pressed while its function is off switches it on at the press and leaves it on at the
    // release; pressed while on, it switches it off at the release.
    void f_pressTrackedKeys_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("tag");
        QTest::newRow("voice changer") << "micfxonoff" << QByteArray(R"({"effect":"Voice Changer 1"})") << "pre_vic_on1";
        QTest::newRow("panel mic mute") << "panelmicmute" << QByteArray("{}") << "mic_mute_onf";
        QTest::newRow("game effect 1") << "gamefxonoff" << QByteArray(R"({"effect":"Game Effect 1"})") << "game_fx_a";
    }
    void f_pressTrackedKeys()
    {
        QFETCH(QString, action);
        QFETCH(QByteArray, body);
        QFETCH(QString, tag);
        const QJsonObject key = QJsonDocument::fromJson(body).object();
        // The first half needs the function off, since a key behaves differently depending on what
        // it finds when it is pressed.
        QVERIFY(setOnUnit(tag, 0));
        send("buttonDown", action, key);
        QVERIFY(QTest::qWaitFor([&] { return current(tag) == 1; }, kWaitMs));
        send("buttonUp", action, key);
        // Noted straight after sending: messages are received only while the event loop runs, so
        // the answer to the request below cannot be in the list yet.
        const qsizetype from = m_received.size();
        send("getSettings", "mainout");
        QVERIFY(!waitFor(from, "setSettings", "mainout").isEmpty());
        // The reply above shows that the release has been handled, so a value of 1 means that the
        // release left the function on.
        QCOMPARE(current(tag), 1);

        send("buttonDown", action, key);
        send("getSettings", "mainout");
        QVERIFY(!waitFor(m_received.size(), "setSettings", "mainout").isEmpty());
        // The press alone must not switch the function off; that is left to the release, which is
        // sent next.
        QCOMPARE(current(tag), 1);
        send("buttonUp", action, key);
        QVERIFY(QTest::qWaitFor([&] { return current(tag) == 0; }, kWaitMs));
    }

    // Scaled time: a hold of 300 ms stands for the second.
    void g_echoHold()
    {
        // Shortens the link's timer so that the test does not wait a full second each time. The
        // interval stays at 300 for the tests that follow.
        m_link->property("echoHold").value<QObject *>()->setProperty("interval", 300);
        QObject *hold = m_link->property("echoHold").value<QObject *>();
        QVERIFY(setOnUnit("ech_on", 0));

        // A short tap: on at the press, off one hold after the release.
        send("buttonDown", "micfxonoff", payload(R"({"effect":"Echo"})"));
        QVERIFY(QTest::qWaitFor([&] { return current("ech_on") == 1; }, kWaitMs));
        send("buttonUp", "micfxonoff", payload(R"({"effect":"Echo"})"));
        // Started after the release is sent, so the time for switching on is not part of the
        // measurement.
        QElapsedTimer sinceRelease;
        sinceRelease.start();
        QVERIFY(QTest::qWaitFor([&] { return current("ech_on") == 0; }, kWaitMs));
        // The limit is 50 ms below the interval, which leaves room for timer accuracy and for the
        // time the message and the readings take. Switching off directly at the release would stay
        // far below it.
        QVERIFY2(sinceRelease.elapsed() >= 250, qPrintable(QString::number(sinceRelease.elapsed())));

        // A long press: off at the release.
        send("buttonDown", "micfxonoff", payload(R"({"effect":"Echo"})"));
        QVERIFY(QTest::qWaitFor([&] { return current("ech_on") == 1; }, kWaitMs));
        // Waits for the hold time to run out with the key still down. The value read next must
        // still be 1: the end of the hold does not switch the echo off while the key is pressed.
        QVERIFY(QTest::qWaitFor([&] { return !hold->property("running").toBool(); }, kWaitMs));
        QCOMPARE(current("ech_on"), 1);
        send("buttonUp", "micfxonoff", payload(R"({"effect":"Echo"})"));
        QVERIFY(QTest::qWaitFor([&] { return current("ech_on") == 0; }, kWaitMs));
    }

    // Changes on the unit itself reach the plug-in.
    void h_unitChangesReachTheClient()
    {
        // The starting values are the opposite of what is set below. Without them setOnUnit()
        // could find the value already in place, and no change would be there to report.
        QVERIFY(setOnUnit("mic_gate_onf", 0));
        QVERIFY(setOnUnit("strm_game_lvl", 50));
        QVERIFY(setOnUnit("led_bright", 1));
        QVERIFY(setOnUnit("game_fx_a", 0));
        QVERIFY(setOnUnit("to_pc_mute_voice", 0));
        QVERIFY(setOnUnit("to_pc_mute_streame", 0));
        const qsizetype from = m_received.size();
        QVERIFY(setOnUnit("mic_gate_onf", 1));
        QVERIFY(!waitFor(from, "setSettings", "inputfxonoff", {{"effect", "Gate"}, {"value", true}}).isEmpty());
        // 120 of 140 is 85.7 percent, sent as 86, while the text for the same level is "0.0 dB".
        QVERIFY(setOnUnit("strm_game_lvl", 120));
        QVERIFY(!waitFor(from, "setSettings", "mxchvolenc",
                         {{"channel", "Game"}, {"valtxt", "0.0 dB"}, {"value", 86}}).isEmpty());
        QVERIFY(setOnUnit("led_bright", 0));
        QVERIFY(!waitFor(from, "setSettings", "settingsled", {{"value", "Low"}}).isEmpty());
        QVERIFY(setOnUnit("game_fx_a", 1));
        QVERIFY(!waitFor(from, "setSettings", "gamefxonoff", {{"effect", "Game Effect 1"}}).isEmpty());
        QVERIFY(setOnUnit("game_fx_a", 0));
        QVERIFY(!waitFor(from, "setSettings", "gamefxonoff", {{"effect", "Off"}}).isEmpty());
        QVERIFY(setOnUnit("to_pc_mute_voice", 1));
        QVERIFY(!waitFor(from, "setSettings", "topcmute", {{"output", "Voice"}, {"value", true}}).isEmpty());
        // The main window asks the link whether the output to the computer is muted.
        QVERIFY(m_main->property("pcMuted").toBool());
        QVERIFY(setOnUnit("to_pc_mute_voice", 0));
        // The unit has its new value before the application hears of it, so the window's property
        // is waited for and not read at once.
        QVERIFY(QTest::qWaitFor([&] { return !m_main->property("pcMuted").toBool(); }, kWaitMs));
    }

    // The Stream Deck goes away while the link holds the output muted: the mute is released.
    void i_deviceDetachedReleasesTheMute()
    {
        QVERIFY(setOnUnit("to_pc_mute_streame", 1));
        QVERIFY(QTest::qWaitFor([&] { return m_main->property("pcMuted").toBool(); }, kWaitMs));
        // The device is first reported as present, so that the report of its removal is a real
        // change. The wait below makes sure that the first report has been taken in.
        send("registerDevice", {}, payload(R"({"isConnected":true})"));
        QVERIFY(QTest::qWaitFor([&] { return eval("PXApplication.streamDeckConnected").toBool(); }, kWaitMs));
        send("registerDevice", {}, payload(R"({"isConnected":false})"));
        // The mute was set on the unit, and it is on the unit that it has to be gone, not just in
        // the link's own state.
        QVERIFY(QTest::qWaitFor([&] { return current("to_pc_mute_streame") == 0; }, kWaitMs));
        QVERIFY(!m_link->property("isConnected").toBool());
        // The removal also ended the link's connected state. Registering again restores it for the
        // tests that follow.
        send("registerPlugin");
        QVERIFY(QTest::qWaitFor([&] { return m_link->property("isConnected").toBool(); }, kWaitMs));
    }

    void j_presetLists()
    {
        qsizetype from = m_received.size();
        // The application holds presets as objects with a "key", whereas the plug-in gets a plain
        // list of those names in the same order.
        eval(R"(PXApplication.micSettingsPresetList = [{"key": "Natural"}, {"key": "Radio"}])");
        QVERIFY(!waitFor(from, "setList", "inputfxpreset", {{"effect", "EQ"}, {"preset", QJsonArray{"Natural", "Radio"}}}).isEmpty());

        eval(R"(PXApplication.micFxVoicePresetList = [{"key": "Robot"}, {"key": "Custom 1"}, {"key": "Custom 2"}])");
        // The mic effect view may publish its own list meanwhile: wait for this one's message.
        const QJsonArray voices = px01() ? QJsonArray({"Robot", "Custom 1", "Custom 2"}) : QJsonArray({"Robot", "Custom 1"});
        QVERIFY(!waitFor(from, "setList", "micfxpreset", {{"effect", "Voice Changer 1"}, {"preset", voices}}).isEmpty());

        // An empty maker list sends nothing; the user list goes along only when it has entries.
        eval(R"(PXApplication.gameVenderPresetList = [])");
        eval(R"(PXApplication.gameVenderPresetList = [{"key": "FPS"}, {"key": "Racing"}])");
        eval(R"(PXApplication.gameUserPresetList = [{"key": "Mine"}])");
        // What the changes sent has arrived once the last change's list has.
        QVERIFY(!waitFor(from, "setList", "gamefxpreset", {{"user", QJsonArray{"Mine"}}}).isEmpty());
        // Noted after the lists caused by the changes have arrived, so that the search finds the
        // answer to this request.
        from = m_received.size();
        send("getlist", "gamefxpreset");
        const QJsonObject games = waitFor(from, "setList", "gamefxpreset");
        // Compares the complete payload, so both lists have to be there and no further key may
        // come along.
        QCOMPARE(games.value("payload").toObject(),
                 QJsonObject({{"vendor", QJsonArray{"FPS", "Racing"}}, {"user", QJsonArray{"Mine"}}}));
        // Once per request.
        send("getSettings", "mainout");
        // Marks the end of what the list request could have caused, so that the count below is
        // final when it is taken.
        QVERIFY(!waitFor(from, "setSettings", "mainout").isEmpty());
        const auto lists = std::count_if(m_received.begin() + from, m_received.end(), [](const QJsonObject &m) {
            return contains(m, "setList", "gamefxpreset", {});
        });
        QCOMPARE(lists, 1);

        from = m_received.size();
        eval(R"(PXApplication.hpVenderPresetList = [{"key": "Flat"}])");
        // The payload holds the maker list alone: without user entries the "user" key is left out
        // and not sent as an empty list.
        QCOMPARE(waitFor(from, "setList", "hpmonfxpreset").value("payload").toObject(),
                 QJsonObject({{"vendor", QJsonArray{"Flat"}}}));
    }

    void k_presetKeys()
    {
        // The mic settings key: a new name selects it (a preset the mic view lists), the same name
        // switches the EQ.
        eval(R"(PXApplication.micSettingsCurrentPreset = "Headset Mic.")");
        qsizetype from = m_received.size();
        send("buttonUp", "inputfxpreset", payload(R"({"effect":"EQ","preset":"Dynamic Mic."})"));
        QVERIFY(!waitFor(from, "setSettings", "inputfxpreset", {{"effect", "EQ"}, {"preset", "Dynamic Mic."}}).isEmpty());
        QCOMPARE(eval("PXApplication.micSettingsCurrentPreset").toString(), QStringLiteral("Dynamic Mic."));
        // Read after the new preset has been selected, so the toggle expected below is measured
        // from the moment before the second key message.
        const int eq = current("mic_eq_onf");
        send("buttonUp", "inputfxpreset", payload(R"({"effect":"EQ","preset":"Dynamic Mic."})"));
        QVERIFY(QTest::qWaitFor([&] { return current("mic_eq_onf") == (eq != 0 ? 0 : 1); }, kWaitMs));

        // The voice changer preset key while the voice changer is off (a voice the mic effect view
        // lists: it clears a name it does not list).
        QVERIFY(setOnUnit("pre_vic_on1", 0));
        // A single press does two things here: it switches the voice changer on and makes the
        // named preset the current one, both before the release is sent.
        send("buttonDown", "micfxpreset", payload(R"({"effect":"Voice Changer 1","preset":"Radio voice"})"));
        QVERIFY(QTest::qWaitFor([&] { return current("pre_vic_on1") == 1; }, kWaitMs));
        QCOMPARE(eval("PXApplication.micEffectVo1CurrentPreset").toString(), QStringLiteral("Radio voice"));
        send("buttonUp", "micfxpreset", payload(R"({"effect":"Voice Changer 1","preset":"Radio voice"})"));
        // Pressed again with the same preset while on: off at the release.
        send("buttonDown", "micfxpreset", payload(R"({"effect":"Voice Changer 1","preset":"Radio voice"})"));
        // Press and release are sent without a wait between them. They are handled in order, so
        // the press finds the voice changer on and the release switches it off.
        send("buttonUp", "micfxpreset", payload(R"({"effect":"Voice Changer 1","preset":"Radio voice"})"));
        QVERIFY(QTest::qWaitFor([&] { return current("pre_vic_on1") == 0; }, kWaitMs));

        // The headphone key: the current preset is sent.
        eval(R"(PXApplication.hpMonitorCurrentPreset = "Headphones")");
        from = m_received.size();
        send("getSettings", "hpmonfxpreset");
        QVERIFY(!waitFor(from, "setSettings", "hpmonfxpreset", {{"preset", "Headphones"}}).isEmpty());
    }

    // The game effect preset key: a press with every effect off selects the preset on effect 1;
    // a tap of the current preset switches the effects off again.
    void l_gameEffectPresetKey()
    {
        for (const char *tag : {"game_fx_a", "game_fx_b", "game_fx_c"}) {
            // The second and third effects are set on a PX01 only. On the other model these tags
            // are skipped, and game_fx_a is the one effect to clear.
            if (px01() || QLatin1String(tag) == QLatin1String("game_fx_a"))
                QVERIFY(setOnUnit(tag, 0));
        }
        eval(R"(PXApplication.gameFxCurrentPreset = "")");
        qsizetype from = m_received.size();
        send("buttonDown", "gamefxpreset", payload(R"({"preset":"Engage-C"})"));
        QVERIFY(QTest::qWaitFor([&] { return current("game_fx_a") == 1; }, kWaitMs));
        QVERIFY(!waitFor(from, "setSettings", "gamefxpreset", {{"effect", "Game Effect 1"}, {"preset", "Engage-C"}}).isEmpty());
        QCOMPARE(eval("PXApplication.gameFxCurrentPreset").toString(), QStringLiteral("Engage-C"));
        // Its release only clears the mark.
        send("buttonUp", "gamefxpreset", payload(R"({"preset":"Engage-C"})"));
        // The request for the effect state answers after the release has been handled, so effect 1
        // still being on shows that the release did not switch it off.
        from = m_received.size();
        send("getSettings", "gamefxonoff");
        QVERIFY(!waitFor(from, "setSettings", "gamefxonoff", {{"effect", "Game Effect 1"}}).isEmpty());
        QCOMPARE(current("game_fx_a"), 1);

        // Another preset: selected, effect 1 stays on.
        from = m_received.size();
        // A release without a press before it, so no mark from a press is pending. With another
        // preset's name this selects that preset and leaves the effect running.
        send("buttonUp", "gamefxpreset", payload(R"({"preset":"Engage-R"})"));
        QVERIFY(!waitFor(from, "setSettings", "gamefxpreset", {{"effect", "Game Effect 1"}, {"preset", "Engage-R"}}).isEmpty());
        QCOMPARE(eval("PXApplication.gameFxCurrentPreset").toString(), QStringLiteral("Engage-R"));
        QCOMPARE(current("game_fx_a"), 1);

        if (px01()) {
            // Effect 2 on beside 1: the current preset's key frees effect 1 of it.
            QVERIFY(setOnUnit("game_fx_b", 1));
            // The key names the current preset while two effects are on. The outcome is that
            // effect 2 goes off and effect 1 stays, not that both go off.
            send("buttonUp", "gamefxpreset", payload(R"({"preset":"Engage-R"})"));
            QVERIFY(QTest::qWaitFor([&] { return current("game_fx_b") == 0; }, kWaitMs));
            QCOMPARE(current("game_fx_a"), 1);
        }
        // The same message again, now with effect 1 alone switched on, and this time it switches
        // that effect off. On a PX02 this step follows directly on the change of preset.
        send("buttonUp", "gamefxpreset", payload(R"({"preset":"Engage-R"})"));
        QVERIFY(QTest::qWaitFor([&] { return current("game_fx_a") == 0; }, kWaitMs));
        // Every effect off: the selection says so and the current preset is cleared.
        QVERIFY(QTest::qWaitFor([&] { return eval("PXApplication.gameFxCurrentPreset").toString().isEmpty(); }, kWaitMs));
    }

    // Busy: every message is ignored, even a registration; the plug-in is told.
    void m_busyIgnoresEverything()
    {
        // Starts from off, so that a toggle that got through while the link is busy would be
        // visible as 1 at the end.
        QVERIFY(setOnUnit("strm_monitor", 0));
        const qsizetype from = m_received.size();
        // The flag sits at the top level of the message and not in its payload, so contains()
        // cannot match it. The list is built anew at each call and keeps the order of arrival.
        const auto busyFlags = [&] {
            QList<QJsonValue> flags;
            for (qsizetype i = from; i < m_received.size(); ++i) {
                if (m_received.at(i).value("event") == QJsonValue("setBusy"))
                    flags << m_received.at(i).value("isBusy");
            }
            return flags;
        };
        eval("PXApplication.blockAllCommand = true");
        QVERIFY(QTest::qWaitFor([&] { return busyFlags().size() == 1; }, kWaitMs));
        // Counts what the server receives, which goes on while the link ignores it. The signal is
        // named as text because the server is known here only as a QObject.
        QSignalSpy heard(server(), SIGNAL(messageReceived(QVariantMap)));
        send("buttonUp", "mxmononoff");
        send("registerPlugin");
        // Both messages must have arrived before the block is lifted; otherwise they could be
        // handled afterwards as ordinary ones and the test would prove nothing.
        QVERIFY(QTest::qWaitFor([&] { return heard.size() == 2; }, kWaitMs));
        eval("PXApplication.blockAllCommand = false");
        QVERIFY(QTest::qWaitFor([&] { return busyFlags().size() == 2; }, kWaitMs));
        // Exactly one notice for the start and one for the end, in that order.
        QCOMPARE(busyFlags(), QList<QJsonValue>({true, false}));
        const qsizetype after = m_received.size();
        send("getSettings", "mxmononoff");
        QVERIFY(!waitFor(after, "setSettings", "mxmononoff", {{"value", false}}).isEmpty());
        QCOMPARE(current("strm_monitor"), 0);
        // The registration sent during the block must not be answered late either, so the whole
        // stretch up to the end of the block is searched for a "connected".
        for (qsizetype i = from; i < after; ++i)
            QVERIFY(!contains(m_received.at(i), "connected", {}, {}));
    }

    // The firmware update popup owns the unit while it is up: the link is busy and a mic effect
    // switch from the plug-in changes nothing; closing it frees the link.
    void m_updatePopupHoldsTheLinkBusy()
    {
        QVERIFY(setOnUnit("se_onf", 0));
        QObject *loader = m_main->findChild<QObject *>(QStringLiteral("firmwareUpdateLoader"));
        QVERIFY(loader);
        // The popup is created by a loader, so its item may appear some time after the loader
        // itself.
        QVERIFY(QTest::qWaitFor([&] { return loader->property("item").value<QObject *>() != nullptr; }, kWaitMs));
        QObject *popup = loader->property("item").value<QObject *>();
        const qsizetype from = m_received.size();
        // The popup's type is not known here, so its functions are called by name; a false result
        // means that no such function exists.
        QVERIFY(QMetaObject::invokeMethod(popup, "open"));
        QCOMPARE(waitFor(from, "setBusy").value("isBusy"), QJsonValue(true));
        QSignalSpy heard(server(), SIGNAL(messageReceived(QVariantMap)));
        send("buttonDown", "micfxonoff", payload(R"({"effect":"SE"})"));
        // Makes sure that the key message has reached the server while the popup is still open.
        // Only then may the popup be closed.
        QVERIFY(QTest::qWaitFor([&] { return heard.size() == 1; }, kWaitMs));
        const qsizetype closing = m_received.size();
        QVERIFY(QMetaObject::invokeMethod(popup, "close"));
        QCOMPARE(waitFor(closing, "setBusy").value("isBusy"), QJsonValue(false));
        // Read after the link is free again. The same press sets se_onf to 1 in the action tests,
        // so a 0 shows that it was neither carried out nor kept for later.
        QCOMPARE(current("se_onf"), 0);
    }

    // Two plug-in connections: the replies go to the one that spoke last.
    void n_twoClients()
    {
        // Declared before the socket that fills it, so that it is destroyed after the socket and
        // the connection does not write to a list that is gone.
        QList<QJsonObject> other;
        auto second = connectClient(&other);
        QVERIFY(second);
        const qsizetype mine = m_received.size();
        sendOn(*second, "getSettings", "settingsled");
        QVERIFY(QTest::qWaitFor([&] { return !other.isEmpty(); }, kWaitMs));
        send("getSettings", "mainout");
        QVERIFY(!waitFor(mine, "setSettings", "mainout").isEmpty());
        // Still the one earlier answer: the reply to the first client's request did not go to the
        // second client as well.
        QCOMPARE(other.size(), 1);
        QVERIFY(contains(other.first(), "setSettings", "settingsled", {}));
        // The reverse check: the answer meant for the second client must not have come to the
        // first one.
        for (qsizetype i = mine; i < m_received.size(); ++i)
            QVERIFY(!contains(m_received.at(i), "setSettings", "settingsled", {}));
    }

    // A web page's connection and a rebound host name are refused by the application's server.
    void o_browserPeersRefused()
    {
        // The constructor argument is the origin, which the socket sends along in its handshake
        // just as a browser does for a page. The address and port are otherwise those of the
        // accepted client.
        QWebSocket page(QStringLiteral("https://attacker.example"));
        QSignalSpy opened(&page, &QWebSocket::connected);
        QSignalSpy closed(&page, &QWebSocket::disconnected);
        page.open(QUrl(QStringLiteral("ws://127.0.0.1:%1").arg(port())));
        QVERIFY(closed.wait(kWaitMs));
        // The connection ends without ever having opened, so the refusal falls in the handshake
        // and no message could be exchanged.
        QCOMPARE(opened.count(), 0);

        // A plain socket is used because QWebSocket takes the Host header from the address it
        // connects to, and this request needs the two to differ.
        QTcpSocket rebound;
        rebound.connectToHost(QHostAddress::LocalHost, quint16(port()));
        QVERIFY(rebound.waitForConnected(kWaitMs));
        // A full handshake request without an origin, going to the loopback but naming another
        // host. That leaves the Host header as what sets it apart from a request the server
        // accepts.
        rebound.write("GET / HTTP/1.1\r\nHost: attacker.example:" + QByteArray::number(port())
                      + "\r\nUpgrade: websocket\r\nConnection: Upgrade\r\nSec-WebSocket-Version: 13\r\n"
                        "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n\r\n");
        QVERIFY(QTest::qWaitFor([&] { return rebound.canReadLine(); }, kWaitMs));
        QCOMPARE(rebound.readLine().trimmed(), QByteArray("HTTP/1.1 403 Forbidden"));
    }

    // 10 000 malformed messages and a flood of 1 000 messages a second: the link and the
    // window stay responsive and the link still answers and acts.
    void p_floods()
    {
        QObject *link = server();
        // The counter runs for the server's whole life, so the flood is measured as a difference
        // from here.
        const int droppedBefore = link->property("dropped").toInt();
        QElapsedTimer sinceTick;
        qint64 longestGap = 0;
        QTimer ticker;
        ticker.setInterval(10);
        // Each tick returns the time since the previous one and starts the count again. With a 10
        // ms interval, a much larger value means that the event loop was held up for that long.
        connect(&ticker, &QTimer::timeout, this, [&] { longestGap = std::max(longestGap, sinceTick.restart()); });

        // Five kinds take turns, 2000 messages of each: cut-off JSON, an array instead of an
        // object, binary data, a bare null and 300 opening braces. All are handed to the socket
        // before the ticker starts, so the time taken by this loop does not count as a gap.
        for (int i = 0; i < 10000; ++i) {
            switch (i % 5) {
            case 0: m_client->sendTextMessage(QStringLiteral("{\"event\":")); break;
            case 1: m_client->sendTextMessage(QStringLiteral("[\"registerPlugin\"]")); break;
            case 2: m_client->sendBinaryMessage(QByteArray(64, '\x01')); break;
            case 3: m_client->sendTextMessage(QStringLiteral("null")); break;
            default: m_client->sendTextMessage(QString(300, QLatin1Char('{'))); break;
            }
        }
        sinceTick.start();
        ticker.start();
        // The messages have to be counted as dropped in full, which shows that the server read
        // through them all and did not stall or close the connection.
        QVERIFY(QTest::qWaitFor([&] { return link->property("dropped").toInt() - droppedBefore >= 10000; }, 60000));

        // 1 000 a second for three seconds, each one asking for a state.
        int sent = 0;
        const qsizetype from = m_received.size();
        QTimer flood;
        flood.setTimerType(Qt::PreciseTimer);
        flood.setInterval(1);
        QElapsedTimer floodTime;
        connect(&flood, &QTimer::timeout, this, [&] {
            // One message is due for each millisecond passed, up to 3000. A late timer catches up:
            // at 250 ms with 240 sent, ten go out in one turn, so the rate does not depend on the
            // timer's accuracy.
            const qint64 due = std::min<qint64>(3000, floodTime.elapsed());
            while (sent < due) {
                send("getSettings", "mxchmuteonoff", {{"channel", "Mic"}});
                ++sent;
            }
            if (sent >= 3000)
                flood.stop();
        });
        // Started before the timer, because the timer's handler reads the elapsed time.
        floodTime.start();
        flood.start();
        QVERIFY(QTest::qWaitFor([&] { return sent >= 3000; }, 60000));
        QVERIFY(QTest::qWaitFor(
            [&] {
                // The number of replies must equal the number of requests, so a lost reply and a
                // doubled one would both keep this from being met.
                return std::count_if(m_received.begin() + from, m_received.end(), [](const QJsonObject &m) {
                           return contains(m, "setSettings", "mxchmuteonoff", {});
                       }) == sent;
            },
            60000));
        ticker.stop();
        qInfo("longest event loop gap during the floods: %lld ms", longestGap);
        // The limit covers both floods together and also the work of the test's own client, which
        // runs in the same event loop.
        QVERIFY2(longestGap < 1000, qPrintable(QStringLiteral("%1 ms").arg(longestGap)));

        // The link still acts and the window still navigates.
        const int before = current("strm_mic_mute");
        send("buttonUp", "mxchmuteonoff", payload(R"({"channel":"Mic"})"));
        QVERIFY(QTest::qWaitFor([&] { return current("strm_mic_mute") == (before != 0 ? 0 : 1); }, kWaitMs));
        // A QML function takes its untyped parameter as a QVariant, so the view number is passed
        // as one. The property is read straight after, as the call runs directly.
        QVERIFY(QMetaObject::invokeMethod(m_main, "selectView", Q_ARG(QVariant, 6)));
        QCOMPARE(m_main->property("viewIndex").toInt(), 6);
        // Goes back to the first view, so that the last test does not start from the one opened
        // here.
        QVERIFY(QMetaObject::invokeMethod(m_main, "selectView", Q_ARG(QVariant, 0)));
    }

    // The unit goes: the plug-in hears model 0, and a mute held by the link ends with it.
    void q_unitGoes()
    {
        // The mute has to be in place, and known to the window, before the unit goes; otherwise
        // there would be nothing to release.
        QVERIFY(setOnUnit("to_pc_mute_voice", 1));
        QVERIFY(QTest::qWaitFor([&] { return m_main->property("pcMuted").toBool(); }, kWaitMs));
        const qsizetype from = m_received.size();
        QVERIFY(unitCommand({{QStringLiteral("cmd"), QStringLiteral("unplug")}}));
        QVERIFY(!waitFor(from, "setModel", {}, {{"value", 0}}).isEmpty());
        // The unit can no longer report a change, so this message has to come from the
        // application's side when it loses the unit.
        QVERIFY(!waitFor(from, "setSettings", "topcmute", {{"output", "Voice"}, {"value", false}}).isEmpty());
        // Read without a wait: once the plug-in has been told that the mute is over, the window
        // must not show it any more.
        QVERIFY(!m_main->property("pcMuted").toBool());
    }
};

// Written out in place of Qt Test's ready-made main, because resources, fonts and languages have
// to be set up after the application object exists and before the test loads the document.
int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    px::resources::registerBundles();
    px::platform::registerInterfaceFonts();
    px::app::setUpLanguages();
    tst_StreamDeckLink test;
    const int failed = QTest::qExec(&test, argc, argv);
    if (test.qmlWarnings > 0)
        fprintf(stderr, "FAIL: %d QML warning(s) above\n", test.qmlWarnings);
    // Failed tests take precedence and their number becomes the exit code. With no failures but
    // three warnings the result is 1, so warnings alone are enough to fail the run.
    return failed != 0 ? failed : (test.qmlWarnings > 0 ? 1 : 0);
}

#include "tst_streamdecklink.moc"
