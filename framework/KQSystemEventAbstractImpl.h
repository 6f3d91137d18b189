#pragma once

#include <QObject>
#include <QVariantMap>

/// What every system-event object forwards to: the one source of application-wide events.
class KQSystemEventAbstractImpl : public QObject
{
    Q_OBJECT

public:
    virtual int status() const = 0;
    virtual bool sendEvent(int eventID, const QVariantMap &options) = 0;

signals:
    void databaseRefreshed(const QString &deviceID, const QVariantMap &options);
    void statusChanged();
    void eventReceived(int eventID, const QVariantMap &options);
};
