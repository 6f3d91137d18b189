#include "StandardFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

// Where an installation keeps its files, seen from its bin/ folder (set by the build).
#ifndef PX_PRIVATE_FROM_BIN
#define PX_PRIVATE_FROM_BIN "../lib/korvan-px"
#endif
#ifndef PX_DRIVER_FROM_BIN
#define PX_DRIVER_FROM_BIN "../lib/korvan-px/driver"
#endif
#ifndef PX_DATA_FROM_BIN
#define PX_DATA_FROM_BIN "../share"
#endif

namespace px::platform {

namespace {

QString besideExecutable(const char *relative)
{
    return QDir::cleanPath(QDir(QCoreApplication::applicationDirPath()).filePath(QLatin1String(relative)));
}

} // namespace

QString StandardFolders::documents()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)).absolutePath();
}

QString StandardFolders::commonApplicationData(const QString &content)
{
    // Only the system-wide directories: the per-user data home is not shared by all users.
    QString dirs = qEnvironmentVariable("XDG_DATA_DIRS");
    if (dirs.isEmpty())
        dirs = QStringLiteral("/usr/local/share:/usr/share");
    for (const QString &dir : dirs.split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
        if (!QDir::isAbsolutePath(dir))
            continue; // relative entries are invalid and ignored
        if (QFileInfo(QDir(dir).filePath(content)).isDir())
            return QDir(dir).absolutePath();
    }
    // An installation under another prefix (or a DESTDIR) keeps its data beside its programs.
    const QString installed = besideExecutable(PX_DATA_FROM_BIN);
    if (QFileInfo(QDir(installed).filePath(content)).isDir())
        return installed;
    return {};
}

QString StandardFolders::applicationFolder()
{
    return QDir(QCoreApplication::applicationDirPath()).absolutePath();
}

QString StandardFolders::pluginFolder()
{
    if (const QString configured = qEnvironmentVariable("PX_PLUGIN_DIR"); !configured.isEmpty())
        return configured;
    const QString installed = besideExecutable(PX_DRIVER_FROM_BIN);
    if (!QFileInfo::exists(QDir(applicationFolder()).filePath(QStringLiteral("pxdriver.json")))
        && QFileInfo::exists(QDir(installed).filePath(QStringLiteral("pxdriver.json"))))
        return installed;
    return applicationFolder();
}

QString StandardFolders::qmlModules()
{
    const QString built = besideExecutable("../qml");
    if (QFileInfo(built).isDir())
        return built;
    return besideExecutable(PX_PRIVATE_FROM_BIN "/qml");
}

QString StandardFolders::starterPresets()
{
    const QString beside = QDir(applicationFolder()).filePath(QStringLiteral("Presets"));
    if (QFileInfo(beside).isDir())
        return beside;
    return besideExecutable(PX_DATA_FROM_BIN "/korvan-px/Presets");
}

} // namespace px::platform
