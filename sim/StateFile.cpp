/*
 * Keeps a unit's stored settings in a small JSON file that names the model they belong to, so that
 * a block saved for one model is not loaded into another.
 */
#include "StateFile.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

namespace px::sim {

namespace {

constexpr qint64 kMaxStateFile = 16 * 1024 * 1024;

} // namespace

QByteArray StateFile::load(protocol::Model model, QString *warning) const
{
    QFile file(m_path);
    if (!file.exists())
        return {};
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxStateFile) {
        *warning = QStringLiteral("cannot read %1").arg(m_path);
        return {};
    }
    const QJsonObject state = QJsonDocument::fromJson(file.readAll()).object();
    // Unparsable JSON gives an empty object and ends here too, with no model name to match.
    if (state.value(QStringLiteral("model")).toString() != QLatin1String(protocol::modelName(model))) {
        *warning = QStringLiteral("%1 holds no %2 settings; starting from the defaults")
                       .arg(m_path, QLatin1String(protocol::modelName(model)));
        return {};
    }
    return QByteArray::fromBase64(state.value(QStringLiteral("stored")).toString().toLatin1());
}

bool StateFile::save(protocol::Model model, const QByteArray &storedBlock, QString *error) const
{
    const QJsonObject state{{QStringLiteral("model"), QLatin1String(protocol::modelName(model))},
                            {QStringLiteral("stored"), QString::fromLatin1(storedBlock.toBase64())}};
    QSaveFile file(m_path);
    // The data goes to a temporary file that replaces the old one in commit(); a failure before
    // that leaves the earlier settings as they were.
    if (!file.open(QIODevice::WriteOnly) || file.write(QJsonDocument(state).toJson()) < 0 || !file.commit()) {
        *error = QStringLiteral("cannot write %1: %2").arg(m_path, file.errorString());
        return false;
    }
    return true;
}

} // namespace px::sim
