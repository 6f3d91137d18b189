#pragma once

#include "IParameterModelObserver.h"
#include "MeterDataID.h"

#include <QObject>
#include <QPointer>

class MyValue;

/// Binds one meter value of the current device for QML (published as KQMeterDataAccessor); QML
/// reads it on the bridge's meter tick.
class MeterDataAccessor : public QObject, public IParameterModelObserver
{
    Q_OBJECT
    Q_PROPERTY(MeterDataID::ID paramID READ paramID WRITE setParamID NOTIFY notifyParamIDChanged)
    Q_PROPERTY(int channelNo READ channelNo WRITE setChannelNo NOTIFY notifyChannelNoChanged)
    Q_PROPERTY(bool peekMeter READ peekMeter WRITE setPeekMeter NOTIFY notifyPeekMeterChanged)
    Q_PROPERTY(bool active READ isActive NOTIFY activeChanged)

public:
    enum ExpressionType { NUMBER = 0 };
    Q_ENUM(ExpressionType)

    explicit MeterDataAccessor(QObject *parent = nullptr);
    ~MeterDataAccessor() override;

    MeterDataID::ID paramID() const { return m_paramID; }
    void setParamID(MeterDataID::ID id);
    int channelNo() const { return m_channelNo; }
    void setChannelNo(int channel);
    bool peekMeter() const { return m_peekMeter; }
    /// Takes effect at the next binding.
    void setPeekMeter(bool peek);

    /// The level in tenths of a decibel (or a segment number after level reports); 0 unbound.
    Q_INVOKABLE int value(int type = NUMBER) const;
    Q_INVOKABLE bool isActive() const { return !m_value.isNull(); }

    void destroy() override {}
    void bind() override;
    void unbind() override;

signals:
    void valueChanged();
    void notifyParamIDChanged();
    void notifyChannelNoChanged();
    void notifyPeekMeterChanged();
    void activeChanged();

public slots:
    void onValueChanged();

private:
    void reregister(MeterDataID::ID id, int channel);

    MeterDataID::ID m_paramID = MeterDataID::PARAM_INDEX_MAX;
    int m_channelNo = -1;
    bool m_peekMeter = false;
    QPointer<MyValue> m_value;
};
