pragma ComponentBehavior: Bound
import QtQuick
import com.korvan.kqframework
import view.common
import view.common.style

// The voice changer settings screen of one block: four stages (FX 1, FX 2, REVERB, TONE), each
// with its switch, its type and three faders, all bound to the block's parameters so that every
// move is heard at once. OK stores the block as its custom preset (after a notice, unless the
// user suppressed it); CANCEL and the termination notice have the owner send a preset back.
GmBasePopup {
    id: root

    // 0: voice changer 1 (a PX02's only one); 1: voice changer 2 of a PX01.
    property int block: 0
    property bool px02: false
    property bool toolTipOn: true
    // The custom-preset store notices are suppressed.
    property bool notNextPreset: false
    // The preset the block goes back to when the edit is ended from outside.
    property string restorePath: ""
    property int selectedStage: 0
    // Set while the owner closes the screen without storing or reverting.
    property bool dismissing: false
    readonly property bool storeNoticeOpened: storeNotice.visible
    readonly property bool terminationNoticeOpened: terminationNotice.visible

    // OK was confirmed: the owner stores the block as its custom preset and closes the screen.
    signal storeRequested()
    // The store notice was answered with its don't-show-again box as given.
    signal notNextChosen(bool suppressed)
    // The termination notice was closed: the owner sends the restore preset to the block.
    signal terminationClosed()
    // The discard confirmation was answered with CANCEL: the user goes on editing.
    signal quitAbandoned()

    // EDIT: the screen shows the block as the unit has it, with no local changes.
    function prepare(restore: string) {
        restorePath = restore
        localDirty = false
        open()
    }

    // The edit was ended from outside (the voice changer switched off, another preset chosen).
    function terminateEdit() {
        if (visible && !terminationNotice.visible) {
            storeNotice.close()
            discardPopup.close()
            terminationNotice.open()
        }
    }

    // Closes the screen and its notices without storing or reverting anything.
    function dismiss() {
        dismissing = true
        storeNotice.close()
        terminationNotice.close()
        close()
        dismissing = false
    }

    function stageTab(index: int): Item {
        return tabs.itemAt(index)
    }
    function stagePage(index: int): Item {
        return pages.itemAt(index)
    }

    // Validators of the typed values: signed whole numbers, levels with one decimal, plain
    // numbers, the tremolo speed and the reverb time.
    readonly property var signedTwo: /^[+-]?[0-9]{0,2}$/
    readonly property var level: /^[+-]?[0-9]{0,2}(\.[0-9]?)?$/
    readonly property var threeDigits: /^[0-9]{0,3}$/
    readonly property var speed: /^[0-9]{0,2}(\.[0-9]{0,2})?$/
    readonly property var seconds: /^[0-9]{0,2}(\.[0-9]?)?$/

    readonly property var stages: [
        {
            "title": "FX 1", "tip": qsTr("41210000"), "onParam": KQParamID.PARAM_VOICE_TRANS_ONF,
            "typeParam": KQParamID.PARAM_VOICE_TRANS_TYPE, "types": ["TRANSPOSE", "DUAL PITCH"],
            "rows": [[
                { "title": "TRANSPOSE", "param": KQParamID.PARAM_VOICE_TRANS_HARM_TRANSPOSE, "tip": qsTr("41211001"),
                  "pan": true, "validator": signedTwo },
                { "title": "FORMANT", "param": KQParamID.PARAM_VOICE_TRANS_HARM_FORMANT, "tip": qsTr("41211002"),
                  "pan": true, "validator": signedTwo },
                { "title": "LEVEL", "param": KQParamID.PARAM_VOICE_TRANS_HARM_OUT_LEVEL, "tip": qsTr("41211003"),
                  "pan": true, "unit": "dB", "validator": level }
            ], [
                { "title": "PITCH1", "param": KQParamID.PARAM_VOICE_TRANS_PITCH_PITCH1, "tip": qsTr("41212001"),
                  "validator": signedTwo },
                { "title": "PITCH2", "param": KQParamID.PARAM_VOICE_TRANS_PITCH_PITCH2, "tip": qsTr("41212002"),
                  "validator": signedTwo },
                { "title": "LEVEL", "param": KQParamID.PARAM_VOICE_TRANS_PITCH_OUT_LEVEL, "tip": qsTr("41212003"),
                  "unit": "dB", "validator": level }
            ]]
        },
        {
            "title": "FX 2", "tip": qsTr("41220000"), "onParam": KQParamID.PARAM_VOICE_EFFECT_ONF,
            "typeParam": KQParamID.PARAM_VOICE_EFFECT_TYPE, "types": ["RADIO VOICE", "TREMOLO"],
            "rows": [[
                { "title": "FREQUENCY BAND", "param": KQParamID.PARAM_VOICE_EFFECT_RADIO_CUTOFF, "tip": qsTr("41221001"),
                  "scale": [0, 63], "validator": threeDigits },
                { "title": "DRIVE", "param": KQParamID.PARAM_VOICE_EFFECT_RADIO_DRIVE, "tip": qsTr("41221002"),
                  "validator": threeDigits },
                { "title": "LEVEL", "param": KQParamID.PARAM_VOICE_EFFECT_RADIO_OUT_LEVEL, "tip": qsTr("41221003"),
                  "pan": true, "unit": "dB", "validator": level }
            ], [
                { "title": "SPEED", "param": KQParamID.PARAM_VOICE_EFFECT_TREMOLO_SPEED, "tip": qsTr("41222001"),
                  "rangeUnit": "Hz", "validator": speed },
                { "title": "DEPTH", "param": KQParamID.PARAM_VOICE_EFFECT_TREMOLO_DEPTH, "tip": qsTr("41222002"),
                  "validator": threeDigits },
                { "title": "LEVEL", "param": KQParamID.PARAM_VOICE_EFFECT_TREMOLO_OUT_LEVEL, "tip": qsTr("41222003"),
                  "pan": true, "unit": "dB", "validator": level }
            ]]
        },
        {
            "title": "REVERB", "tip": qsTr("41230000"), "onParam": KQParamID.PARAM_VOICE_REV_ONF,
            "typeParam": KQParamID.PARAM_VOICE_REV_TYPE, "types": ["HALL", "ROOM", "PLATE"],
            "rows": [reverbRows, reverbRows, reverbRows]
        },
        {
            "title": "TONE", "tip": qsTr("41240000"), "onParam": KQParamID.PARAM_VOICE_TC_ONF,
            "rows": [[
                { "title": "HIGH", "param": KQParamID.PARAM_VOICE_TC_HI_GAIN, "pan": true, "unit": "dB", "validator": level },
                { "title": "MID", "param": KQParamID.PARAM_VOICE_TC_MD_GAIN, "pan": true, "unit": "dB", "validator": level },
                { "title": "LOW", "param": KQParamID.PARAM_VOICE_TC_LO_GAIN, "pan": true, "unit": "dB", "validator": level }
            ]]
        }
    ]
    readonly property var reverbRows: [
        { "title": "INI.DELAY", "param": KQParamID.PARAM_VOICE_REV_INIT_DELAY, "tip": qsTr("41232001"),
          "unit": "msec", "validator": threeDigits },
        { "title": "REVERB TIME", "param": KQParamID.PARAM_VOICE_REV_TIME, "tip": qsTr("41232002"),
          "unit": "sec", "validator": seconds },
        { "title": "MIX", "param": KQParamID.PARAM_VOICE_REV_WET, "tip": qsTr("41232003"),
          "scale": [0, 100], "validator": threeDigits }
    ]

    title: block === 1 ? "VOICE CHANGER 2 SETTINGS" : px02 ? "VOICE CHANGER SETTINGS" : "VOICE CHANGER 1 SETTINGS"
    source: Style.current.voiceChangerBack
    popupType: true
    childrenClose: true
    confirmationOpened: alertPopup.visible || discardPopup.visible || storeNotice.visible || terminationNotice.visible

    // Whether the discard confirmation ended the edit is known once its answer has been handled.
    function checkAbandoned() {
        if (visible && !discardPopup.visible) {
            closeApp = false
            quitAbandoned()
        }
    }

    onOkChanged: {
        if (notNextPreset) {
            storeRequested()
            return
        }
        storeNotice.checkbox = false
        storeNotice.open()
    }

    Connections {
        target: root.discardPopup
        function onClosed() {
            abandonCheck.restart()
        }
    }
    Timer {
        id: abandonCheck
        interval: 0
        onTriggered: root.checkAbandoned()
    }

    Image {
        x: 39
        y: 34
        width: root.block === 1 ? 28 : 37
        height: root.block === 1 ? 28 : 29
        sourceSize.width: width * 2
        sourceSize.height: height * 2
        source: root.block === 1 ? "qrc:/images/icon_presetvoice2.svg" : "qrc:/images/icon_presetvoice1.svg"
    }

    // The panel behind the tabs and the pages, split under the tabs.
    Rectangle {
        x: 91
        y: 67
        width: 786
        height: 440
        radius: 10
        color: Qt.rgba(0, 0, 0, Style.current.labelOpacity / 100)
        border.width: 1
        border.color: Style.current.functionBorderColor

        Rectangle {
            y: 97
            x: 1
            width: parent.width - 2
            height: 1
            color: Style.current.functionBorderColor
        }
    }

    Repeater {
        id: tabs
        model: root.stages.length
        delegate: VoiceStageTab {
            required property int index
            objectName: "stageTab" + index
            x: [125, 294, 464, 634][index]
            y: 67
            title: root.stages[index].title
            paramID: root.stages[index].onParam
            channelNo: root.block
            selected: root.selectedStage === index
            toolTipOn: root.toolTipOn
            toolTipText: root.stages[index].tip
            onChosen: root.selectedStage = index
            onSwitched: root.localDirty = true
        }
    }

    Repeater {
        id: pages
        model: root.stages.length
        delegate: VoiceStagePage {
            required property int index
            objectName: "stagePage" + index
            x: 91
            y: 164
            width: 786
            height: 343
            visible: root.selectedStage === index
            stage: root.stages[index]
            channelNo: root.block
            onEdited: root.localDirty = true
        }
    }

    SaveMessagePopup {
        id: storeNotice
        objectName: "storeNotice"
        specified: SaveMessagePopup.Info
        buttons: 1
        defaultFocus: 1
        centerButtonText: "OK"
        rightButtonText: "CANCEL"
        upperText: root.block === 1 ? qsTr("15300016") : qsTr("15300015")
        onClickedCbuttonChanged: {
            root.notNextChosen(notNext)
            root.storeRequested()
        }
    }

    SaveMessagePopup {
        id: terminationNotice
        objectName: "terminationNotice"
        specified: SaveMessagePopup.Warn
        buttons: 0
        rightButtonText: "CLOSE"
        upperText: qsTr("15300007").arg("MIC EFFECT")
        // However it closes (CLOSE or Escape), the edit is over, unless the owner dismisses it.
        onClosed: {
            if (root.dismissing)
                return
            root.close()
            root.terminationClosed()
        }
    }
}
