#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// The interface language for a system locale at first start and at application
/// initialisation: English, Japanese or Simplified Chinese.
class LanguageChoice : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit LanguageChoice(QObject *parent = nullptr);

    /// "en_US", "ja_JP" or "zh_CN" for a locale name such as "de_DE" or "zh_TW".
    Q_INVOKABLE static QString fromLocale(const QString &localeName);
    /// The same for the system's locale.
    Q_INVOKABLE static QString forSystem();
};
