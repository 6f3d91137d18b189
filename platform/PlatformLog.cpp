/*
 * Defines the platform log category, enabled from info level upwards.
 */
#include "PlatformLog.h"

Q_LOGGING_CATEGORY(lcPlatform, "px.platform", QtInfoMsg)
