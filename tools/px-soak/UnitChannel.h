#pragma once

#include <QJsonObject>
#include <QLocalSocket>
#include <QObject>
#include <QQueue>

#include <memory>

class VirtualUnitProcess;

/// One pxsim process and its control channel. Commands are answered while the event loop keeps
/// running, so that waiting for the unit never holds the controller that runs in this process.
class UnitChannel : public QObject
{
    Q_OBJECT

public:
    UnitChannel(const QString &busFolder, const QString &model, const QString &serial, QObject *parent = nullptr);
    ~UnitChannel() override;

    bool start();
    /// The process still runs.
    bool running() const;
    QString model() const { return m_model; }
    QString name() const;

    /// Sends one command and waits (the event loop running) for its answer; empty on none.
    QJsonObject call(const QJsonObject &command, int timeoutMs = 20000);
    bool ok(const QJsonObject &command) { return call(command).value(QStringLiteral("ok")).toBool(); }
    /// The unit's dump (`state`), empty when it does not answer.
    QJsonObject dump();

    bool plugged() const { return m_plugged; }
    void setPlugged(bool plugged) { m_plugged = plugged; }
    /// A fault that can lose frames or commands has been injected since the controller last
    /// read the whole unit (adoption after a plug).
    bool lossSinceResync() const { return m_loss; }
    void setLossSinceResync(bool loss) { m_loss = loss; }

private:
    void readLines();

    QString m_folder;
    QString m_model;
    QString m_serial;
    std::unique_ptr<VirtualUnitProcess> m_process;
    QLocalSocket m_control;
    QByteArray m_buffer;
    QQueue<QJsonObject> m_answers;
    bool m_plugged = true;
    bool m_loss = false;
};
