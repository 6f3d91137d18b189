#pragma once

#include "protocol/UnitMemory.h"

#include <QJsonObject>
#include <QLocalSocket>
#include <QProcess>
#include <QString>
#include <QStringList>

/// A real pxsim process on a bus folder, and its control channel.
class VirtualUnitProcess
{
public:
    VirtualUnitProcess(const QString &busFolder, const QString &model = QStringLiteral("PX01"),
                       const QString &serial = QStringLiteral("0001"), const QStringList &extraArguments = {});
    ~VirtualUnitProcess();

    /// Starts the unit and waits until it is on the bus.
    bool start();
    /// Ends the process (as a user's SIGTERM would) and waits for it.
    void stop();
    /// Ends the process without letting it tidy up.
    void kill();
    QProcess &process() { return m_process; }

    QString unitName() const { return m_model + QLatin1Char('-') + m_serial; }
    QString socketPath() const;

    /// Sends one control command and returns the reply (empty on no reply).
    QJsonObject command(const QJsonObject &command);
    /// The unit's state as the control channel's dump reports it.
    QJsonObject state();
    /// The current value of a single-valued parameter (sub 0).
    int current(const QString &tag);
    int stored(const QString &tag);
    /// The unit's current settings, rebuilt from its dump.
    px::protocol::UnitMemory currentMemory();

private:
    QString m_folder;
    QString m_model;
    QString m_serial;
    QStringList m_extra;
    QProcess m_process;
    QLocalSocket m_control;
};
