#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QTcpServer>
#include <QTimer>
#include <QVariantMap>
#include <QWebSocketServer>
#include <QtQml/qqmlregistration.h>

#include <deque>

class QTcpSocket;
class QWebSocket;

/// The Stream Deck link's WebSocket server: listens on the loopback interface only, screens every
/// opening request (StreamDeckGate) before the handshake, reads text messages
/// (StreamDeckMessage) and hands them on one by one, and sends to the client that spoke last.
///
/// Outside input is kept small and slow to hurt: binary frames, messages over 64 KiB and text
/// that is not a JSON object are dropped; messages wait in a bounded queue and are handed on a
/// few milliseconds at a time, so a flood cannot starve the window.
///
/// Port search: whenever the port changes (also when port 0 lets the system choose) the server
/// starts a timer; when it fires before any client has spoken, the server moves one port up.
class StreamDeckServer : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int port READ port WRITE setPort NOTIFY portChanged)
    Q_PROPERTY(bool listening READ isListening NOTIFY listeningChanged)
    Q_PROPERTY(int searchInterval READ searchInterval WRITE setSearchInterval NOTIFY searchIntervalChanged)
    Q_PROPERTY(bool clientSpoke READ clientSpoke NOTIFY clientSpokeChanged)
    Q_PROPERTY(bool hasClient READ hasClient NOTIFY hasClientChanged)
    Q_PROPERTY(int clientCount READ clientCount NOTIFY clientCountChanged)
    Q_PROPERTY(int dropped READ dropped NOTIFY droppedChanged)

public:
    static constexpr int kMaxClients = 8;
    static constexpr int kMaxScreening = 8;
    static constexpr int kHandshakeMs = 5000;
    static constexpr int kQueueLimit = 1000;
    static constexpr int kSliceMs = 4;
    static constexpr qint64 kMaxUnsentBytes = 1024 * 1024;

    explicit StreamDeckServer(QObject *parent = nullptr);
    ~StreamDeckServer() override;

    int port() const { return m_port; }
    /// Listens on `port` (0: the system chooses); a port that cannot be had leaves the server
    /// idle there until the port search moves it.
    void setPort(int port);
    bool isListening() const { return m_tcp.isListening(); }
    int searchInterval() const { return m_search.interval(); }
    void setSearchInterval(int ms);
    bool clientSpoke() const { return m_clientSpoke; }
    /// A client has spoken and is still connected: outgoing messages go to it.
    bool hasClient() const { return !m_current.isNull(); }
    int clientCount() const { return int(m_clients.size()); }
    /// Messages and frames dropped so far (binary, too long, not an object, queue full).
    int dropped() const { return m_dropped; }

    /// Sends one JSON object to the client that spoke last; false when there is none or it
    /// does not read what it was sent.
    Q_INVOKABLE bool send(const QVariantMap &message);

signals:
    void portChanged();
    void listeningChanged();
    void searchIntervalChanged();
    void clientSpokeChanged();
    void hasClientChanged();
    void clientCountChanged();
    void droppedChanged();
    /// A client's WebSocket connection is open.
    void clientConnected();
    /// One message, as StreamDeckMessage reads it; its sender is now the client.
    void messageReceived(const QVariantMap &message);

private:
    struct Pending
    {
        QPointer<QWebSocket> from;
        QString text;
    };

    void listenOn(int port);
    void searchNext();
    void acceptTcp();
    void screen(QTcpSocket *socket);
    void refuse(QTcpSocket *socket);
    void acceptWebSocket();
    void enqueue(QWebSocket *from, const QString &text);
    void drain();
    void drop();
    void setCurrent(QWebSocket *client);

    QTcpServer m_tcp;
    QWebSocketServer m_ws;
    QTimer m_search;
    QTimer m_drain;
    QSet<QTcpSocket *> m_screening;
    QList<QWebSocket *> m_clients;
    QPointer<QWebSocket> m_current;
    std::deque<Pending> m_queue;
    int m_port = 0;
    bool m_clientSpoke = false;
    int m_dropped = 0;
};
