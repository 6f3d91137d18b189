#pragma once

namespace px::driver {

/// Told by a model plug-in object about changes that concern the whole unit.
class IModelPluginNotification
{
public:
    /// The object learned which model it serves (when its message handler was attached).
    virtual void modelSelected(unsigned productId) = 0;
    /// A block or a whole memory image was loaded; every value may have changed.
    virtual void memoryImageReplaced() = 0;

protected:
    ~IModelPluginNotification() = default;
};

} // namespace px::driver
