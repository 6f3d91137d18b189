#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <QVector>

/// Samples the resident set and the CPU time of this process (the controller runs in it) at a
/// fixed interval.
class ProcessSampler : public QObject
{
    Q_OBJECT

public:
    struct Sample
    {
        double seconds = 0;  ///< since start()
        qint64 rssKb = 0;
        double cpuSeconds = 0; ///< user + system since the process began
    };

    explicit ProcessSampler(int intervalMs, QObject *parent = nullptr);

    void start();
    /// Takes a sample now (also at the end of a run).
    void sample();
    const QVector<Sample> &samples() const { return m_samples; }

    static qint64 residentKb();
    static double cpuSeconds();

private:
    QTimer m_timer;
    QElapsedTimer m_clock;
    QVector<Sample> m_samples;
};
