/*
 * Works out which style document, logo placement and images go with a background path. The style's
 * path list is flat, with kViewCount images per set, and a set is recognised by its first image;
 * its number then indexes the labels and the per-screen arrays. distribute is the one function
 * that changes the style object; the others only read and return values.
 */
#include "StyleRules.h"

#include <QJSValue>

StyleRules::StyleRules(QObject *parent) : QObject(parent) {}

QStringList StyleRules::stringList(const QVariant &list)
{
    // Arrays declared in QML arrive as script values.
    if (list.canConvert<QJSValue>() && list.metaType() == QMetaType::fromType<QJSValue>())
        return list.value<QJSValue>().toVariant().toStringList();
    return list.toStringList();
}

int StyleRules::backgroundSet(const QVariant &pathArray, const QString &chosen)
{
    // Only indexes 0, 7, 14 and so on are compared: a match at 14 gives set 2, while a path found
    // only elsewhere in a set gives -1.
    const QStringList paths = stringList(pathArray);
    for (int first = 0; first < paths.size(); first += kViewCount) {
        if (paths.at(first) == chosen)
            return first / kViewCount;
    }
    return -1;
}

QString StyleRules::styleForBackground(int modelID, const QString &chosen)
{
    if (modelID == 0)
        return {};
    return chosen == QLatin1String(kLicensedHome) ? QStringLiteral("Model0100Style")
                                                  : QStringLiteral("Model0000Style");
}

QVariantMap StyleRules::homePlacement(QObject *style, const QString &label)
{
    if (!style)
        return {};
    const bool standard = label == QLatin1String("Korvan");
    // The label picks one name of each pair for all seven values, so the two placements are never
    // mixed. The label must match exactly, including case.
    const auto read = [style, standard](const char *standardName, const char *otherName) {
        return style->property(standard ? standardName : otherName);
    };
    return {
        {QStringLiteral("versionX"), read("korvanVerX", "versionX")},
        {QStringLiteral("versionY"), read("korvanVerY", "versionY")},
        {QStringLiteral("versionSpacing"), read("korvanVerSpacing", "versionSpacing")},
        {QStringLiteral("logoX"), read("korvanLogoX", "logoX")},
        {QStringLiteral("logoY"), read("korvanLogoY", "logoY")},
        {QStringLiteral("logoWidth"), read("korvanLogoWidth", "logoWidth")},
        {QStringLiteral("logoHeight"), read("korvanLogoHeight", "logoHeight")},
    };
}

QVariantMap StyleRules::distribute(QObject *style, const QString &chosen)
{
    if (!style)
        return {};
    const QStringList paths = stringList(style->property("bkgPathArray"));
    const QStringList labels = stringList(style->property("bkgMenuArray"));
    int set = backgroundSet(paths, chosen);
    if (set < 0)
        set = 0;

    // Each edit screen's background comes from its own per-set array; the monitor EQ screen
    // shares the mic EQ screen's.
    const auto entry = [style, set](const char *arrayName) {
        // An array too short for this set gives an empty path, which is then written to the style
        // in place of the old one.
        const QStringList array = stringList(style->property(arrayName));
        return set < array.size() ? array.at(set) : QString();
    };
    const struct { const char *current; const char *array; } screens[] = {
        {"micEqBack", "micEqBackArray"},
        {"voiceChangerBack", "voiceChangerBackArray"},
        {"gameFxSettingsBack", "gameFxSettingsBackArray"},
        {"chatSpaceBack", "chatSpaceBackArray"},
        {"gameFxEqBack", "gameFxEqBackArray"},
        {"monitorEqBack", "micEqBackArray"},
    };
    // These writes must come before viewBackImages is built, since that reads the new values back
    // from the style.
    for (const auto &screen : screens)
        style->setProperty(screen.current, entry(screen.array));

    QStringList main;
    for (int view = 0; view < kViewCount; ++view) {
        // With 7 views, set 2 covers indexes 14 to 20. Missing paths are filled with empty
        // strings, so main has seven entries and the at() calls below stay in range.
        const int index = set * kViewCount + view;
        main.append(index < paths.size() ? paths.at(index) : QString());
    }
    // Views 1 to 4 show the edit screens' backgrounds; views 0, 5 and 6 keep the set's own images.
    const QStringList viewBackImages{
        main.at(0),
        style->property("micEqBack").toString(),
        style->property("voiceChangerBack").toString(),
        style->property("gameFxSettingsBack").toString(),
        style->property("monitorEqBack").toString(),
        main.at(5),
        main.at(6),
    };
    return {
        {QStringLiteral("set"), set},
        {QStringLiteral("label"), set < labels.size() ? labels.at(set) : QString()},
        {QStringLiteral("mainBackgrounds"), main},
        {QStringLiteral("viewBackImages"), viewBackImages},
    };
}

QVariantMap StyleRules::modelStep(int modelID, bool px02, const QString &licensedBackground, const QString &current)
{
    const auto step = [](const char *style, int number, const QString &background) {
        return QVariantMap{{QStringLiteral("style"), QString::fromLatin1(style)},
                           {QStringLiteral("modelNumber"), number},
                           {QStringLiteral("background"), background}};
    };
    switch (modelID) {
    case 0:
        return px02 ? step("Model0001Style", 2, QStringLiteral("qrc:/images/PX02_back.svg"))
                    : step("Model0000Style", 1, QStringLiteral("qrc:/images/back_home.svg"));
    case 1:
    case 2:
        // A licensed-edition PX02 has no artwork of its own and keeps the PX02 style.
        if (px02)
            return step("Model0001Style", 4, licensedBackground);
        // The same choice as in styleForBackground, made here from the stored background.
        return step(licensedBackground == QLatin1String(kLicensedHome) ? "Model0100Style" : "Model0000Style", 3,
                    licensedBackground);
    // Any other model ID falls back to the standard style, reports number 0 and leaves the
    // background as it was.
    default:
        return step("Model0000Style", 0, current);
    }
}

QString StyleRules::ownBackground(QObject *style)
{
    if (!style)
        return {};
    const QStringList labels = stringList(style->property("bkgMenuArray"));
    const QStringList paths = stringList(style->property("bkgPathArray"));
    for (int set = 0; set < labels.size(); ++set) {
        // Labels have one entry per set and paths seven, so label 1 belongs to path 7. A set
        // without a path is passed over and the search goes on.
        if (labels.at(set) != QLatin1String("Korvan") && set * kViewCount < paths.size())
            return paths.at(set * kViewCount);
    }
    return {};
}
