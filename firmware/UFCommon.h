#pragma once

#include <QObject>
#include <QString>

/// What an update file says about itself: its format version.
class UFCommon : public QObject
{
    Q_OBJECT

public:
    explicit UFCommon(const QString &formatVersion, QObject *parent = nullptr)
        : QObject(parent), m_formatVersion(formatVersion)
    {
    }
    QString formatVersion() const { return m_formatVersion; }

private:
    QString m_formatVersion;
};
