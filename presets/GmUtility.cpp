/*
 * Answers version queries afresh, from the driver's JSON file or the current device snapshot, and
 * gives an empty string when that source is missing. QML and C++ share one static object, through
 * create() and instance().
 */
#include "GmUtility.h"

#include "DeviceContext.h"
#include "StandardFolders.h"

#include <QDir>
#include <QFile>
#include <QJSEngine>
#include <QJsonDocument>
#include <QJsonObject>

GmUtility *GmUtility::instance()
{
    static GmUtility object;
    return &object;
}

GmUtility *GmUtility::create(QQmlEngine *, QJSEngine *)
{
    GmUtility *object = instance();
    // A QML engine may take ownership of what a singleton factory returns and would then delete
    // this static object.
    QJSEngine::setObjectOwnership(object, QJSEngine::CppOwnership);
    return object;
}

QVariant GmUtility::driverVersion() const
{
    QFile file(QDir(px::platform::StandardFolders::pluginFolder()).filePath(QStringLiteral("pxdriver.json")));
    // A file above 64 KiB counts as missing, before any of it is read.
    if (!file.open(QIODevice::ReadOnly) || file.size() > 65536)
        return QString();
    return QJsonDocument::fromJson(file.readAll()).object().value(QStringLiteral("version")).toString();
}

QVariant GmUtility::firmVersion() const
{
    const auto device = DeviceContext::current();
    if (!device || device->firmware[0].isEmpty())
        return QString();
    return QStringLiteral("Boot: %1, Main: %2, Sub: %3").arg(device->firmware[0], device->firmware[1], device->firmware[2]);
}

QVariant GmUtility::firmVersionParts(int parts) const
{
    const auto device = DeviceContext::current();
    if (!device)
        return QString();
    return device->firmware[parts == 0 ? 0 : parts == 1 ? 1 : 2];
}
