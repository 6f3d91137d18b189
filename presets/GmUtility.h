#pragma once

#include <QObject>
#include <QVariant>

class QJSEngine;
class QQmlEngine;

/// Version texts for the views: the installed driver package and the unit's firmware (QML
/// singleton, owned by the application).
class GmUtility : public QObject
{
    Q_OBJECT

public:
    static GmUtility *create(QQmlEngine *, QJSEngine *);
    static GmUtility *instance();

    /// The driver stand-in's version from "pxdriver.json" in the plug-in folder, read on every
    /// call (so an update installed meanwhile shows); empty without one.
    Q_INVOKABLE QVariant driverVersion() const;
    /// "Boot: …, Main: …, Sub: …", empty until the unit reported its boot version.
    Q_INVOKABLE QVariant firmVersion() const;
    /// 0 boot, 1 main, anything else the DICE version.
    Q_INVOKABLE QVariant firmVersionParts(int parts) const;

private:
    GmUtility() = default;
};
