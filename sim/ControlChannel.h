#pragma once

#include <QJsonObject>
#include <QLocalServer>
#include <QObject>

class QLocalSocket;

namespace px::sim {

class UnitServer;
class VirtualUnit;

/// The control channel of a virtual unit for tests, demos and support: JSON lines on a socket
/// beside the unit's, one reply line per command (docs/pxsim.md).
class ControlChannel : public QObject
{
    Q_OBJECT

public:
    ControlChannel(VirtualUnit &unit, UnitServer &server, const QString &socketPath, QObject *parent = nullptr);

    bool listen(QString *error);
    /// Answers one command; public so that the commands can be exercised without a socket.
    QJsonObject execute(const QJsonObject &command);

signals:
    /// The stored settings should be written now (after a reboot, for example).
    void quitRequested();

private:
    void accept();
    void read(QLocalSocket *socket);

    VirtualUnit &m_unit;
    UnitServer &m_server;
    QString m_path;
    QLocalServer m_listener;
};

} // namespace px::sim
