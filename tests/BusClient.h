#pragma once

#include "api/IUsbBulk.h"
#include "protocol/WireFormat.h"

#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QSet>
#include <QThread>

#include <atomic>
#include <functional>

/// The computer's side of the virtual bus as the device layer sees it: a bulk service with its
/// observer, and a bulk pipe to the first unit that talks the wire protocol. Notifications arrive
/// on the service's thread; they are re-emitted as signals in the test's thread, and the threads
/// they came from are kept.
class BusClient : public QObject
{
    Q_OBJECT

public:
    /// A service of the given class over $PX_VIRTUAL_BUS.
    explicit BusClient(const px::driver::PxGuid &classId = px::driver::kClsidUsbBulkService);
    ~BusClient() override;

    px::driver::IUsbBulkService *service() const { return m_service; }
    /// The names of the listed units.
    QStringList deviceNames() const;

    /// Opens the bulk pipe of the unit listed first; false when there is none.
    bool openPort();
    void closePort();
    px::driver::IUsbBulkPort *port() const { return m_port; }
    px::driver::IUsbBulkDevice *device() const { return m_device; }
    /// Sends one message through the pipe (message write mode).
    bool send(const px::protocol::Message &message);

    /// Messages received so far, in order; takeMessages() empties the list.
    QList<px::protocol::Message> messages() const;
    QList<px::protocol::Message> takeMessages();
    /// Waits (on signals, within `timeoutMs`) for a message with the code and returns the first.
    bool waitFor(std::uint16_t code, px::protocol::Message *message = nullptr, int timeoutMs = 20000);
    int count(std::uint16_t code) const;

    /// Threads the notifications came from.
    QSet<QThread *> notificationThreads() const;

signals:
    void deviceListChanged();
    void deviceStateChanged();
    void received();

private:
    // One observer object per interface, all reporting to the client.
    template <typename Interface>
    class Observer final : public Interface
    {
    public:
        Observer(const px::driver::PxGuid &iid, std::function<px::driver::PxResult(std::int32_t, void *)> handler)
            : m_iid(iid), m_handler(std::move(handler))
        {
        }
        px::driver::PxResult queryInterface(const px::driver::PxGuid &iid, void **object) override
        {
            if (iid != px::driver::kIidUnknown && iid != m_iid)
                return px::driver::kNoInterface;
            *object = this;
            addRef();
            return px::driver::kOk;
        }
        std::uint32_t addRef() override { return ++m_references; }
        std::uint32_t release() override { return --m_references; }
        px::driver::PxResult notify(std::int32_t event, void *data) override { return m_handler(event, data); }
        std::uint32_t references() const { return m_references; }

    private:
        px::driver::PxGuid m_iid;
        std::function<px::driver::PxResult(std::int32_t, void *)> m_handler;
        std::atomic<std::uint32_t> m_references{1};
    };

    void noteThread();
    px::driver::PxResult onServiceEvent(std::int32_t event);
    px::driver::PxResult onPortEvent(std::int32_t type, void *data);

    Observer<px::driver::IUsbBulkObserver> m_serviceObserver;
    Observer<px::driver::IUsbBulkDevObserver> m_deviceObserver;
    Observer<px::driver::IUsbBulkPortObserver> m_portObserver;
    px::driver::IUsbBulkService *m_service = nullptr;
    px::driver::IUsbBulkDevice *m_device = nullptr;
    px::driver::IUsbBulkPort *m_port = nullptr;
    mutable QMutex m_mutex;
    QByteArray m_buffer;
    QList<px::protocol::Message> m_messages;
    QSet<QThread *> m_threads;
};
