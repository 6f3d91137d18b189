#pragma once

namespace px::driver {
class IModelPlugin;
class ISpecTables;
} // namespace px::driver

namespace px::device {

/// How the containers reach the current device's plug-in object and its model tables
/// (the Hardware object of the current device provides them; either may be null).
class IPluginAccess
{
public:
    virtual driver::IModelPlugin *plugin() const = 0;
    virtual driver::ISpecTables *specTables() const = 0;

protected:
    ~IPluginAccess() = default;
};

} // namespace px::device
