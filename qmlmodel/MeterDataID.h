#pragma once

#include <QObject>

/// The meter indices of the device model (px::device::NameTables::meterName).
class MeterDataID : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    enum ID {
        PARAM_MIC_INPUT = 0,
        PARAM_MIC_OUTPUT = 1,
        PARAM_PC_IN = 2,
        PARAM_HDMI_IN = 3,
        PARAM_GAME_MIX = 4,
        PARAM_STREAM_MIX = 5,
        PARAM_INDEX_MAX = 6
    };
    Q_ENUM(ID)
};
