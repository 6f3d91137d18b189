#pragma once

#include "NameTables.h"
#include "TSpecContainer.h"

namespace px::device {

/// The 45 number-table rows of the device.
class NumSpecContainer final : public TSpecContainer<std::uint16_t, NameTables::kNumberSpecCount>
{
public:
    using TSpecContainer::TSpecContainer;

protected:
    bool loadStep() override;
};

} // namespace px::device
