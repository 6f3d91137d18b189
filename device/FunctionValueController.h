#pragma once

#include "ValueControllerBase.h"

/// The results of the device functions (save, discard, factory reset), whose notification is the
/// message.
class FunctionValueController final : public ValueControllerBase
{
    Q_OBJECT

public:
    FunctionValueController(Hardware &hardware, QObject *valueParent);

    bool init() override;
    MyValue *findValue(int kind) const;
    void set(int kind, std::int32_t value);
};
