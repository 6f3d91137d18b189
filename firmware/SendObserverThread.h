#pragma once

#include "IntervalThread.h"

class SendThread;

/// "SendOb": waits for the port's write-completion notices and passes them to the send thread.
class SendObserverThread final : public IntervalThread
{
public:
    explicit SendObserverThread(SendThread *sender);
    ~SendObserverThread() override;

    /// From the service's thread.
    void notified();

private:
    void work() override;

    SendThread *m_sender;
    bool m_pending = false;
};
