#pragma once

#include <QLoggingCategory>

/// "px.device": plug-ins, units and their values. Debug lines are off unless QT_LOGGING_RULES asks
/// for them; skipped plug-in files and lost units are told, refused writes are warnings.
Q_DECLARE_LOGGING_CATEGORY(lcDevice)
