/*
 * Plays the plug-in's side of a WebSocket link on the loopback and keeps what comes back. One
 * handler takes in each text message: it is stored, and a preset list also replaces the last one
 * held for its action. open() has to succeed before send() or probe() can reach the controller,
 * and probe() finds its answer by searching what the handler stored.
 */
#include "DeckClient.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

namespace {

const QString kPrefix = QStringLiteral("com.korvan.px.");
// What is kept of the messages received: the probes look only at the newest ones.
constexpr qsizetype kKept = 4000;

} // namespace

DeckClient::DeckClient(QObject *parent) : QObject(parent)
{
    connect(&m_socket, &QWebSocket::textMessageReceived, this, [this](const QString &text) {
        const QJsonObject message = QJsonDocument::fromJson(text.toUtf8()).object();
        if (message.value(QStringLiteral("event")).toString() == QLatin1String("setList")) {
            const QJsonObject payload = message.value(QStringLiteral("payload")).toObject();
            QStringList names;
            for (const QString &part : {QStringLiteral("preset"), QStringLiteral("vendor"), QStringLiteral("user")}) {
                for (const QJsonValue &name : payload.value(part).toArray())
                    names << name.toString();
            }
            m_lists.insert(message.value(QStringLiteral("action")).toString().mid(kPrefix.size()), names);
        }
        m_received.append(message);
        // Past 4000 messages the oldest 2000 go and m_dropped grows by as many, so m_dropped +
        // m_received.size() stays the count of all messages taken in.
        if (m_received.size() > kKept) {
            m_received.remove(0, kKept / 2);
            m_dropped += kKept / 2;
        }
    });
}

bool DeckClient::open(int port, int timeoutMs)
{
    // Makes a second open() usable as a reconnect: what an earlier one left is dropped first.
    m_socket.abort();
    m_port = port;
    m_socket.open(QUrl(QStringLiteral("ws://127.0.0.1:%1").arg(port)));
    if (!QTest::qWaitFor([this] { return connected(); }, timeoutMs))
        return false;
    send(QStringLiteral("registerPlugin"));
    send(QStringLiteral("registerDevice"), {}, {{QStringLiteral("isConnected"), true}});
    return true;
}

bool DeckClient::connected() const
{
    return m_socket.state() == QAbstractSocket::ConnectedState;
}

void DeckClient::send(const QString &event, const QString &action, const QJsonObject &payload)
{
    QJsonObject message{{QStringLiteral("event"), event}};
    if (!action.isEmpty())
        message.insert(QStringLiteral("action"), kPrefix + action);
    if (!payload.isEmpty())
        message.insert(QStringLiteral("payload"), payload);
    m_socket.sendTextMessage(QString::fromUtf8(QJsonDocument(message).toJson(QJsonDocument::Compact)));
}

qint64 DeckClient::probe(int timeoutMs)
{
    // A position counted over all messages, so a trim during the wait does not shift it: with 2000
    // dropped and 3000 held it is 5000, and once another 2000 have gone the search starts at index
    // 5000 - 4000 = 1000.
    const qsizetype from = m_dropped + m_received.size();
    QElapsedTimer clock;
    clock.start();
    send(QStringLiteral("getSettings"), QStringLiteral("mainout"));
    const bool answered = QTest::qWaitFor(
        [&] {
            for (qsizetype i = std::max<qsizetype>(0, from - m_dropped); i < m_received.size(); ++i) {
                const QJsonObject &message = m_received.at(i);
                if (message.value(QStringLiteral("event")).toString() == QLatin1String("setSettings")
                    && message.value(QStringLiteral("action")).toString() == kPrefix + QStringLiteral("mainout"))
                    return true;
            }
            return false;
        },
        timeoutMs);
    return answered ? clock.elapsed() : -1;
}

QStringList DeckClient::presetList(const QString &action) const
{
    return m_lists.value(action);
}
