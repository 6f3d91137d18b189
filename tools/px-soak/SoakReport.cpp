/*
 * Turns the results gathered in the report's fields into one text of headed sections. The fields
 * hold raw counts, lists and samples; text() changes none of them and works out the derived
 * numbers on each call, such as the fault total, the settle tallies, the median latency, the
 * memory growth and the CPU shares. fail() adds to the list of failed checks, which passed()
 * reads, so a single entry turns the result line to FAIL.
 */
#include "SoakReport.h"

#include <algorithm>

void SoakReport::fail(int step, double seconds, const QString &what)
{
    // `what` goes in last, so that a "%1" inside it is not taken for a placeholder. Step 12 at
    // 34.56 s starts the entry with "step 12 (34.6 s): ".
    failures << QStringLiteral("step %1 (%2 s): %3").arg(step).arg(seconds, 0, 'f', 1).arg(what);
}

QString SoakReport::text() const
{
    QStringList out;
    out << QStringLiteral("# Soak report") << header;
    out << QStringLiteral("Run: %1 s of %2 s planned, %3 steps").arg(elapsedSeconds, 0, 'f', 0).arg(plannedSeconds, 0, 'f', 0).arg(steps);
    out << QStringLiteral("Result: %1").arg(passed() ? QStringLiteral("PASS") : QStringLiteral("FAIL"));
    // A non-empty ending also makes passed() false, so a run without failed checks can still say
    // FAIL; this line then gives the reason.
    if (!ending.isEmpty())
        out << QStringLiteral("Ended: %1").arg(ending);

    out << QString() << QStringLiteral("## Actions");
    // QMap walks its keys in sorted order, so two reports list shared names in the same order.
    // Width -22 pads names on the right and does not cut longer ones.
    for (auto it = actions.begin(); it != actions.end(); ++it)
        out << QStringLiteral("  %1: %2").arg(it.key(), -22).arg(it.value());
    out << QString() << QStringLiteral("## Faults injected");
    int total = 0;
    for (auto it = faults.begin(); it != faults.end(); ++it) {
        out << QStringLiteral("  %1: %2").arg(it.key(), -22).arg(it.value());
        total += it.value();
    }
    out << QStringLiteral("  total: %1").arg(total);
    out << QStringLiteral("Unplugs survived: %1 of %2").arg(unplugsSurvived).arg(unplugs);

    // Each comparison adds 0 or 1. A result that is none of the three texts still counts in the
    // heading's number of settle points, but in none of the tallies.
    int consistent = 0, resynced = 0, failed = 0;
    for (const Settle &settle : settles) {
        consistent += settle.result == QLatin1String("consistent");
        resynced += settle.result == QLatin1String("resynced");
        failed += settle.result == QLatin1String("failed");
    }
    out << QString() << QStringLiteral("## Settle points: %1 (consistent %2, consistent after a replug following lost frames %3, failed %4)")
                            .arg(settles.size()).arg(consistent).arg(resynced).arg(failed);
    for (const Settle &settle : settles) {
        out << QStringLiteral("  step %1 at %2 s, %3: %4 (%5 accessors)")
                   .arg(settle.step).arg(settle.seconds, 0, 'f', 1).arg(settle.unit, settle.result).arg(settle.accessors);
        // At most eight mismatches are listed for a settle point: with 11 of them, eight lines and
        // then "... 3 more".
        for (qsizetype i = 0; i < std::min<qsizetype>(settle.mismatches.size(), 8); ++i)
            out << QStringLiteral("      %1").arg(settle.mismatches.at(i));
        if (settle.mismatches.size() > 8)
            out << QStringLiteral("      ... %1 more").arg(settle.mismatches.size() - 8);
    }

    out << QString() << QStringLiteral("## Responsiveness");
    out << QStringLiteral("  longest event-loop gap: %1 ms (over 250 ms: %2, over 1 s: %3)").arg(longestGapMs).arg(gapsOver250).arg(gapsOver1000);
    // Sorts a copy, since text() is const. The median is the element at size / 2, the upper of the
    // middle two for an even count: 10, 20, 30, 40 gives 30. Without answers both figures print as
    // 0.
    QVector<qint64> sorted = linkLatencies;
    std::sort(sorted.begin(), sorted.end());
    out << QStringLiteral("  link getSettings: %1 asked, %2 answered; median %3 ms, slowest %4 ms")
               .arg(linkProbes).arg(linkAnswered)
               .arg(sorted.isEmpty() ? 0 : sorted.at(sorted.size() / 2))
               .arg(sorted.isEmpty() ? 0 : sorted.last());

    out << QString() << QStringLiteral("## Memory and CPU of the controller's process");
    if (!samples.isEmpty()) {
        const ProcessSampler::Sample &first = samples.first();
        const ProcessSampler::Sample &last = samples.last();
        // RSS at the end of the warm-up, and the most it reached after it.
        qint64 atWarmup = first.rssKb, peakAfter = 0, peak = 0;
        // Needs the samples in time order: atWarmup ends as the last sample taken up to
        // warmupSeconds, or stays at the first sample if all came later. With a 300 s warm-up,
        // 102400 KB at 300 s and a later peak of 122880 KB, the growth is 20.0 MB.
        for (const ProcessSampler::Sample &sample : samples) {
            peak = std::max(peak, sample.rssKb);
            if (sample.seconds <= warmupSeconds)
                atWarmup = sample.rssKb;
            else
                peakAfter = std::max(peakAfter, sample.rssKb);
        }
        out << QStringLiteral("  RSS: start %1 MB, end %2 MB, peak %3 MB").arg(first.rssKb / 1024.0, 0, 'f', 1)
                   .arg(last.rssKb / 1024.0, 0, 'f', 1).arg(peak / 1024.0, 0, 'f', 1);
        // peakAfter stays 0 when no sample follows the warm-up, and the line is left out. The
        // growth is negative if memory stayed below the warm-up figure.
        if (peakAfter > 0)
            out << QStringLiteral("  RSS growth after the first %1 s: %2 MB (from %3 MB to a peak of %4 MB; end %5 MB)")
                       .arg(warmupSeconds, 0, 'f', 0).arg((peakAfter - atWarmup) / 1024.0, 0, 'f', 1)
                       .arg(atWarmup / 1024.0, 0, 'f', 1).arg(peakAfter / 1024.0, 0, 'f', 1)
                       .arg(last.rssKb / 1024.0, 0, 'f', 1);
        // A single sample spans no time, so this also keeps the division below from dividing by
        // zero. 30 CPU seconds in 600 s give 5.0 %; several busy threads can exceed 100 %.
        const double wall = last.seconds - first.seconds;
        if (wall > 0)
            out << QStringLiteral("  CPU: %1 s in %2 s, %3 % of one core on average")
                       .arg(last.cpuSeconds - first.cpuSeconds, 0, 'f', 1).arg(wall, 0, 'f', 0)
                       .arg(100.0 * (last.cpuSeconds - first.cpuSeconds) / wall, 0, 'f', 1);
        out << QStringLiteral("  time (s)  RSS (MB)  CPU in the interval (% of a core)");
        // Thins the table: after a printed row the next is due 20 s later, or 60 s when more than
        // 900 s were planned.
        double nextMark = 0;
        const ProcessSampler::Sample *previous = nullptr;
        for (const ProcessSampler::Sample &sample : samples) {
            // The 0.01 s slack accepts a sample that falls just short of the mark. The last sample
            // is recognised by its address and printed even when not yet due.
            if (sample.seconds + 0.01 < nextMark && &sample != &last)
                continue;
            // `previous` is the last printed row, not the last sample, so the share covers the
            // whole gap between rows: from 3 to 5 CPU seconds over 20 s is 10.0 %. The first row
            // shows 0.
            const double cpu = previous && sample.seconds > previous->seconds
                ? 100.0 * (sample.cpuSeconds - previous->cpuSeconds) / (sample.seconds - previous->seconds) : 0;
            out << QStringLiteral("  %1  %2  %3").arg(sample.seconds, 8, 'f', 0).arg(sample.rssKb / 1024.0, 8, 'f', 1).arg(cpu, 6, 'f', 1);
            previous = &sample;
            nextMark = sample.seconds + (plannedSeconds > 900 ? 60 : 20);
        }
    }

    out << QString() << QStringLiteral("## QML warnings: %1").arg(qmlWarnings);
    for (const QString &warning : warningSamples)
        out << QStringLiteral("  %1").arg(warning);
    out << QString() << QStringLiteral("## Failed checks: %1").arg(failures.size());
    for (const QString &failure : failures)
        out << QStringLiteral("  %1").arg(failure);
    return out.join(QLatin1Char('\n')) + QLatin1Char('\n');
}
