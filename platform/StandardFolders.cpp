#include "StandardFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace px::platform {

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
    return {};
}

QString StandardFolders::applicationFolder()
{
    return QDir(QCoreApplication::applicationDirPath()).absolutePath();
}

} // namespace px::platform
