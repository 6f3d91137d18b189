/*
 * Defines the calls and signals through which a device implementation serves its fronts. State
 * changes must be signalled here, since fronts keep no copies and only relay.
 */
#pragma once

#include <QObject>
#include <QVariantMap>

/// What a device object forwards to: the implementation shared by every front with one device id.
class KQDeviceAbstractImpl : public QObject
{
    Q_OBJECT

public:
    // Takes no QObject parent, leaving its lifetime to the shared pointers that hold it.
    explicit KQDeviceAbstractImpl(const QString &deviceID) : m_deviceID(deviceID) {}

    QString deviceID() const { return m_deviceID; }

public slots:
    virtual QString deviceName() const = 0;
    virtual QString modelID() const = 0;
    virtual QString version() const = 0;
    virtual QVariantMap metaData() const = 0;
    // A plain int that KQDevice casts to its DeviceStatus, with -1 for invalid.
    virtual int status() const = 0;
    virtual QVariantMap statusOptions() const = 0;
    virtual void setMetaData(const QVariantMap &metaData) = 0;
    virtual bool requestConnect(const QVariantMap &options) = 0;
    virtual bool disconnect() = 0;
    virtual bool sendEvent(int eventID, const QVariantMap &options) = 0;

signals:
    void deviceIDChanged();
    void modelIDChanged();
    void deviceNameChanged();
    void versionChanged();
    void metaDataChanged();
    void statusChanged();
    void found();
    void connectSuccessed();
    void connectFailed(const QString &reason);
    void lost(const QString &reason);
    void eventReceived(int eventID, const QVariantMap &options);

private:
    // Fixed for life; a front changes id by switching implementations.
    const QString m_deviceID;
};
