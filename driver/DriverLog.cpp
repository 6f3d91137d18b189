/*
 * Defines the px.driver logging category with info as its default threshold.
 */
#include "DriverLog.h"

Q_LOGGING_CATEGORY(lcDriver, "px.driver", QtInfoMsg)
