/*
 * Turns the shared libraries under a folder into one flat list of vendor and product pairs, which
 * create() searches from the front. The entries of one library share its handle, so the library
 * stays loaded as long as the factory holds any of them.
 */
#include "MemApiFactory.h"

#include "DeviceLog.h"

#include <QDirIterator>
#include <QFileInfo>

using namespace px::driver;

MemApiFactory::MemApiFactory(const QString &folder)
{
    QDirIterator files(folder, {QStringLiteral("*.so")}, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        // The iterator's name filter ignores case and this check does not, so a file ending in .SO
        // is dropped here.
        if (QFileInfo(path).suffix() != QLatin1String("so"))
            continue;
        QString error;
        std::shared_ptr<PluginLibrary> library = PluginLibrary::load(path, &error);
        if (!library) {
            qCInfo(lcDevice) << "not a model plug-in, skipped:" << path << error;
            continue;
        }
        qCDebug(lcDevice) << "model plug-in" << path << "serves" << library->pairs().size() << "products";
        // Restarts for each library: the position counts pairs within one plug-in, not within
        // m_entries.
        std::uint16_t position = 0;
        for (const PluginLibrary::Pair &pair : library->pairs())
            m_entries.append({library, pair.vendor, pair.product, position++});
    }
}

IModelPlugin *MemApiFactory::create(std::uint16_t vendor, std::uint16_t product, std::uint16_t *position) const
{
    // The first match wins, so if two plug-ins serve the same pair, the one found first by the
    // folder walk is used.
    for (const Entry &entry : m_entries) {
        if (entry.vendor != vendor || entry.product != product)
            continue;
        if (position)
            *position = entry.position;
        return entry.library->createObject();
    }
    return nullptr;
}
