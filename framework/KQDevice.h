/*
 * Declares the QML front of a device, which holds only the id and a shared reference to the
 * implementation; all other state lives behind that reference, so fronts with the same id show the
 * same data.
 */
#pragma once

#include "KQDeviceAbstractImpl.h"

#include <QSharedPointer>
#include <QtQml/qqmlregistration.h>

/// A device as QML sees it, by id; all devices with one id share one implementation.
class KQDevice : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString deviceID READ deviceID WRITE setDeviceID NOTIFY deviceIDChanged)
    Q_PROPERTY(bool available READ available NOTIFY availableChanged)
    Q_PROPERTY(QVariantMap metaData READ metaData WRITE setMetaData NOTIFY metaDataChanged)
    Q_PROPERTY(QString modelID READ modelID NOTIFY modelIDChanged)
    Q_PROPERTY(QString deviceName READ deviceName NOTIFY deviceNameChanged)
    Q_PROPERTY(QString version READ version NOTIFY versionChanged)
    Q_PROPERTY(DeviceStatus status READ status NOTIFY statusChanged)
    Q_PROPERTY(QVariantMap statusOptions READ statusOptions NOTIFY statusChanged)

public:
    // Implementations report these values as plain integers, so the numbers must stay in step with
    // theirs.
    enum DeviceStatus {
        InvalidDeviceStatus = -1,
        Lost = 0,
        Found = 1,
        Connecting = 2,
        Connected = 3,
        NumberOfDeviceStatuses = 4
    };
    Q_ENUM(DeviceStatus)

    explicit KQDevice(QObject *parent = nullptr);
    ~KQDevice() override;

    QString deviceID() const { return m_deviceID; }
    void setDeviceID(const QString &deviceID);
    // True once an id has been set, even if only the placeholder stands behind it; it does not
    // mean the device is connected.
    bool available() const { return !m_impl.isNull(); }
    QVariantMap metaData() const;
    void setMetaData(const QVariantMap &metaData);
    QString modelID() const;
    QString deviceName() const;
    QString version() const;
    DeviceStatus status() const;
    QVariantMap statusOptions() const;

    Q_INVOKABLE bool requestConnect(const QVariantMap &options = {});
    // Asks the device to disconnect and hides QObject::disconnect, so signal disconnections in
    // this class need the QObject:: qualifier.
    Q_INVOKABLE bool disconnect();
    Q_INVOKABLE bool sendEvent(int event, const QVariantMap &options = {});

signals:
    void deviceIDChanged();
    void availableChanged();
    void metaDataChanged();
    void modelIDChanged();
    void deviceNameChanged();
    void versionChanged();
    void statusChanged();
    // From here on the signals are relayed events rather than property notifications.
    void found();
    void connectSuccessed();
    void connectFailed(const QString &reason);
    void lost(const QString &reason);
    void eventReceived(int eventID, const QVariantMap &options);

private:
    void detach();

    QString m_deviceID;
    // Null until the first id is set; detach drops this front's share.
    QSharedPointer<KQDeviceAbstractImpl> m_impl;
};
