/*
 * Answers lookups in the tables of one model, in two steps: a find method turns a name into an
 * index, and a second method turns that index into an address or a row. Number and string rows
 * come from ParameterTable, while element addresses come from the owner's memory image. Until
 * setModel() has supplied a model, the lookups return kNotReady.
 */
#include "SpecTables.h"

#include "ModelPlugin.h"

#include "../protocol/ParameterTable.h"
#include "../protocol/UnitMemory.h"

#include <cstring>

namespace px::model {

using namespace px::driver;
using protocol::ParameterTable;

// Rebuilds the pointer rows from nothing, so pointers from an earlier stringSpec() call are no
// longer valid afterwards. The owner must have created its image before passing a model.
void SpecTables::setModel(std::optional<protocol::Model> model)
{
    m_model = model;
    m_strings.clear();
    if (!model)
        return;
    for (int row = 0; row < ParameterTable::kStringSpecCount; ++row) {
        std::vector<const char *> pointers;
        // Only pointers are stored, not copies, so they hold only as long as the table's strings
        // stay in place.
        for (const std::string &text : ParameterTable::stringSpec(*model, row))
            pointers.push_back(text.c_str());
        m_strings.push_back(std::move(pointers));
    }
}

PxResult SpecTables::queryInterface(const PxGuid &iid, void **object)
{
    return m_owner.queryInterface(iid, object);
}

std::uint32_t SpecTables::addRef()
{
    return m_owner.addRef();
}

std::uint32_t SpecTables::release()
{
    return m_owner.release();
}

PxResult SpecTables::findParameter(const char *tag, std::int32_t *index)
{
    if (!tag || !index)
        return kPointer;
    if (!m_model)
        return kNotReady;
    const int found = ParameterTable::parameterIndex(tag);
    // The index lookup does not depend on the model, so a known tag can still be missing from this
    // one; a sub count of 0 shows that.
    if (found < 0 || ParameterTable::subCount(*m_model, found) == 0)
        return kNotFound;
    *index = found;
    return kOk;
}

PxResult SpecTables::parameterAddress(std::int32_t index, std::int16_t *elementBase,
                                               std::uint16_t *channelCount)
{
    if (!elementBase || !channelCount)
        return kPointer;
    if (!m_model)
        return kNotReady;
    // memory() needs no null test here, because a known model implies that the image exists. A
    // negative element means that the index has no address.
    const std::int16_t element = m_owner.memory()->parameterElement(index);
    if (element < 0)
        return kNotFound;
    *elementBase = element;
    *channelCount = 1;
    return kOk;
}

PxResult SpecTables::findMeter(const char *name, std::int32_t *index)
{
    if (!name || !index)
        return kPointer;
    if (!m_model)
        return kNotReady;
    const int found = ParameterTable::meterIndex(name);
    // As with parameters, the name alone is not enough: the meter must also have an element in
    // this model's image.
    if (found < 0 || m_owner.memory()->meterElement(found) < 0)
        return kNotFound;
    *index = found;
    return kOk;
}

PxResult SpecTables::meterAddress(std::int32_t index, std::int16_t *elementBase, std::uint16_t *rawCount)
{
    if (!elementBase || !rawCount)
        return kPointer;
    if (!m_model)
        return kNotReady;
    const std::int16_t element = m_owner.memory()->meterElement(index);
    if (element < 0)
        return kNotFound;
    *elementBase = element;
    *rawCount = m_owner.memory()->meterElementCount(index);
    return kOk;
}

PxResult SpecTables::findNumberSpec(const char *key, std::int32_t *index)
{
    if (!key || !index)
        return kPointer;
    if (!m_model)
        return kNotReady;
    // Compares the keys exactly, including case. The row number found is the index that
    // numberSpec() expects.
    for (int row = 0; row < ParameterTable::kNumberSpecCount; ++row) {
        if (std::strcmp(key, ParameterTable::numberSpecKey(row)) == 0) {
            *index = row;
            return kOk;
        }
    }
    return kNotFound;
}

// Gives out a pointer into the row instead of a copy, so the caller must not release it. An index
// of -1 or kNumberSpecCount is refused, as both lie just outside the table.
PxResult SpecTables::numberSpec(std::int32_t index, const std::uint16_t **values, std::uint16_t *count)
{
    if (!values || !count)
        return kPointer;
    if (!m_model)
        return kNotReady;
    if (index < 0 || index >= ParameterTable::kNumberSpecCount)
        return kNotFound;
    const auto &row = ParameterTable::numberSpec(*m_model, index);
    *values = row.data();
    *count = std::uint16_t(row.size());
    return kOk;
}

PxResult SpecTables::findStringSpec(const char *key, std::int32_t *index)
{
    if (!key || !index)
        return kPointer;
    if (!m_model)
        return kNotReady;
    for (int row = 0; row < ParameterTable::kStringSpecCount; ++row) {
        if (std::strcmp(key, ParameterTable::stringSpecKey(row)) == 0) {
            *index = row;
            return kOk;
        }
    }
    return kNotFound;
}

// The array belongs to this object and must not be released by the caller. It stays valid until
// the next setModel().
PxResult SpecTables::stringSpec(std::int32_t index, const char *const **values, std::uint16_t *count)
{
    if (!values || !count)
        return kPointer;
    if (!m_model)
        return kNotReady;
    // Checked against the rows actually built, which are the ones indexed below.
    if (index < 0 || index >= std::int32_t(m_strings.size()))
        return kNotFound;
    *values = m_strings[std::size_t(index)].data();
    *count = std::uint16_t(m_strings[std::size_t(index)].size());
    return kOk;
}

} // namespace px::model
