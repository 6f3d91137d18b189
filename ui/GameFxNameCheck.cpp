/*
 * Decides whether a typed name can be stored, by looking it up in the user and maker entry lists;
 * blank names are settled before any lookup.
 */
#include "GameFxNameCheck.h"

#include <QVariantMap>

namespace {

bool takenIn(const QVariantList &entries, const QString &name, const QString &ownPath)
{
    for (const QVariant &value : entries) {
        const QVariantMap entry = value.toMap();
        // Without an own path nothing is skipped, so entries lacking a path still count.
        if (!ownPath.isEmpty() && entry.value(QStringLiteral("path")).toString() == ownPath)
            continue;
        if (entry.value(QStringLiteral("key")).toString().compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

} // namespace

GameFxNameCheck::GameFxNameCheck(QObject *parent) : QObject(parent) {}

bool GameFxNameCheck::isBlank(const QString &name)
{
    return name.trimmed().isEmpty();
}

int GameFxNameCheck::check(const QString &name, bool needsName, const QString &ownPath,
                           const QVariantList &userEntries, const QVariantList &makerEntries)
{
    if (isBlank(name))
        return needsName ? NeedName : Accept;
    // When a name is needed, the own path is dropped, so the source preset's name counts as taken
    // too.
    if (takenIn(userEntries, name, needsName ? QString() : ownPath) || takenIn(makerEntries, name, QString()))
        return Taken;
    return Accept;
}
