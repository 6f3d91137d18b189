/*
 * Sets the contract between parameter accessors and whatever holds the value. The device and
 * parameter are fixed at construction, while the channel comes with each call, so one object can
 * serve accessors on different channels. currentChanged carries the channel so that a listener can
 * ignore the others.
 */
#pragma once

#include <QObject>
#include <QVariant>

/// What a framework parameter accessor forwards to: one parameter of one device, for all channels.
class KQParameterAccessorAbstractImpl : public QObject
{
    Q_OBJECT

public:
    KQParameterAccessorAbstractImpl(const QString &deviceID, int paramID)
        : m_deviceID(deviceID), m_paramID(paramID)
    {
    }

    QString deviceID() const { return m_deviceID; }
    int paramID() const { return m_paramID; }

    virtual int channelMax() const = 0;
    virtual QVariant current(int channel, int type) const = 0;
    virtual QVariant initial(int channel, int type) const = 0;
    virtual QVariant minimum(int channel, int type) const = 0;
    virtual QVariant maximum(int channel, int type) const = 0;
    virtual void setCurrent(int channel, const QVariant &value, int type, bool fineMode) = 0;
    virtual void incDec(int channel, int incDecCount, bool fineMode) = 0;

signals:
    void currentChanged(int channel);

private:
    // Being const, the identity cannot move: another device or parameter needs another object.
    const QString m_deviceID;
    const int m_paramID;
};
