#pragma once

#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QObject>
#include <QStringList>
#include <QWebSocket>

/// The Stream Deck plug-in's side of the link: a WebSocket client on the loopback speaking its
/// messages, keeping what the controller sends (the preset lists among them).
class DeckClient : public QObject
{
    Q_OBJECT

public:
    explicit DeckClient(QObject *parent = nullptr);

    /// Connects to the port and registers as the plug-in does; false when it cannot.
    bool open(int port, int timeoutMs);
    bool connected() const;
    int port() const { return m_port; }

    void send(const QString &event, const QString &action = {}, const QJsonObject &payload = {});
    /// Asks for the output selection and waits for the answer: its time in ms, or -1 on none.
    qint64 probe(int timeoutMs);

    /// The last preset list the controller sent for an action ("gamefxpreset" ...).
    QStringList presetList(const QString &action) const;
    qsizetype received() const { return m_received.size(); }
    qsizetype dropped() const { return m_dropped; }

private:
    QWebSocket m_socket;
    int m_port = 0;
    QList<QJsonObject> m_received;
    QMap<QString, QStringList> m_lists;
    qsizetype m_dropped = 0;
};
