#pragma once

#include "NameTables.h"
#include "TIdContainer.h"

namespace px::device {

/// The device addresses of the 375 parameters.
class PrmIdContainer final : public TIdContainer<NameTables::kParameterCount>
{
public:
    using TIdContainer::TIdContainer;

protected:
    bool loadStep() override;
};

} // namespace px::device
