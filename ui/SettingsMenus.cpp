/*
 * Builds the lists behind the settings view's drop-downs and finds the row that belongs to a
 * stored setting. A menu is a plain list of maps, so the index functions work on the very list a
 * builder returned, comparing one key of each map. Nothing is kept between calls: the caller holds
 * the menu and passes it back in.
 */
#include "SettingsMenus.h"

#include "WindowPlacement.h"
#include "protocol/ModelConfig.h"

#include <cmath>

namespace {

int indexWhere(const QVariantList &menu, const QString &role, const QVariant &value)
{
    for (qsizetype i = 0; i < menu.size(); ++i) {
        if (menu.at(i).toMap().value(role) == value)
            return int(i);
    }
    return -1;
}

bool isPX02(int productId)
{
    return productId == px::protocol::kProductIdPX02;
}

} // namespace

SettingsMenus::SettingsMenus(QObject *parent) : QObject(parent) {}

QVariantList SettingsMenus::scaleMenu(const QVariantList &labels, const QVariantList &scales, qreal screenWidth,
                                      qreal screenHeight)
{
    const qsizetype count = std::min(labels.size(), scales.size());
    // Capped by the shorter list, so both at() calls below stay in range: with 4 labels, 6 scales
    // and 5 offered, 4 entries are built.
    const qsizetype offered = std::min<qsizetype>(count, WindowPlacement::offeredScales(scales, screenWidth, screenHeight));
    QVariantList menu;
    for (qsizetype i = 0; i < offered; ++i)
        menu.append(QVariantMap{{QStringLiteral("name"), labels.at(i)}, {QStringLiteral("scale"), scales.at(i)}});
    return menu;
}

int SettingsMenus::scaleIndex(const QVariantList &menu, qreal scale)
{
    for (qsizetype i = 0; i < menu.size(); ++i) {
        // Scales are floating point, so a stored one that differs by a rounding error must still
        // find its entry.
        if (std::fabs(menu.at(i).toMap().value(QStringLiteral("scale")).toDouble() - scale) < 1e-6)
            return int(i);
    }
    return -1;
}

QVariantList SettingsMenus::languageMenu(const QVariantMap &languages)
{
    QVariantList menu;
    // QVariantMap iterates in key order, which sorts the menu by code and not by the name shown.
    for (auto it = languages.cbegin(); it != languages.cend(); ++it)
        menu.append(QVariantMap{{QStringLiteral("name"), it.value().toString()}, {QStringLiteral("code"), it.key()}});
    return menu;
}

int SettingsMenus::languageIndex(const QVariantList &menu, const QString &code)
{
    // A miss (-1) becomes 0, so an unknown code selects the first entry; an empty menu gives 0 as
    // well.
    return std::max(0, indexWhere(menu, QStringLiteral("code"), code));
}

QVariantList SettingsMenus::backgroundMenu(const QVariantList &labels, const QVariantList &paths)
{
    QVariantList menu;
    // With 3 labels and 14 paths, sets 0 and 1 take paths 0 and 7; set 2 would need path 14, so
    // the loop ends.
    for (qsizetype k = 0; k < labels.size() && kPathsPerSet * k < paths.size(); ++k) {
        menu.append(QVariantMap{{QStringLiteral("name"), labels.at(k).toString()},
                                {QStringLiteral("path"), paths.at(kPathsPerSet * k).toString()}});
    }
    return menu;
}

QString SettingsMenus::chosenBackground(const QVariantList &menu, int index, int productId)
{
    // A single entry is no choice and falls through to the model's own image, as does the -1 that
    // backgroundIndex gives for an unknown path.
    if (menu.size() > 1 && index >= 0 && index < menu.size())
        return menu.at(index).toMap().value(QStringLiteral("path")).toString();
    return isPX02(productId) ? QStringLiteral("qrc:/images/PX02_back.svg") : QStringLiteral("qrc:/images/back_home.svg");
}

int SettingsMenus::backgroundIndex(const QVariantList &menu, const QString &path)
{
    return indexWhere(menu, QStringLiteral("path"), path);
}

QString SettingsMenus::guideUrl(int productId)
{
    return isPX02(productId) ? QStringLiteral("https://manuals.korvan.example/pa/interfaces/px02/")
                             : QStringLiteral("https://manuals.korvan.example/pa/interfaces/px01/");
}
