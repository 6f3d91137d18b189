import QtQuick
import QtTest
import com.korvan.kpx
import com.korvan.kqframework
import view.common

// Switches and buttons over parameters against a virtual unit.
Item {
    id: root
    width: 960
    height: 540

    ParameterModelBridge { id: bridge }

    GmSwitch {
        id: gateSwitch
        x: 100
        y: 40
        paramID: KQParamID.PARAM_MIC_GATE_ONF
        channelNo: 0
    }
    GmSwitch {
        id: confirmedSwitch
        x: 300
        y: 40
        paramID: KQParamID.PARAM_MIC_COMP_ONF
        channelNo: 0
        parentOn: true
    }
    // Latching: a voice changer.
    GmRoundButton {
        id: voice
        x: 100
        y: 120
        paramID: KQParamID.PARAM_PRESET_VOICE_ONF1
        channelNo: 0
        text: "1"
    }
    // Momentary with the minimum on-time: the sound effect.
    GmRoundButton {
        id: effect
        x: 200
        y: 120
        paramID: KQParamID.PARAM_SE_ONF
        channelNo: 0
        onRelease: true
        withTimer: true
        text: "SE"
    }
    GmRoundButton {
        id: local
        x: 300
        y: 120
        offline: true
        onRelease: true
        text: "L"
    }
    GmButton {
        id: eqButton
        x: 100
        y: 220
        paramID: KQParamID.PARAM_MIC_EQ_ONF
        channelNo: 0
        text: "EQ"
    }
    GmSelectSlider {
        id: select
        x: 100
        y: 300
        paramID: KQParamID.PARAM_SE_LEVEL
        channelNo: 0
    }

    KQParameterAccessor { id: seOn; paramID: KQParamID.PARAM_SE_ONF; channelNo: 0 }
    SignalSpy { id: seChanges; target: seOn; signalName: "valueChanged" }

    TestCase {
        name: "Buttons"
        when: windowShown

        // A knob of the unit moves. Only when it must: the unit reports even an unchanged
        // momentary button, and that late report would undo the test's own press.
        function setOnUnit(tag, value) {
            if (unit.current(tag) === value)
                return
            verify(unit.command({ "cmd": "set", "tag": tag, "value": value }))
            tryVerify(() => unit.current(tag) === value, 20000)
        }

        function initTestCase() {
            tryVerify(() => bridge.instanceValid() && seOn.isActive(), 20000)
        }

        function test_switchWritesAndFollows() {
            setOnUnit("mic_gate_onf", 0)
            tryVerify(() => !gateSwitch.isOn, 20000)
            const toggled = gateSwitch.toggled
            mouseClick(gateSwitch)
            tryVerify(() => unit.current("mic_gate_onf") === 1, 20000)
            compare(gateSwitch.toggled, !toggled)
            mouseClick(gateSwitch)
            tryVerify(() => unit.current("mic_gate_onf") === 0, 20000)
            setOnUnit("mic_gate_onf", 1)
            tryVerify(() => gateSwitch.isOn, 20000)
        }

        // Keys and the wheel switch as a click does; a switch already there stays.
        function test_switchKeysAndWheel() {
            setOnUnit("mic_gate_onf", 0)
            tryVerify(() => !gateSwitch.isOn, 20000)
            gateSwitch.forceActiveFocus()
            keyClick(Qt.Key_Right)
            tryVerify(() => unit.current("mic_gate_onf") === 1, 20000)
            keyClick(Qt.Key_Up)
            keyClick(Qt.Key_Down)
            tryVerify(() => unit.current("mic_gate_onf") === 0, 20000)
            mouseWheel(gateSwitch, 20, 15, 0, 120)
            tryVerify(() => unit.current("mic_gate_onf") === 1, 20000)
            // The confirmed switch: keys towards on leave it to the owner.
            setOnUnit("mic_comp_onf", 0)
            tryVerify(() => !confirmedSwitch.isOn, 20000)
            const toggled = confirmedSwitch.toggled
            confirmedSwitch.forceActiveFocus()
            keyClick(Qt.Key_Right)
            compare(confirmedSwitch.toggled, !toggled)
            mouseWheel(confirmedSwitch, 20, 15, 0, 120)
            compare(confirmedSwitch.toggled, toggled)
            compare(unit.current("mic_comp_onf"), 0)
        }

        function test_switchOnLeftToTheOwner() {
            setOnUnit("mic_comp_onf", 0)
            tryVerify(() => !confirmedSwitch.isOn, 20000)
            const toggled = confirmedSwitch.toggled
            mouseClick(confirmedSwitch)
            compare(confirmedSwitch.toggled, !toggled)
            compare(unit.current("mic_comp_onf"), 0) // nothing written: the owner confirms first
            confirmedSwitch.setValue(1)
            tryVerify(() => unit.current("mic_comp_onf") === 1, 20000)
            mouseClick(confirmedSwitch) // switching off needs no confirmation
            tryVerify(() => unit.current("mic_comp_onf") === 0, 20000)
        }

        function test_latchingRoundButton() {
            setOnUnit("pre_vic_on1", 0)
            tryVerify(() => !voice.onValue, 20000)
            mouseClick(voice)
            tryVerify(() => unit.current("pre_vic_on1") === 1, 20000)
            verify(voice.onValue) // stays on after the release
            mouseClick(voice)
            tryVerify(() => unit.current("pre_vic_on1") === 0, 20000)
        }

        function test_shortTapStaysOnForASecond() {
            setOnUnit("se_onf", 0)
            tryVerify(() => !effect.onValue, 20000)
            mouseClick(effect) // a short tap
            const released = Date.now()
            tryVerify(() => unit.current("se_onf") === 1, 20000)
            verify(effect.onValue)
            tryVerify(() => !effect.onValue, 20000)
            verify(Date.now() - released >= 950)
            tryVerify(() => unit.current("se_onf") === 0, 20000)
        }

        function test_longHoldGoesOffAtTheRelease() {
            setOnUnit("se_onf", 0)
            tryVerify(() => !effect.onValue, 20000)
            mousePress(effect)
            verify(effect.holding)
            // Held past the minimum on-time.
            tryVerify(() => !effect.holding, 20000)
            verify(effect.onValue)
            compare(unit.current("se_onf"), 1)
            mouseRelease(effect)
            verify(!effect.onValue)
            tryVerify(() => unit.current("se_onf") === 0, 20000)
        }

        function test_heldSpaceKeepsAMomentaryEffectOn() {
            local.onValue = false
            local.forceActiveFocus()
            keyPress(Qt.Key_Space)
            verify(local.onValue)
            // Auto-repeated releases and presses of a held key change nothing.
            for (let i = 0; i < 5; ++i) {
                verify(input.repeatKey(local, Qt.Key_Space, false))
                verify(input.repeatKey(local, Qt.Key_Space, true))
            }
            verify(local.onValue)
            keyRelease(Qt.Key_Space)
            verify(!local.onValue)
        }

        function test_leavingWhilePressedCancelsAMomentaryPress() {
            local.onValue = false
            mousePress(local, 10, 10)
            verify(local.onValue)
            mouseMove(local, 200, 200)
            verify(!local.onValue)
            mouseRelease(local, 200, 200)
            verify(!local.onValue)
        }

        function test_rectangularButtonWritesTheOppositeOnRelease() {
            setOnUnit("mic_eq_onf", 1)
            tryVerify(() => eqButton.isOn, 20000)
            mousePress(eqButton)
            compare(unit.current("mic_eq_onf"), 1) // nothing yet
            mouseRelease(eqButton)
            tryVerify(() => unit.current("mic_eq_onf") === 0, 20000)
            mouseClick(eqButton)
            tryVerify(() => unit.current("mic_eq_onf") === 1, 20000)
        }

        function test_selectSliderSnapsAndSteps() {
            setOnUnit("se_level", 1)
            tryCompare(select, "value", 1)
            mouseClick(select, 195, 12)
            tryVerify(() => unit.current("se_level") === 2, 20000)
            mouseWheel(select, 100, 12, 0, -120)
            tryVerify(() => unit.current("se_level") === 1, 20000)
            mouseWheel(select, 100, 12, 0, -15) // any downward turn is one step
            tryVerify(() => unit.current("se_level") === 0, 20000)
            keyClick(Qt.Key_Up)
            tryVerify(() => unit.current("se_level") === 1, 20000)
            setOnUnit("se_level", 2)
            tryCompare(select, "value", 2)
        }
    }
}
