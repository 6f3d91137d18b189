// Random bytes as a file chosen for import into a preset grid: the import takes any file, and
// either brings in one preset or leaves the category folder as it was.

#include "DeviceContext.h"
#include "GmPreset.h"
#include "PresetTransfer.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static QTemporaryDir root;
    static GmPreset library({root.path() + QStringLiteral("/docs"), root.path() + QStringLiteral("/common"), QString()});
    static const bool ready = [] {
        DeviceContext::setProvider([] { return DeviceContext::Snapshot{}; });
        return true;
    }();
    (void)ready;

    const QString category = GmPreset::kPresetTree + GmPreset::kGameEffectFolder;
    const QString user = library.presetPass(true, category);
    const QString shared = root.path() + QStringLiteral("/shared");
    for (const QString &folder : {user, shared}) {
        QDir(folder).removeRecursively();
        QDir().mkpath(folder);
    }
    const QString source = shared + QStringLiteral("/chosen.pxpreset");
    {
        QFile file(source);
        if (!file.open(QIODevice::WriteOnly))
            return 0;
        file.write(reinterpret_cast<const char *>(data), qint64(size));
    }

    const QVariantMap result = PresetTransfer::importFiles(&library, {source}, 2, category);
    const int imported = result.value(QStringLiteral("imported")).toInt();
    const qsizetype skipped = result.value(QStringLiteral("skipped")).toStringList().size();
    const qsizetype failed = result.value(QStringLiteral("failed")).toStringList().size();
    const qsizetype files = QDir(user).entryList(QDir::Files).size();
    // One outcome per file, and nothing half-imported.
    if (imported + skipped + failed != 1 || files != imported)
        std::abort();
    return 0;
}
