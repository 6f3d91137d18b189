import QtQuick
import com.korvan.kpx
import com.korvan.kqframework
import com.korvan.pxui
import view.common
import view.common.style
import view.detail.monitor

// The mix sent to the stream, its meters, mutes, effect routing and monitor.
ContentView {
    id: root

    readonly property bool px02: Style.current.productID === ProductID.PID_PX02
    readonly property bool confirmationOpeneds: confirmationOpened || copyright.visible
    // The USB switch went off in the current event: a flip reported now is the switch's own
    // off-write, not a request to switch on (a flip on request writes nothing).
    property bool usbJustOff: false

    // Switches the stream monitor off (leaving the view, quitting).
    function monitorOff() {
        monitor.setValue(0)
    }
    // The 40 ms tick: the eight meters re-read their levels (not while the view is hidden).
    function updateMeter() {
        if (!visible)
            return
        micRow.updateMeter()
        voiceRow.updateMeter()
        gameRow.updateMeter()
        outL.updateMeter()
        outR.updateMeter()
    }
    // The user flipped the USB output switch (PX01).
    function usbFlipped() {
        const wasOn = usbSwitch.isOn || usbJustOff
        usbJustOff = false
        switch (StreamMixRules.usbRequest(!wasOn, notNextCopyright)) {
        case StreamMixRules.WriteOn:
            usbOut.setValue(1)
            break
        case StreamMixRules.AskFirst:
            copyright.checkbox = false
            copyright.open()
            break
        default:
            // The switch has written 0 itself.
            break
        }
    }

    name: "STREAMING OUTPUT MIXER"
    markParamID: KQParamID.PARAM_DIRTY_FLAG_STREAMING
    categoryBit: 16

    onConfirmationsClosed: copyright.close()

    KQParameterAccessor {
        id: monitor
        paramID: KQParamID.PARAM_STREAMING_MONITOR
        channelNo: 0
    }
    KQParameterAccessor {
        id: usbOut
        paramID: root.px02 ? KQParamID.PARAM_INDEX_MAX : KQParamID.PARAM_STREAMING_USB_OUT_ONF
        channelNo: root.px02 ? -1 : 0
        // An answer given after the unit went away must not reach the next one.
        onActiveChanged: {
            if (!active)
                copyright.close()
        }
    }
    Connections {
        target: usbSwitch
        function onIsOnChanged() {
            if (!usbSwitch.isOn) {
                root.usbJustOff = true
                usbNote.restart()
            }
        }
    }
    // Ends "just off" once the event that switched it off is over.
    Timer {
        id: usbNote
        interval: 0
        onTriggered: root.usbJustOff = false
    }

    // ---- INPUT

    GmText {
        x: root.px02 ? 178 : 168
        y: root.px02 ? 79 : 65
        height: 28
        state: GmText.Bold18p
        text: "INPUT"
    }
    // A PX02 holds the three rows in one panel under the heading; a PX01 gives each its own.
    FunctionBackFrame {
        visible: root.px02
        x: 160
        y: 68
        width: 648
        height: 285
        Repeater {
            model: [49, 127, 205]
            delegate: Rectangle {
                required property real modelData
                y: modelData
                width: 648
                height: 1
                color: Style.current.functionBorderColor
            }
        }
    }
    Repeater {
        model: root.px02 ? [] : [93, 181, 269]
        delegate: FunctionBackFrame {
            required property real modelData
            x: 160
            y: modelData
            width: 648
            height: 70
        }
    }

    StreamMixRow {
        id: micRow
        objectName: "micRow"
        x: 160
        y: root.px02 ? 124 : 93
        px02: root.px02
        toolTipOn: root.toolTipOn
        title: "MIC"
        titleTip: qsTr("66100000")
        levelID: KQParamID.PARAM_STREAMING_MIC_LEVEL
        muteID: KQParamID.PARAM_STREAMING_MIC_MUTE
        linkID: KQParamID.PARAM_STREAMING_MIC_LINK
        linkTip: qsTr("66140000")
        meterChannel: 0
    }
    StreamMixRow {
        id: voiceRow
        objectName: "voiceRow"
        x: 160
        y: root.px02 ? 198 : 181
        px02: root.px02
        toolTipOn: root.toolTipOn
        title: "VOICE"
        titleTip: qsTr("66200000")
        levelID: KQParamID.PARAM_STREAMING_VOICE_LEVEL
        muteID: KQParamID.PARAM_STREAMING_VOICE_MUTE
        fxID: KQParamID.PARAM_STREAMING_VOICE_FX
        fxTip: qsTr("66210000")
        linkID: KQParamID.PARAM_STREAMING_VOICE_LINK
        linkTip: qsTr("66250000")
        meterChannel: 2
    }
    StreamMixRow {
        id: gameRow
        objectName: "gameRow"
        x: 160
        y: root.px02 ? 279 : 269
        px02: root.px02
        toolTipOn: root.toolTipOn
        title: "GAME"
        titleTip: qsTr("66300000")
        levelID: KQParamID.PARAM_STREAMING_GAME_LEVEL
        muteID: KQParamID.PARAM_STREAMING_GAME_MUTE
        fxID: KQParamID.PARAM_STREAMING_GAME_FX
        fxTip: qsTr("66310000")
        linkID: KQParamID.PARAM_STREAMING_GAME_LINK
        linkTip: qsTr("66350000")
        meterChannel: 4
    }

    // ---- OUTPUT

    GmText {
        x: root.px02 ? 178 : 168
        y: root.px02 ? 388 : 347
        height: 28
        state: GmText.Bold18p
        text: "OUTPUT"
    }
    FunctionBackFrame {
        id: outputPanel
        x: 160
        y: root.px02 ? 377 : 375
        width: 648
        height: root.px02 ? 129 : 139

        Rectangle {
            visible: root.px02
            y: 49
            width: 648
            height: 1
            color: Style.current.functionBorderColor
        }

        // USB and HDMI streaming (PX01).
        GmToolTipText {
            visible: !root.px02
            x: 31
            y: 20
            height: 30
            state: GmText.Bold18p
            text: "USB"
            color: Style.current.streamRowTitleColor
            toolTipOn: root.toolTipOn
            toolTipText: qsTr("67100000")
        }
        GmSwitch {
            id: usbSwitch
            objectName: "usbSwitch"
            visible: !root.px02
            enabled: !root.px02
            x: 167
            y: 20
            parentOn: true
            paramID: root.px02 ? KQParamID.PARAM_INDEX_MAX : KQParamID.PARAM_STREAMING_USB_OUT_ONF
            channelNo: root.px02 ? -1 : 0
            onToggledChanged: root.usbFlipped()
        }
        GmToolTipText {
            visible: !root.px02
            x: 31
            y: 66
            height: 30
            state: GmText.Bold18p
            text: "HDMI"
            color: Style.current.streamRowTitleColor
            toolTipOn: root.toolTipOn
            toolTipText: qsTr("67200000")
        }
        GmSwitch {
            id: hdmiSwitch
            objectName: "hdmiSwitch"
            visible: !root.px02
            enabled: !root.px02
            x: 167
            y: 66
            paramID: root.px02 ? KQParamID.PARAM_INDEX_MAX : KQParamID.PARAM_STREAMING_HDMI_OUT_ONF
            channelNo: root.px02 ? -1 : 0
        }

        // The monitor of the stream, on the headphones or the speakers the unit has chosen.
        StreamMonitorButton {
            id: monitorButton
            objectName: "monitorButton"
            x: root.px02 ? 105 : 308
            y: root.px02 ? 67 : 13
            toolTipOn: root.toolTipOn
            tipText: qsTr("67300000")
        }
        Rectangle {
            visible: !root.px02
            x: 308
            y: 69
            width: 648 - 308 - 18
            height: 1
            color: Style.current.functionBorderColor
        }

        GmText {
            x: 320
            y: outL.y - 6
            height: 16
            state: GmText.Regular10p
            text: "L"
        }
        GmMeter {
            id: outL
            objectName: "outL"
            x: 334
            y: root.px02 ? 79 : 93
            width: 296
            type: 1
            fxOn: true
            paramID: KQMeterID.PARAM_STREAM_MIX
            channelNo: 6
            Accessible.name: "OUTPUT L"
        }
        GmText {
            x: 320
            y: outR.y - 6
            height: 16
            state: GmText.Regular10p
            text: "R"
        }
        GmMeter {
            id: outR
            objectName: "outR"
            x: 334
            y: outL.y + 13
            width: 296
            type: 1
            fxOn: true
            paramID: KQMeterID.PARAM_STREAM_MIX
            channelNo: 7
            Accessible.name: "OUTPUT R"
        }
    }

    // Streaming to USB may carry others' rights: the user agrees before it starts.
    SaveMessagePopup {
        id: copyright
        objectName: "copyrightNotice"
        specified: SaveMessagePopup.Info
        buttons: 1
        defaultFocus: 2
        centerButtonText: "OK"
        rightButtonText: "CANCEL"
        longText: qsTr("15400000")
        longTextY: 39
        longTextState: GmText.Regular18p
        upperText: ""
        onClickedCbuttonChanged: {
            root.notNextCopyright = notNext
            usbOut.setValue(1)
        }
    }
}
