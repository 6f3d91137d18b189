#pragma once

#include <QLoggingCategory>

/// "px.driver": the bulk service and its ports. Debug lines are off unless QT_LOGGING_RULES asks
/// for them; units leaving the bus and lines that are no device information are told, writes a
/// closed port dropped are warnings.
Q_DECLARE_LOGGING_CATEGORY(lcDriver)
