#pragma once

#include "IParameterModelObserver.h"
#include "ParameterID.h"

#include <QObject>
#include <QPointer>
#include <QVariant>

class MyValue;

/// Binds one parameter value of the current device for QML (published as KQParameterAccessor):
/// reads and writes it as a number, a switch or its display text, and re-binds by itself when the
/// device comes and goes.
class ParameterAccessor : public QObject, public IParameterModelObserver
{
    Q_OBJECT
    Q_PROPERTY(ParameterID::ID paramID READ paramID WRITE setParamID NOTIFY notifyParamIDChanged)
    Q_PROPERTY(int channelNo READ channelNo WRITE setChannelNo NOTIFY notifyChannelNoChanged)
    // Bindable views of the invokables below, for controls that bind rather than re-read.
    Q_PROPERTY(bool active READ isActive NOTIFY activeChanged)
    Q_PROPERTY(int currentValue READ currentValue NOTIFY currentChanged)
    Q_PROPERTY(QString currentText READ currentText NOTIFY currentChanged)
    Q_PROPERTY(int minimumValue READ minimumValue NOTIFY activeChanged)
    Q_PROPERTY(int maximumValue READ maximumValue NOTIFY activeChanged)
    Q_PROPERTY(int initialValue READ initialValue NOTIFY activeChanged)

public:
    enum ExpressionType { NUMBER = 0, BOOL = 1, STRING = 2 };
    Q_ENUM(ExpressionType)

    explicit ParameterAccessor(QObject *parent = nullptr);
    ~ParameterAccessor() override;

    ParameterID::ID paramID() const { return m_paramID; }
    void setParamID(ParameterID::ID id);
    int channelNo() const { return m_channelNo; }
    void setChannelNo(int channel);

    Q_INVOKABLE QVariant value(ExpressionType type = NUMBER) const;
    Q_INVOKABLE void setValue(const QVariant &value);
    Q_INVOKABLE QVariant minimum(ExpressionType type = NUMBER) const;
    Q_INVOKABLE QVariant maximuim(ExpressionType type = NUMBER) const;
    Q_INVOKABLE QVariant initial(ExpressionType type = NUMBER) const;
    Q_INVOKABLE bool isActive() const { return !m_value.isNull(); }
    Q_INVOKABLE double realValue() const;
    Q_INVOKABLE void setRealValue(const QVariant &value);
    Q_INVOKABLE double realMinimum() const;
    Q_INVOKABLE double realMaximuim() const;
    Q_INVOKABLE int zeroDBValue(bool defFlag = false) const;

    int currentValue() const;
    QString currentText() const;
    int minimumValue() const;
    int maximumValue() const;
    int initialValue() const;

    void destroy() override {}
    void bind() override;
    void unbind() override;

signals:
    void valueChanged();
    void notifyParamIDChanged();
    void notifyChannelNoChanged();
    /// Bound or unbound: the range, the default and the value are those of another value now.
    void activeChanged();
    /// The value or its display text may differ (emitted with valueChanged and on binding).
    void currentChanged();

public slots:
    void onMyValueChanged();

private:
    void reregister(ParameterID::ID id, int channel);
    /// The display text of a raw value (the value is restored afterwards).
    QString textOf(std::int32_t raw) const;
    QVariant expressed(std::int32_t raw, ExpressionType type) const;
    static double numberFrom(const QString &text);

    ParameterID::ID m_paramID = ParameterID::PARAM_INDEX_MAX;
    int m_channelNo = -1;
    QPointer<MyValue> m_value;
    std::int32_t m_minimum = 0;
    std::int32_t m_maximum = 0;
};
