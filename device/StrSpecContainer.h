#pragma once

#include "NameTables.h"
#include "TSpecContainer.h"

namespace px::device {

/// The 16 string-table rows of the device; the strings belong to the plug-in object and
/// stay valid while it lives.
class StrSpecContainer final : public TSpecContainer<const char *, NameTables::kStringSpecCount>
{
public:
    using TSpecContainer::TSpecContainer;

protected:
    bool loadStep() override;
};

} // namespace px::device
