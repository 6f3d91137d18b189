#include "LanguageChoice.h"

#include <QLocale>

LanguageChoice::LanguageChoice(QObject *parent) : QObject(parent) {}

QString LanguageChoice::fromLocale(const QString &localeName)
{
    if (localeName.startsWith(QLatin1String("ja_JP")))
        return QStringLiteral("ja_JP");
    // Every Chinese locale, traditional ones included, takes the one Chinese catalogue.
    if (localeName.startsWith(QLatin1String("zh_")))
        return QStringLiteral("zh_CN");
    return QStringLiteral("en_US");
}

QString LanguageChoice::forSystem()
{
    return fromLocale(QLocale::system().name());
}
