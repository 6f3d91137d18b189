#pragma once

/// An accessor as the parameter model bridge sees it.
class IParameterModelObserver
{
public:
    virtual void destroy() = 0;
    /// Look the value up again and connect to it.
    virtual void bind() = 0;
    /// Drop the value link.
    virtual void unbind() = 0;

protected:
    ~IParameterModelObserver() = default;
};
