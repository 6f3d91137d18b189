// Random bytes as a shared preset file in the library: listing, name checks, import and export
// must take any file, and an export target must always lie in the chosen folder.

#include "DeviceContext.h"
#include "GmPreset.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static QTemporaryDir root;
    // Built once per process and kept for later inputs; the folders below it are emptied instead.
    static GmPreset library({root.path() + QStringLiteral("/docs"), root.path() + QStringLiteral("/common"), QString()});
    // A static initialiser runs its lambda once, so the provider with its default snapshot is
    // installed before the first input and stays.
    static const bool ready = [] {
        DeviceContext::setProvider([] { return DeviceContext::Snapshot{}; });
        return true;
    }();
    (void)ready;

    const QString user = library.presetPass(true, GmPreset::kPresetTree + GmPreset::kGameEffectFolder);
    const QString shared = root.path() + QStringLiteral("/shared");
    const QString out = root.path() + QStringLiteral("/out");
    // Starting from empty folders makes a result depend on this input alone, so a failing input
    // can be replayed.
    for (const QString &folder : {user, shared, out}) {
        QDir(folder).removeRecursively();
        QDir().mkpath(folder);
    }
    const QString source = shared + QStringLiteral("/0b5e8f1c-2a7d-4c3e-9f60-1d2b3c4d5e6f.pxpreset");
    {
        QFile file(source);
        if (!file.open(QIODevice::WriteOnly))
            return 0;
        file.write(reinterpret_cast<const char *>(data), qint64(size));
    }
    // The same bytes now lie inside the library under another file name, while the source stays
    // outside it as the file to import.
    QFile::copy(source, user + QStringLiteral("/1c6f9a2d-3b8e-4d4f-8a71-2e3c4d5e6f70.pxpreset"));

    // The saved order holds whatever UUID the bytes yield, and an empty entry.
    library.presetList(GmPreset::PresetType_GameFxUser, {library.uuid(source), QString()});
    library.isFriend(source, QString());
    // No file x.pxpreset exists, so the copy in this folder is compared and not passed over as the
    // file itself.
    library.isFriend(user + QStringLiteral("/x.pxpreset"), library.friendlyName(source));
    library.copyFileToFolder(QString(QStringLiteral("file://") + source), GmPreset::kPresetTree + GmPreset::kGameEffectFolder, 1, true);
    library.copyFile(source, user + QStringLiteral("/copy.pxpreset"), false, true);

    const QString target = library.createExportFilename(source, out + QStringLiteral("/x.pxpreset"));
    if (QFileInfo(target).absolutePath() != out || QFileInfo(target).fileName().isEmpty())
        std::abort();
    // The folder was emptied above and both calls get the same arguments, so a successful export
    // must have made exactly the file that was announced.
    if (library.exportFile(source, out + QStringLiteral("/x.pxpreset")) && !QFileInfo(target).isFile())
        std::abort();
    return 0;
}
