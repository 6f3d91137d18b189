/*
 * Makes and destroys the values for the derived controllers, and passes each value's change signal
 * on to the virtual onValueChanged().
 */
#include "ValueControllerBase.h"

ValueControllerBase::ValueControllerBase(Hardware &hardware, TagContainer::Kind kind, QObject *valueParent)
    : m_hardware(hardware), m_valueParent(valueParent), m_tags(kind)
{
}

ValueControllerBase::~ValueControllerBase()
{
    m_values.destroy();
}

void ValueControllerBase::teardown()
{
    m_values.destroy();
}

void ValueControllerBase::notifyValueUpdated(Korvan::IValue *value, Korvan::SINT32 key)
{
    onValueChanged(value, key);
}

MyValue *ValueControllerBase::createValue(std::int32_t key, std::int32_t minimum, std::int32_t maximum, std::int32_t value)
{
    auto *created = new MyValue(m_valueParent);
    created->setKey(key);
    created->setMinimum(minimum);
    created->setMaximum(maximum);
    created->setValueSilently(value);
    // Connected last, so that the setters above cannot reach onValueChanged(); the caller still
    // has to insert the value into m_values.
    connect(created, &MyValue::notifyChange1, this, &ValueControllerBase::notifyValueUpdated);
    return created;
}
