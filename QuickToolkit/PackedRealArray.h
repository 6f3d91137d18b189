#pragma once

#include <QList>
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace QuickToolkit {

/// A packed list of reals that scripts can hand around without converting element by element.
class PackedRealArray : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int length READ length CONSTANT)

public:
    explicit PackedRealArray(QObject *parent = nullptr);
    explicit PackedRealArray(QList<double> values, QObject *parent = nullptr);

    int length() const { return int(m_values.size()); }

    Q_INVOKABLE QList<double> unpack() const { return m_values; }
    /// Values from start up to, not including, the smaller of end and the length; a negative start
    /// counts as 0.
    Q_INVOKABLE QList<double> unpack(int start, int end) const;
    Q_INVOKABLE void pack(const QList<double> &values) { m_values = values; }

private:
    QList<double> m_values;
};

/// Makes packed arrays for scripts (QML name NewPackedRealArray).
class PackedRealArrayProvider : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(NewPackedRealArray)
    QML_SINGLETON

public:
    explicit PackedRealArrayProvider(QObject *parent = nullptr) : QObject(parent) {}

    Q_INVOKABLE QuickToolkit::PackedRealArray *fromArray(const QList<double> &origin) const;
    Q_INVOKABLE QuickToolkit::PackedRealArray *fromSize(int size) const;
};

} // namespace QuickToolkit
