/*
 * Takes TCP connections on the loopback interface, peeks at each opening request and either
 * refuses it or passes the unread socket to m_ws for the handshake. Text from the resulting
 * clients goes through enqueue into one shared queue, which drain empties in short slices, parsing
 * each message, making its sender the current client and emitting the fields. send writes to that
 * current client only. m_tcp does the listening; m_ws is only fed sockets.
 */
#include "StreamDeckServer.h"

#include "StreamDeckGate.h"
#include "StreamDeckMessage.h"

#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QTcpSocket>
#include <QWebSocket>
#include <QWebSocketCorsAuthenticator>

namespace {

Q_LOGGING_CATEGORY(lcStreamDeck, "px.ui.streamdeck", QtInfoMsg)

constexpr int kFirstPortAfterWrap = 1024;

} // namespace

StreamDeckServer::StreamDeckServer(QObject *parent)
    : QObject(parent), m_ws(QStringLiteral("Korvan PX Controller"), QWebSocketServer::NonSecureMode)
{
    m_search.setSingleShot(true);
    m_search.setInterval(5000);
    connect(&m_search, &QTimer::timeout, this, &StreamDeckServer::searchNext);

    // A zero interval runs drain from the event loop, not inside the socket signal that queued the
    // text.
    m_drain.setSingleShot(true);
    m_drain.setInterval(0);
    connect(&m_drain, &QTimer::timeout, this, &StreamDeckServer::drain);

    m_tcp.setMaxPendingConnections(kMaxScreening);
    connect(&m_tcp, &QTcpServer::newConnection, this, &StreamDeckServer::acceptTcp);

    m_ws.setHandshakeTimeout(kHandshakeMs);
    m_ws.setMaxPendingConnections(kMaxScreening);
    connect(&m_ws, &QWebSocketServer::newConnection, this, &StreamDeckServer::acceptWebSocket);
    // The request was screened already; the WebSocket layer's own origin check says the same.
    connect(&m_ws, &QWebSocketServer::originAuthenticationRequired, this,
            [](QWebSocketCorsAuthenticator *authenticator) {
                authenticator->setAllowed(StreamDeckGate::originAllowed(authenticator->origin().toUtf8()));
            });
}

StreamDeckServer::~StreamDeckServer()
{
    m_tcp.close();
    for (QTcpSocket *socket : std::as_const(m_screening))
        socket->abort();
    qDeleteAll(m_screening);
    for (QWebSocket *client : std::as_const(m_clients)) {
        // abort can emit disconnected, whose handler removes the client from m_clients; cutting
        // the connections first keeps the list unchanged during this loop.
        client->disconnect(this);
        client->abort();
    }
    qDeleteAll(m_clients);
}

void StreamDeckServer::setPort(int port)
{
    // Asking for the current port again does nothing only while it is being listened on; after a
    // failed attempt it tries again.
    if (port < 0 || port > 65535 || (port == m_port && m_tcp.isListening()))
        return;
    listenOn(port);
}

void StreamDeckServer::setSearchInterval(int ms)
{
    if (ms <= 0 || ms == m_search.interval())
        return;
    m_search.setInterval(ms);
    emit searchIntervalChanged();
}

void StreamDeckServer::listenOn(int port)
{
    const bool wasListening = m_tcp.isListening();
    const int before = m_port;
    // The old port must be closed before listen can bind anew. m_port takes the requested number
    // first, so after a failure the search goes on from there.
    m_tcp.close();
    m_port = port;
    // Loopback only: the plug-in runs on this computer, and nothing else may reach the mixer.
    if (m_tcp.listen(QHostAddress::LocalHost, quint16(port)))
        m_port = m_tcp.serverPort();
    else
        qCWarning(lcStreamDeck) << "cannot listen on port" << port << m_tcp.errorString();
    // Both signals compare the state before and after, so a move from one working port to another
    // emits portChanged alone.
    if (wasListening != m_tcp.isListening())
        emit listeningChanged();
    if (m_port != before)
        emit portChanged();
    m_search.start();
}

void StreamDeckServer::searchNext()
{
    if (m_clientSpoke)
        return;
    // 65534 is followed by 65535, and that by 1024.
    listenOn(m_port >= 65535 ? kFirstPortAfterWrap : m_port + 1);
}

void StreamDeckServer::acceptTcp()
{
    while (QTcpSocket *socket = m_tcp.nextPendingConnection()) {
        // The socket starts as a child of m_tcp. Without a parent it is this class's to delete
        // until it is handed to m_ws.
        socket->setParent(nullptr);
        if (!socket->peerAddress().isLoopback() || m_screening.size() >= kMaxScreening) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        m_screening.insert(socket);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { screen(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            if (m_screening.remove(socket))
                socket->deleteLater();
        });
        // A request that never completes is refused rather than kept open.
        QTimer::singleShot(kHandshakeMs, socket, [this, socket] {
            if (m_screening.contains(socket))
                refuse(socket);
        });
        // Data may have arrived before readyRead was connected, and no further signal need come
        // for it, so the first look is taken here.
        screen(socket);
    }
}

void StreamDeckServer::screen(QTcpSocket *socket)
{
    if (!m_screening.contains(socket))
        return;
    // peek leaves the bytes in the socket, so an incomplete head is judged again from its start
    // when more arrives.
    switch (StreamDeckGate::screen(socket->peek(StreamDeckGate::kMaxHeadBytes))) {
    case StreamDeckGate::Incomplete:
        return;
    case StreamDeckGate::Refuse:
        refuse(socket);
        return;
    case StreamDeckGate::Accept:
        // Leaving m_screening disarms the handshake timer, which acts only on sockets still in the
        // set. Disconnecting then keeps this class from handling the socket's later signals.
        m_screening.remove(socket);
        socket->disconnect(this);
        // The request is still unread: the WebSocket layer reads it and answers the handshake.
        m_ws.handleConnection(socket);
        return;
    }
}

void StreamDeckServer::refuse(QTcpSocket *socket)
{
    qCDebug(lcStreamDeck) << "opening request refused";
    m_screening.remove(socket);
    socket->disconnect(this);
    // The handler set in acceptTcp is gone by now, so deletion needs a connection of its own. A
    // socket that is already unconnected will not signal again, hence the state check below.
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    socket->write("HTTP/1.1 403 Forbidden\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
    socket->disconnectFromHost();
    if (socket->state() == QAbstractSocket::UnconnectedState)
        socket->deleteLater();
}

void StreamDeckServer::acceptWebSocket()
{
    while (QWebSocket *client = m_ws.nextPendingConnection()) {
        if (m_clients.size() >= kMaxClients) {
            client->close(QWebSocketProtocol::CloseCodePolicyViolated);
            client->deleteLater();
            continue;
        }
        client->setParent(this);
        client->setMaxAllowedIncomingMessageSize(quint64(StreamDeckMessage::kMaxBytes));
        client->setMaxAllowedIncomingFrameSize(quint64(StreamDeckMessage::kMaxBytes));
        connect(client, &QWebSocket::textMessageReceived, this,
                [this, client](const QString &text) { enqueue(client, text); });
        connect(client, &QWebSocket::binaryMessageReceived, this, [this] { drop(); });
        connect(client, &QWebSocket::disconnected, this, [this, client] {
            m_clients.removeOne(client);
            if (m_current == client)
                setCurrent(nullptr);
            client->deleteLater();
            emit clientCountChanged();
        });
        m_clients.append(client);
        m_search.stop();
        emit clientCountChanged();
        emit clientConnected();
    }
}

void StreamDeckServer::enqueue(QWebSocket *from, const QString &text)
{
    // A full queue loses the newest message; those already waiting keep their order.
    if (m_queue.size() >= std::size_t(kQueueLimit)) {
        drop();
        return;
    }
    m_queue.push_back({from, text});
    if (!m_drain.isActive())
        m_drain.start();
}

void StreamDeckServer::drain()
{
    QElapsedTimer slice;
    slice.start();
    // The time is checked between messages, so a slow receiver of messageReceived can overrun the
    // slice.
    while (!m_queue.empty() && slice.elapsed() < kSliceMs) {
        // The entry leaves the queue before anything is emitted, so a receiver that runs a nested
        // event loop does not get it twice.
        const Pending next = std::move(m_queue.front());
        m_queue.pop_front();
        const std::optional<QVariantMap> message = StreamDeckMessage::read(next.text.toUtf8());
        if (!message) {
            drop();
            continue;
        }
        setCurrent(next.from);
        if (!m_clientSpoke) {
            m_clientSpoke = true;
            m_search.stop();
            emit clientSpokeChanged();
        }
        emit messageReceived(*message);
    }
    // The rest waits for the next turn of the event loop, after input and painting.
    if (!m_queue.empty())
        m_drain.start();
}

void StreamDeckServer::drop()
{
    ++m_dropped;
    qCDebug(lcStreamDeck) << "message dropped";
    emit droppedChanged();
}

void StreamDeckServer::setCurrent(QWebSocket *client)
{
    // Only gaining or losing a client is announced; a switch from one client to another is silent.
    const bool had = hasClient();
    m_current = client;
    if (had != hasClient())
        emit hasClientChanged();
}

bool StreamDeckServer::send(const QVariantMap &message)
{
    // A client that is closing stays current until its disconnected signal, hence the check of its
    // state.
    if (m_current.isNull() || m_current->state() != QAbstractSocket::ConnectedState)
        return false;
    // A client that does not read what it is sent does not get more of it buffered.
    if (m_current->bytesToWrite() > kMaxUnsentBytes) {
        qCDebug(lcStreamDeck) << "client does not read; message not sent";
        return false;
    }
    const QByteArray json = QJsonDocument(QJsonObject::fromVariantMap(message)).toJson(QJsonDocument::Compact);
    m_current->sendTextMessage(QString::fromUtf8(json));
    return true;
}
