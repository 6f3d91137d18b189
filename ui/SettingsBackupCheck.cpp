#include "SettingsBackupCheck.h"

#include "protocol/BlockCodec.h"
#include "protocol/ModelConfig.h"
#include "protocol/UnitMemory.h"

#include <QFile>
#include <QFileInfo>

namespace {

constexpr qsizetype kChunkHeaderSize = 36;
constexpr qsizetype kHeaderProductIdOffset = 68;
constexpr qsizetype kChunkDataPrefix = 8;

// A chunk as it lies in the file: its two fields as stored (up to the first zero) and its data.
struct Chunk
{
    QByteArray id;
    QByteArray name;
    QByteArray data;
};

QByteArray field(const char *at, qsizetype size)
{
    const QByteArray raw(at, size);
    const qsizetype end = raw.indexOf('\0');
    return end < 0 ? raw : raw.left(end);
}

quint32 get32(const char *at)
{
    quint32 value = 0;
    for (int i = 0; i < 4; ++i)
        value = (value << 8) | quint8(at[i]);
    return value;
}

// Every chunk of the contents; false when one is cut short.
bool chunks(const QByteArray &contents, QList<Chunk> &out)
{
    qsizetype at = 0;
    while (at < contents.size()) {
        if (contents.size() - at < kChunkHeaderSize)
            return false;
        const char *header = contents.constData() + at;
        const quint32 length = get32(header + 28);
        at += kChunkHeaderSize;
        if (qint64(length) > contents.size() - at)
            return false;
        out.append({field(header, 12), field(header + 12, 16), contents.mid(at, qsizetype(length))});
        at += qsizetype(length);
    }
    return true;
}

bool is(const Chunk &chunk, const char *id, const char *name)
{
    return chunk.id == id && chunk.name == name;
}

} // namespace

SettingsBackupCheck::SettingsBackupCheck(QObject *parent) : QObject(parent) {}

SettingsBackupCheck::Verdict SettingsBackupCheck::inspect(const QUrl &file, int productId)
{
    QFile in(file.toLocalFile());
    if (!file.isLocalFile() || !in.open(QIODevice::ReadOnly))
        return Unreadable;
    if (in.size() > kMaxFileSize)
        return NotABackup;
    const QByteArray contents = in.readAll();
    if (in.error() != QFileDevice::NoError)
        return Unreadable;
    return inspectData(contents, productId);
}

SettingsBackupCheck::Verdict SettingsBackupCheck::inspectData(const QByteArray &contents, int productId)
{
    if (contents.isEmpty())
        return Empty;
    // A backup opens with its header chunk; anything else is another kind of file.
    if (contents.size() < kChunkHeaderSize
        || field(contents.constData(), 12) != "#KORVAN MBDF" || field(contents.constData() + 12, 16) != "Backup")
        return NotABackup;

    QList<Chunk> list;
    if (!chunks(contents, list))
        return Damaged;
    // Only the chunks a backup is written with, the header first, the payload once, the end last:
    // the file reader takes the first chunk that resembles the one it wants, so nothing else may
    // be there to resemble it.
    const Chunk *payload = nullptr;
    for (qsizetype i = 1; i < list.size(); ++i) {
        const Chunk &chunk = list.at(i);
        const bool last = i == list.size() - 1;
        if (is(chunk, "#CONSOLE", "ChunkData")) {
            if (payload)
                return Damaged;
            payload = &chunk;
        } else if (is(chunk, "#END", "")) {
            if (!last || !chunk.data.isEmpty())
                return Damaged;
        } else if (!is(chunk, "#FILE", "Property") && !is(chunk, "#CONSOLE", "ChunkList")) {
            return Damaged;
        }
    }
    if (!payload || !is(list.last(), "#END", ""))
        return Damaged;

    const QByteArray &header = list.first().data;
    if (header.size() < kHeaderProductIdOffset + 4)
        return Damaged;
    const auto model = px::protocol::modelForProductId(quint16(productId));
    if (!model || get32(header.constData() + kHeaderProductIdOffset) != quint32(quint16(productId)))
        return OtherModel;

    // The settings block must be one the unit takes whole: it is tried on a scratch memory.
    if (payload->data.size() <= kChunkDataPrefix || !payload->data.startsWith("Comp"))
        return Damaged;
    const QByteArray block = payload->data.mid(kChunkDataPrefix);
    px::protocol::UnitMemory scratch(*model);
    if (!px::protocol::BlockCodec::write(scratch, px::protocol::BlockKind::Backup, 0,
                                         reinterpret_cast<const std::uint8_t *>(block.constData()),
                                         std::size_t(block.size())))
        return Damaged;
    return Usable;
}

QUrl SettingsBackupCheck::fileUrl(const QUrl &chosen)
{
    if (chosen.isRelative() && chosen.path().startsWith(QLatin1Char('/')))
        return QUrl::fromLocalFile(chosen.path());
    return chosen;
}

QUrl SettingsBackupCheck::folderOf(const QUrl &chosen)
{
    const QUrl file = fileUrl(chosen);
    if (!file.isLocalFile())
        return {};
    return QUrl::fromLocalFile(QFileInfo(file.toLocalFile()).absolutePath());
}
