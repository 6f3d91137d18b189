// Random bytes as a game effect preset file in a list, and as a slot's preset record: the check
// before a file reaches a slot takes any file without harm, and a file it takes is one the
// unit's image takes whole.

#include "GameFxPresetFile.h"
#include "GmMBDF.h"
#include "PresetEntries.h"
#include "protocol/BlockCodec.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static QTemporaryDir root;
    const QString path = root.filePath(QStringLiteral("chosen.pxpreset"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return 0;
        file.write(reinterpret_cast<const char *>(data), qint64(size));
    }
    if (GameFxPresetFile::isGamePreset(path)) {
        QByteArray block;
        if (!GmMBDF::readPresetData(path, block))
            std::abort();
        px::protocol::UnitMemory image(px::protocol::Model::PX02);
        if (!px::protocol::BlockCodec::write(image, px::protocol::BlockKind::GameEffect, 0,
                                              reinterpret_cast<const std::uint8_t *>(block.constData()),
                                              std::size_t(block.size())))
            std::abort();
    }
    (void)PresetEntries::recordName(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    return 0;
}
