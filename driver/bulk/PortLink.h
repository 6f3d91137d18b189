#pragma once

#include "api/IUsbBulk.h"

#include <QByteArray>
#include <QLocalSocket>
#include <QObject>

#include <atomic>

namespace px::driver {

/// One connection of a port to its unit, living in the bulk service's thread: it writes what the
/// port is given and tells the port's observer what arrives.
class PortLink : public QObject
{
    Q_OBJECT

public:
    /// Takes a reference to the observer until close().
    PortLink(const QString &socketPath, IUsbBulkPortObserver *observer);
    ~PortLink() override;

    /// False once the connection failed or ended.
    bool isOpen() const { return !m_closed.load(); }

signals:
    /// The connected pipe ended without close(): the unit cut it.
    void lost();

public slots:
    void open();
    void send(const QByteArray &bytes);
    /// Takes a reference to the observer of completed writes (null removes it).
    void setWriteObserver(IUsbBulkPortObserver *observer);
    /// Ends the connection; the observer is not told anything afterwards.
    void close();

private:
    void deliver();
    void written();

    QString m_path;
    QLocalSocket *m_socket = nullptr;
    IUsbBulkPortObserver *m_observer = nullptr;
    IUsbBulkPortObserver *m_writeObserver = nullptr;
    void end();

    std::atomic<bool> m_closed{false};
    bool m_connected = false;
};

} // namespace px::driver
