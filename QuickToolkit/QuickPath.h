/*
 * Gives scripts a path object whose text never changes after construction, while questions about
 * the file are answered from the disk at each call. Scripts get their first path from the provider
 * singleton, by URL or by plain text, and derive further ones from it. Each derived path is a new
 * object owned by the script engine, so C++ code must not delete it.
 */
#pragma once

#include <QDateTime>
#include <QFileInfo>
#include <QObject>
#include <QUrl>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace QuickToolkit {

/// An immutable file-system or resource path with the questions and operations scripts need.
class QuickPath : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Paths are made by NewPath")
    Q_PROPERTY(QString filePath READ filePath CONSTANT)
    Q_PROPERTY(QUrl url READ url CONSTANT)
    Q_PROPERTY(QuickToolkit::QuickPath *parent READ parentPath CONSTANT)
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QString suffix READ suffix CONSTANT)
    Q_PROPERTY(QVariant suffixes READ suffixes CONSTANT)
    Q_PROPERTY(QString stem READ stem CONSTANT)
    Q_PROPERTY(bool isFile READ isFile CONSTANT)
    Q_PROPERTY(bool isDir READ isDir CONSTANT)
    Q_PROPERTY(double size READ size CONSTANT)
    Q_PROPERTY(QDateTime birthTime READ birthTime CONSTANT)
    Q_PROPERTY(QDateTime lastModified READ lastModified CONSTANT)
    Q_PROPERTY(QDateTime lastRead READ lastRead CONSTANT)

public:
    explicit QuickPath(const QString &path, QObject *parent = nullptr);

    QString filePath() const { return m_path; }
    QUrl url() const;
    QuickPath *parentPath() const;
    QString name() const { return m_info.fileName(); }
    QString suffix() const { return m_info.suffix(); }
    QVariant suffixes() const;
    // Stops at the first dot, whereas suffix() starts after the last: "x.tar.gz" has stem "x" and
    // suffix "gz".
    QString stem() const { return m_info.baseName(); }
    // This and the queries below build a new QFileInfo each time, because one that is kept caches
    // what it read and would miss later changes on disk.
    bool isFile() const { return QFileInfo(m_path).isFile(); }
    bool isDir() const { return QFileInfo(m_path).isDir(); }
    // A script number is a double, exact for whole numbers up to 2^53.
    double size() const { return double(QFileInfo(m_path).size()); }
    QDateTime birthTime() const { return QFileInfo(m_path).birthTime(); }
    QDateTime lastModified() const { return QFileInfo(m_path).lastModified(); }
    QDateTime lastRead() const { return QFileInfo(m_path).lastRead(); }

    Q_INVOKABLE bool mkdir() const;
    Q_INVOKABLE bool rmdir() const;
    Q_INVOKABLE bool exists() const { return QFileInfo::exists(m_path); }
    // Makes the path absolute against the current directory; symbolic links are not followed.
    Q_INVOKABLE QuickToolkit::QuickPath *resolve() const;
    // False for a null target or when the target file already exists. This object keeps its old
    // path afterwards.
    Q_INVOKABLE bool rename(QuickToolkit::QuickPath *target) const;
    Q_INVOKABLE QuickToolkit::QuickPath *joinpath(const QStringList &other) const;
    Q_INVOKABLE QList<QObject *> glob(const QStringList &nameFilters) const;
    Q_INVOKABLE bool unlink() const;
    Q_INVOKABLE QString readText(const QString &encoding = QStringLiteral("UTF-8")) const;

    /// A new path owned by the script engine.
    static QuickPath *make(const QString &path);

private:
    QString m_path;
    // Used just for splitting the name and making it absolute, so its caching does no harm.
    QFileInfo m_info;
};

/// Makes paths for scripts (QML name NewPath).
class QuickPathProvider : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(NewPath)
    QML_SINGLETON

public:
    explicit QuickPathProvider(QObject *parent = nullptr) : QObject(parent) {}

    /// A "qrc:" address becomes a ":/" path, a file address its local path.
    Q_INVOKABLE QuickToolkit::QuickPath *fromUrl(const QUrl &url) const;
    Q_INVOKABLE QuickToolkit::QuickPath *fromPath(const QString &path) const;
};

} // namespace QuickToolkit
