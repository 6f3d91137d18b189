#include "InterfaceFonts.h"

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
            if (QFile::exists(QString::fromLatin1(collection)))
                QFontDatabase::addApplicationFont(QString::fromLatin1(collection));
        }
    }
    // The interface names the Simplified Chinese face by a family of its own.
    QFont::insertSubstitution(QStringLiteral("Noto Sans SC"), chinese);
    return QFontDatabase::hasFamily(japanese) && QFontDatabase::hasFamily(chinese);
}

} // namespace px::platform
