#pragma once

#include <QList>

namespace px::driver {

/// Adds an observer to a list once, taking a reference, or removes it and releases that
/// reference. The caller holds the lock that guards the list.
template <class Observer>
void attachToList(QList<Observer *> &list, bool attach, Observer *observer)
{
    if (attach) {
        if (!list.contains(observer)) {
            observer->addRef();
            list.append(observer);
        }
    } else if (list.removeOne(observer)) {
        observer->release();
    }
}

} // namespace px::driver
