/*
 * Keeps one meter registered with the bridge under its parameter and channel, and holds a link to
 * the matching value while a unit is there. Changing either half of the key goes through
 * reregister; the bridge calls bind and unbind as units come and go.
 */
#include "MeterDataAccessor.h"

#include "Hardware.h"
#include "MyValue.h"
#include "ParameterModelBridge.h"

MeterDataAccessor::MeterDataAccessor(QObject *parent) : QObject(parent) {}

MeterDataAccessor::~MeterDataAccessor()
{
    if (ParameterModelBridge *bridge = ParameterModelBridge::instance(); bridge && m_channelNo >= 0)
        bridge->unregisterMeter(this, m_paramID, m_channelNo);
}

void MeterDataAccessor::setParamID(MeterDataID::ID id)
{
    if (id != m_paramID)
        reregister(id, m_channelNo);
}

void MeterDataAccessor::setChannelNo(int channel)
{
    if (channel == m_channelNo)
        return;
    reregister(m_paramID, channel);
    emit notifyChannelNoChanged();
}

void MeterDataAccessor::setPeekMeter(bool peek)
{
    if (peek == m_peekMeter)
        return;
    m_peekMeter = peek;
    emit notifyPeekMeterChanged();
}

// Unregisters under the old key before the fields change, because the bridge finds the entry by
// that key. The new fields are set before registering, since registerMeter may call bind at once.
void MeterDataAccessor::reregister(MeterDataID::ID id, int channel)
{
    ParameterModelBridge *bridge = ParameterModelBridge::instance();
    if (bridge && m_channelNo >= 0)
        bridge->unregisterMeter(this, m_paramID, m_channelNo);
    unbind();
    m_paramID = id;
    m_channelNo = channel;
    if (!bridge || m_channelNo < 0)
        return;
    bridge->registerMeter(this, m_paramID, m_channelNo);
    if (bridge->instanceValid())
        bind();
}

// Harmless when already bound, so the bridge and reregister may both call it.
void MeterDataAccessor::bind()
{
    if (m_value)
        return;
    ParameterModelBridge *bridge = ParameterModelBridge::instance();
    Hardware *hardware = bridge ? bridge->hardware() : nullptr;
    MyValue *found = hardware ? hardware->meterValue(m_paramID, m_channelNo, m_peekMeter ? 1 : 0) : nullptr;
    if (!found)
        return;
    m_value = found;
    emit notifyParamIDChanged();
    emit activeChanged();
}

void MeterDataAccessor::unbind()
{
    if (!m_value)
        return;
    m_value = nullptr;
    emit activeChanged();
}

void MeterDataAccessor::onValueChanged()
{
    if (m_value)
        emit valueChanged();
}

int MeterDataAccessor::value(int type) const
{
    return m_value && type == NUMBER ? m_value->value() : 0;
}
