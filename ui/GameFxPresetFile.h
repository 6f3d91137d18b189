#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

/// The game effect view's check of a preset file before anything of it reaches a slot of the unit.
class GameFxPresetFile : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit GameFxPresetFile(QObject *parent = nullptr);

    /// Whether the file is a whole, undamaged game effect preset whose block the unit can take;
    /// files of another kind and damaged ones are refused before anything is applied.
    Q_INVOKABLE static bool isGamePreset(const QString &path);
};
