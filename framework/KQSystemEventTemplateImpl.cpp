/*
 * Answers any event with the same five signals, all emitted before sendEvent returns true; the
 * second of each pair carries empty options.
 */
#include "KQSystemEventTemplateImpl.h"

bool KQSystemEventTemplateImpl::sendEvent(int eventID, const QVariantMap &options)
{
    emit databaseRefreshed(QStringLiteral("databaseRefreshedTestDeviceID1"), options);
    emit databaseRefreshed(QStringLiteral("databaseRefreshedTestDeviceID2"), {});
    emit statusChanged();
    emit eventReceived(eventID, options);
    emit eventReceived(eventID, {});
    return true;
}
