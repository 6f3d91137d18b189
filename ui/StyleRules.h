#pragma once

#include <QObject>
#include <QStringList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

/// The two procedures that tie a style to the chosen background: where the home view puts the
/// logo and the version column, and which background each view and edit screen shows. A style
/// object is any object with the style properties (the QML style documents).
class StyleRules : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    /// The home background of the licensed edition's own set.
    static constexpr const char *kLicensedHome = "qrc:/images/Vega_svg/back_SVG/home_2.svg";
    /// Every background set has one image per view index.
    static constexpr int kViewCount = 7;

    explicit StyleRules(QObject *parent = nullptr);

    /// The set whose first path is `chosen` in a flat list of sets, or -1.
    Q_INVOKABLE static int backgroundSet(const QVariant &pathArray, const QString &chosen);
    /// The style document a licensed-edition unit (model ID non-zero) takes for a background:
    /// its own style with its own home background, the standard PX01 style otherwise; empty
    /// for a standard unit, whose style does not depend on the background.
    Q_INVOKABLE static QString styleForBackground(int modelID, const QString &chosen);
    /// The home view's version column and logo placement for a background's menu label:
    /// {versionX, versionY, versionSpacing, logoX, logoY, logoWidth, logoHeight}.
    Q_INVOKABLE static QVariantMap homePlacement(QObject *style, const QString &label);
    /// Gives the style's edit screens the backgrounds of the chosen set (the style's first set
    /// when it does not offer the chosen one) and returns {set, label, mainBackgrounds (one per
    /// view index), viewBackImages (one per view index)}.
    Q_INVOKABLE static QVariantMap distribute(QObject *style, const QString &chosen);

    /// The model-ID step: for a unit's model ID (0 standard, 1 or 2 licensed edition) and
    /// product, the style document, the model number the Stream Deck link is told (0 when
    /// none) and the background it chooses (`current` where the step keeps the chosen one):
    /// {style, modelNumber, background}. `licensedBackground` is the stored choice of
    /// licensed-edition units.
    Q_INVOKABLE static QVariantMap modelStep(int modelID, bool px02, const QString &licensedBackground,
                                             const QString &current);

    /// The home background of a style's first set that is not the standard "Korvan" one (a
    /// licensed edition's own), or empty.
    Q_INVOKABLE static QString ownBackground(QObject *style);

    static QStringList stringList(const QVariant &list);
};
