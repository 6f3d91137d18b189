/*
 * Looks for two font families, loads the collection files if either is absent, and reports whether
 * both ended up available. A substitution then maps the name used by the interface to the Chinese
 * family.
 */
#include "InterfaceFonts.h"

#include "PlatformLog.h"

#include <QFile>
#include <QFont>
#include <QFontDatabase>

namespace px::platform {

namespace {

// Debian's fonts-noto-cjk.
constexpr const char *kCollections[] = {
    "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
    "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc",
};

} // namespace

bool registerInterfaceFonts()
{
    const QString japanese = QStringLiteral("Noto Sans CJK JP");
    const QString chinese = QStringLiteral("Noto Sans CJK SC");
    if (!QFontDatabase::hasFamily(japanese) || !QFontDatabase::hasFamily(chinese)) {
        for (const char *collection : kCollections) {
            const QString path = QString::fromLatin1(collection);
            // An absent file is only noted, while a file that exists but cannot be loaded, shown
            // by a negative id, is a warning. Neither stops the loop.
            if (!QFile::exists(path))
                qCInfo(lcPlatform) << "font collection missing, skipped:" << path;
            else if (QFontDatabase::addApplicationFont(path) < 0)
                qCWarning(lcPlatform) << "font collection refused:" << path;
        }
    }
    // The interface names the Simplified Chinese face by a family of its own.
    QFont::insertSubstitution(QStringLiteral("Noto Sans SC"), chinese);
    // Asks the database again, because loading a file does not prove that it held these families.
    const bool present = QFontDatabase::hasFamily(japanese) && QFontDatabase::hasFamily(chinese);
    if (!present)
        qCWarning(lcPlatform) << "the interface fonts are not all present:" << japanese << chinese;
    return present;
}

} // namespace px::platform
