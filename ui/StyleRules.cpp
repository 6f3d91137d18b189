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
    for (const auto &screen : screens)
        style->setProperty(screen.current, entry(screen.array));

    QStringList main;
    for (int view = 0; view < kViewCount; ++view) {
        const int index = set * kViewCount + view;
        main.append(index < paths.size() ? paths.at(index) : QString());
    }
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
