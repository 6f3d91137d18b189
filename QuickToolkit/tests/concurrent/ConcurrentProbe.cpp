/*
 * Supplies methods for background calls, among them a gate that holds a worker until the test
 * opens it.
 */
#include "ConcurrentProbe.h"

#include <QCoreApplication>
#include <QSemaphore>
#include <QThread>

QList<double> ConcurrentProbe::scaled(const QList<double> &values, double factor) const
{
    QList<double> result;
    for (double value : values)
        result.append(value * factor);
    return result;
}

bool ConcurrentProbe::onWorkerThread() const
{
    return QThread::currentThread() != QCoreApplication::instance()->thread();
}

namespace {
// Kept outside the object and shared by all probes, so a blocked worker needs no member of a
// probe.
QSemaphore entered;
QSemaphore released;
} // namespace

int ConcurrentProbe::gate()
{
    entered.release();
    released.acquire();
    return 1;
}

bool ConcurrentProbe::gateEntered() const
{
    return entered.available() > 0;
}

void ConcurrentProbe::openGate()
{
    entered.tryAcquire();
    released.release();
}
