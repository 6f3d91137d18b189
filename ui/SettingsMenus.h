#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

/// The settings view's menus: the display scales the screen can hold, the languages, the
/// background sets, and the address of the unit's online user guide. Menus are lists of maps
/// with a "name" (what the drop-down shows) and the value the entry stands for.
class SettingsMenus : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit SettingsMenus(QObject *parent = nullptr);

    /// The offered scales as {"name", "scale"}: the entries before the first one whose window
    /// does not fit the screen, less the last that fits, at least "100%".
    Q_INVOKABLE static QVariantList scaleMenu(const QVariantList &labels, const QVariantList &scales,
                                              qreal screenWidth, qreal screenHeight);
    /// The entry of `scale` in a scale menu, or -1 when the menu does not offer it.
    Q_INVOKABLE static int scaleIndex(const QVariantList &menu, qreal scale);

    /// The languages as {"name", "code"} in code order.
    Q_INVOKABLE static QVariantList languageMenu(const QVariantMap &languages);
    /// The entry of a language code, 0 when there is none.
    Q_INVOKABLE static int languageIndex(const QVariantList &menu, const QString &code);

    /// The background sets as {"name", "path"}: label k with the set's first path, entry 7k of
    /// the flat path list (seven paths per set). Labels without a whole set are left out.
    Q_INVOKABLE static QVariantList backgroundMenu(const QVariantList &labels, const QVariantList &paths);
    /// The background an entry stands for: its set's first path when the menu offers a choice,
    /// else the model's own home background.
    Q_INVOKABLE static QString chosenBackground(const QVariantList &menu, int index, int productId);
    /// The entry whose path is `path`, or -1.
    Q_INVOKABLE static int backgroundIndex(const QVariantList &menu, const QString &path);

    /// The model's user guide on the maker's manual site.
    Q_INVOKABLE static QString guideUrl(int productId);

    static constexpr int kPathsPerSet = 7;
};
