/*
 * Echoes a sent event straight back with two fixed arguments, ignoring the caller's options.
 */
#include "KQDeviceTemplateImpl.h"

bool KQDeviceTemplateImpl::sendEvent(int eventID, const QVariantMap &)
{
    emit eventReceived(eventID, {{QStringLiteral("arg1"), QStringLiteral("value1")},
                                 {QStringLiteral("arg2"), QStringLiteral("value2")}});
    return false;
}
