/*
 * Turns the command line into a checked set of run options, and names the models of the virtual
 * units those options ask for. Parsing goes in stages: syntax first, then the help request, then
 * the values one after another, and the first problem ends it with a text in *error and no
 * options. Defaults given as option strings go through the same range checks as typed values. The
 * list of models relies on the unit count and the upper-case model name that parsing has settled.
 */
#include "SoakOptions.h"

#include <QCommandLineParser>

// The chosen model comes first and the second unit takes the other one, so PX02 with two units
// gives PX02, PX01. A count other than 2 yields a single entry.
QStringList SoakOptions::unitModels() const
{
    QStringList models{model};
    if (units == 2)
        models << (model == QLatin1String("PX01") ? QStringLiteral("PX02") : QStringLiteral("PX01"));
    return models;
}

// An empty result covers a help request as well as bad input; in both cases *error holds the text
// to show, so it must point to a valid string. On success *error is left untouched.
std::optional<SoakOptions> SoakOptions::parse(const QStringList &arguments, QString *error)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Runs the controller's main window against virtual units for a while, in a random but "
        "seeded order of unplugs, bulk faults, knobs, keys, clicks, saves, discards, presets, "
        "meter window and Stream Deck messages, and checks that it answers and shows what the "
        "units hold."));
    parser.addHelpOption();
    const QCommandLineOption seed(QStringLiteral("seed"), QStringLiteral("Seed of the random order."),
                                  QStringLiteral("n"), QStringLiteral("1"));
    const QCommandLineOption minutes(QStringLiteral("minutes"), QStringLiteral("Length of the run in minutes."),
                                     QStringLiteral("n"));
    const QCommandLineOption seconds(QStringLiteral("seconds"), QStringLiteral("Length of the run in seconds."),
                                     QStringLiteral("n"));
    const QCommandLineOption units(QStringLiteral("units"), QStringLiteral("1 or 2 virtual units."),
                                   QStringLiteral("n"), QStringLiteral("1"));
    const QCommandLineOption model(QStringLiteral("model"),
                                   QStringLiteral("Model of the first unit (PX01 or PX02); a second unit is the other model."),
                                   QStringLiteral("model"), QStringLiteral("PX01"));
    const QCommandLineOption report(QStringLiteral("report"), QStringLiteral("Also write the report to this file."),
                                    QStringLiteral("file"));
    const QCommandLineOption document(QStringLiteral("main-document"),
                                      QStringLiteral("The main window's document (default: qml/main.qml of the source tree)."),
                                      QStringLiteral("file"));
    const QCommandLineOption warmup(QStringLiteral("warmup-seconds"),
                                    QStringLiteral("RSS growth is measured after this (default 300, at most a third of the run)."),
                                    QStringLiteral("n"), QStringLiteral("300"));
    const QCommandLineOption gap(QStringLiteral("max-gap-ms"),
                                 QStringLiteral("Longest event-loop gap that passes (default 5000)."), QStringLiteral("ms"),
                                 QStringLiteral("5000"));
    const QCommandLineOption answer(QStringLiteral("link-answer-ms"),
                                    QStringLiteral("Longest wait for the link's answer to getSettings (default 5000)."),
                                    QStringLiteral("ms"), QStringLiteral("5000"));
    const QCommandLineOption settle(QStringLiteral("settle-every"),
                                    QStringLiteral("Actions between settle points (default 12)."), QStringLiteral("n"),
                                    QStringLiteral("12"));
    parser.addOptions({seed, minutes, seconds, units, model, report, document, warmup, gap, answer, settle});
    // parse() only reports a failure, whereas process() would print and exit by itself. That is
    // why the error text and the help option are handled by hand here.
    if (!parser.parse(arguments)) {
        *error = parser.errorText();
        return std::nullopt;
    }
    // Tested before any value, so --help still works next to an out-of-range number.
    if (parser.isSet(QStringLiteral("help"))) {
        *error = parser.helpText();
        return std::nullopt;
    }

    // Both bounds are inclusive. Text that is not a whole number fails like one out of range, and
    // the target is written only on success.
    auto number = [&](const QCommandLineOption &option, int low, int high, int *into) {
        bool ok = false;
        const int value = parser.value(option).toInt(&ok);
        if (!ok || value < low || value > high) {
            *error = QStringLiteral("--%1 must be a number from %2 to %3").arg(option.names().first()).arg(low).arg(high);
            return false;
        }
        *into = value;
        return true;
    };

    SoakOptions options;
    bool ok = false;
    // The conversion is unsigned 32-bit, so a negative seed or one above 4294967295 is refused,
    // not wrapped.
    options.seed = parser.value(seed).toUInt(&ok);
    if (!ok) {
        *error = QStringLiteral("--seed must be a number");
        return std::nullopt;
    }
    if (parser.isSet(minutes) && parser.isSet(seconds)) {
        *error = QStringLiteral("give --minutes or --seconds, not both");
        return std::nullopt;
    }
    int length = 10;
    // With neither option given, options.seconds keeps the value it was constructed with; the
    // initial length is not used.
    if (parser.isSet(seconds)) {
        if (!number(seconds, 10, 7 * 24 * 3600, &length))
            return std::nullopt;
        options.seconds = length;
    } else if (parser.isSet(minutes)) {
        // The upper limit is seven days, as for seconds: 10080 minutes become 604800 seconds,
        // which fits an int.
        if (!number(minutes, 1, 7 * 24 * 60, &length))
            return std::nullopt;
        options.seconds = length * 60;
    }
    // The checks stop at the first failure, so *error names the first bad option in this order.
    if (!number(units, 1, 2, &options.units) || !number(warmup, 0, 24 * 3600, &options.warmupSeconds)
        || !number(gap, 50, 600000, &options.maxLoopGapMs) || !number(answer, 100, 600000, &options.linkAnswerMs)
        || !number(settle, 1, 10000, &options.settleEvery))
        return std::nullopt;
    // Lower-case input such as px02 is accepted; unitModels() compares exact upper-case names.
    options.model = parser.value(model).toUpper();
    if (options.model != QLatin1String("PX01") && options.model != QLatin1String("PX02")) {
        *error = QStringLiteral("--model must be PX01 or PX02");
        return std::nullopt;
    }
    options.reportFile = parser.value(report);
    options.mainDocument = parser.value(document);
    // Must follow the length checks, as it needs the final run time. A 60-second run cuts the
    // default warm-up of 300 to 20, while a 15-minute run keeps all 300.
    options.warmupSeconds = std::min(options.warmupSeconds, options.seconds / 3);
    return options;
}
