#pragma once

#include "IntervalThread.h"

#include "BridgeObserver.h"

#include <QByteArray>
#include <QList>

namespace px::driver {
class IUsbBulkPort;
}

class SendObserverThread;

/// "Out": writes the transport's queued messages to the port, at once when no write is in
/// progress, else when the port reports the write done (or on its next turn).
class SendThread final : public IntervalThread
{
public:
    static constexpr int kPeriodMs = 20;

    SendThread();
    ~SendThread() override;

    /// Starts writing to a port (with a reference) and attaches the write-completion observer.
    void open(px::driver::IUsbBulkPort *port);
    /// Stops, detaches and lets the port go.
    void close();
    void append(const QByteArray &message);
    /// Told by the completion thread that the port has written everything.
    void writeDone();

private:
    void work() override;

    px::driver::IUsbBulkPort *m_port = nullptr;
    QList<QByteArray> m_queue;
    qsizetype m_queued = 0;
    bool m_inProgress = false;
    SendObserverThread *m_completion;
    BridgeObserver<px::driver::IUsbBulkPortObserver> m_observer;
};
