#pragma once

#include "KQDeviceListAbstractImpl.h"

/// The placeholder list: no devices, and no search to start.
class KQDeviceListTemplateImpl : public KQDeviceListAbstractImpl
{
    Q_OBJECT

public:
    QStringList deviceIDs() const override { return {}; }
    bool searchingDevice() const override { return false; }
    bool requestSearchDevice() override { return false; }
};
