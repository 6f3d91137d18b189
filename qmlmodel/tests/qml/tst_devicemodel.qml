import QtQuick
import QtTest
import com.korvan.kpx
import com.korvan.kqframework

// The device model as the views use it, against a virtual PX01.
TestCase {
    id: testCase
    name: "DeviceModel"

    ParameterModelBridge { id: bridge }
    SignalSpy { id: changes; target: bridge; signalName: "instanceAddRemovedSignals" }
    SignalSpy { id: saved; target: bridge; signalName: "recievedSaveConfigSignals" }
    SignalSpy { id: discarded; target: bridge; signalName: "recievedDiscardConfigSignals" }
    SignalSpy { id: reset; target: bridge; signalName: "recievedFactoryResetSignals" }
    FunctionAccessor { id: functions }
    FileAccessor { id: files }

    KQParameterAccessor { id: micLevel; paramID: KQParamID.PARAM_MIC_LEVEL; channelNo: 0 }
    KQParameterAccessor { id: gateLevel; paramID: KQParamID.PARAM_MIC_GATE_LEVEL; channelNo: 0 }
    KQParameterAccessor { id: gain; paramID: KQParamID.PARAM_MIC_EQ_V2_1_G; channelNo: 0 }
    KQParameterAccessor { id: unbound; paramID: KQParamID.PARAM_MIC_LEVEL }
    KQParameterAccessor { id: reverb; paramID: KQParamID.PARAM_VOICE_REV_TYPE; channelNo: 1 }
    KQMeterDataAccessor { id: peak; paramID: KQMeterID.PARAM_STREAM_MIX; channelNo: 7; peekMeter: true }
    PresetNameAccessor { id: micPreset; paramID: PresetNameID.PARAM_MIC_EQ_NAME }
    SignalSpy { id: micChanges; target: micLevel; signalName: "valueChanged" }

    function initTestCase() {
        // Adopted, then ready once the unit's firmware versions arrived.
        tryVerify(() => bridge.instanceValid() && micLevel.isActive(), 20000)
        verify(changes.count >= 2)
        compare(bridge.productId(), ProductID.PID_PX01)
        compare(bridge.firmwareVersion(ParameterModelBridge.MainID), "V1.50.7")
        compare(bridge.firmwareVersion(7), "")
        compare(GmUtility.firmVersion(), "Boot: V1.00, Main: V1.50.7, Sub: V1.00")
        compare(GmUtility.driverVersion(), "1.2.0")
        // The HDMI report asked for at adoption: 1080p at 60 Hz, 7.1.
        tryVerify(() => GmHdmiInfo.resolution() === "1080p", 20000)
        compare(GmHdmiInfo.audioChannel(), "7.1ch")
    }

    function test_readsAndDisplayTexts() {
        compare(gateLevel.value(), 30)
        compare(gateLevel.value(KQParameterAccessor.STRING), "30")
        compare(gateLevel.value(KQParameterAccessor.BOOL), true)
        compare(gain.value(KQParameterAccessor.STRING), "0.0")
        compare(gain.minimum(KQParameterAccessor.STRING), "-18.0")
        compare(gain.realMinimum(), -18)
        compare(gain.zeroDBValue(), 36)
        compare(gateLevel.zeroDBValue(), 0)
        compare(reverb.value(KQParameterAccessor.STRING), "HALL")
        verify(!unbound.isActive())
        compare(unbound.value(), 0)
        compare(micPreset.type(), 0)
        compare(micPreset.name(), "")
    }

    function test_writesReachTheUnit() {
        micLevel.setValue(42)
        compare(micLevel.value(), 42)
        tryVerify(() => unit.current("mic_level") === 42, 20000)
        gain.setRealValue(-6)
        compare(gain.value(), 24)
        gain.setValue("6.5")
        compare(gain.value(), 49)
        // The skip rule: at the maximum already, another maximum writes nothing.
        micLevel.setValue(micLevel.maximuim())
        const before = micChanges.count
        micLevel.setValue(1000)
        compare(micChanges.count, before + 1) // valueChanged, but no write
        compare(micLevel.value(), micLevel.maximuim())
    }

    function test_fractionalAndUnreadableWrites() {
        // A drag at a fractional scale gives positions between steps: the nearest step is written.
        micLevel.setValue(20)
        micLevel.setValue(30.6)
        compare(micLevel.value(), 31)
        tryVerify(() => unit.current("mic_level") === 31, 20000)
        micLevel.setValue(29.4)
        tryVerify(() => unit.current("mic_level") === 29, 20000)
        // Input that stands for no value writes nothing and reports no change.
        const before = micChanges.count
        micLevel.setValue(NaN)
        micLevel.setValue("twelve")
        micLevel.setValue({ "value": 3 })
        compare(micChanges.count, before)
        compare(micLevel.value(), 29)
        compare(unit.current("mic_level"), 29)
        // The bindable views follow the value and the binding.
        compare(micLevel.currentValue, 29)
        compare(micLevel.currentText, "29")
        verify(micLevel.active)
        compare(micLevel.maximumValue, micLevel.maximuim())
        compare(micLevel.initialValue, micLevel.initial())
        verify(!unbound.active)
        compare(unbound.maximumValue, 0)
    }

    function test_followsAKnobOnTheUnit() {
        micChanges.clear()
        verify(unit.command({ "cmd": "set", "tag": "mic_level", "value": 17 }))
        tryVerify(() => micLevel.value() === 17, 20000)
        verify(micChanges.count >= 1)
    }

    function test_metersAndFunctions() {
        verify(unit.command({ "cmd": "meters", "fixed": -250 }))
        bridge.sendActiveSense()
        tryVerify(() => peak.isActive() && peak.value() === -250, 20000)
        functions.sendSaveConfig(1)
        tryCompare(saved, "count", 1, 20000)
        compare(saved.signalArguments[0][0], 1)
        functions.sendDiscardConfig(2)
        tryCompare(discarded, "count", 1, 20000)
        compare(discarded.signalArguments[0][0], 2)
        functions.sendFunctionReset()
        tryCompare(reset, "count", 1, 20000)
        files.getMicEqPreset()
        files.getGameEffectPreset("2")
    }
}
