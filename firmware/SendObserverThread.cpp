/*
 * Moves a write-done notice off the notifying thread: notified() sets a flag and wakes this
 * thread, whose work() calls writeDone(); notices that arrive before that turn merge into one.
 */
#include "SendObserverThread.h"

#include "SendThread.h"

SendObserverThread::SendObserverThread(SendThread *sender) : IntervalThread("SendOb", 0), m_sender(sender)
{
}

SendObserverThread::~SendObserverThread()
{
    end();
}

void SendObserverThread::notified()
{
    {
        const QMutexLocker lock(&m_section);
        m_pending = true;
    }
    wake();
}

void SendObserverThread::work()
{
    bool pending = false;
    {
        const QMutexLocker lock(&m_section);
        std::swap(pending, m_pending);
    }
    if (pending)
        m_sender->writeDone();
}
