/*
 * Defines the logging category that the firmware code shares, reporting from info level up.
 */
#include "FirmwareLog.h"

Q_LOGGING_CATEGORY(lcFirmware, "px.firmware", QtInfoMsg)
