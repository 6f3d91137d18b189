/*
 * Queues an event to itself, so the handler runs later, in this object's thread; Qt deletes the
 * event afterwards.
 */
#include "MyEventDriver.h"

#include <QCoreApplication>

void MyEventDriver::post()
{
    QCoreApplication::postEvent(this, new MyEvent, Qt::NormalEventPriority);
}

void MyEventDriver::customEvent(QEvent *event)
{
    if (event->type() == MyEvent::kType && m_handler)
        m_handler->handle(static_cast<MyEvent *>(event));
}
