#pragma once

#include "VirtualBus.h"

#include <QFileSystemWatcher>
#include <QHash>
#include <QObject>

class QLocalSocket;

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
    BusWatcher(BulkService &service, const QString &folder);

public slots:
    void start();
    void stop();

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

    BulkService &m_service;
    const QString m_folder;
    QFileSystemWatcher *m_watcher = nullptr;
    QHash<QString, Channel> m_channels;
};

} // namespace px::driver
