/*
 * Gives callers one parameter of one device on a chosen channel, forwarding to an implementation
 * object that may be shared with other accessors. The device and parameter IDs select that
 * implementation, while the channel and the notification flag belong to each accessor alone. Until
 * an implementation is bound, available() is false and channelMax() is 0. Changes made through one
 * accessor reach the others as currentChanged, if they are on the same channel and have
 * notification on.
 */
#pragma once

#include "KQParameterAccessorAbstractImpl.h"

#include <QSharedPointer>

/// The framework's device-independent parameter accessor (native only: QML binds parameters
/// through the device model's accessor, published under the same name).
class KQParameterAccessor : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString deviceID READ deviceID WRITE setDeviceID NOTIFY deviceIDChanged)
    Q_PROPERTY(int paramID READ paramID WRITE setParamID NOTIFY paramIDChanged)
    Q_PROPERTY(bool available READ available NOTIFY availableChanged)
    Q_PROPERTY(int channel READ channel WRITE setChannel NOTIFY channelChanged)
    Q_PROPERTY(int channelMax READ channelMax NOTIFY availableChanged)
    Q_PROPERTY(bool notification READ notification WRITE setNotification NOTIFY notificationChanged)

public:
    enum ExpressionType { Index = 0, Text = 1, Value = 2, ExpressionTypeMax = 3 };
    Q_ENUM(ExpressionType)

    explicit KQParameterAccessor(QObject *parent = nullptr);
    ~KQParameterAccessor() override;

    QString deviceID() const { return m_deviceID; }
    void setDeviceID(const QString &deviceID);
    int paramID() const { return m_paramID; }
    void setParamID(int paramID);
    bool available() const { return !m_impl.isNull(); }
    int channel() const { return m_channel; }
    void setChannel(int channel);
    // Depends on the implementation rather than on the chosen channel, which is why the property
    // shares availableChanged as its notifier.
    int channelMax() const { return m_impl ? m_impl->channelMax() : 0; }
    bool notification() const { return m_notification; }
    void setNotification(bool notification);

    Q_INVOKABLE QVariant current(ExpressionType type = Value) const;
    Q_INVOKABLE QVariant initial(ExpressionType type = Value) const;
    Q_INVOKABLE QVariant minimum(ExpressionType type = Value) const;
    Q_INVOKABLE QVariant maximum(ExpressionType type = Value) const;
    Q_INVOKABLE void setCurrent(const QVariant &value, ExpressionType type = Value, bool fineMode = false);
    Q_INVOKABLE void incDec(int incDecCount, bool fineMode = false);

signals:
    void deviceIDChanged();
    void paramIDChanged();
    void availableChanged();
    void channelChanged();
    void notificationChanged();
    void currentChanged();

private:
    void rebind();

    QString m_deviceID;
    int m_paramID = -1;
    // Kept per accessor because the implementation serves all channels and is told the channel
    // with each call.
    int m_channel = 0;
    // Turning this off silences currentChanged only; current() still reads the live value.
    bool m_notification = true;
    // Null while unbound. The strong reference keeps the shared implementation and its value alive
    // until the last accessor holding it lets go.
    QSharedPointer<KQParameterAccessorAbstractImpl> m_impl;
};
