#pragma once

#include <QLoggingCategory>

/// "px.platform": the single-instance guard, folders and fonts. Debug lines are off unless
/// QT_LOGGING_RULES asks for them.
Q_DECLARE_LOGGING_CATEGORY(lcPlatform)
