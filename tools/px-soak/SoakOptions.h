#pragma once

#include <QString>
#include <QStringList>

#include <optional>

/// What one soak run does: how long, against which units, from which seed, where the report goes.
struct SoakOptions
{
    quint32 seed = 1;
    int seconds = 600;
    int units = 1;
    QString model = QStringLiteral("PX01");
    QString reportFile;
    QString mainDocument;
    /// RSS growth is measured from the end of this warm-up (limited to a third of the run).
    int warmupSeconds = 300;
    /// Bounds of the responsiveness checks.
    int maxLoopGapMs = 5000;
    int linkAnswerMs = 5000;
    /// No event-loop turn for this long ends the run as hung.
    int hangMs = 60000;
    /// Actions between two settle points.
    int settleEvery = 12;

    /// The run's models: the first unit of the chosen model, a second one of the other model.
    QStringList unitModels() const;

    /// Reads the command line; on a mistake returns nothing and says why in `error`.
    static std::optional<SoakOptions> parse(const QStringList &arguments, QString *error);
};
