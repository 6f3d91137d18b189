#pragma once

class Instance;

/// Told by the instance manager how its instances change; added and removed come only between
/// begin and end.
class IInstanceAddRemoveNotification
{
public:
    virtual void beginChanges() = 0;
    virtual void instanceAdded(Instance *instance) = 0;
    virtual void instanceRemoved(Instance *instance) = 0;
    virtual void endChanges() = 0;

protected:
    ~IInstanceAddRemoveNotification() = default;
};
