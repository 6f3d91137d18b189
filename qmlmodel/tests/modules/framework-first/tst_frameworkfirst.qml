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
    KQFirmwareUpdater { id: updater }

    function test_namesAndSingletons() {
        compare(level.paramID, KQParamID.PARAM_MIC_LEVEL)
        verify(!level.isActive())
        compare(meter.paramID, KQMeterID.PARAM_MIC_INPUT)
        compare(GmUtility.driverVersion(), "1.2.0")
        verify(GmHdmiInfo === GmHdmiInfo)
        compare(GmHdmiInfo.resolution(), "")
    }

    // The updater as the update view declares it, before a device identifier is set.
    function test_firmwareUpdater() {
        verify(!updater.available)
        verify(!updater.updateAvailable)
        compare(updater.updateProgress, -1)
        compare(updater.downloadSize, 0)
        compare(KQFirmwareUpdater.UpdateFail, 1)
        compare(KQFirmwareUpdater.FetchUnavalable, 2)
    }
}
