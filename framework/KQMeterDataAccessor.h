/*
 * Declares the meter front that holds only a device, a meter number and a shared implementation,
 * to which all readings are delegated. Until the first change of either identifier there is no
 * implementation: available is false, peak and over are false, and current() returns an invalid
 * QVariant.
 */
#pragma once

#include "KQMeterDataAccessorAbstractImpl.h"

#include <QSharedPointer>

/// The framework's device-independent meter accessor (native only: QML reads meters through the
/// device model's accessor, published under the same name).
class KQMeterDataAccessor : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString deviceID READ deviceID WRITE setDeviceID NOTIFY deviceIDChanged)
    Q_PROPERTY(int meterID READ meterID WRITE setMeterID NOTIFY meterIDChanged)
    Q_PROPERTY(bool available READ available NOTIFY availableChanged)
    Q_PROPERTY(bool peak READ peak NOTIFY dataChanged)
    Q_PROPERTY(bool over READ over NOTIFY dataChanged)

public:
    enum ExpressionType {
        InvalidExpressionType = -1,
        Normalized = 0,
        LinearNormalizedWithDecibel = 1,
        RawData = 2,
        Text = 3,
        NumberOfExpressionTypes = 4
    };
    Q_ENUM(ExpressionType)

    explicit KQMeterDataAccessor(QObject *parent = nullptr);
    ~KQMeterDataAccessor() override;

    QString deviceID() const { return m_deviceID; }
    void setDeviceID(const QString &deviceID);
    int meterID() const { return m_meterID; }
    void setMeterID(int meterID);
    bool available() const { return !m_impl.isNull(); }
    bool peak() const { return m_impl && m_impl->peak(); }
    bool over() const { return m_impl && m_impl->over(); }

    Q_INVOKABLE QVariant current(ExpressionType type = Normalized) const;

signals:
    void deviceIDChanged();
    void meterIDChanged();
    void availableChanged();
    void dataChanged();

private:
    void rebind();

    QString m_deviceID;
    // Setting -1 on a fresh accessor counts as no change and therefore binds nothing.
    int m_meterID = -1;
    // A strong reference; the registry holds only a weak one, so the accessors together keep the
    // implementation alive.
    QSharedPointer<KQMeterDataAccessorAbstractImpl> m_impl;
};
