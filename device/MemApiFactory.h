#pragma once

#include "PluginLibrary.h"

#include <QList>
#include <QString>

#include <memory>

/// The model plug-ins found in the application's folder, by the vendor and product identifiers
/// they serve.
class MemApiFactory
{
public:
    /// Walks the folder and its subfolders for shared libraries that export the plug-in entry
    /// points; others are unloaded again.
    explicit MemApiFactory(const QString &folder);

    /// A plug-in object for the device (one reference) and the position of the pair that matched,
    /// or null when no plug-in serves it or the plug-in makes no object.
    px::driver::IModelPlugin *create(std::uint16_t vendor, std::uint16_t product, std::uint16_t *position) const;
    int entryCount() const { return int(m_entries.size()); }

private:
    struct Entry
    {
        std::shared_ptr<px::driver::PluginLibrary> library;
        std::uint16_t vendor;
        std::uint16_t product;
        std::uint16_t position;
    };
    QList<Entry> m_entries;
};
