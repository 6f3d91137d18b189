#pragma once

#include <QLoggingCategory>

/// "px.presets": preset and backup files. Debug lines are off unless QT_LOGGING_RULES asks for
/// them; damaged or skipped files and refused copies are told, failed writes are warnings.
Q_DECLARE_LOGGING_CATEGORY(lcPresets)
