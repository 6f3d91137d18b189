/*
 * Gives access to one channel of one device parameter through an implementation shared by
 * accessors with the same device and parameter pair. Changing either identifier rebinds; the
 * channel is not part of the key and is passed along with each call instead. Change signals travel
 * back through a filter on channel and notification.
 */
#include "KQParameterAccessor.h"

#include "KQImplementationRegistry.h"
#include "KQParameterAccessorTemplateImpl.h"

#include <utility>

using ParameterRegistry =
    KQImplementationRegistry<KQParameterAccessorAbstractImpl, std::pair<QString, int>>;

KQParameterAccessor::KQParameterAccessor(QObject *parent) : QObject(parent) {}

KQParameterAccessor::~KQParameterAccessor()
{
    if (m_impl)
        QObject::disconnect(m_impl.data(), nullptr, this, nullptr);
}

void KQParameterAccessor::setDeviceID(const QString &deviceID)
{
    if (deviceID == m_deviceID)
        return;
    m_deviceID = deviceID;
    rebind();
    emit deviceIDChanged();
}

void KQParameterAccessor::setParamID(int paramID)
{
    if (paramID == m_paramID)
        return;
    m_paramID = paramID;
    rebind();
    emit paramIDChanged();
}

void KQParameterAccessor::rebind()
{
    // Without this, an old implementation kept alive by another accessor would go on reporting
    // changes of the previous parameter.
    if (m_impl)
        QObject::disconnect(m_impl.data(), nullptr, this, nullptr);
    const QString deviceID = m_deviceID;
    const int paramID = m_paramID;
    m_impl = ParameterRegistry::obtain({deviceID, paramID}, [&] {
        return new KQParameterAccessorTemplateImpl(deviceID, paramID);
    });
    // Only the bound channel's changes are passed on, and only while notifications are wanted.
    connect(m_impl.data(), &KQParameterAccessorAbstractImpl::currentChanged, this, [this](int channel) {
        if (m_notification && channel == m_channel)
            emit currentChanged();
    });
    // These go out directly, past the notification filter, because the whole source has changed.
    emit availableChanged();
    emit currentChanged();
}

void KQParameterAccessor::setChannel(int channel)
{
    if (channel == m_channel)
        return;
    // No rebind is needed: the connected lambda reads m_channel at the time of each signal, so the
    // filter follows at once.
    m_channel = channel;
    emit channelChanged();
}

void KQParameterAccessor::setNotification(bool notification)
{
    if (notification == m_notification)
        return;
    // Changes that arrive while this is off are dropped, not queued for later.
    m_notification = notification;
    emit notificationChanged();
}

QVariant KQParameterAccessor::current(ExpressionType type) const
{
    // Before the first binding the four getters return an invalid QVariant, which QML sees as
    // undefined.
    return m_impl ? m_impl->current(m_channel, type) : QVariant();
}

QVariant KQParameterAccessor::initial(ExpressionType type) const
{
    return m_impl ? m_impl->initial(m_channel, type) : QVariant();
}

QVariant KQParameterAccessor::minimum(ExpressionType type) const
{
    return m_impl ? m_impl->minimum(m_channel, type) : QVariant();
}

QVariant KQParameterAccessor::maximum(ExpressionType type) const
{
    return m_impl ? m_impl->maximum(m_channel, type) : QVariant();
}

void KQParameterAccessor::setCurrent(const QVariant &value, ExpressionType type, bool fineMode)
{
    // A write before the first binding is dropped without a signal, and it is not replayed once an
    // implementation is bound.
    if (m_impl)
        m_impl->setCurrent(m_channel, value, type, fineMode);
}

void KQParameterAccessor::incDec(int incDecCount, bool fineMode)
{
    if (m_impl)
        m_impl->incDec(m_channel, incDecCount, fineMode);
}
