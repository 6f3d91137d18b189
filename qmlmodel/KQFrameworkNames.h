#pragma once

#include "KQFirmwareUpdater.h"
#include "MeterDataAccessor.h"
#include "MeterDataID.h"
#include "ParameterAccessor.h"
#include "ParameterID.h"

#include <QtQml/qqml.h>

// The device model's accessors and identifiers, and the firmware updater, under the framework's
// names in "com.korvan.kqframework" 1.0. These declarations are compiled into the framework
// module (qmlmodel/CMakeLists.txt adds them to its target), so that the module registers the names
// with its own types and describes them in its type information, where qmllint finds them.

/// Declares ParameterAccessor as KQParameterAccessor.
struct KQParameterAccessorName
{
    Q_GADGET
    QML_FOREIGN(ParameterAccessor)
    QML_NAMED_ELEMENT(KQParameterAccessor)
};

/// Declares MeterDataAccessor as KQMeterDataAccessor.
struct KQMeterDataAccessorName
{
    Q_GADGET
    QML_FOREIGN(MeterDataAccessor)
    QML_NAMED_ELEMENT(KQMeterDataAccessor)
};

/// Declares ParameterID as KQParamID.
struct KQParamIDName
{
    Q_GADGET
    QML_FOREIGN(ParameterID)
    QML_NAMED_ELEMENT(KQParamID)
};

/// Declares MeterDataID as KQMeterID.
struct KQMeterIDName
{
    Q_GADGET
    QML_FOREIGN(MeterDataID)
    QML_NAMED_ELEMENT(KQMeterID)
};

/// Declares KQFirmwareUpdater under its own name.
struct KQFirmwareUpdaterName
{
    Q_GADGET
    QML_FOREIGN(KQFirmwareUpdater)
    QML_NAMED_ELEMENT(KQFirmwareUpdater)
};
