#pragma once

#include "MyValue.h"
#include "MyValueContainer.h"
#include "TagContainer.h"

#include <QObject>

class Hardware;

/// What the four value controllers share: their values, the keys behind them, and the slot every
/// value's change signal is connected to.
class ValueControllerBase : public QObject
{
    Q_OBJECT

public:
    ValueControllerBase(Hardware &hardware, TagContainer::Kind kind, QObject *valueParent);
    ~ValueControllerBase() override;

    virtual bool init() = 0;
    virtual void teardown();
    /// Whether a key is of this controller's kind.
    bool ownsKey(std::int32_t key) const { return (std::uint32_t(key) & (std::uint32_t(m_tags.kind()) << 28)) != 0; }
    int valueCount() const { return m_values.size(); }
    MyValue *find(std::int32_t key) const { return m_values.find(key); }
    MyValue *item(int position) const { return m_values.item(position); }

public slots:
    void notifyValueUpdated(Korvan::IValue *value, Korvan::SINT32 key);

protected:
    /// A value changed on the computer's side; only parameters do something with it.
    virtual void onValueChanged(Korvan::IValue *, Korvan::SINT32) {}
    /// A new value with its range, registered under the address and connected to the slot.
    MyValue *createValue(std::int32_t key, std::int32_t minimum, std::int32_t maximum, std::int32_t value);

    Hardware &m_hardware;
    QObject *m_valueParent;
    MyValueContainer m_values;
    TagContainer m_tags;
};
