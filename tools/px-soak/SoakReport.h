/*
 * Gathers a run's results in public fields that are written directly; fail() is the one method
 * that changes any. The verdict has no field of its own: passed() derives it from `failures` and
 * `ending`, so it cannot drift from them.
 */
#pragma once

#include "ProcessSampler.h"

#include <QMap>
#include <QString>
#include <QStringList>
#include <QVector>

/// What a soak run did and found, and its text.
class SoakReport
{
public:
    struct Settle
    {
        int step = 0;
        double seconds = 0;
        QString unit;
        int accessors = 0;
        /// "consistent", "resynced" (diverged after lost frames, consistent after a replug) or
        /// "failed".
        QString result;
        QStringList mismatches;
    };

    QString header;
    QMap<QString, int> actions;
    QMap<QString, int> faults;
    int unplugs = 0;
    int unplugsSurvived = 0;
    QVector<Settle> settles;
    int linkProbes = 0;
    int linkAnswered = 0;
    QVector<qint64> linkLatencies;
    qint64 longestGapMs = 0;
    int gapsOver250 = 0;
    int gapsOver1000 = 0;
    int qmlWarnings = 0;
    QStringList warningSamples;
    QStringList failures;
    // In time order: text() takes the first and last entries as the run's start and end.
    QVector<ProcessSampler::Sample> samples;
    double plannedSeconds = 0;
    double elapsedSeconds = 0;
    int steps = 0;
    // A sample taken exactly at this second still belongs to the warm-up.
    double warmupSeconds = 0;
    QString ending;

    void fail(int step, double seconds, const QString &what);
    bool passed() const { return failures.isEmpty() && ending.isEmpty(); }
    QString text() const;
};
