#pragma once

#include "UpdateReply.h"

#include <QList>
#include <QMutex>
#include <QObject>
#include <QPair>
#include <QQueue>
#include <QString>
#include <QTimer>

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

    explicit CommandManager(QObject *parent = nullptr);
    ~CommandManager() override;

    /// The first attached unit of either model; its product identifier, 0 when there is none.
    quint16 findMixer();
    quint16 productId() const { return m_productId; }
    bool servicePresent() const { return m_service != nullptr; }

    /// Loads and checks an update file, then selects all its areas.
    bool loadUpdateFile(const QString &path);
    UpdateFile *updateFile() const { return m_file; }
    /// 0 check (connect, ask the versions), 1 update, 2 restart the unit.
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
    void commandRequest(int cmdId);
    void progressValueChanged(int value);
    void updateDataTransmitted(int area, int sector, int block);
    /// `result` may be null; a receiver that writes 1 into it after a failure has the update
    /// started again from the start request.
    void commandDone(bool error, int reqId, int *result);

public slots:
    void slotTimeOut1();
    void slotTimeOut2();
    void slotTimeOut3();

protected:
    bool event(QEvent *event) override;

private:
    // Replies 2 and 4 awaited together after the reconnect of an update.
    static constexpr int kAwaitStart = 24;

    /// The attached units of either model: their device index and product identifier.
    QList<QPair<std::uint32_t, quint16>> mixers() const;
    bool open();
    void closePort();
    void send(int command);
    void reconnect();
    void startPoll(int command, int periodMs, int budget, bool now);
    void pollTick();
    void stopAll();
    void startTimer1(int ms);
    /// The step machine: one reply (or a time-out as status 255) for the awaited step.
    void handle(const UpdateReply &reply);
    void handleNext();
    void report(bool error, int type);
    void fail(int type);
    void retry(int command);
    void rebuildProgress();
    bool needsUpdate(const UFAreaData *area) const;
    int nextSelected(int after) const;
    const UFAreaData *area() const;
    int ms(int milliseconds) const;
    int timeoutOf(int command) const;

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
    int m_await = 0;
    int m_area = -1;
    int m_sector = 0;
    int m_block = 0;
    int m_retry = 2;
    int m_sectorRestarts = 2;
    int m_pollCommand = 0;
    int m_pollBudget = 0;
    int m_progressCounter = 0;
    bool m_progressEnabled = false;
    int m_replyBits = 0;
    bool m_force = false;
    double m_scale = 1.0;

    QTimer m_timer1;
    QTimer m_timer2;
    QTimer m_pollTimer;
    QTimer m_restartTimer;
    int m_timer1Command = 0;
    QQueue<UpdateReply> m_pending;

    mutable QMutex m_versionMutex;
    QList<QPair<QString, QString>> m_versions;
};
