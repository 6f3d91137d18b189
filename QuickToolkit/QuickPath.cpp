/*
 * Implements path operations that work on the stored text and reach the disk only through QDir,
 * QFile and QFileInfo. Operations that yield paths go through make(), which gives each new object
 * to the JavaScript garbage collector. Failures come back as false or an empty value.
 */
#include "QuickPath.h"

#include <QDir>
#include <QFile>
#include <QJSEngine>
#include <QStringDecoder>

namespace QuickToolkit {

QuickPath::QuickPath(const QString &path, QObject *parent) : QObject(parent), m_path(path), m_info(path) {}

QuickPath *QuickPath::make(const QString &path)
{
    auto *made = new QuickPath(path);
    QJSEngine::setObjectOwnership(made, QJSEngine::JavaScriptOwnership);
    return made;
}

QUrl QuickPath::url() const
{
    // Reverses fromUrl(): ":/a/b.txt" becomes "qrc:/a/b.txt".
    if (m_path.startsWith(QLatin1String(":/")))
        return QUrl(QStringLiteral("qrc") + m_path);
    return QUrl::fromLocalFile(m_path);
}

QuickPath *QuickPath::parentPath() const
{
    return make(m_info.path());
}

QVariant QuickPath::suffixes() const
{
    // "x.tar.gz" gives "tar" and "gz"; a name without a dot gives one empty string.
    return m_info.completeSuffix().split(QLatin1Char('.'));
}

bool QuickPath::mkdir() const
{
    return QDir().mkpath(m_path);
}

bool QuickPath::rmdir() const
{
    return QDir().rmdir(m_path);
}

QuickPath *QuickPath::resolve() const
{
    return make(m_info.absoluteFilePath());
}

bool QuickPath::rename(QuickPath *target) const
{
    return target && QFile::rename(m_path, target->filePath());
}

QuickPath *QuickPath::joinpath(const QStringList &other) const
{
    QString joined = m_path;
    for (const QString &part : other)
        joined += QDir::separator() + part;
    // Cleaning folds ".." and doubled separators: "a/b" joined with ".." and "c" gives "a/c".
    return make(QDir::cleanPath(QDir::fromNativeSeparators(joined)));
}

QList<QObject *> QuickPath::glob(const QStringList &nameFilters) const
{
    QList<QObject *> found;
    const QDir dir(m_path);
    const QStringList names = dir.entryList(nameFilters);
    for (const QString &name : names)
        found.append(make(dir.filePath(name)));
    return found;
}

bool QuickPath::unlink() const
{
    return QFile::remove(m_path);
}

QString QuickPath::readText(const QString &encoding) const
{
    QStringDecoder decoder(encoding.toLatin1().constData());
    // An unknown encoding name ends here, before the file is opened.
    if (!decoder.isValid())
        return {};
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return decoder.decode(file.readAll());
}

QuickPath *QuickPathProvider::fromUrl(const QUrl &url) const
{
    if (url.scheme() == QLatin1String("qrc"))
        return QuickPath::make(QLatin1Char(':') + url.path());
    return QuickPath::make(url.toLocalFile());
}

QuickPath *QuickPathProvider::fromPath(const QString &path) const
{
    return QuickPath::make(path);
}

} // namespace QuickToolkit
