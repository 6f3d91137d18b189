#pragma once

#include "MeterSignals.h"
#include "UpdateEngine.h"

#include "bulk/VirtualBus.h"
#include "protocol/SysEx.h"
#include "protocol/UnitMemory.h"
#include "protocol/WireFormat.h"

#include <QElapsedTimer>
#include <QHash>
#include <QJsonObject>
#include <QObject>
#include <QTimer>

#include <array>
#include <optional>

namespace px::sim {

/// What a virtual unit is.
struct UnitOptions
{
    protocol::Model model = protocol::Model::PX01;
    int edition = 0;
    QString serial = QStringLiteral("0001");
    /// The firmware version list as the unit reports it (16-character records).
    QByteArray firmware;
};

/// The firmware model of one virtual mixer: current and stored settings, dirty flags, meters, HDMI
/// information and model identifier, answering the wire protocol on each connection that talks
/// to it. It knows nothing of sockets: bytes come in through receive() and frames go out through
/// frameOut().
class VirtualUnit : public QObject
{
    Q_OBJECT

public:
    static constexpr int kMeterIntervalMs = 50;
    static constexpr int kActiveSenseTimeoutMs = 3000;

    explicit VirtualUnit(const UnitOptions &options, QObject *parent = nullptr);

    protocol::Model model() const { return m_options.model; }
    /// "PX01-0001": the name of the unit's sockets.
    QString unitName() const;
    driver::VirtualBus::DeviceInfo deviceInfo() const;

    void openConnection(int connection);
    void closeConnection(int connection);
    void receive(int connection, const QByteArray &bytes);

    /// A control of the unit itself moved (a knob, a button): reported to the computer as the
    /// unit's own change. The value is raw, or a display text.
    bool setFromPanel(const QString &tag, int sub, const QJsonValue &value, QString *error);
    void setHdmiCodes(const std::array<std::int8_t, 10> &codes);
    void setEdition(int edition);
    void setMetersFixed(std::optional<int> tenths) { m_meters.setFixed(tenths); }

    /// The stored settings as a backup block, and back (current settings follow, as at power-on).
    QByteArray storedBlock() const;
    bool restoreStored(const QByteArray &block);
    /// As after a power cycle: current settings from the stored ones, meters stopped.
    void powerCycle();

    QJsonObject dump() const;
    UpdateEngine &updater() { return m_updater; }

signals:
    void frameOut(int connection, const QByteArray &frame);
    /// The stored settings changed and should be written to the state file.
    void storedChanged();
    void deviceInfoChanged();
    /// The unit restarts: it leaves the bus and comes back a moment later.
    void restartRequested();
    /// The unit leaves the bus and stays away (a fault of the updater).
    void unplugRequested();

private:
    struct Connection
    {
        QByteArray buffer;
        protocol::SysEx::Splitter updaterMessages;
        bool remote = false;
        bool meters = false;
        int meterMode = 0;
        qint64 lastSense = -1;
    };

    void handle(int connection, const protocol::Message &message);
    void send(int connection, const protocol::Message &message);
    /// To every connection that takes part (kRemoteOn), except `except`.
    void sendRemote(const protocol::Message &message, int except = -1);
    protocol::Message valuesMessage(std::uint16_t code, const std::vector<protocol::ValueAddress> &addresses,
                                    std::optional<protocol::ValueAddress> echo = {}) const;

    void setParameter(int connection, const protocol::Message &message);
    // Echoes a write to the computer that made it and, when it changed the value, tells the others.
    void acknowledgeWrite(int connection, const protocol::ValueAddress &address, bool changed);
    void setRecord(int connection, const protocol::Message &message);
    void writeBlock(int connection, const protocol::Message &message);
    /// After current settings changed: stores system settings at once, updates the dirty flags.
    void settingsChanged(const std::vector<protocol::ValueAddress> &changed);
    /// Copies the settings of the categories from one image to the other; returns what changed.
    std::vector<protocol::ValueAddress> copyCategories(const protocol::UnitMemory &from, protocol::UnitMemory &to,
                                                       unsigned categories) const;
    bool isDirty(unsigned category) const;
    /// Sets the dirty flags from the settings; reports the flags that changed to the computer.
    void refreshDirtyFlags(unsigned categories = 0xFF);
    std::vector<protocol::ValueAddress> flagAddresses(unsigned categories) const;
    void sendMeters(int connection, const std::vector<std::int16_t> &values);
    void meterTick();
    void updateMeterTimer();

    UnitOptions m_options;
    UpdateEngine m_updater;
    protocol::UnitMemory m_current;
    protocol::UnitMemory m_stored;
    MeterSignals m_meters;
    std::array<std::int8_t, 10> m_hdmi{};
    QHash<int, Connection> m_connections;
    QTimer m_meterTimer;
    QElapsedTimer m_clock;
    quint64 m_framesIn = 0;
    quint64 m_framesOut = 0;
    quint64 m_bytesDropped = 0;
    quint64 m_framesRejected = 0;
    // The codes of the last commands heard, oldest first, for support and tests.
    QList<int> m_recentCommands;
};

} // namespace px::sim
