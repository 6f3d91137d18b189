/*
 * Loads a model plug-in, resolves its entry points and reads its identifier and device pairs once,
 * so that later queries need no call into the library. A load goes through a per-path cache that
 * hands every user of a file the same QLibrary. Any failed step drops the half-built object and
 * with it its share of the library.
 */
#include "PluginLibrary.h"

#include <QFileInfo>
#include <QHash>
#include <QMutex>

#include <memory>

namespace px::driver {

namespace {

// The loaded library of a file, shared while anyone uses it.
std::shared_ptr<QLibrary> sharedLibrary(const QString &path, QString *error)
{
    static QMutex mutex;
    // Weak entries let the library unload with its last user; an expired entry fails lock() and is
    // overwritten by the next load.
    static QHash<QString, std::weak_ptr<QLibrary>> loaded;
    const QMutexLocker locker(&mutex);
    const QString key = QFileInfo(path).absoluteFilePath();
    if (auto library = loaded.value(key).lock())
        return library;
    auto *library = new QLibrary(key);
    if (!library->load()) {
        if (error)
            *error = library->errorString();
        delete library;
        return nullptr;
    }
    std::shared_ptr<QLibrary> shared(library, [](QLibrary *unused) {
        unused->unload();
        delete unused;
    });
    loaded.insert(key, shared);
    return shared;
}

} // namespace

std::unique_ptr<PluginLibrary> PluginLibrary::load(const QString &path, QString *error)
{
    std::unique_ptr<PluginLibrary> plugin(new PluginLibrary);
    // On failure sharedLibrary has already filled in the error text.
    plugin->m_library = sharedLibrary(path, error);
    if (!plugin->m_library)
        return nullptr;
    const auto fail = [error](const QString &why) {
        if (error)
            *error = why;
        return nullptr;
    };
    QLibrary &library = *plugin->m_library;
    const auto queryId = reinterpret_cast<QueryMemApiGuidFunction>(library.resolve(kQueryMemApiGuidName));
    const auto queryPairs = reinterpret_cast<QueryVendorProductIdFunction>(library.resolve(kQueryVendorProductIdName));
    plugin->m_create = reinterpret_cast<QueryMemApiFunction>(library.resolve(kQueryMemApiName));
    if (!queryId || !queryPairs || !plugin->m_create)
        return fail(QStringLiteral("%1 is not a model plug-in").arg(path));
    if (!queryId(&plugin->m_id, 0, 0))
        return fail(QStringLiteral("%1 has no identifier").arg(path));
    std::uint16_t vendors[kMaxVendorProductPairs] = {};
    std::uint16_t products[kMaxVendorProductPairs] = {};
    std::uint16_t count = 0;
    if (!queryPairs(vendors, products, &count, kMaxVendorProductPairs, 0))
        return fail(QStringLiteral("%1 serves no devices").arg(path));
    // The reported count is capped at the array size: a count of 20 still reads only 16 pairs.
    for (int i = 0; i < count && i < kMaxVendorProductPairs; ++i)
        plugin->m_pairs.append({vendors[i], products[i]});
    return plugin;
}

// The object holds no share of m_library, so a PluginLibrary of this file must stay alive until
// the object is released.
IModelPlugin *PluginLibrary::createObject() const
{
    IModelPlugin *object = nullptr;
    if (!m_create || !m_create(&object, 0, 0))
        return nullptr;
    return object;
}

} // namespace px::driver
