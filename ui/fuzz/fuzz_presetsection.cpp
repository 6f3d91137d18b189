// Random bytes as a file in a preset section's category folder: the list check takes any file
// without harm, for every kind, and a file it keeps is one a unit's image takes whole.

#include "GmMBDF.h"
#include "PresetSectionLists.h"
#include "protocol/BlockCodec.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static QTemporaryDir root;
    const QString path = root.filePath(QStringLiteral("listed.pxpreset"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return 0;
        file.write(reinterpret_cast<const char *>(data), qint64(size));
    }
    using px::protocol::BlockKind;
    const BlockKind blocks[] = {BlockKind::MicEq, BlockKind::PresetVoice, BlockKind::GameEffect, BlockKind::MonitorEq};
    for (int kind = 0; kind < 4; ++kind) {
        if (!PresetSectionLists::isUsable(path, kind))
            continue;
        QByteArray block;
        if (!GmMBDF::readPresetData(path, block))
            std::abort();
        px::protocol::UnitMemory image(px::protocol::Model::PX01);
        if (!px::protocol::BlockCodec::write(image, blocks[kind], 0,
                                              reinterpret_cast<const std::uint8_t *>(block.constData()),
                                              std::size_t(block.size())))
            std::abort();
    }
    const QVariantList entries = {QVariantMap{{QStringLiteral("key"), QStringLiteral("x")},
                                              {QStringLiteral("path"), path}}};
    (void)PresetSectionLists::usable(entries, 3);
    return 0;
}
