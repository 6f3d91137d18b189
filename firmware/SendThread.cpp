/*
 * Joins queued messages into one run of bytes and writes it to the port in pieces. append() wakes
 * the thread only when no write is in progress; otherwise the queue grows until writeDone(),
 * reached through the completion thread, or the periodic turn leads to work(). The queue, its byte
 * count, the port pointer and the progress flag are shared under m_section, which is not held
 * during port writes.
 */
#include "SendThread.h"

#include "FirmwareLog.h"
#include "SendObserverThread.h"

#include "api/IUsbBulk.h"
#include "api/TaskMemory.h"

#include <cstring>

using namespace px::driver;

SendThread::SendThread()
    : IntervalThread("Out", kPeriodMs), m_completion(new SendObserverThread(this)),
      m_observer(kIidUsbBulkPortObserver, [this](std::int32_t type, void *) {
          if (type != kPortWriteDone)
              return kFail;
          m_completion->notified();
          return kOk;
      })
{
}

SendThread::~SendThread()
{
    // close() comes first: it ends both threads and detaches the observer, whose callback uses
    // m_completion.
    close();
    delete m_completion;
}

void SendThread::open(IUsbBulkPort *port)
{
    close();
    port->addRef();
    {
        const QMutexLocker lock(&m_section);
        m_port = port;
        m_inProgress = false;
    }
    // The completion thread begins before the observer is attached, so that the first notice finds
    // it ready.
    m_completion->begin();
    port->attachObserver(kPortAttachWriteDone, &m_observer);
    begin();
}

void SendThread::close()
{
    end();
    m_completion->end();
    IUsbBulkPort *port = nullptr;
    {
        const QMutexLocker lock(&m_section);
        // Taking the pointer out under the lock lets a repeated close() skip the detach and the
        // release.
        std::swap(port, m_port);
        m_queue.clear();
        m_queued = 0;
    }
    if (port) {
        port->attachObserver(kPortAttachWriteDone, nullptr);
        port->release();
    }
}

void SendThread::append(const QByteArray &message)
{
    bool idle = false;
    {
        const QMutexLocker lock(&m_section);
        m_queue.append(message);
        m_queued += message.size();
        idle = !m_inProgress;
    }
    if (idle)
        wake();
}

void SendThread::writeDone()
{
    {
        const QMutexLocker lock(&m_section);
        m_inProgress = false;
    }
    wake();
}

void SendThread::work()
{
    QByteArray bytes;
    IUsbBulkPort *port = nullptr;
    {
        const QMutexLocker lock(&m_section);
        if (!m_port || m_queue.isEmpty())
            return;
        bytes.reserve(m_queued);
        for (const QByteArray &message : std::as_const(m_queue))
            bytes += message;
        m_queue.clear();
        m_queued = 0;
        m_inProgress = true;
        port = m_port;
    }
    for (qsizetype at = 0; at < bytes.size(); at += qsizetype(kMaxUpdaterWrite)) {
        // The last piece takes what remains: with a limit of 1000, a run of 2500 bytes would go
        // out as 1000, 1000 and 500.
        const auto count = std::uint32_t(std::min<qsizetype>(bytes.size() - at, qsizetype(kMaxUpdaterWrite)));
        auto *buffer = static_cast<std::uint8_t *>(pxTaskMemAlloc(count));
        if (!buffer)
            return;
        std::memcpy(buffer, bytes.constData() + at, count);
        const PxResult result = port->write(kWriteUpdater, count, buffer, 0);
        // Either result leaves the buffer with the port, so it must not be touched or freed here
        // afterwards.
        if (result == kOk || result == kWritePending)
            continue;
        // Refused: the buffer is still ours, and what waits behind it is dropped.
        qCWarning(lcFirmware) << "write refused by the port:" << Qt::hex << quint32(result) << Qt::dec << "-"
                              << bytes.size() - at << "bytes dropped";
        pxTaskMemFree(buffer);
        const QMutexLocker lock(&m_section);
        m_queue.clear();
        m_queued = 0;
        m_inProgress = false;
        return;
    }
}
