#include "PresetTransfer.h"

#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QUrl>

Q_LOGGING_CATEGORY(lcPresetTransfer, "px.ui.presets")

namespace {

// The library's invokables, by name: the views' layer does not link the library itself.
template<typename T>
QGenericArgument argumentOf(const T &value)
{
    return QArgument<T>(QMetaType::fromType<T>().name(), value);
}

template<typename R, typename... Args>
R call(QObject *library, const char *method, const Args &...args)
{
    R result{};
    const QReturnArgument<R> returned(QMetaType::fromType<R>().name(), result);
    if (!library || !QMetaObject::invokeMethod(library, method, Qt::DirectConnection, returned, argumentOf(args)...)) {
        qCWarning(lcPresetTransfer) << "the preset library has no" << method;
        return R{};
    }
    return result;
}

// A file link as the file dialogs give it, from a link or a local path.
QUrl linkOf(const QVariant &file)
{
    if (file.typeId() == QMetaType::QUrl)
        return file.toUrl();
    const QString text = file.toString();
    const QUrl url(text, QUrl::TolerantMode);
    return url.isLocalFile() ? url : QUrl::fromLocalFile(text);
}

} // namespace

PresetTransfer::PresetTransfer(QObject *parent) : QObject(parent) {}

QStringList PresetTransfer::copyFiles(QObject *library, const QStringList &paths, bool userList,
                                      const QString &categoryPath)
{
    QStringList failed;
    for (const QString &path : paths) {
        const QString target = userList
            ? call<QString>(library, "createNewFilename", path)
            : call<QString>(library, "createVenderNewFilename", path, categoryPath);
        // An empty target: the user tree cannot be found.
        if (target.isEmpty() || !call<bool>(library, "copyFile", path, target, false, true, QString())) {
            qCWarning(lcPresetTransfer) << "could not copy" << path;
            failed.append(path);
        }
    }
    return failed;
}

QStringList PresetTransfer::deleteFiles(QObject *library, const QStringList &paths)
{
    QStringList remaining;
    for (const QString &path : paths) {
        if (!call<bool>(library, "deleteFile", path) && QFileInfo::exists(path)) {
            qCWarning(lcPresetTransfer) << "could not delete" << path;
            remaining.append(path);
        }
    }
    return remaining;
}

QStringList PresetTransfer::exportTargets(const QStringList &paths, const QString &folder)
{
    QStringList targets;
    targets.reserve(paths.size());
    const QString base = QDir::fromNativeSeparators(folder);
    for (const QString &path : paths)
        targets.append(base + QLatin1Char('/') + QFileInfo(path).fileName());
    return targets;
}

QVariantMap PresetTransfer::importFiles(QObject *library, const QVariantList &files, int effectType,
                                        const QString &categoryPath)
{
    int imported = 0;
    QStringList skipped;
    QStringList failed;
    const QString userFolder = call<QString>(library, "presetPass", true, categoryPath);
    for (const QVariant &file : files) {
        const QUrl link = linkOf(file);
        const QFileInfo info(link.toLocalFile());
        const QString name = info.fileName().isEmpty() ? link.toString() : info.fileName();
        // Checked before anything reads it: a missing, empty or huge file, or a folder.
        const bool plausible = info.isFile() && info.size() > 0 && info.size() <= kMaxImportBytes;
        // The category and the identity in the header: a damaged file or one of another kind
        // fails here.
        if (!plausible || !call<bool>(library, "isEffectPreset", QVariant(link), effectType)
            || call<QString>(library, "uuid", info.filePath()).isEmpty()) {
            qCWarning(lcPresetTransfer) << "not imported, not a preset of kind" << effectType << ":" << info.filePath();
            skipped.append(name);
            continue;
        }
        if (call<bool>(library, "copyFileToFolder", QVariant(link), categoryPath, 1, true)) {
            ++imported;
            continue;
        }
        // The copy reads the whole preset: when the folder takes files, the fault is the file's.
        const QFileInfo folder(userFolder);
        if (folder.isDir() && folder.isWritable()) {
            qCWarning(lcPresetTransfer) << "not imported, damaged:" << info.filePath();
            skipped.append(name);
        } else {
            qCWarning(lcPresetTransfer) << "could not write into" << userFolder;
            failed.append(name);
        }
    }
    return {{QStringLiteral("imported"), imported},
            {QStringLiteral("skipped"), skipped},
            {QStringLiteral("failed"), failed}};
}
