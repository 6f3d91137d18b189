#pragma once

#include "IBulkLibProcess.h"
#include "MyEventDriver.h"

#include <QMutex>

#include <functional>

/// A bridge whose notifications carry nothing worth keeping: any number of them before the GUI
/// thread gets to it runs the work once.
class ChangedFlagBridge : public IBulkLibProcess
{
public:
    void notify(std::int32_t event, void *data) override;
    void process() override;
    void lock() override { m_mutex.lock(); }
    void unlock() override { m_mutex.unlock(); }

protected:
    ChangedFlagBridge(MyEventDriver *driver, std::function<void()> work);
    ~ChangedFlagBridge() = default;

private:
    QMutex m_mutex;
    bool m_changed = false;
    MyEventDriver *m_driver;
    std::function<void()> m_work;
};
