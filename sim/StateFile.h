#pragma once

#include "protocol/ModelConfig.h"

#include <QByteArray>
#include <QString>

namespace px::sim {

/// The file in which a virtual unit keeps its stored settings across restarts, written atomically
/// (JSON: the model and the stored settings as a backup block).
class StateFile
{
public:
    explicit StateFile(const QString &path) : m_path(path) {}

    QString path() const { return m_path; }
    /// The stored settings block, or empty when there is no file or it belongs to another model.
    QByteArray load(protocol::Model model, QString *warning) const;
    bool save(protocol::Model model, const QByteArray &storedBlock, QString *error) const;

private:
    QString m_path;
};

} // namespace px::sim
