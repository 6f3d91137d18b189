#pragma once

#include <QObject>
#include <QStringList>

/// What every device list forwards to: the one list of devices the framework knows.
class KQDeviceListAbstractImpl : public QObject
{
    Q_OBJECT

public:
    virtual QStringList deviceIDs() const = 0;
    virtual bool searchingDevice() const = 0;
    virtual bool requestSearchDevice() = 0;

signals:
    void deviceIDsChanged();
    void searchingDeviceChanged();
};
