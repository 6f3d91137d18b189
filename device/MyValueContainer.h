#pragma once

#include <QByteArray>
#include <QList>

#include <cstdint>
#include <utility>

class MyValue;

/// The values of one controller, in insertion order; it owns them.
class MyValueContainer
{
public:
    MyValueContainer() = default;
    MyValueContainer(const MyValueContainer &) = delete;
    MyValueContainer &operator=(const MyValueContainer &) = delete;
    ~MyValueContainer() { destroy(); }

    /// Appends the value under its device or status name and gives it the key.
    void insert(MyValue *value, std::int32_t key, const QByteArray &name);
    /// The first value with the key, or null.
    MyValue *find(std::int32_t key) const;
    /// The value at a position, or null.
    MyValue *item(int position) const;
    int size() const { return int(m_values.size()); }
    QByteArray name(int position) const;
    /// Disconnects and deletes every value.
    void destroy();

private:
    QList<std::pair<QByteArray, MyValue *>> m_values;
};
