/*
 * Records time, resident memory and CPU use of its own process from Linux's /proc, once at start()
 * and then at each timeout of the timer. start() clears earlier samples, and a /proc file that
 * cannot be opened gives 0 rather than an error.
 */
#include "ProcessSampler.h"

#include <QFile>

#include <unistd.h>

ProcessSampler::ProcessSampler(int intervalMs, QObject *parent) : QObject(parent)
{
    m_timer.setInterval(intervalMs);
    connect(&m_timer, &QTimer::timeout, this, &ProcessSampler::sample);
}

void ProcessSampler::start()
{
    m_clock.start();
    m_samples.clear();
    sample();
    m_timer.start();
}

void ProcessSampler::sample()
{
    m_samples.append({m_clock.elapsed() / 1000.0, residentKb(), cpuSeconds()});
}

qint64 ProcessSampler::residentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong();
    }
    return 0;
}

double ProcessSampler::cpuSeconds()
{
    QFile stat(QStringLiteral("/proc/self/stat"));
    if (!stat.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray text = stat.readAll();
    // The command name may hold spaces: the fields are counted after its closing parenthesis.
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 13)
        return 0;
    const double ticks = double(sysconf(_SC_CLK_TCK));
    // Index 0 is the state, the third field of the line, so utime (14th) and stime (15th) are at
    // 11 and 12. With 100 ticks a second, 250 + 50 ticks give 3 s.
    return (fields.at(11).toDouble() + fields.at(12).toDouble()) / ticks; // utime, stime
}
