#pragma once

#include "DeviceContext.h"

/// Stands in for the device model as the preset and backup writers see it: a PX01 on main firmware
/// V1.50.6, written by application version 2.0.0.32. Cleared with DeviceContext::setProvider({}).
inline void useFixedDeviceContext()
{
    DeviceContext::setProvider([] {
        DeviceContext::Snapshot snapshot;
        snapshot.firmware[1] = QStringLiteral("V1.50.6");
        snapshot.productId = 0x0101;
        snapshot.applicationVersion = QStringLiteral("2.0.0.32");
        return snapshot;
    });
}
