/*
 * Obtains the implementation under key 0, the same for each instance, with a factory that makes
 * the placeholder, and relays its three signals one to one. Connecting signal to signal passes the
 * arguments on unchanged.
 */
#include "KQSystemEvent.h"

#include "KQImplementationRegistry.h"
#include "KQSystemEventTemplateImpl.h"

KQSystemEvent::KQSystemEvent(QObject *parent)
    : QObject(parent),
      m_impl(KQImplementationRegistry<KQSystemEventAbstractImpl, int>::obtain(
          0, [] { return new KQSystemEventTemplateImpl; }))
{
    connect(m_impl.data(), &KQSystemEventAbstractImpl::databaseRefreshed, this,
            &KQSystemEvent::databaseRefreshed);
    connect(m_impl.data(), &KQSystemEventAbstractImpl::statusChanged, this,
            &KQSystemEvent::statusChanged);
    connect(m_impl.data(), &KQSystemEventAbstractImpl::eventReceived, this,
            &KQSystemEvent::eventReceived);
}
