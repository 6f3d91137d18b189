#include "PresetEntries.h"

#include "GmMBDF.h"
#include "protocol/BlockCodec.h"

#include <QByteArray>
#include <QStringDecoder>
#include <QVariantMap>

PresetEntries::PresetEntries(QObject *parent) : QObject(parent) {}

QVariantList PresetEntries::ordered(const QVariantList &libraryEntries, const QStringList &names)
{
    QVariantList list;
    for (const QString &name : names) {
        for (const QVariant &value : libraryEntries) {
            const QVariantMap entry = value.toMap();
            if (entry.value(QStringLiteral("key")).toString() != name)
                continue;
            list.append(QVariantMap{
                {QStringLiteral("index"), int(list.size())},
                {QStringLiteral("name"), name},
                // The Stream Deck link reads the display name as "key".
                {QStringLiteral("key"), name},
                {QStringLiteral("path"), entry.value(QStringLiteral("path")).toString()},
                {QStringLiteral("type"), entry.value(QStringLiteral("type")).toInt()},
            });
            break;
        }
    }
    return list;
}

int PresetEntries::indexOf(const QVariantList &list, const QString &name, int type)
{
    if (name.isEmpty())
        return -1;
    for (int i = 0; i < list.size(); ++i) {
        const QVariantMap entry = list.at(i).toMap();
        if (entry.value(QStringLiteral("name")).toString() == name
            && (type == 0 || entry.value(QStringLiteral("type")).toInt() == type))
            return i;
    }
    return -1;
}

bool PresetEntries::sameEntries(const QVariantList &a, const QVariantList &b)
{
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i) {
        const QVariantMap left = a.at(i).toMap();
        const QVariantMap right = b.at(i).toMap();
        for (const char *key : {"name", "path", "type"}) {
            if (left.value(QLatin1String(key)) != right.value(QLatin1String(key)))
                return false;
        }
    }
    return true;
}

QString PresetEntries::recordName(const QVariant &bytes)
{
    // Without a device the accessor gives the number 0 rather than bytes.
    if (bytes.typeId() != QMetaType::QByteArray)
        return {};
    QByteArray name = bytes.toByteArray();
    // A record ends at its first zero byte; nothing beyond it belongs to the name.
    if (const qsizetype end = name.indexOf('\0'); end >= 0)
        name.truncate(end);
    // A name cut at the record's byte limit may end inside a character: that tail is left out
    // (the decoder keeps it pending), while damaged bytes elsewhere read as replacement marks.
    QStringDecoder decoder(QStringDecoder::Utf8);
    return decoder.decode(name);
}

bool PresetEntries::isWholePreset(const QString &path, const QString &category, px::protocol::BlockKind kind)
{
    using px::protocol::BlockCodec;
    QByteArray block;
    if (path.isEmpty() || !GmMBDF::isCategory(path, category) || !GmMBDF::readPresetData(path, block))
        return false;
    const auto *data = reinterpret_cast<const std::uint8_t *>(block.constData());
    px::protocol::BlockKind found = px::protocol::BlockKind::Backup;
    if (!BlockCodec::peekKind(data, std::size_t(block.size()), found) || found != kind)
        return false;
    // The codec checks a whole block before it applies any of it: a trial on a scratch image
    // tells whether the unit's image would take it.
    px::protocol::UnitMemory scratch(px::protocol::Model::PX01);
    return BlockCodec::write(scratch, kind, 0, data, std::size_t(block.size()));
}
