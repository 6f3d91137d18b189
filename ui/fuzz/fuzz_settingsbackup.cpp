// Random bytes as a file chosen for RESTORE: the check gives a verdict for any contents, and a
// file it passes is one whose settings block the unit takes whole.

#include "SettingsBackupCheck.h"

#include "protocol/ModelConfig.h"

#include <QByteArray>

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray contents = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    for (const int productId : {int(px::protocol::kProductIdPX01), int(px::protocol::kProductIdPX02), 0}) {
        const auto verdict = SettingsBackupCheck::inspectData(contents, productId);
        if (verdict < SettingsBackupCheck::Usable || verdict > SettingsBackupCheck::OtherModel)
            std::abort();
        if (verdict == SettingsBackupCheck::Usable && productId == 0)
            std::abort();
        if (size == 0 && verdict != SettingsBackupCheck::Empty)
            std::abort();
    }
    return 0;
}
