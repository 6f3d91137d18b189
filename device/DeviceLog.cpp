/*
 * Defines the device log category, with info as its lowest default level.
 */
#include "DeviceLog.h"

Q_LOGGING_CATEGORY(lcDevice, "px.device", QtInfoMsg)
