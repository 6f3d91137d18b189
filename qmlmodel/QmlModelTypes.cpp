#include "QmlModelTypes.h"

#include "KQFirmwareUpdater.h"
#include "MeterDataAccessor.h"
#include "MeterDataID.h"
#include "ParameterAccessor.h"
#include "ParameterID.h"

#include <QtQml/qqml.h>

namespace px::qmlmodel {

void registerFrameworkNames()
{
    static const bool registered = [] {
        qmlRegisterType<ParameterAccessor>("com.korvan.kqframework", 1, 0, "KQParameterAccessor");
        qmlRegisterType<MeterDataAccessor>("com.korvan.kqframework", 1, 0, "KQMeterDataAccessor");
        qmlRegisterType<ParameterID>("com.korvan.kqframework", 1, 0, "KQParamID");
        qmlRegisterType<MeterDataID>("com.korvan.kqframework", 1, 0, "KQMeterID");
        qmlRegisterType<KQFirmwareUpdater>("com.korvan.kqframework", 1, 0, "KQFirmwareUpdater");
        return true;
    }();
    Q_UNUSED(registered);
}

} // namespace px::qmlmodel
