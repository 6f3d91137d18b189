#pragma once

#include <QObject>
#include <QVariant>

/// What a framework meter accessor forwards to: one meter of one device.
class KQMeterDataAccessorAbstractImpl : public QObject
{
    Q_OBJECT

public:
    explicit KQMeterDataAccessorAbstractImpl(const QString &deviceID) : m_deviceID(deviceID) {}

    QString deviceID() const { return m_deviceID; }

    virtual QVariant current(int type) const = 0;
    virtual bool peak() const = 0;
    virtual bool over() const = 0;

signals:
    void dataChanged();

private:
    const QString m_deviceID;
};
