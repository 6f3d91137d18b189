#pragma once

#include "api/IUsbBulk.h"

#include "RefCountedObject.h"

#include <QMutex>
#include <QPointer>
#include <QString>

class QThread;

namespace px::driver {

class BusWatcher;
class PortLink;

/// A bulk pipe of a virtual unit: each attached port is its own connection to the unit.
class BulkPort final : public RefCountedObject<IUsbBulkPort>
{
public:
    /// A pipe the unit cuts while it stays on the bus makes `watcher` enumerate the unit again.
    BulkPort(const QString &socketPath, QThread *serviceThread, BusWatcher *watcher);

    PxResult queryInterface(const PxGuid &iid, void **object) override;

    PxResult attachObserver(std::int32_t mode, IUsbBulkPortObserver *observer) override;
    PxResult write(std::int32_t mode, std::uint32_t count, std::uint8_t *buffer, std::int32_t reserved) override;

private:
    ~BulkPort() override;
    void closeLink();

    const QString m_path;
    QThread *const m_thread;
    const QPointer<BusWatcher> m_watcher;
    QMutex m_mutex;
    PortLink *m_link = nullptr;
};

} // namespace px::driver
