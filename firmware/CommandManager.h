#pragma once

#include "UpdateReply.h"
#include "protocol/UpdateCodes.h"

#include <QList>
#include <QMutex>
#include <QObject>
#include <QPair>
#include <QQueue>
#include <QString>
#include <QTimer>

#include <cstdint>
#include <memory>

namespace px::driver {
class IUsbBulkDevice;
class IUsbBulkPort;
class IUsbBulkService;
}

class ReceiveThread;
class SendThread;
class UFAreaData;
class UpdateFile;

/// Drives a firmware update over the unit's bulk pipe: finds the unit, loads and checks the update
/// file, asks the unit for its program versions, chooses the areas to write, and runs the
/// reply-driven sequence of system-exclusive commands with their time-outs and retries. Every
/// finished or failed step is reported through commandDone(). Lives on the GUI thread; replies
/// reach it as posted events.
class CommandManager : public QObject
{
    Q_OBJECT

public:
    enum Mode { CheckMode = 0, UpdateMode = 1, RestartMode = 2 };

    /// The steps of an update, each named after the command that begins it. The numbers are the
    /// ones commandRequest() and commandDone() carry, and a reply's type is the step it answers
    /// (UpdateReply::type).
    enum Step {
        NoStep = 0,
        VersionRequest = 1, ///< the unit's (name, value) version records
        StartRequest = 2,   ///< into the updater; answered after the updater's first status
        Reconnect = 3,      ///< nothing is sent: the port is opened again
        StatusRequest = 4,  ///< polled after the reconnect of an update
        AreaHeader = 5,
        SectorStart = 6,
        Block = 7,
        SectorReport = 8, ///< nothing is sent: the unit reports a whole sector by itself
        SectorWrite = 9,
        AreaEnd = 10,
        RestartRequest = 11, ///< not answered: the unit restarts
        AllAreaHeaders = 12, ///< instead of the first area header when several areas are written
        DiceSectorStep1 = 13,
        DiceSectorStep2 = 14,
        /// Awaited only: the status reply and the start request's answer, after the reconnect.
        StartAndStatus = 24,
    };
    Q_ENUM(Step)

    /// The code bytes of the short and bulk messages, as the unit's side reads them too.
    using ShortCode = px::protocol::UpdateCodes::Short;
    using UpdaterRequest = px::protocol::UpdateCodes::Request;
    using BulkCode = px::protocol::UpdateCodes::Bulk;

    explicit CommandManager(QObject *parent = nullptr);
    ~CommandManager() override;

    /// The first attached unit of either model; its product identifier, 0 when there is none.
    quint16 findMixer();
    quint16 productId() const { return m_productId; }
    bool servicePresent() const { return m_service != nullptr; }

    /// Loads and checks an update file, then selects all its areas.
    bool loadUpdateFile(const QString &path);
    /// Lets the loaded update file go (a few megabytes).
    void unloadUpdateFile();
    UpdateFile *updateFile() const { return m_file; }
    /// A Mode: check (connect, ask the versions), update, restart the unit.
    void start(int mode);
    int mode() const { return m_mode; }

    /// Selects the areas whose version the unit has older (all main areas with any DICE area).
    void selectAreas();
    bool anyAreaSelected() const;
    /// The unit's (name, value) version records, as last reported.
    QList<QPair<QString, QString>> versionList() const;
    int totalBlocks() const { return m_totalBlocks; }
    void setForce(bool force) { m_force = force; }
    bool force() const { return m_force; }

    /// Every time-out, poll period and pause is multiplied by this (1 in the application, or
    /// PX_UPDATE_TIME_SCALE), so that tests run the real sequence in a shorter time.
    void setTimeScale(double scale) { m_scale = scale; }

    /// (major, minor, revision) of a version text such as "V1.50.7" or "V1.50a1".
    static QList<int> versionNumbers(const QString &version);

signals:
    /// A Step's command is being sent.
    void commandRequest(int cmdId);
    void progressValueChanged(int value);
    void updateDataTransmitted(int area, int sector, int block);
    /// A Step ended. `result` may be null; a receiver that writes 1 into it after a failure has
    /// the update started again from the start request.
    void commandDone(bool error, int reqId, int *result);

public slots:
    /// The step timer ran out: the awaited step fails as timed out.
    void slotTimeOut1();
    /// The start request's own time-out ran out.
    void slotTimeOut2();
    /// The pause after the restart request is over: the reconnect polls begin.
    void slotTimeOut3();

protected:
    bool event(QEvent *event) override;

private:
    /// The attached units of either model: their device index and product identifier.
    QList<QPair<std::uint32_t, quint16>> mixers() const;
    bool open();
    void closePort();
    void send(Step command);
    void reconnect();
    void startPoll(Step command, int periodMs, int budget, bool now);
    void pollTick();
    void stopAll();
    void startStepTimer(Step command, int ms);
    /// Hands the awaited step a reply of `type` that never came.
    void timedOut(Step type);
    /// Whether a reply is the one the awaited step waits for.
    bool awaits(const UpdateReply &reply) const;
    /// The step machine: one reply (or a time-out as status kStatusTimeout) for the awaited step.
    void handle(const UpdateReply &reply);
    void handleNext();
    /// Waits for `step` and sends its command.
    void next(Step step);
    void report(bool error, Step step);
    void fail(Step step);
    void retry(Step command);
    void rebuildProgress();
    bool needsUpdate(const UFAreaData *area) const;
    int nextSelected(int after) const;
    const UFAreaData *area() const;
    int ms(int milliseconds) const;
    int timeoutOf(Step command) const;

    px::driver::IUsbBulkService *m_service = nullptr;
    px::driver::IUsbBulkDevice *m_device = nullptr;
    px::driver::IUsbBulkPort *m_port = nullptr;
    std::unique_ptr<SendThread> m_sender;
    std::unique_ptr<ReceiveThread> m_receiver;
    UpdateFile *m_file;
    quint16 m_productId = 0;

    QList<int> m_progressBase;
    int m_totalBlocks = 0;
    bool m_multi = false;
    int m_mode = CheckMode;
    Step m_await = NoStep;
    int m_area = -1;
    int m_sector = 0;
    int m_block = 0;
    int m_retry = 2;
    int m_sectorRestarts = 2;
    Step m_pollCommand = NoStep;
    int m_pollBudget = 0;
    int m_progressCounter = 0;
    bool m_progressEnabled = false;
    int m_replyBits = 0;
    bool m_force = false;
    double m_scale = 1.0;

    QTimer m_stepTimer;  ///< "timer 1": the time-out of the step last sent on it
    QTimer m_startTimer; ///< "timer 2": the start request's time-out
    QTimer m_pollTimer;
    QTimer m_restartTimer;
    Step m_stepTimerCommand = NoStep;
    QQueue<UpdateReply> m_pending;

    mutable QMutex m_versionMutex;
    QList<QPair<QString, QString>> m_versions;
};
