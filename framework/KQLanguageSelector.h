#pragma once

#include <QObject>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

/// Switches the interface language at run time; every selector shares one process-wide state.
class KQLanguageSelector : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString currentLanguage READ currentLanguage WRITE setCurrentLanguage NOTIFY currentLanguageChanged)
    Q_PROPERTY(QVariantMap languages READ languages CONSTANT)

public:
    explicit KQLanguageSelector(QObject *parent = nullptr);
    ~KQLanguageSelector() override;

    /// Start-up: the default language, the folder of the "lang_<code>.qm" catalogues and the map of
    /// language codes to display names; then puts the default language in force.
    static void setup(const QString &defaultLanguage, const QString &directory, const QVariantMap &languages);

    QString currentLanguage() const;
    void setCurrentLanguage(const QString &code);
    QVariantMap languages() const;

signals:
    void currentLanguageChanged();
};
