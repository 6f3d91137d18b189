/*
 * Copies slices out of a packed list for scripts and builds new lists whose lifetime is handed to
 * the JavaScript garbage collector.
 */
#include "PackedRealArray.h"

#include <QJSEngine>

#include <algorithm>

namespace QuickToolkit {

PackedRealArray::PackedRealArray(QObject *parent) : QObject(parent) {}

PackedRealArray::PackedRealArray(QList<double> values, QObject *parent)
    : QObject(parent), m_values(std::move(values))
{
}

QList<double> PackedRealArray::unpack(int start, int end) const
{
    start = std::max(start, 0);
    const int stop = std::min(end, length());
    // Must precede mid(), which takes a length of -1 as "to the end". With five values, unpack(-2,
    // 3) gives indexes 0 to 2.
    if (start >= length() || start >= end)
        return {};
    return m_values.mid(start, stop - start);
}

namespace {
PackedRealArray *ownedByScript(PackedRealArray *array)
{
    QJSEngine::setObjectOwnership(array, QJSEngine::JavaScriptOwnership);
    return array;
}
} // namespace

PackedRealArray *PackedRealArrayProvider::fromArray(const QList<double> &origin) const
{
    return ownedByScript(new PackedRealArray(origin));
}

PackedRealArray *PackedRealArrayProvider::fromSize(int size) const
{
    return ownedByScript(new PackedRealArray(QList<double>(std::max(size, 0), 0.0)));
}

} // namespace QuickToolkit
