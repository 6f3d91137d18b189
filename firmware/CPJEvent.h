#pragma once

#include "CEventImp.h"

#include <QString>

#include <memory>

/// A named auto-reset event; the name is for people reading logs and debuggers.
class CPJEvent
{
public:
    CPJEvent(const QString &name, std::unique_ptr<CEventImp> implementation)
        : m_name(name), m_implementation(std::move(implementation))
    {
    }

    QString name() const { return m_name; }
    void set() { m_implementation->set(); }
    void reset() { m_implementation->reset(); }
    bool wait(int ms) { return m_implementation->wait(ms); }

private:
    QString m_name;
    std::unique_ptr<CEventImp> m_implementation;
};
