/*
 * Connects to a bulk service and turns its callbacks into signals and a list of decoded messages.
 * The constructor attaches the service observer; openPort() adds a device and a port observer, and
 * closePort() undoes this in reverse. Received bytes collect in m_buffer, complete frames are
 * decoded into m_messages, and waitFor() searches that list each time received() is emitted.
 * Callbacks may run on another thread than the caller's, so m_mutex guards the buffer, the
 * messages and the set of threads.
 */
#include "BusClient.h"

#include "api/TaskMemory.h"

#include <QDeadlineTimer>
#include <QSignalSpy>

#include <cstring>

using namespace px::driver;
using px::protocol::Message;
using px::protocol::WireFormat;

BusClient::BusClient(const PxGuid &classId)
    : m_serviceObserver(kIidUsbBulkObserver, [this](std::int32_t event, void *) { return onServiceEvent(event); }),
      m_deviceObserver(kIidUsbBulkDevObserver,
                       [this](std::int32_t event, void *) {
                           noteThread();
                           if (event != kEventDeviceStateChanged)
                               return kFail;
                           emit deviceStateChanged();
                           return kOk;
                       }),
      m_portObserver(kIidUsbBulkPortObserver, [this](std::int32_t type, void *data) { return onPortEvent(type, data); })
{
    // If creation fails, m_service stays null; deviceNames() then returns an empty list and
    // openPort() returns false.
    if (succeeded(pxCreateBulkService(classId, kIidUsbBulkService, reinterpret_cast<void **>(&m_service))))
        m_service->attachObserver(1, &m_serviceObserver);
}

BusClient::~BusClient()
{
    // The port and device go before the service, and the service observer is detached before the
    // release, because the observers are members that die with this object.
    closePort();
    if (m_service) {
        m_service->attachObserver(0, &m_serviceObserver);
        m_service->release();
    }
}

PxResult BusClient::onServiceEvent(std::int32_t event)
{
    noteThread();
    if (event == kEventDeviceListChanged)
        emit deviceListChanged();
    return kOk;
}

PxResult BusClient::onPortEvent(std::int32_t type, void *data)
{
    // Has to come before the lock below: noteThread() takes the same mutex, which is not
    // recursive.
    noteThread();
    if (type == kPortNotice)
        return kOk;
    if (type != kPortDataReceived || !data)
        return kFail;
    const auto *delivery = static_cast<const PxReceivedData *>(data);
    {
        const QMutexLocker locker(&m_mutex);
        m_buffer.append(reinterpret_cast<const char *>(delivery->data), qsizetype(delivery->length));
        // A delivery need not match a frame: it may hold several, or part of one. The loop takes
        // out frames until the scan finds no complete one, and what the scan did not consume waits
        // for the next delivery.
        while (true) {
            const auto *bytes = reinterpret_cast<const std::uint8_t *>(m_buffer.constData());
            const WireFormat::Scan scan = WireFormat::scan(bytes, std::size_t(m_buffer.size()));
            if (scan.complete) {
                if (const auto message = WireFormat::decode(bytes + scan.offset, scan.length))
                    m_messages.append(*message);
            }
            // `bytes` points into the buffer, so the frame must be decoded before this removal.
            m_buffer.remove(0, qsizetype(scan.consumed));
            if (!scan.complete)
                break;
        }
    }
    // Emitted after the lock is released, since a directly connected slot that calls messages() or
    // count() would otherwise block on the mutex.
    emit received();
    return kOk;
}

void BusClient::noteThread()
{
    const QMutexLocker locker(&m_mutex);
    m_threads.insert(QThread::currentThread());
}

QStringList BusClient::deviceNames() const
{
    QStringList names;
    std::uint32_t count = 0;
    std::uint8_t *records = nullptr;
    if (!m_service || failed(m_service->devices(&count, &records)))
        return names;
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::uint8_t *record = records + std::size_t(i) * kDeviceRecordSize;
        char16_t name[kDeviceRecordNameLength] = {};
        // Leaves out the last two bytes, one char16_t, so the zero from the initializer still ends
        // a name that fills its field.
        std::memcpy(name, record + kDeviceRecordNameOffset, sizeof name - 2);
        names << QString::fromUtf16(name);
    }
    pxTaskMemFree(records);
    return names;
}

bool BusClient::openPort()
{
    closePort();
    if (!m_service || failed(m_service->device(0, &m_device)))
        return false;
    m_device->attachObserver(1, &m_deviceObserver);
    // On failure closePort() releases whatever was obtained so far, so no half-open device is left
    // behind.
    if (failed(m_device->port(0, &m_port)) || failed(m_port->attachObserver(kPortAttach, &m_portObserver))) {
        closePort();
        return false;
    }
    return true;
}

void BusClient::closePort()
{
    if (m_port) {
        m_port->attachObserver(kPortDetach, nullptr);
        m_port->release();
        m_port = nullptr;
    }
    if (m_device) {
        m_device->attachObserver(0, &m_deviceObserver);
        m_device->release();
        m_device = nullptr;
    }
    // Emptied after the observer is detached. A reopened port starts without a partial frame or
    // old messages from the previous pipe.
    const QMutexLocker locker(&m_mutex);
    m_buffer.clear();
    m_messages.clear();
}

bool BusClient::send(const Message &message)
{
    if (!m_port)
        return false;
    const std::vector<std::uint8_t> frame = WireFormat::encode(message);
    auto *buffer = static_cast<std::uint8_t *>(pxTaskMemAlloc(frame.size()));
    std::memcpy(buffer, frame.data(), frame.size());
    const PxResult result = m_port->write(kWriteMessage, std::uint32_t(frame.size()), buffer, 0);
    // In message mode the buffer stays with the caller, so it is freed whether or not the write
    // succeeded.
    pxTaskMemFree(buffer);
    return succeeded(result);
}

QList<Message> BusClient::messages() const
{
    const QMutexLocker locker(&m_mutex);
    return m_messages;
}

QList<Message> BusClient::takeMessages()
{
    const QMutexLocker locker(&m_mutex);
    QList<Message> taken;
    taken.swap(m_messages);
    return taken;
}

int BusClient::count(std::uint16_t code) const
{
    const QMutexLocker locker(&m_mutex);
    return int(std::count_if(m_messages.cbegin(), m_messages.cend(), [code](const Message &m) { return m.code == code; }));
}

bool BusClient::waitFor(std::uint16_t code, Message *message, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    QSignalSpy spy(this, &BusClient::received);
    while (true) {
        {
            const QMutexLocker locker(&m_mutex);
            // The match stays in the list, so a second wait for the same code succeeds at once
            // unless takeMessages() was called in between.
            for (const Message &candidate : std::as_const(m_messages)) {
                if (candidate.code == code) {
                    if (message)
                        *message = candidate;
                    return true;
                }
            }
        }
        // Each wait gets just the time left, so unrelated messages cannot stretch the limit. The
        // lower bound of 1 covers a deadline that runs out between the two checks.
        if (deadline.hasExpired() || !spy.wait(int(std::max<qint64>(1, deadline.remainingTime()))))
            return false;
    }
}

QSet<QThread *> BusClient::notificationThreads() const
{
    const QMutexLocker locker(&m_mutex);
    return m_threads;
}
