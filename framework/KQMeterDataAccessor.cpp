/*
 * Connects each meter accessor to an implementation shared by all accessors with the same device
 * and meter pair. Changing either half of the pair looks up the implementation again and forwards
 * its dataChanged from then on.
 */
#include "KQMeterDataAccessor.h"

#include "KQImplementationRegistry.h"
#include "KQMeterDataAccessorTemplateImpl.h"

#include <utility>

using MeterRegistry = KQImplementationRegistry<KQMeterDataAccessorAbstractImpl, std::pair<QString, int>>;

KQMeterDataAccessor::KQMeterDataAccessor(QObject *parent) : QObject(parent) {}

KQMeterDataAccessor::~KQMeterDataAccessor()
{
    if (m_impl)
        QObject::disconnect(m_impl.data(), nullptr, this, nullptr);
}

void KQMeterDataAccessor::setDeviceID(const QString &deviceID)
{
    if (deviceID == m_deviceID)
        return;
    m_deviceID = deviceID;
    rebind();
    emit deviceIDChanged();
}

void KQMeterDataAccessor::setMeterID(int meterID)
{
    if (meterID == m_meterID)
        return;
    m_meterID = meterID;
    rebind();
    emit meterIDChanged();
}

void KQMeterDataAccessor::rebind()
{
    // Another accessor may keep the old implementation alive, and its signals would otherwise
    // still arrive here.
    if (m_impl)
        QObject::disconnect(m_impl.data(), nullptr, this, nullptr);
    const QString deviceID = m_deviceID;
    m_impl = MeterRegistry::obtain({deviceID, m_meterID},
                                   [&] { return new KQMeterDataAccessorTemplateImpl(deviceID); });
    connect(m_impl.data(), &KQMeterDataAccessorAbstractImpl::dataChanged, this,
            &KQMeterDataAccessor::dataChanged);
    // Emitted on every rebind, since the readings now come from another source even if none has
    // changed its value yet.
    emit availableChanged();
    emit dataChanged();
}

QVariant KQMeterDataAccessor::current(ExpressionType type) const
{
    return m_impl ? m_impl->current(type) : QVariant();
}
