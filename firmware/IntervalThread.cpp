/*
 * Runs a subclass's work in a loop on its own thread, pausing on an event between turns until the
 * period runs out or the thread is woken.
 */
#include "IntervalThread.h"

#include "CPJFactory.h"

IntervalThread::IntervalThread(const char *name, int periodMs)
    : m_period(periodMs),
      m_event(CPJFactory::createEvent(QString::asprintf("%s-%p", name, static_cast<void *>(this))))
{
    setObjectName(QString::fromLatin1(name));
}

IntervalThread::~IntervalThread()
{
    end();
}

void IntervalThread::begin()
{
    {
        const QMutexLocker lock(&m_section);
        m_stopping = false;
    }
    start();
}

void IntervalThread::end()
{
    {
        const QMutexLocker lock(&m_section);
        m_stopping = true;
    }
    // Set after the flag, so that the woken loop finds it raised and leaves; without a period the
    // wait would not end by itself.
    m_event->set();
    wait();
}

void IntervalThread::run()
{
    while (!m_stopping) {
        work();
        m_event->wait(m_period > 0 ? m_period : -1);
    }
}
