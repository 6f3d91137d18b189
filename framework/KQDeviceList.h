#pragma once

#include "KQDeviceListAbstractImpl.h"

#include <QSharedPointer>
#include <QtQml/qqmlregistration.h>

/// The ids of the devices the framework knows, and a way to ask it to look for more.
class KQDeviceList : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList deviceIDs READ deviceIDs NOTIFY deviceIDsChanged)
    Q_PROPERTY(bool searchingDevice READ searchingDevice NOTIFY searchingDeviceChanged)

public:
    explicit KQDeviceList(QObject *parent = nullptr);

    QStringList deviceIDs() const { return m_impl->deviceIDs(); }
    bool searchingDevice() const { return m_impl->searchingDevice(); }
    Q_INVOKABLE bool requestSearchDevice() { return m_impl->requestSearchDevice(); }

signals:
    void deviceIDsChanged();
    void searchingDeviceChanged();

private:
    QSharedPointer<KQDeviceListAbstractImpl> m_impl;
};
