/*
 * Translates the record ids offered to QML into the device model's parameter indices; an id
 * outside the four records, PARAM_INDEX_MAX included, gives −1.
 */
#include "PresetNameID.h"

#include "ParameterID.h"

int PresetNameID::parameterIndex(int id)
{
    switch (id) {
    case PARAM_MIC_EQ_NAME:
        return ParameterID::PARAM_MIC_EQ_NAME;
    case PARAM_PRESET_VOICE_NAME:
        return ParameterID::PARAM_PRESET_VOICE_NAME;
    case PARAM_GAME_EFFECT_NAME:
        return ParameterID::PARAM_GAME_EFFECT_NAME;
    case PARAM_MONITOR_EQ_NAME:
        return ParameterID::PARAM_MONITOR_EQ_NAME;
    default:
        return -1;
    }
}
