/*
 * Offers the application's mode and events to QML and C++ as a thin front. Calls go down to m_impl
 * and its signals come back up under the same names; neither method checks m_impl for null.
 */
#pragma once

#include "KQApplicationMode.h"
#include "KQSystemEventAbstractImpl.h"

#include <QSharedPointer>
#include <QtQml/qqmlregistration.h>

/// Application-wide events and the application's mode.
class KQSystemEvent : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(KQApplicationMode::ApplicationMode status READ status NOTIFY statusChanged)

public:
    explicit KQSystemEvent(QObject *parent = nullptr);

    KQApplicationMode::ApplicationMode status() const
    {
        // The implementation reports a plain int; the placeholder's -1 becomes
        // InvalidApplicationMode.
        return KQApplicationMode::ApplicationMode(m_impl->status());
    }
    Q_INVOKABLE bool sendEvent(int eventID, const QVariantMap &options = {})
    {
        return m_impl->sendEvent(eventID, options);
    }

signals:
    void databaseRefreshed(const QString &deviceID, const QVariantMap &options);
    void statusChanged();
    void eventReceived(int eventID, const QVariantMap &options);

private:
    QSharedPointer<KQSystemEventAbstractImpl> m_impl;
};
