/*
 * Reads and writes preset and backup files made of chunks: a header with id, name and big-endian
 * length, then the data. Small helpers build the chunk contents, writeChunk() frames them, and
 * findChunk() or chunkIn() finds them again by id and name. New files go through createFile(),
 * changes to existing ones through safeRewrite(), which hands a lambda the old and the new file.
 * The read methods load the whole file and search it in memory. Writers first need a snapshot from
 * DeviceContext and fail without one; readers work without a device model.
 */
#include "GmMBDF.h"

#include "DeviceContext.h"
#include "PresetsLog.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>


namespace {

const QByteArray kMagicId = "#KORVAN MBDF";
const QByteArray kFileId = "#FILE";
const QByteArray kInfoId = "#PRESET INFO";
const QByteArray kPresetDataId = "#PRESET DATA";
const QByteArray kConsoleId = "#CONSOLE";
const QByteArray kEndId = "#END";
const QByteArray kPresetName = "Preset";
const QByteArray kBackupName = "Backup";
const QByteArray kPropertyName = "Property";
const QByteArray kGeneralName = "General";
const QByteArray kListName = "ChunkList";
const QByteArray kDataName = "ChunkData";
const QString kApplicationName = QStringLiteral("Korvan PX Controller");

// The uuid field closes the header data: 80 + 36 = 116.
constexpr int kHeaderDataSize = 116;
constexpr int kPropertyDataSize = 92;
// Also the offset of the name text, one past the kind byte at 80; an info chunk with an empty name
// is exactly this long.
constexpr int kGeneralFixedSize = 81;
constexpr int kUuidOffset = 80;
constexpr int kUuidSize = 36;
constexpr int kChunkDataPrefix = 8;
// Presets are a few kilobytes and backups tens of kilobytes; anything this large is no MBDF file.
constexpr qint64 kMaxFileSize = 64 * 1024 * 1024;

// What a writer takes from the device model.
struct WriterContext
{
    QString mainFirmwareVersion;
    quint16 productId = 0;
    QString applicationVersion;
};

std::optional<WriterContext> context()
{
    const auto device = DeviceContext::current();
    if (!device)
        return std::nullopt;
    // Of the three firmware parts, the files carry MAIN, which is element 1.
    return WriterContext{device->firmware[1], device->productId, device->applicationVersion};
}

void put32(QByteArray &data, int offset, quint32 value)
{
    // Most significant byte first: 0x01020304 is stored as 01 02 03 04. The array must already
    // reach to offset + 4.
    for (int i = 0; i < 4; ++i)
        data[offset + i] = char(value >> (24 - 8 * i));
}

quint32 get32(const QByteArray &data, int offset)
{
    quint32 value = 0;
    // The cast to quint8 keeps a byte such as 0xF0 from being sign-extended over the higher bits.
    for (int i = 0; i < 4; ++i)
        value = (value << 8) | quint8(data[offset + i]);
    return value;
}

// Text into a fixed, zero-padded field; longer text is cut.
void putText(QByteArray &data, int offset, int size, const QByteArray &text)
{
    const QByteArray cut = text.left(size);
    // Replaces as many bytes as it inserts, so the array keeps its length and later offsets stay
    // right. The padding is what the caller put there, so the field must be zeroed beforehand.
    data.replace(offset, cut.size(), cut);
}

QByteArray makeHeaderData(const QByteArray &modelTag, const QString &version, const QString &uuid, quint16 productId)
{
    QByteArray data(kHeaderDataSize, '\0');
    putText(data, 0, 64, modelTag);
    data.replace(64, 4, GmMBDF::packVersion(version));
    put32(data, 68, productId);
    // A uuid of 36 characters fills its field to the last byte with no closing zero, so readers
    // have to stop at the field size.
    putText(data, kUuidOffset, kUuidSize, uuid.toUtf8());
    return data;
}

QByteArray makePropertyData(const QString &applicationVersion, int flag)
{
    QByteArray data(kPropertyDataSize, '\0');
    putText(data, 0, 64, kApplicationName.toUtf8());
    data.replace(64, 4, GmMBDF::packVersion(applicationVersion));
    // Taken once, so that date and time belong to the same instant even around midnight.
    const QDateTime now = QDateTime::currentDateTime();
    putText(data, 68, 8, now.toString(QStringLiteral("yyyyMMdd")).toLatin1());
    putText(data, 76, 6, now.toString(QStringLiteral("hhmmss")).toLatin1());
    data[84] = char(flag);
    return data;
}

// The name record from offset 76: its length, then the kind byte and the padded name.
void putNameRecord(QByteArray &data, const QByteArray &name, int kind)
{
    // Rounded up to a multiple of four: a name of 5 bytes takes 8 and makes the chunk 81 + 8 = 89
    // bytes long. A name of 4 bytes takes 4 and has no closing zero.
    const int padded = (int(name.size()) + 3) / 4 * 4;
    data.resize(kGeneralFixedSize + padded);
    data.replace(76, 4, QByteArray(4, '\0'));
    // The length counts the kind byte and the unpadded name: 5 bytes of name store 6, an empty
    // name stores 1.
    put32(data, 76, quint32(name.size() + 1));
    data[80] = name.isEmpty() ? char(0) : char(kind);
    QByteArray field(padded, '\0');
    field.replace(0, name.size(), name);
    data.replace(kGeneralFixedSize, padded, field);
}

QByteArray makePresetInfoData(const QString &label, const QString &version, const QString &name, int kind)
{
    QByteArray data(kGeneralFixedSize, '\0');
    putText(data, 0, 64, label.toUtf8());
    data.replace(64, 4, GmMBDF::packVersion(version));
    // The kind is stored twice: here whatever the name is, and at offset 80 by putNameRecord(),
    // which puts 0 there for an empty name.
    data[68] = char(kind);
    putNameRecord(data, name.toUtf8(), kind);
    return data;
}

QByteArray makeChunkListData(const QByteArray &tag)
{
    QByteArray data(12, '\0');
    putText(data, 0, 4, tag);
    put32(data, 4, 1);
    return data;
}

QByteArray makeChunkData(const QByteArray &payload)
{
    QByteArray data("Comp");
    // These four bytes complete the prefix that readers skip; copyPresetFile() puts its flag into
    // the first of them.
    data.append(QByteArray(4, '\0'));
    data.append(payload);
    return data;
}

// The field up to its first zero byte, at most `limit` bytes.
QByteArray fieldText(const QByteArray &header, int offset, int limit)
{
    QByteArray text = header.mid(offset, limit);
    const qsizetype zero = text.indexOf('\0');
    // A field filled up to its limit has no zero byte and is returned whole.
    return zero < 0 ? text : text.left(zero);
}

bool matches(const QByteArray &stored, const QByteArray &wanted)
{
    // The stored text may be just the beginning of the wanted one: a stored "#PRESET" matches
    // "#PRESET DATA", but not the other way round.
    return wanted.size() >= stored.size() && wanted.left(stored.size()) == stored;
}

// A chunk of an open file, found from the start.
std::optional<QByteArray> chunk(QIODevice &file, const QByteArray &id, const QByteArray &name)
{
    QByteArray data;
    // The search rewinds the file first, so callers can ask for chunks in any order, whatever
    // their order in the file.
    if (!GmMBDF::findChunk(file, id, name, data))
        return std::nullopt;
    return data;
}

// The whole of a small file, read at once; nothing for a missing, unreadable or oversized one.
std::optional<QByteArray> fileContents(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered) || file.size() > kMaxFileSize)
        return std::nullopt;
    const QByteArray contents = file.read(file.size());
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return contents;
}

// The first matching chunk of a file's contents; none when the chunks end early or are damaged.
std::optional<QByteArray> chunkIn(const QByteArray &contents, const QByteArray &id, const QByteArray &name)
{
    qsizetype at = 0;
    while (contents.size() - at >= GmMBDF::kChunkHeaderSize) {
        // Borrows the bytes without copying them, which holds as long as `contents` is alive and
        // unchanged.
        const QByteArray header = QByteArray::fromRawData(contents.constData() + at, GmMBDF::kChunkHeaderSize);
        const quint32 length = get32(header, 28);
        at += GmMBDF::kChunkHeaderSize;
        // Keeps `at` within the contents, so the remaining size in the loop condition cannot turn
        // negative. Compared as qint64 because the length can be as large as 2^32 - 1.
        if (qint64(length) > contents.size() - at)
            return std::nullopt;
        if (matches(fieldText(header, 0, 12), id) && matches(fieldText(header, 12, 12), name))
            return contents.mid(at, qsizetype(length));
        at += qsizetype(length);
    }
    return std::nullopt;
}

std::optional<QByteArray> chunkOfFile(const QString &path, const QByteArray &id, const QByteArray &name)
{
    const auto contents = fileContents(path);
    return contents ? chunkIn(*contents, id, name) : std::nullopt;
}

bool write(QIODevice &file, const QByteArray &id, const QByteArray &name, const QByteArray &data)
{
    // True means that the device accepted the data. Buffered data may still fail later, which is
    // why createFile() and safeRewrite() flush and check the error state afterwards.
    return GmMBDF::writeChunk(file, id, name, data) >= 0;
}

bool copy(QIODevice &from, QIODevice &to, const QByteArray &id, const QByteArray &name)
{
    const auto data = chunk(from, id, name);
    // A missing chunk counts as a failure, so the caller gives up the whole new file instead of
    // writing an incomplete one.
    return data && write(to, id, name, *data);
}

// A new file (never an existing one); one that fails half-way is removed again.
bool createFile(const QString &path, const std::function<bool(QFile &)> &fill)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        qCWarning(lcPresets) << "cannot create" << path << "-" << file.errorString();
        return false;
    }
    // Flushing while the file is still open brings out errors of buffered writes, and
    // short-circuiting skips it when the content was refused.
    const bool written = fill(file) && file.flush() && file.error() == QFileDevice::NoError;
    // Closing clears the error of an earlier write.
    QString failure = file.error() != QFileDevice::NoError ? file.errorString() : QString();
    file.close();
    if (written && file.error() == QFileDevice::NoError)
        return true;
    if (failure.isEmpty() && file.error() != QFileDevice::NoError)
        failure = file.errorString();
    // Content refused by the caller is the caller's to tell; a failed write is told here.
    if (!failure.isEmpty())
        qCWarning(lcPresets) << "not written, removed again:" << path << "-" << failure;
    QFile::remove(path);
    return false;
}

// Rebuilds an existing file: the old one is set aside under a temporary name, the new one written
// under the file's own name; on any failure the old one comes back, byte for byte.
bool safeRewrite(const QString &path, const std::function<bool(QFile &old, QFile &fresh)> &rebuild)
{
    if (!QFileInfo(path).isFile())
        return false;
    const QString stamp = QTime::currentTime().toString(QStringLiteral("hhmmss"));
    // At 14:03:09 the file "a.x" is set aside as "a.x.140309"; if that name is taken, ".1", ".2"
    // and so on are appended until one is free.
    QString temporary = path + QLatin1Char('.') + stamp;
    for (int n = 1; QFileInfo::exists(temporary); ++n)
        temporary = path + QLatin1Char('.') + stamp + QLatin1Char('.') + QString::number(n);
    if (!QFile::rename(path, temporary)) {
        qCWarning(lcPresets) << "not rewritten: cannot set" << path << "aside";
        return false;
    }
    QFile old(temporary);
    QFile fresh(path);
    // The new file is created after the old one could be opened, and NewOnly refuses the path if
    // something has appeared there since the rename.
    bool done = old.open(QIODevice::ReadOnly) && fresh.open(QIODevice::WriteOnly | QIODevice::NewOnly)
        && rebuild(old, fresh) && fresh.flush() && fresh.error() == QFileDevice::NoError;
    // Closing clears the error of an earlier read or write.
    QString failure = fresh.error() != QFileDevice::NoError ? fresh.errorString()
        : old.error() != QFileDevice::NoError                 ? old.errorString()
                                                              : QString();
    old.close();
    fresh.close();
    done = done && fresh.error() == QFileDevice::NoError;
    if (done) {
        if (QFile::remove(temporary))
            return true;
        // The result is false here although the new content is already in place under the file's
        // own name.
        qCWarning(lcPresets) << "rewritten, but the previous content stays in" << temporary;
        return false;
    }
    if (failure.isEmpty())
        failure = fresh.error() != QFileDevice::NoError ? fresh.errorString() : QStringLiteral("its content is incomplete");
    qCWarning(lcPresets) << "not rewritten, previous content kept:" << path << "-" << failure;
    // QFile::rename() does not overwrite an existing file, so the incomplete one must go before
    // the old one can return.
    QFile::remove(path);
    if (!QFile::rename(temporary, path))
        qCWarning(lcPresets) << "the previous content of" << path << "could not be put back; it is in" << temporary;
    return false;
}

} // namespace

// Packs up to four dot-separated numbers into four bytes, the first number first: "1.12.3" becomes
// 01 0C 03 00. Further parts are ignored, missing ones stay zero, and 300 is stored as 300 - 256 =
// 44. Characters other than digits and dots are skipped without ending a number, so "1.2b3" gives
// 1 and 23.
QByteArray GmMBDF::packVersion(const QString &version)
{
    QByteArray bytes(4, '\0');
    int stored = 0;
    quint32 number = 0;
    bool digits = false;
    for (const QChar c : version) {
        if (stored == 4)
            break;
        if (c.isDigit() && c.unicode() < 128) {
            // Only the low 8 bits are kept, so the running number may wrap freely.
            number = number * 10 + quint32(c.unicode() - '0');
            digits = true;
        } else if (c == QLatin1Char('.')) {
            bytes[stored++] = char(number & 0xFF);
            number = 0;
            digits = false;
        }
    }
    // The last number has no dot behind it to store it, so that happens here.
    if (digits && stored < 4)
        bytes[stored] = char(number & 0xFF);
    return bytes;
}

// Walks the chunks from the start of the file and takes the first match. `data` stays untouched
// when nothing matches; after a success the file position is just behind the chunk. A matching
// chunk of length zero is a success with empty data.
bool GmMBDF::findChunk(QIODevice &file, const QByteArray &id, const QByteArray &name, QByteArray &data)
{
    if (!file.seek(0))
        return false;
    while (true) {
        const QByteArray header = file.read(kChunkHeaderSize);
        if (header.size() < kChunkHeaderSize)
            return false;
        const quint32 length = get32(header, 28);
        // A length beyond the end of the file is never read (nor allocated).
        if (qint64(length) > file.size() - file.pos())
            return false;
        const bool wanted = matches(fieldText(header, 0, 12), id) && matches(fieldText(header, 12, 12), name);
        if (wanted) {
            data = file.read(length);
            return data.size() == qsizetype(length);
        }
        if (!file.seek(file.pos() + length))
            return false;
    }
}

qint64 GmMBDF::writeChunk(QIODevice &file, const QByteArray &id, const QByteArray &name, const QByteArray &data)
{
    QByteArray chunk(kChunkHeaderSize, '\0');
    putText(chunk, 0, 12, id);
    // The name field is 16 bytes wide, but both searches compare its first 12 bytes, so names
    // under one id must differ within those.
    putText(chunk, 12, 16, name);
    put32(chunk, 28, quint32(data.size()));
    chunk.append(data);
    // Header and data go out in one call; the result counts the header bytes too and is negative
    // on an error.
    return file.write(chunk);
}

bool GmMBDF::writePresetFile(const QString &path, const QString &friendlyName, const QString &label,
                             const QByteArray &payload, int kind, int flag)
{
    const auto writer = context();
    if (!writer)
        return false;
    // An existing file keeps its header and property chunk, so `flag` has no effect on this path.
    if (QFileInfo::exists(path))
        return rewritePresetFile(path, friendlyName, label, payload, kind);
    // A new preset without a name is called after the time of day, such as "14:03:09"; a rewrite
    // keeps the stored name instead.
    const QString name = friendlyName.isEmpty() ? QTime::currentTime().toString(QStringLiteral("hh:mm:ss")) : friendlyName;
    if (payload.isEmpty())
        return false;
    // The uuid in the header is the file name without its last suffix, cut to 36 bytes. The
    // lambda's && chain stops at the first chunk that fails, and createFile() then removes the
    // file.
    return createFile(path, [&](QFile &file) {
        return write(file, kMagicId, kPresetName,
                     makeHeaderData("PX", writer->mainFirmwareVersion, QFileInfo(path).completeBaseName(), writer->productId))
            && write(file, kFileId, kPropertyName, makePropertyData(writer->applicationVersion, flag))
            && write(file, kInfoId, kGeneralName, makePresetInfoData(label, writer->mainFirmwareVersion, name, kind))
            && write(file, kPresetDataId, kListName, makeChunkListData("Plst"))
            && write(file, kPresetDataId, kDataName, makeChunkData(payload)) && write(file, kEndId, {}, {});
    });
}

bool GmMBDF::rewritePresetFile(const QString &path, const QString &friendlyName, const QString &label,
                               const QByteArray &payload, int kind)
{
    const auto writer = context();
    if (!writer || payload.isEmpty())
        return false;
    QString name = friendlyName;
    // The old name has to be read before safeRewrite() moves the file away from this path.
    if (name.isEmpty()) {
        QByteArray old;
        if (!readFriendlyName(path, old))
            return false;
        name = QString::fromUtf8(old);
    }
    // The old info and data chunks are looked up just to prove that they exist; their new versions
    // are built from the arguments. If one is missing, the rebuild fails and the old file comes
    // back.
    return safeRewrite(path, [&](QFile &old, QFile &fresh) {
        return copy(old, fresh, kMagicId, kPresetName) && copy(old, fresh, kFileId, kPropertyName)
            && chunk(old, kInfoId, kGeneralName)
            && write(fresh, kInfoId, kGeneralName, makePresetInfoData(label, writer->mainFirmwareVersion, name, kind))
            && copy(old, fresh, kPresetDataId, kListName) && chunk(old, kPresetDataId, kDataName)
            && write(fresh, kPresetDataId, kDataName, makeChunkData(payload)) && write(fresh, kEndId, {}, {});
    });
}

bool GmMBDF::replacePresetData(const QString &path, const QByteArray &payload)
{
    if (!context() || payload.isEmpty())
        return false;
    // Header, properties, label, kind and name come over unchanged; the payload is the one thing
    // replaced.
    return safeRewrite(path, [&](QFile &old, QFile &fresh) {
        return copy(old, fresh, kMagicId, kPresetName) && copy(old, fresh, kFileId, kPropertyName)
            && copy(old, fresh, kInfoId, kGeneralName) && copy(old, fresh, kPresetDataId, kListName)
            && chunk(old, kPresetDataId, kDataName)
            && write(fresh, kPresetDataId, kDataName, makeChunkData(payload)) && write(fresh, kEndId, {}, {});
    });
}

bool GmMBDF::setPresetFriendlyName(const QString &path, const QString &friendlyName, bool maker)
{
    if (!context() || friendlyName.isEmpty())
        return false;
    return safeRewrite(path, [&](QFile &old, QFile &fresh) {
        const auto general = chunk(old, kInfoId, kGeneralName);
        if (!general || general->size() < kUuidOffset)
            return false;
        // Offset 80 is also where the kind byte of the name record stands, so this keeps label,
        // version and the other bytes before it. putNameRecord() then writes a new length at 76
        // and everything from 80 on.
        QByteArray rebuilt = general->left(kUuidOffset);
        // Kind 1 marks a maker's preset, 2 any other; it goes to offset 68 and, through
        // putNameRecord(), to offset 80.
        const int kind = maker ? 1 : 2;
        rebuilt[68] = char(kind);
        putNameRecord(rebuilt, friendlyName.toUtf8(), kind);
        return copy(old, fresh, kMagicId, kPresetName) && copy(old, fresh, kFileId, kPropertyName)
            && write(fresh, kInfoId, kGeneralName, rebuilt) && copy(old, fresh, kPresetDataId, kListName)
            && copy(old, fresh, kPresetDataId, kDataName) && write(fresh, kEndId, {}, {});
    });
}

bool GmMBDF::copyPresetFile(const QString &source, const QString &destination, const QString &friendlyName, int flag)
{
    if (!context())
        return false;
    // createFile() does not create folders, so the destination's folder is made first.
    QDir().mkpath(QFileInfo(destination).absolutePath());
    QFile from(source);
    if (!from.open(QIODevice::ReadOnly)) {
        qCInfo(lcPresets) << "not copied, unreadable:" << source << "-" << from.errorString();
        return false;
    }
    return createFile(destination, [&](QFile &to) {
        auto header = chunk(from, kMagicId, kPresetName);
        const auto general = chunk(from, kInfoId, kGeneralName);
        auto data = chunk(from, kPresetDataId, kDataName);
        // Checked before the first write, since the fixed offsets used below need these sizes.
        if (!header || header->size() < kHeaderDataSize || !general || general->size() < kUuidOffset || !data) {
            qCInfo(lcPresets) << "not copied, not a whole preset:" << source;
            return false;
        }
        // The whole zeroed field replaces the old uuid, so a shorter file name leaves no tail of
        // the old one and the header keeps its length.
        QByteArray uuid(kUuidSize, '\0');
        putText(uuid, 0, kUuidSize, QFileInfo(destination).baseName().toUtf8());
        header->replace(kUuidOffset, kUuidSize, uuid);
        QByteArray rebuilt = general->left(kUuidOffset);
        // A copy has kind 2 whatever the source had; the stored name is `friendlyName`, even when
        // that is empty.
        rebuilt[68] = char(2);
        putNameRecord(rebuilt, friendlyName.toUtf8(), 2);
        // The flag goes into the fifth byte of the data prefix here, whereas writePresetFile()
        // puts its flag into the property chunk. A chunk without payload is copied as it is.
        if (data->size() > kChunkDataPrefix)
            (*data)[4] = char(flag);
        return write(to, kMagicId, kPresetName, *header) && copy(from, to, kFileId, kPropertyName)
            && write(to, kInfoId, kGeneralName, rebuilt) && copy(from, to, kPresetDataId, kListName)
            && write(to, kPresetDataId, kDataName, *data) && write(to, kEndId, {}, {});
    });
}

// Moves a preset to a new file with a fresh header: given uuid, current firmware version and
// product id. The other chunks are copied as they are. The destination must not exist yet, so
// passing the same path twice fails and leaves the source alone.
bool GmMBDF::reissuePresetFile(const QString &source, const QString &destination, const QString &uuid)
{
    const auto writer = context();
    if (!writer)
        return false;
    QFile from(source);
    if (!from.open(QIODevice::ReadOnly))
        return false;
    const bool written = createFile(destination, [&](QFile &to) {
        return write(to, kMagicId, kPresetName, makeHeaderData("PX", writer->mainFirmwareVersion, uuid, writer->productId))
            && copy(from, to, kFileId, kPropertyName) && copy(from, to, kInfoId, kGeneralName)
            && copy(from, to, kPresetDataId, kListName) && copy(from, to, kPresetDataId, kDataName)
            && write(to, kEndId, {}, {});
    });
    // Closed before removal because Windows does not delete a file that is still open.
    from.close();
    // The source goes only after the new file is complete. If its removal fails, both files exist
    // and the result is false.
    return written && QFile::remove(source);
}

bool GmMBDF::writeBackupFile(const QString &path, const QByteArray &payload)
{
    const auto writer = context();
    if (!writer)
        return false;
    if (QFileInfo::exists(path))
        return rewriteBackupFile(path, payload);
    if (payload.isEmpty())
        return false;
    // A backup gets a random uuid, not one taken from its file name, and has a console section in
    // place of the preset's info and data chunks.
    return createFile(path, [&](QFile &file) {
        return write(file, kMagicId, kBackupName,
                     makeHeaderData("PX01", writer->mainFirmwareVersion,
                                    QUuid::createUuid().toString(QUuid::WithoutBraces), writer->productId))
            && write(file, kFileId, kPropertyName, makePropertyData(writer->applicationVersion, 0))
            && write(file, kConsoleId, kListName, makeChunkListData("Clst"))
            && write(file, kConsoleId, kDataName, makeChunkData(payload)) && write(file, kEndId, {}, {});
    });
}

bool GmMBDF::rewriteBackupFile(const QString &path, const QByteArray &payload)
{
    if (!context() || payload.isEmpty())
        return false;
    // The header and property chunk are copied, so uuid, version and creation time remain those of
    // the first writing.
    return safeRewrite(path, [&](QFile &old, QFile &fresh) {
        return copy(old, fresh, kMagicId, kBackupName) && copy(old, fresh, kFileId, kPropertyName)
            && copy(old, fresh, kConsoleId, kListName) && chunk(old, kConsoleId, kDataName)
            && write(fresh, kConsoleId, kDataName, makeChunkData(payload)) && write(fresh, kEndId, {}, {});
    });
}

bool GmMBDF::readPresetData(const QString &path, QByteArray &payload)
{
    const auto data = chunkOfFile(path, kPresetDataId, kDataName);
    // At least one payload byte must follow the 8-byte prefix; otherwise the result is false and
    // `payload` keeps its value.
    if (!data || data->size() < kChunkDataPrefix + 1)
        return false;
    payload = data->mid(kChunkDataPrefix);
    return true;
}

bool GmMBDF::readBackupData(const QString &path, QByteArray &payload)
{
    const auto data = chunkOfFile(path, kConsoleId, kDataName);
    if (!data || data->size() < kChunkDataPrefix + 1)
        return false;
    payload = data->mid(kChunkDataPrefix);
    return true;
}

bool GmMBDF::readCategory(const QString &path, QString &label)
{
    const auto general = chunkOfFile(path, kInfoId, kGeneralName);
    if (!general || general->size() <= 64)
        return false;
    label = QString::fromUtf8(fieldText(*general, 0, int(general->size())));
    return true;
}

bool GmMBDF::isCategory(const QString &path, const QString &label)
{
    QString found;
    // The comparison is exact, including case; an unreadable file belongs to no category.
    return readCategory(path, found) && found == label;
}

bool GmMBDF::readPresetKind(const QString &path, quint8 &kind)
{
    const auto general = chunkOfFile(path, kInfoId, kGeneralName);
    if (!general || general->size() <= 80)
        return false;
    // This is the kind byte of the name record, not the one at 68, so a preset stored with an
    // empty name reports 0.
    kind = quint8((*general)[80]);
    return true;
}

bool GmMBDF::readFriendlyName(const QString &path, QByteArray &name, bool deviceForm)
{
    const auto general = chunkOfFile(path, kInfoId, kGeneralName);
    if (!general || general->size() < kGeneralFixedSize)
        return false;
    // The device form starts one byte earlier and so includes the kind byte: kind 2 and "Bass"
    // give 02 followed by the four letters. With an empty name that byte is 0, and the result is
    // empty.
    const int from = deviceForm ? 80 : 81;
    name = fieldText(*general, from, int(general->size()) - from);
    return true;
}

bool GmMBDF::readUuid(const QString &path, QString &uuid)
{
    const auto header = chunkOfFile(path, kMagicId, kPresetName);
    if (!header || header->size() <= kUuidOffset)
        return false;
    // The limit of 36 bytes ends a uuid that fills its field without a closing zero.
    uuid = QString::fromUtf8(fieldText(*header, kUuidOffset, kUuidSize));
    return true;
}

// Reads the file once and takes kind, name and uuid from the same contents. The result is true for
// a file that could be read, even if it holds no preset; hasName and hasUuid tell what was found.
bool GmMBDF::readPresetSummary(const QString &path, PresetSummary &summary)
{
    const auto contents = fileContents(path);
    if (!contents)
        return false;
    summary = {};
    if (const auto general = chunkIn(*contents, kInfoId, kGeneralName)) {
        if (general->size() > 80)
            summary.kind = quint8((*general)[80]);
        // An empty name also sets hasName, since the chunk is then exactly 81 bytes long.
        if (general->size() >= kGeneralFixedSize) {
            summary.hasName = true;
            summary.friendlyName = fieldText(*general, 81, int(general->size()) - 81);
        }
    }
    if (const auto header = chunkIn(*contents, kMagicId, kPresetName); header && header->size() > kUuidOffset) {
        summary.hasUuid = true;
        summary.uuid = QString::fromUtf8(fieldText(*header, kUuidOffset, kUuidSize));
    }
    return true;
}
