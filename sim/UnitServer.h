#pragma once

#include <QElapsedTimer>
#include <QHash>
#include <QLocalServer>
#include <QObject>
#include <QTimer>

#include <deque>

namespace px::sim {

class VirtualUnit;

/// Faults a unit can be told to commit on what it sends (and whether it listens at all).
struct Faults
{
    int drop = 0;       ///< the next frames are not sent
    int corrupt = 0;    ///< the next frames are sent with a damaged byte
    int duplicate = 0;  ///< the next frames are sent twice
    int delayCount = 0; ///< the next frames are held back ...
    int delayMs = 0;    ///< ... this long (later frames keep their order behind them)
    bool silent = false; ///< commands are ignored and nothing is sent
    qint64 cutAfter = -1; ///< bulk pipes are cut after this many more bytes
};

/// The unit's end of the virtual bus: its socket in the bus folder, the device channels and bulk
/// pipes connected to it, and the faults it commits on the way out.
class UnitServer : public QObject
{
    Q_OBJECT

public:
    UnitServer(VirtualUnit &unit, const QString &folder, QObject *parent = nullptr);
    ~UnitServer() override;

    QString socketPath() const;
    bool isPlugged() const { return m_server.isListening(); }
    bool plug(QString *error = nullptr);
    /// The unit leaves the bus: its socket disappears and every connection ends.
    void unplug();
    /// Off the bus, as after a power cycle, and back a moment later, as a real unit restarts.
    void restart();
    void setRestartMs(int ms) { m_restartMs = ms; }

    Faults faults() const { return m_faults; }
    /// Bytes that arrived while the unit was not listening (silent).
    qint64 bytesIgnored() const { return m_bytesIgnored; }
    void setFaults(const Faults &faults);

private:
    enum class Role { Handshake, Device, Port };
    struct Peer
    {
        QLocalSocket *socket = nullptr;
        Role role = Role::Handshake;
        QByteArray handshake;
    };
    struct Delayed
    {
        int connection;
        qint64 due;
        QByteArray frame;
    };

    void accept();
    void read(int connection);
    void closePeer(int connection);
    void deliver(int connection, const QByteArray &frame);
    void write(int connection, const QByteArray &frame);
    void releaseDelayed();
    void sendDeviceInfo();

    VirtualUnit &m_unit;
    const QString m_folder;
    QLocalServer m_server;
    QHash<int, Peer> m_peers;
    int m_nextConnection = 1;
    Faults m_faults;
    std::deque<Delayed> m_delayed;
    QTimer m_delayTimer;
    QElapsedTimer m_clock;
    qint64 m_bytesIgnored = 0;
    int m_restartMs = 300;
};

} // namespace px::sim
