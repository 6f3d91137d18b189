#pragma once

#include <QObject>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

/// What application initialisation writes into the persistent settings: tips on, the system's
/// language, 100 %, every guide unseen, every don't-show-again answer forgotten, the PX02
/// mic-effect button on, no custom highlight colour; the licensed edition's own background; and
/// with the special form the first-start work once more. The window, the style's opacities and
/// the meter window are the main window's part.
class SettingsReset : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit SettingsReset(QObject *parent = nullptr);

    /// Settings key to value.
    Q_INVOKABLE static QVariantMap resetValues(bool special, const QString &language, bool licensed);

    static constexpr const char *kLicensedHome = "qrc:/images/Vega_svg/back_SVG/home_2.svg";
};
