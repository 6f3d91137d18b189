/*
 * Collects port bytes into whole messages on the delivering thread and parses them on its own.
 * feed() splits under m_section and wakes the thread; work() takes the finished messages and
 * passes those that parse to the sink. reset() empties both stages under the same lock.
 */
#include "ReceiveThread.h"

using namespace px::driver;

ReceiveThread::ReceiveThread(Sink sink)
    : IntervalThread("Receive", kPeriodMs), m_sink(std::move(sink)),
      m_observer(kIidUsbBulkPortObserver, [this](std::int32_t type, void *data) {
          if (type == kPortNotice)
              return kOk;
          if (type != kPortDataReceived || !data)
              return kFail;
          const auto *received = static_cast<const PxReceivedData *>(data);
          feed(received->data, received->length);
          return kOk;
      })
{
}

ReceiveThread::~ReceiveThread()
{
    // Ended here because work() uses members that are already gone when the base destructor runs.
    end();
}

void ReceiveThread::feed(const std::uint8_t *data, std::size_t length)
{
    bool arrived = false;
    {
        const QMutexLocker lock(&m_section);
        const std::size_t before = m_messages.size();
        m_splitter.feed(data, length, m_messages);
        // A fragment alone wakes nobody; the splitter holds it until a later feed completes the
        // message.
        arrived = m_messages.size() > before;
    }
    if (arrived)
        wake();
}

void ReceiveThread::reset()
{
    const QMutexLocker lock(&m_section);
    m_splitter = {};
    m_messages.clear();
}

void ReceiveThread::work()
{
    std::vector<px::protocol::SysEx::Bytes> messages;
    {
        const QMutexLocker lock(&m_section);
        // Swapping keeps the lock short: parsing and the sink run without it, so feed() can go on
        // meanwhile.
        messages.swap(m_messages);
    }
    for (const auto &message : messages) {
        const auto reply = UpdateReply::parse(QByteArray(reinterpret_cast<const char *>(message.data()), qsizetype(message.size())));
        if (reply)
            m_sink(*reply);
    }
}
