#pragma once

#include <QLoggingCategory>

/// "px.firmware": the update transport and the updater object. Debug lines (every step) are off
/// unless QT_LOGGING_RULES asks for them; what went wrong is logged as a warning.
Q_DECLARE_LOGGING_CATEGORY(lcFirmware)
