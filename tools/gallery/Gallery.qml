import QtQuick
import QtQuick.Window
import com.korvan.kpx
import com.korvan.kqframework
import PXApplication
import view.common
import view.common.style

// Every control of the interface bound to real parameters of the unit, in the window's base
// space of 960 × 540 scaled as the main window scales. Not part of the application: the
// screenshot tool renders it for review. Properties the tool sets: `scaleFactor`, `styleName`.
Window {
    id: window

    property real scaleFactor: 1.0
    property string styleName: "Model0000Style"
    // More live meters on the tick, for measuring what a screen full of meters costs.
    property int extraMeters: 0
    // Ready to be pictured: the unit is bound and the meters show a level.
    readonly property bool ready: meterTick.ticks > 3 && bridge.instanceValid() && micLevel.active

    width: 960 * scaleFactor
    height: 540 * scaleFactor
    visible: true
    color: "black"
    title: "PX Controller — controls"

    Component.onCompleted: {
        Style.load(styleName)
        Style.distribute(Style.current.bkgPathArray[0], Style.current.collabo ? 1 : 0)
        KQScreen.window = window
    }

    ParameterModelBridge { id: bridge }

    // The views' meter tick.
    signal meterTickTriggered()
    KQParameterAccessor { id: micLevel; paramID: KQParamID.PARAM_MIC_LEVEL; channelNo: 0 }

    Timer {
        id: meterTick
        property int ticks: 0
        interval: 40
        repeat: true
        running: true
        onTriggered: {
            ++ticks
            bridge.sendActiveSense()
            inMeter.updateMeter()
            outMeter.updateMeter()
            streamMeter.updateMeter()
            window.meterTickTriggered()
        }
    }

    Item {
        id: content
        width: 960
        height: 540
        transform: Scale { xScale: window.scaleFactor; yScale: window.scaleFactor }

        Image {
            anchors.fill: parent
            source: Style.current.bkgPathArray[1]
            sourceSize.width: 960 * window.scaleFactor
            sourceSize.height: 540 * window.scaleFactor
        }

        GmText {
            x: 20; y: 8
            state: GmText.Bold18p
            text: "Controls — " + Style.current.modelName + (Style.current.collabo ? " licensed edition" : "")
        }

        // Panels with their faders.
        FunctionBackFrame {
            x: 20; y: 44
            title: "GATE"
            groove: FunctionBackFrame.GateScale
            GmEditedSlider {
                paramID: KQParamID.PARAM_MIC_GATE_THRESHOLD
                channelNo: 0
                sliderX: 319; sliderY: 22
                myValidator: /^-?[0-9]{0,2}$/
                unitString: "dB"
            }
        }
        FunctionBackFrame {
            x: 20; y: 122
            title: "MIC LEVEL"
            groove: FunctionBackFrame.Plain
            GmEditedSlider {
                paramID: KQParamID.PARAM_MIC_LEVEL
                channelNo: 0
                sliderX: 319; sliderY: 22
                lineOn: true
                unitString: "dB"
            }
        }
        FunctionBackFrame {
            x: 20; y: 200
            title: "EQ GAIN"
            groove: FunctionBackFrame.Plain
            GmEditedSlider {
                paramID: KQParamID.PARAM_MIC_EQ_MD_GAIN
                channelNo: 0
                sliderX: 319; sliderY: 22
                levelSlider: true
                lineOn: true
                visibleIndex: true
                unitName: "dB"
                unitString: "dB"
            }
        }

        FunctionFrameMini {
            x: 20; y: 284
            title: "EQ"
            GmSwitch { x: 150; y: 20; paramID: KQParamID.PARAM_MIC_EQ_ONF; channelNo: 0 }
            GmEditedMiniSlider {
                x: 250; y: 22
                paramID: KQParamID.PARAM_MIC_EQ_MD_FREQ
                channelNo: 0
                unitName: "Hz"
            }
            GmEditedMiniSlider {
                x: 330; y: 22
                paramID: KQParamID.PARAM_MIC_EQ_MD_QUAL
                channelNo: 0
                sliderType: true
            }
        }

        FunctionFrameMini {
            x: 20; y: 362
            title: "SE LEVEL"
            GmSelectSlider { x: 200; y: 23; paramID: KQParamID.PARAM_SE_LEVEL; channelNo: 0 }
        }

        // A vertical fader, as the voice changer screen uses them.
        Rectangle {
            x: 500; y: 284; width: 90; height: 240; radius: 10
            color: Style.current.functionBackColor
            border.color: Style.current.functionBorderColor
            GmEditedSlider {
                x: 10; y: 10
                paramID: KQParamID.PARAM_MIC_LEVEL
                channelNo: 0
                verticalType: true
                sliderX: 23; sliderY: 0
                sliderWidth: 24; sliderHeight: 180
                highlightKnob: true
                lineOn: true
                unitString: "dB"
            }
        }

        // Buttons.
        Row {
            x: 690; y: 44
            spacing: 16
            GmRoundButton { width: 66; height: 66; paramID: KQParamID.PARAM_PRESET_VOICE_ONF1; channelNo: 0; text: "1" }
            GmRoundButton {
                width: 66; height: 66
                paramID: KQParamID.PARAM_SE_ONF; channelNo: 0
                onRelease: true; withTimer: true
                source: "qrc:/images/icon_SE_push.svg"
            }
            GmRoundButton { width: 50; height: 50; offline: true; onValue: true; source: "qrc:/images/tab_micfx.svg" }
        }
        Row {
            x: 690; y: 126
            spacing: 12
            GmButton { paramID: KQParamID.PARAM_MIC_EQ_ONF; channelNo: 0; text: "EQ" }
            GmButton { paramID: KQParamID.PARAM_MIC_GATE_ONF; channelNo: 0; text: "GATE" }
        }
        Row {
            x: 680; y: 186
            spacing: 4
            GmPushButton { text: "IMPORT" }
            GmModifierButton { text: "RESET" }
            GmPushButton { text: "OFF"; enabled: false }
        }
        Row {
            x: 684; y: 246
            spacing: 12
            GmRadioButton { text: "VOICE"; checked: true }
            GmRadioButton { text: "SE" }
            GmRadioButtonEx { checked: true }
            GmImageButton { width: 30; height: 30; source: "qrc:/images/icon_link.svg"; checked: true }
        }
        GmDropdownList {
            x: 684; y: 290
            model: ListModel {
                ListElement { name: "English" }
                ListElement { name: "Japanese" }
                ListElement { name: "Chinese" }
            }
        }
        GmToggleButton {
            x: 684; y: 332
            text: "Headphones A"
            checked: true
        }

        // Meters.
        Column {
            x: 684; y: 420
            spacing: 14
            GmText { state: GmText.Bold12p; text: "MIC LEVEL / OUT LEVEL / STREAM" }
            GmMeter {
                id: inMeter
                readonly property real k: width / 460
                width: 256
                mLowWidth: 149 * k; okMeterX: 144 * k; mMidWidth: 271 * k; overMeterX: 409 * k; mHiWidth: 52 * k
                paramID: KQMeterID.PARAM_MIC_INPUT
                channelNo: 0
            }
            GmMeter {
                id: outMeter
                readonly property real k: width / 460
                width: 256
                mLowWidth: 149 * k; okMeterX: 144 * k; mMidWidth: 271 * k; overMeterX: 409 * k; mHiWidth: 52 * k
                paramID: KQMeterID.PARAM_MIC_OUTPUT
                channelNo: 0
            }
            GmMeter { id: streamMeter; width: 256; type: 1; fxOn: true; paramID: KQMeterID.PARAM_STREAM_MIX; channelNo: 0 }
        }

        Grid {
            x: 20; y: 440
            columns: 3
            columnSpacing: 10
            rowSpacing: 3
            Repeater {
                model: window.extraMeters
                GmMeter {
                    id: extra
                    width: 150
                    paramID: KQMeterID.PARAM_PC_IN
                    channelNo: 0
                    Connections {
                        target: window
                        function onMeterTickTriggered() { extra.updateMeter() }
                    }
                }
            }
        }
    }
}
