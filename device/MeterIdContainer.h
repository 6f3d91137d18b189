#pragma once

#include "NameTables.h"
#include "TIdContainer.h"

namespace px::device {

/// The device addresses of the six meters: two elements (level and peak) per channel.
class MeterIdContainer final : public TIdContainer<NameTables::kMeterCount>
{
public:
    using TIdContainer::TIdContainer;

protected:
    bool loadStep() override;
};

} // namespace px::device
