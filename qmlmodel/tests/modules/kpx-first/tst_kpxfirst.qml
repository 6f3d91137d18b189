import QtQuick
import QtTest
import com.korvan.kpx
import com.korvan.kqframework

// Loaded by Qt's own runner from the module folder: the device model's module comes first, so the
// framework's names are added when the framework module's plug-in loads after it.
TestCase {
    name: "DeviceModelModuleFirst"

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

    // The preset library as the views call it: the maker presets of the build's data folder.
    function test_presetLibrary() {
        compare(GmPreset.PresetType_MicInput, 5)
        compare(GmPreset.User, 1)
        compare(GmPreset.presetList(GmPreset.PresetType_GameFx).length, 0)
        const names = GmPreset.presetList(GmPreset.PresetType_GameFxVender).map(entry => entry.key)
        verify(names.indexOf("Engage-M") >= 0, names)
        compare(GmPreset.fileName("/a/b.pxpreset"), "b.pxpreset")
    }
}
