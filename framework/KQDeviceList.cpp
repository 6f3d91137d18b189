/*
 * Attaches each list to the implementation registered under key 0, with a placeholder as factory,
 * and relays its two change signals, so all lists show the same devices.
 */
#include "KQDeviceList.h"

#include "KQDeviceListTemplateImpl.h"
#include "KQImplementationRegistry.h"

KQDeviceList::KQDeviceList(QObject *parent)
    : QObject(parent),
      m_impl(KQImplementationRegistry<KQDeviceListAbstractImpl, int>::obtain(
          0, [] { return new KQDeviceListTemplateImpl; }))
{
    connect(m_impl.data(), &KQDeviceListAbstractImpl::deviceIDsChanged, this,
            &KQDeviceList::deviceIDsChanged);
    connect(m_impl.data(), &KQDeviceListAbstractImpl::searchingDeviceChanged, this,
            &KQDeviceList::searchingDeviceChanged);
}
