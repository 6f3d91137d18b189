/*
 * Defines the preset log category, enabled from info level upwards.
 */
#include "PresetsLog.h"

Q_LOGGING_CATEGORY(lcPresets, "px.presets", QtInfoMsg)
