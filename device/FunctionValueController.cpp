/*
 * Keeps one value per device function, keyed by its kind from 0 to 2; init() creates the values
 * that set() later looks up.
 */
#include "FunctionValueController.h"

FunctionValueController::FunctionValueController(Hardware &hardware, QObject *valueParent)
    : ValueControllerBase(hardware, TagContainer::Status, valueParent)
{
}

bool FunctionValueController::init()
{
    static const char *const names[3] = {"SaveConfig", "DiscardConfig", "FactoryReset"};
    for (int kind = 0; kind < 3; ++kind) {
        std::int32_t key = 0;
        // A kind whose key is refused gets no value, and init() still succeeds.
        if (m_tags.registerKey(std::uint16_t(kind), 0, 0, key))
            m_values.insert(createValue(key, 0, 1, 0), key, names[kind]);
    }
    return true;
}

MyValue *FunctionValueController::findValue(int kind) const
{
    // Must use the same parts as init(): the kind and two zeros.
    return m_values.find(TagContainer::keyOf(TagContainer::Status, std::uint16_t(kind), 0, 0));
}

void FunctionValueController::set(int kind, std::int32_t value)
{
    // A kind without a value is ignored.
    if (MyValue *found = findValue(kind))
        found->setValue(value, true);
}
