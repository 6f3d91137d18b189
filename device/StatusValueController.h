#pragma once

#include "ValueControllerBase.h"

/// The status values of the current device: audio state, firmware version, sampling rate,
/// channels, ports, HDMI information and model-identifier requests.
class StatusValueController final : public ValueControllerBase
{
    Q_OBJECT

public:
    StatusValueController(Hardware &hardware, QObject *valueParent);

    bool init() override;

    MyValue *findValue(int kind, int index) const;
    /// Sets a status value with notification; a value that does not exist is ignored.
    void set(int kind, int index, std::int32_t value);
    void setText(int kind, const QByteArray &text);
    /// Turns a status (kind, 0) from 0 to 1 and from anything else to 0.
    void toggle(int kind);
};
