#pragma once

#include <QLoggingCategory>

/// "px.qmlmodel": the parameter model bridge and the accessors. Debug lines are off unless
/// QT_LOGGING_RULES asks for them; commands, files and blocks the unit did not take are warnings.
Q_DECLARE_LOGGING_CATEGORY(lcQmlModel)
