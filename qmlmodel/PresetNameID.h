#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// The four preset-name records of a unit: which preset it holds per category.
class PresetNameID : public QObject
{
    Q_OBJECT
    QML_ELEMENT

public:
    using QObject::QObject;
    enum ID {
        PARAM_MIC_EQ_NAME = 0,
        PARAM_PRESET_VOICE_NAME = 1,
        PARAM_GAME_EFFECT_NAME = 2,
        PARAM_MONITOR_EQ_NAME = 3,
        PARAM_INDEX_MAX = 4
    };
    Q_ENUM(ID)

    /// The parameter index of a preset-name record, or −1.
    static int parameterIndex(int id);
};
