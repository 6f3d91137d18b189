// Random bytes as a preset or backup file: every reader must take any file without reading past
// its end or allocating what a header announces but the file does not hold.

#include "GmMBDF.h"

#include <QBuffer>
#include <QDir>
#include <QFile>

#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static const QString path = QDir::temp().filePath(QStringLiteral("fuzz_mbdf_%1.pxpreset").arg(::getpid()));
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(bytes);
    }
    QByteArray payload, name;
    QString text;
    quint8 kind = 0;
    GmMBDF::readPresetData(path, payload);
    GmMBDF::readBackupData(path, payload);
    GmMBDF::readCategory(path, text);
    GmMBDF::isCategory(path, QStringLiteral("MIC INPUT"));
    GmMBDF::readPresetKind(path, kind);
    GmMBDF::readFriendlyName(path, name);
    GmMBDF::readFriendlyName(path, name, true);
    GmMBDF::readUuid(path, text);
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    GmMBDF::findChunk(buffer, "#END", QByteArray(), payload);
    return 0;
}
