/*
 * Keeps pairs of name and value, and searches them in order. The key is stored in the value and
 * not in the list, so find() sees a key changed later.
 */
#include "MyValueContainer.h"

#include "MyValue.h"

void MyValueContainer::insert(MyValue *value, std::int32_t key, const QByteArray &name)
{
    value->setKey(key);
    m_values.append({name, value});
}

MyValue *MyValueContainer::find(std::int32_t key) const
{
    // With duplicate keys, the value inserted first is returned.
    for (const auto &[name, value] : m_values) {
        if (value->key() == key)
            return value;
    }
    return nullptr;
}

MyValue *MyValueContainer::item(int position) const
{
    return position >= 0 && position < m_values.size() ? m_values[position].second : nullptr;
}

QByteArray MyValueContainer::name(int position) const
{
    return position >= 0 && position < m_values.size() ? m_values[position].first : QByteArray();
}

void MyValueContainer::destroy()
{
    for (const auto &[name, value] : std::as_const(m_values)) {
        // Cuts the connections first, so no receiver hears the destroyed() signal of a value on
        // its way out.
        value->disconnect();
        delete value;
    }
    // Without this, the destructor would delete the values again after an explicit destroy().
    m_values.clear();
}
