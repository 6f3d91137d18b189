#pragma once

#include "protocol/UpdateCodes.h"
#include "protocol/UpdateImage.h"

#include <QByteArray>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPair>
#include <QString>

#include <optional>

namespace px::sim {

/// The unit's firmware updater, speaking the system-exclusive update protocol: in normal operation
/// it reports the program versions and, on the start request, restarts the unit into its updater;
/// there it takes area headers, sectors in blocks, sector writes and area ends, checks every block,
/// sector and area checksum, writes its flash, and on the restart request comes back with the
/// versions of the areas it wrote. Its boot program is never written, so an interrupted update
/// leaves the unit in its updater for the next attempt.
class UpdateEngine : public QObject
{
    Q_OBJECT

public:
    /// A fault committed when the transport's command numbered `command` (an UpdateCodes::Command;
    /// SectorReport is the unit's own report) arrives, after `after` untouched ones, `count` times.
    struct Fault
    {
        enum Kind { Silent, Error, WrongReport, Unplug, Corrupt, Duplicate };
        int command = 0;
        Kind kind = Silent;
        int after = 0;
        int count = 1;
    };

    explicit UpdateEngine(const QByteArray &firmwareList, QObject *parent = nullptr);

    bool inUpdater() const { return m_inUpdater; }
    /// The version list as the wire protocol reports it (16-character blank-padded records).
    QByteArray firmwareList() const;
    /// A whole system-exclusive message from a connection.
    void receive(int connection, const QByteArray &message);
    void addFault(const Fault &fault) { m_faults.append(fault); }
    void clearFaults() { m_faults.clear(); }
    QJsonObject dump() const;

    static bool faultKind(const QString &name, Fault::Kind &kind);

signals:
    void messageOut(int connection, const QByteArray &message);
    /// The unit restarts (leaves the bus and comes back), into its updater or its firmware.
    void restartRequested();
    /// A fault: the unit leaves the bus and stays away.
    void unplugRequested();
    void firmwareChanged();

private:
    struct Sector
    {
        quint16 number = 0;
        quint32 length = 0;
        quint8 checksum = 0;
        QByteArray data;
        int nextBlock = 1;
        bool received = false;
    };
    struct Area
    {
        protocol::UpdateImage::Area header;
        QMap<quint16, QByteArray> written;
        bool complete = false;
    };

    using Command = protocol::UpdateCodes::Command;

    /// The command a message carries, if any.
    static Command commandOf(bool bulk, int code, const QByteArray &body);
    /// The fault due for this command now, if any.
    std::optional<Fault> dueFault(Command command);
    /// Commits the fault due for a command: false when the unit says nothing (silent, or it left
    /// the bus); otherwise the kind of fault the answer must show, if any.
    bool commitFault(Command command, std::optional<Fault::Kind> &kind);
    void handle(int connection, Command command, bool intact, const QByteArray &body);
    void reply(int connection, protocol::UpdateCodes::Short code, int status,
               const std::vector<std::uint8_t> &fields = {});
    void bulkReply(int connection, protocol::UpdateCodes::Bulk code, int status,
                   const std::vector<std::uint8_t> &fields = {});
    void sendVersions(int connection, bool intact);
    /// Sends an answer (twice under a duplicate fault).
    void send(int connection, const QByteArray &message);
    void sectorReport(int connection);
    void beginArea(const protocol::UpdateImage::Area &header);
    void setVersion(const QString &name, const QString &value);

    bool m_inUpdater = false;
    bool m_startPending = false;
    bool m_answerStartFirst = false;
    bool m_answerTwice = false;
    /// (name, value) as the unit reports them; an erased program's value is empty.
    QList<QPair<QString, QString>> m_versions;
    QList<Area> m_areas;
    int m_current = -1;
    Sector m_sector;
    QList<Fault> m_faults;
    QHash<int, int> m_seen;
    QList<int> m_recent;
    int m_blocksReceived = 0;
    int m_blocksRejected = 0;
    int m_sectorsWritten = 0;
};

} // namespace px::sim
