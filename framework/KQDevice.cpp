/*
 * Forwards every call to an implementation obtained from a registry by device id, and relays its
 * signals as the front's own. Until an id is set there is no implementation, and getters return
 * empty values while requests return false. Changing the id detaches from the old implementation,
 * connects the new one and then announces every property.
 */
#include "KQDevice.h"

#include "KQDeviceTemplateImpl.h"
#include "KQImplementationRegistry.h"

using DeviceRegistry = KQImplementationRegistry<KQDeviceAbstractImpl, QString>;

KQDevice::KQDevice(QObject *parent) : QObject(parent) {}

KQDevice::~KQDevice()
{
    detach();
}

void KQDevice::detach()
{
    if (!m_impl)
        return;
    // The implementation may outlive this front because others share it, so its connections must
    // be cut explicitly. The QObject:: prefix is needed because KQDevice::disconnect hides the
    // static function.
    QObject::disconnect(m_impl.data(), nullptr, this, nullptr);
    QObject::disconnect(this, nullptr, m_impl.data(), nullptr);
    m_impl.reset();
}

void KQDevice::setDeviceID(const QString &deviceID)
{
    if (deviceID == m_deviceID)
        return;
    m_deviceID = deviceID;
    detach();
    // The factory supplies the placeholder device for the registry to use.
    m_impl = DeviceRegistry::obtain(deviceID, [&] { return new KQDeviceTemplateImpl(deviceID); });

    const auto *impl = m_impl.data();
    connect(impl, &KQDeviceAbstractImpl::deviceIDChanged, this, &KQDevice::deviceIDChanged);
    connect(impl, &KQDeviceAbstractImpl::modelIDChanged, this, &KQDevice::modelIDChanged);
    connect(impl, &KQDeviceAbstractImpl::deviceNameChanged, this, &KQDevice::deviceNameChanged);
    connect(impl, &KQDeviceAbstractImpl::versionChanged, this, &KQDevice::versionChanged);
    connect(impl, &KQDeviceAbstractImpl::metaDataChanged, this, &KQDevice::metaDataChanged);
    connect(impl, &KQDeviceAbstractImpl::statusChanged, this, &KQDevice::statusChanged);
    connect(impl, &KQDeviceAbstractImpl::found, this, &KQDevice::found);
    connect(impl, &KQDeviceAbstractImpl::connectSuccessed, this, &KQDevice::connectSuccessed);
    connect(impl, &KQDeviceAbstractImpl::connectFailed, this, &KQDevice::connectFailed);
    connect(impl, &KQDeviceAbstractImpl::lost, this, &KQDevice::lost);
    connect(impl, &KQDeviceAbstractImpl::eventReceived, this, &KQDevice::eventReceived);

    // A new implementation can change every property without emitting anything itself. These come
    // last so that handlers already read the new values.
    emit deviceIDChanged();
    emit availableChanged();
    emit deviceNameChanged();
    emit modelIDChanged();
    emit versionChanged();
    emit metaDataChanged();
    emit statusChanged();
}

QVariantMap KQDevice::metaData() const
{
    return m_impl ? m_impl->metaData() : QVariantMap();
}

void KQDevice::setMetaData(const QVariantMap &metaData)
{
    if (m_impl)
        m_impl->setMetaData(metaData);
}

QString KQDevice::modelID() const
{
    return m_impl ? m_impl->modelID() : QString();
}

QString KQDevice::deviceName() const
{
    return m_impl ? m_impl->deviceName() : QString();
}

QString KQDevice::version() const
{
    return m_impl ? m_impl->version() : QString();
}

KQDevice::DeviceStatus KQDevice::status() const
{
    // The cast relies on implementations using the same numbers as DeviceStatus.
    return m_impl ? DeviceStatus(m_impl->status()) : InvalidDeviceStatus;
}

QVariantMap KQDevice::statusOptions() const
{
    return m_impl ? m_impl->statusOptions() : QVariantMap();
}

bool KQDevice::requestConnect(const QVariantMap &options)
{
    // Short-circuits to false when no implementation is attached.
    return m_impl && m_impl->requestConnect(options);
}

bool KQDevice::disconnect()
{
    return m_impl && m_impl->disconnect();
}

bool KQDevice::sendEvent(int event, const QVariantMap &options)
{
    return m_impl && m_impl->sendEvent(event, options);
}
