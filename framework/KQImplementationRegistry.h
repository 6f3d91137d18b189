#pragma once

#include <QObject>
#include <QSharedPointer>
#include <QWeakPointer>

#include <map>

/// Process-wide map from a key to the implementation that every front object with that key shares.
///
/// The registry holds weak references only: an implementation lives as long as the front objects
/// that use it, and a later request after the last one has gone makes a fresh one.
template <typename Implementation, typename Key>
class KQImplementationRegistry
{
public:
    template <typename Factory>
    static QSharedPointer<Implementation> obtain(const Key &key, Factory make)
    {
        auto &entries = map();
        if (const auto it = entries.find(key); it != entries.end()) {
            if (QSharedPointer<Implementation> live = it->second.toStrongRef())
                return live;
        }
        // Dropped implementations leave expired entries; sweep them while adding.
        for (auto it = entries.begin(); it != entries.end();)
            it = it->second.isNull() ? entries.erase(it) : std::next(it);
        // Deleted later, because the last front may let go from inside one of its signals.
        QSharedPointer<Implementation> created(make(), &QObject::deleteLater);
        entries[key] = created;
        return created;
    }

private:
    static std::map<Key, QWeakPointer<Implementation>> &map()
    {
        static std::map<Key, QWeakPointer<Implementation>> entries;
        return entries;
    }
};
