/*
 * Defines the module's logging category, enabled from info level upwards by default.
 */
#include "QmlModelLog.h"

Q_LOGGING_CATEGORY(lcQmlModel, "px.qmlmodel", QtInfoMsg)
