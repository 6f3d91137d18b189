#pragma once

#include "VirtualBus.h"

#include <QFileSystemWatcher>
#include <QHash>
#include <QObject>

class QLocalSocket;
class QSemaphore;

namespace px::driver {

class BulkService;

/// Watches the virtual bus folder from the bulk service's thread: a unit's socket appearing opens
/// its device channel, the unit's information makes it a listed device, and the channel ending
/// or the socket vanishing removes it. The folder is watched through the file-system notifier;
/// nothing polls.
class BusWatcher : public QObject
{
    Q_OBJECT

public:
    /// `settled` is released once every unit present at start() is listed or known to be no unit.
    BusWatcher(BulkService &service, const QString &folder, QSemaphore *settled);

public slots:
    void start();
    void stop();
    /// The unit's pipe was cut while its socket stays: it leaves the list and is opened again as a
    /// new arrival.
    void enumerateAgain(const QString &path);

private:
    struct Channel
    {
        QLocalSocket *socket = nullptr;
        QByteArray pending;
        bool listed = false;
    };

    void rescan();
    void open(const QString &path);
    void readInfo(const QString &path);
    void drop(const QString &path);
    /// A unit of the first scan is decided.
    void settle(const QString &path);

    BulkService &m_service;
    const QString m_folder;
    QFileSystemWatcher *m_watcher = nullptr;
    QHash<QString, Channel> m_channels;
    QSemaphore *m_settled;
    QStringList m_firstScan;
};

} // namespace px::driver
