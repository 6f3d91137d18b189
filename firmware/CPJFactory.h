#pragma once

#include "CPJEvent.h"

#include <memory>

/// Makes the events of the update transport with this platform's implementation.
class CPJFactory
{
public:
    static std::unique_ptr<CPJEvent> createEvent(const QString &name);
};
