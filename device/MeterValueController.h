#pragma once

#include "MeterIdContainer.h"
#include "ValueControllerBase.h"

#include <memory>

/// The meter values of the current device, positioned by device address as the unit's meter
/// reports list them.
class MeterValueController final : public ValueControllerBase
{
    Q_OBJECT

public:
    MeterValueController(Hardware &hardware, QObject *valueParent);

    bool init() override;
    void teardown() override;

    MyValue *findValue(int index, int channel, int sub) const;
    /// Levels (report A): each entry becomes a segment number 0 … 53.
    void reportA(const std::int32_t *entries, std::uint32_t count);
    /// Values (report B): each entry's low 16 bits, a signed level in tenths of a decibel.
    void reportB(const std::int32_t *entries, std::uint32_t count);

    /// The number of thresholds of the 53-entry scale not above a level.
    static int segment(int level);

private:
    std::unique_ptr<px::device::MeterIdContainer> m_ids;
    QList<MyValue *> m_positions;
};
