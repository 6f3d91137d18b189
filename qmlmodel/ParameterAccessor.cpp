/*
 * Links one parameter of the current unit to QML and converts between its raw steps, switch states
 * and display text. The accessor registers with the bridge once it has a channel, and bind and
 * unbind then attach it to or release it from the unit's value object. Reads without a link give
 * neutral defaults and writes do nothing. Display texts are obtained by briefly putting a raw
 * number into the shared value object, so reading text touches the same object that writes use.
 */
#include "ParameterAccessor.h"

#include "Hardware.h"
#include "MyValue.h"
#include "ParameterModelBridge.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

ParameterAccessor::ParameterAccessor(QObject *parent) : QObject(parent) {}

ParameterAccessor::~ParameterAccessor()
{
    if (ParameterModelBridge *bridge = ParameterModelBridge::instance(); bridge && m_channelNo >= 0)
        bridge->unregisterParameter(this, m_paramID, m_channelNo);
    unbind();
}

void ParameterAccessor::setParamID(ParameterID::ID id)
{
    // An unchanged ID keeps the present link; a new one is announced by bind, once a value is
    // found for it.
    if (id == m_paramID)
        return;
    reregister(id, m_channelNo);
}

void ParameterAccessor::setChannelNo(int channel)
{
    if (channel == m_channelNo)
        return;
    reregister(m_paramID, channel);
    emit notifyChannelNoChanged();
}

void ParameterAccessor::reregister(ParameterID::ID id, int channel)
{
    ParameterModelBridge *bridge = ParameterModelBridge::instance();
    if (bridge && m_channelNo >= 0)
        bridge->unregisterParameter(this, m_paramID, m_channelNo);
    // Lets go of the old value before the fields change. Both fields must be set before
    // registerParameter, which may call bind at once and so read them.
    unbind();
    m_paramID = id;
    m_channelNo = channel;
    // Registered once both are set.
    if (!bridge || m_channelNo < 0)
        return;
    bridge->registerParameter(this, m_paramID, m_channelNo);
    // The bridge itself binds only the first observer of a key, so a second accessor for the same
    // parameter depends on this call.
    if (bridge->instanceValid())
        bind();
}

void ParameterAccessor::bind()
{
    if (m_value)
        return;
    ParameterModelBridge *bridge = ParameterModelBridge::instance();
    Hardware *hardware = bridge ? bridge->hardware() : nullptr;
    MyValue *found = hardware && m_channelNo >= 0 ? hardware->parameterValue(m_paramID, m_channelNo) : nullptr;
    if (!found)
        return;
    // The link and the range are stored before the signals go out, as handlers read them straight
    // away.
    m_value = found;
    m_minimum = found->minimum();
    m_maximum = found->maximum();
    connect(found, &MyValue::notifyChange, this, &ParameterAccessor::onMyValueChanged);
    emit notifyParamIDChanged();
    emit activeChanged();
    emit currentChanged();
}

void ParameterAccessor::unbind()
{
    if (!m_value)
        return;
    // Without this a later bind to the same value would connect twice and report each change
    // twice.
    m_value->disconnect(this);
    m_value = nullptr;
    emit activeChanged();
    emit currentChanged();
}

void ParameterAccessor::onMyValueChanged()
{
    if (!m_value)
        return;
    emit valueChanged();
    emit currentChanged();
}

QString ParameterAccessor::textOf(std::int32_t raw) const
{
    if (!m_value)
        return {};
    // The conversion works on what the value object holds, so the raw number is put in and the
    // kept one put back. Nothing may return between the two, or the unit's value would stay
    // replaced.
    const std::int32_t kept = m_value->value();
    m_value->setValueSilently(raw);
    char buffer[256] = {};
    const bool converted = m_value->valueToText(buffer, 255);
    m_value->setValueSilently(kept);
    return converted ? QString::fromLocal8Bit(buffer) : QString();
}

QVariant ParameterAccessor::expressed(std::int32_t raw, ExpressionType type) const
{
    switch (type) {
    case BOOL:
        return raw != 0;
    case STRING:
        return textOf(raw);
    case NUMBER:
        break;
    }
    return raw;
}

QVariant ParameterAccessor::value(ExpressionType type) const
{
    // Keeps the requested type even when unbound: false, an empty text or 0. The range and default
    // getters fall back on this too.
    if (!m_value)
        return type == BOOL ? QVariant(false) : type == STRING ? QVariant(QString()) : QVariant(0);
    return expressed(m_value->value(), type);
}

int ParameterAccessor::currentValue() const
{
    return value(NUMBER).toInt();
}

QString ParameterAccessor::currentText() const
{
    return value(STRING).toString();
}

int ParameterAccessor::minimumValue() const
{
    return m_value ? m_minimum : 0;
}

int ParameterAccessor::maximumValue() const
{
    return m_value ? m_maximum : 0;
}

int ParameterAccessor::initialValue() const
{
    return initial(NUMBER).toInt();
}

QVariant ParameterAccessor::minimum(ExpressionType type) const
{
    return m_value ? expressed(m_minimum, type) : value(type);
}

QVariant ParameterAccessor::maximuim(ExpressionType type) const
{
    return m_value ? expressed(m_maximum, type) : value(type);
}

QVariant ParameterAccessor::initial(ExpressionType type) const
{
    return m_value ? expressed(m_value->defaultValue(), type) : value(type);
}

void ParameterAccessor::setValue(const QVariant &input)
{
    if (!m_value)
        return;
    QVariant value = input;
    // A position between two steps (a drag at a fractional scale) takes the nearest step.
    if (value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Float) {
        // Infinity and NaN are refused here because the clamp cannot turn NaN into a number.
        // Clamping comes before rounding so that the result fits an int; 2.5 becomes 3 and -2.5
        // becomes -3.
        const double number = value.toDouble();
        if (!std::isfinite(number))
            return;
        value = int(std::lround(std::clamp(number, double(INT_MIN), double(INT_MAX))));
    }
    // True when the value already sits at an end and the wanted one lies at or past that same end.
    // With a range of 0 to 100, 120 is skipped at 100 but written at 50.
    const auto skip = [this](std::int32_t current, std::int32_t wanted) {
        return (current <= m_minimum && wanted <= m_minimum) || (current >= m_maximum && wanted >= m_maximum);
    };
    if (value.typeId() == QMetaType::Int || value.typeId() == QMetaType::LongLong || value.typeId() == QMetaType::UInt) {
        const std::int32_t wanted = std::int32_t(std::clamp<qlonglong>(value.toLongLong(), INT_MIN, INT_MAX));
        if (!skip(m_value->value(), wanted))
            m_value->setValue(wanted, true);
    } else if (value.typeId() == QMetaType::Bool) {
        // The current value is reduced to 0 or 1 as well, so with a range of 0 to 1, switching on
        // what is on writes nothing.
        const std::int32_t wanted = value.toBool() ? 1 : 0;
        if (!skip(m_value->value() != 0 ? 1 : 0, wanted))
            m_value->setValue(wanted, true);
    } else if (value.typeId() == QMetaType::QString) {
        // Text the unit cannot read writes nothing, so there is no change to report.
        if (!m_value->textToValue(value.toString().toUtf8().constData(), true))
            return;
    } else {
        return;
    }
    // Also reached when the write was skipped, so a control moved past the end reads the actual
    // value again.
    emit valueChanged();
    emit currentChanged();
}

double ParameterAccessor::numberFrom(const QString &text)
{
    // Commas are dropped as group separators and the first other character ends the number: "1,250
    // Hz" gives 1250, and "Off" leaves nothing and gives 0.
    QString kept;
    for (const QChar c : text) {
        if (c.isDigit() || c == QLatin1Char('.') || c == QLatin1Char('-'))
            kept.append(c);
        else if (c != QLatin1Char(','))
            break;
    }
    bool ok = false;
    const double number = kept.toDouble(&ok);
    return ok ? number : 0.0;
}

double ParameterAccessor::realValue() const
{
    return m_value ? numberFrom(textOf(m_value->value())) : 0.0;
}

double ParameterAccessor::realMinimum() const
{
    return m_value ? numberFrom(textOf(m_minimum)) : 0.0;
}

double ParameterAccessor::realMaximuim() const
{
    return m_value ? numberFrom(textOf(m_maximum)) : 0.0;
}

void ParameterAccessor::setRealValue(const QVariant &input)
{
    bool ok = false;
    const double number = input.toDouble(&ok);
    if (!m_value || !ok)
        return;
    // Six significant digits hide binary rounding, so 0.1 + 0.2 is sent as "0.3". The value object
    // turns the text into a raw step.
    const QString text = QString::number(number, 'g', 6);
    if (!text.isEmpty())
        m_value->textToValue(text.toUtf8().constData(), true);
}

int ParameterAccessor::zeroDBValue(bool defFlag) const
{
    if (!m_value)
        return -1;
    // Looks for the first step whose whole text is a number equal to zero: "0.0" counts, "0 dB"
    // does not. Each step costs a text conversion through textOf. With defFlag the find only
    // decides whether the default is returned instead of -1.
    for (std::int32_t raw = m_minimum; raw < m_maximum; ++raw) {
        const QString text = textOf(raw);
        bool whole = false;
        const double number = text.toDouble(&whole);
        if (whole && number == 0.0)
            return defFlag ? m_value->defaultValue() : raw;
    }
    return -1;
}
