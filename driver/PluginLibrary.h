#pragma once

#include "api/PluginExports.h"

#include <QLibrary>
#include <QList>
#include <QString>

#include <cstdint>
#include <memory>

namespace px::driver {

/// A model plug-in library loaded through its three entry points.
class PluginLibrary
{
public:
    struct Pair
    {
        std::uint16_t vendor;
        std::uint16_t product;
    };

    /// Loads the library; null when it cannot be loaded or lacks an entry point. The library is
    /// unloaded when the last PluginLibrary of its file goes.
    static std::unique_ptr<PluginLibrary> load(const QString &path, QString *error = nullptr);

    PxGuid id() const { return m_id; }
    /// The vendor and product identifiers the plug-in serves, in its order.
    QList<Pair> pairs() const { return m_pairs; }
    /// A new plug-in object (one reference, the caller releases it), or null.
    IModelPlugin *createObject() const;

private:
    PluginLibrary() = default;

    // Shared by every PluginLibrary of the same file: QLibrary objects made after the file was
    // loaded do not count their loads, so one of them could unload it under the others.
    std::shared_ptr<QLibrary> m_library;
    QueryMemApiFunction m_create = nullptr;
    PxGuid m_id{};
    QList<Pair> m_pairs;
};

} // namespace px::driver
