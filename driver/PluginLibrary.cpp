#include "PluginLibrary.h"

namespace px::driver {

std::unique_ptr<PluginLibrary> PluginLibrary::load(const QString &path, QString *error)
{
    std::unique_ptr<PluginLibrary> plugin(new PluginLibrary);
    plugin->m_library.setFileName(path);
    const auto fail = [&](const QString &why) {
        if (error)
            *error = why;
        if (plugin->m_library.isLoaded())
            plugin->m_library.unload();
        return nullptr;
    };
    if (!plugin->m_library.load())
        return fail(plugin->m_library.errorString());
    const auto queryId = reinterpret_cast<QueryMemApiGuidFunction>(plugin->m_library.resolve(kQueryMemApiGuidName));
    const auto queryPairs = reinterpret_cast<QueryVendorProductIdFunction>(
        plugin->m_library.resolve(kQueryVendorProductIdName));
    plugin->m_create = reinterpret_cast<QueryMemApiFunction>(plugin->m_library.resolve(kQueryMemApiName));
    if (!queryId || !queryPairs || !plugin->m_create)
        return fail(QStringLiteral("%1 is not a model plug-in").arg(path));
    if (!queryId(&plugin->m_id, 0, 0))
        return fail(QStringLiteral("%1 has no identifier").arg(path));
    std::uint16_t vendors[kMaxVendorProductPairs] = {};
    std::uint16_t products[kMaxVendorProductPairs] = {};
    std::uint16_t count = 0;
    if (!queryPairs(vendors, products, &count, kMaxVendorProductPairs, 0))
        return fail(QStringLiteral("%1 serves no devices").arg(path));
    for (int i = 0; i < count && i < kMaxVendorProductPairs; ++i)
        plugin->m_pairs.append({vendors[i], products[i]});
    return plugin;
}

PluginLibrary::~PluginLibrary()
{
    if (m_library.isLoaded())
        m_library.unload();
}

IModelPlugin *PluginLibrary::createObject() const
{
    IModelPlugin *object = nullptr;
    if (!m_create || !m_create(&object, 0, 0))
        return nullptr;
    return object;
}

} // namespace px::driver
