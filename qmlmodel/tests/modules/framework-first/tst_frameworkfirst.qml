import QtQuick
import QtTest
import com.korvan.kqframework
import com.korvan.kpx

// Loaded by Qt's own runner from the module folder: the framework module comes first, so its
// plug-in loads the device model before "com.korvan.kpx" is imported.
TestCase {
    name: "FrameworkModuleFirst"

    KQParameterAccessor { id: level; paramID: KQParamID.PARAM_MIC_LEVEL }
    KQMeterDataAccessor { id: meter; paramID: KQMeterID.PARAM_MIC_INPUT }

    function test_namesAndSingletons() {
        compare(level.paramID, KQParamID.PARAM_MIC_LEVEL)
        verify(!level.isActive())
        compare(meter.paramID, KQMeterID.PARAM_MIC_INPUT)
        compare(GmUtility.driverVersion(), "1.2.0")
        verify(GmHdmiInfo === GmHdmiInfo)
        compare(GmHdmiInfo.resolution(), "")
    }
}
