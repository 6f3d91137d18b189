import QtQuick
import QtQuick.Shapes
import com.korvan.kpx
import com.korvan.kqframework
import com.korvan.pxui
import PXApplication
import view.common
import view.common.style

// The microphone chain: gate, compressor, EQ and limiter, with the input and output levels.
// The EQ is one of a short list of mic EQ presets; the unit records which one it holds. An EQ
// edit runs live on the unit in the mic EQ screen and always ends stored as "Custom", or with
// the chosen preset sent back.
ContentView {
    id: root

    // The "stored as a Custom Preset" notice is suppressed (remembered by the main window).
    property bool notNextPreset: false
    readonly property bool confirmationOpeneds: confirmationOpened || storeNotice.visible || storeAlert.visible
                                                || (screen !== null && screen.confirmationOpened)

    readonly property bool px02: Style.current.productID === ProductID.PID_PX02
    // The offered presets ({index, name, key, path, type}) and the one chosen.
    property var presetModel: []
    property int presetIndex: -1
    // Set while the view writes the published name itself, or re-selects after a refresh.
    property bool publishing: false
    property bool reselecting: false
    // A close of the application waits for the open EQ screen to be dealt with.
    property bool closingApp: false

    readonly property var screen: screenLoader.item
    readonly property bool screenOpen: screen !== null && screen.visible
    readonly property alias presetList: presetList
    readonly property alias storeNotice: storeNotice
    readonly property alias compCurve: compCurve

    // Re-selects the preset the unit's record names. `overWrite`: the "Custom" file takes the
    // unit's EQ first (after a save).
    function selectLoadPreset(overWrite: bool) {
        reselecting = true
        rebuildList()
        const recorded = PresetEntries.recordName(names.name())
        const plan = MicSettingPresets.plan(presetModel, recorded, names.type(), overWrite)
        switch (plan.action) {
        case MicSettingPresets.Select:
            if (plan.overwrite)
                GmPreset.overwritePreset(presetModel[plan.index].path, 0)
            // The unit already holds this preset's data (or newer edits of it): shown, not sent.
            showChoice(plan.index)
            break
        case MicSettingPresets.CreateFromUnit: {
            // A user preset whose file went missing is made again from the unit's EQ.
            GmPreset.createPreset(GmPreset.PresetType_MicInput, 1, 0, recorded, false)
            rebuildList()
            const index = PresetEntries.indexOf(presetModel, recorded, 2)
            if (index >= 0)
                names.setName(presetModel[index].path)
            showChoice(index)
            break
        }
        case MicSettingPresets.SelectFirst:
            choosePreset(0)
            break
        default:
            break
        }
        reselecting = false
    }

    // Closes the open EQ screen for the application's close: stored when the notice is
    // suppressed, cancelled otherwise. True when a screen was open.
    function closeSetting(): bool {
        if (!screenOpen)
            return false
        // The screen or its notice is already asking the user.
        if (screen.confirmationOpened || storeNotice.visible || storeAlert.visible)
            return true
        closingApp = true
        if (notNextPreset) {
            screen.setOk()
        } else {
            screen.closeApp = true
            screen.setCancel()
        }
        return true
    }

    // The application ends: an edit in progress is abandoned by sending the chosen preset again.
    function terminate() {
        if (screenOpen)
            sendChosen()
    }

    function updateMeter() {
        micMeter.updateMeter()
        outMeter.updateMeter()
    }

    // ---- Presets

    function chosenEntry(): var {
        return presetIndex >= 0 && presetIndex < presetModel.length ? presetModel[presetIndex] : null
    }
    function chosenName(): string {
        const entry = chosenEntry()
        return entry !== null ? entry.name : ""
    }

    // The list from the library as it is now, replaced only when it changed; the choice stays on
    // the same name.
    function rebuildList() {
        const ordered = MicSettingPresets.ordered(GmPreset.presetList(GmPreset.PresetType_MicInput))
        if (!PresetEntries.sameEntries(presetModel, ordered)) {
            const name = chosenName()
            presetModel = ordered
            presetIndex = PresetEntries.indexOf(ordered, name)
        }
        if (!PresetEntries.sameEntries(PXApplication.micSettingsPresetList ?? [], ordered))
            PXApplication.micSettingsPresetList = ordered
        presetList.currentIndex = presetIndex
    }

    // Shows an entry as chosen and publishes its name; nothing goes to the unit.
    function showChoice(index: int) {
        presetIndex = index
        presetList.currentIndex = index
        publishing = true
        PXApplication.micSettingsCurrentPreset = chosenName()
        publishing = false
    }

    // The user, the view or the Stream Deck link chose entry `index`: the unit records it and
    // takes its EQ.
    function choosePreset(index: int) {
        if (index < 0 || index >= presetModel.length || !eqOn.active)
            return
        const entry = presetModel[index]
        // An edit in progress on another preset is cut short; CLOSE sends this one.
        if (screenOpen && index !== presetIndex) {
            screen.path = entry.path
            screen.openTerminationMessage()
        }
        names.setName(entry.path)
        files.setMicEqPreset(entry.path)
        showChoice(index)
        if (eqOn.currentValue === 0 && !PXApplication.loadingPreset && !reselecting)
            eqOn.setValue(1)
    }

    // The published name was written from outside (the Stream Deck link).
    function followName(name: string) {
        if (publishing)
            return
        const index = PresetEntries.indexOf(presetModel, name)
        if (index < 0) {
            // A name the list does not offer changes nothing.
            showChoice(presetIndex)
            return
        }
        choosePreset(index)
    }

    function sendChosen() {
        const entry = chosenEntry() ?? (presetModel.length > 0 ? presetModel[0] : null)
        if (entry !== null && eqOn.active)
            files.setMicEqPreset(entry.path)
    }

    // ---- The EQ screen

    function edit() {
        if (!eqOn.active)
            return
        if (eqOn.currentValue === 0)
            eqOn.setValue(1)
        screenLoader.active = true
        const entry = chosenEntry()
        screen.scaleFactor = root.xScale
        screen.path = entry !== null ? entry.path : ""
        screen.initialize()
        screen.open()
    }

    // OK on the screen, confirmed: the unit's EQ becomes the "Custom" preset, chosen (and sent).
    function storeCustom() {
        if (!GmPreset.saveCustomPreset(GmPreset.PresetType_MicInput, 1, 0)) {
            // The screen stays open: nothing of the edit is lost.
            closingApp = false
            storeAlert.open()
            return
        }
        screen.close()
        rebuildList()
        const index = PresetEntries.indexOf(presetModel, MicSettingPresets.customName())
        if (index >= 0)
            choosePreset(index)
        functions.sendCheckDirty(1)
        screenDone()
    }

    // The screen was dealt with; a close of the application that waited for it goes on.
    function screenDone() {
        if (!closingApp)
            return
        closingApp = false
        Qt.callLater(root.openSaveToPopup_Setting)
    }

    function keptEditing() {
        if (screenOpen) {
            closingApp = false
            screen.closeApp = false
        }
    }

    // The unit went away or the wait view came up: everything closes; nothing is stored or sent.
    function closeEverything() {
        presetList.popup.close()
        storeNotice.close()
        storeAlert.close()
        if (screen !== null && screen.visible)
            screen.dropEdit()
        closingApp = false
    }

    name: "MIC SETTINGS"
    markParamID: KQParamID.PARAM_DIRTY_FLAG_MIC
    categoryBit: 1

    onConfirmationsClosed: closeEverything()
    Component.onCompleted: rebuildList()

    Connections {
        target: PXApplication
        function onMicSettingsCurrentPresetChanged() {
            root.followName(PXApplication.micSettingsCurrentPreset)
        }
    }

    FileAccessor {
        id: files
    }
    FunctionAccessor {
        id: functions
    }
    PresetNameAccessor {
        id: names
        paramID: PresetNameID.PARAM_MIC_EQ_NAME
        // Bound to a unit's record (each time a unit is adopted).
        onNotifyParamIDChanged: root.selectLoadPreset(false)
    }
    KQParameterAccessor {
        id: eqOn
        paramID: KQParamID.PARAM_MIC_EQ_ONF
        channelNo: 0
        // The EQ went off under an edit: the edit ends with the notice.
        onCurrentChanged: {
            if (active && currentValue === 0 && root.screenOpen && !root.screen.terminationPopup.visible)
                root.screen.openTerminationMessage()
        }
        onActiveChanged: {
            if (!active)
                root.closeEverything()
        }
    }
    // The compressor's curve follows what the unit holds.
    KQParameterAccessor {
        id: compThreshold
        paramID: KQParamID.PARAM_MIC_COMP_THRESHOLD
        channelNo: 0
        onCurrentChanged: compCurve.redraw()
    }
    KQParameterAccessor {
        id: compRatio
        paramID: KQParamID.PARAM_MIC_COMP_RATIO
        channelNo: 0
        onCurrentChanged: compCurve.redraw()
    }
    KQParameterAccessor {
        id: compKnee
        paramID: KQParamID.PARAM_MIC_COMP_KNEE
        channelNo: 0
        onCurrentChanged: compCurve.redraw()
    }
    KQParameterAccessor {
        id: compGain
        paramID: KQParamID.PARAM_MIC_COMP_OUTGAIN
        channelNo: 0
        onCurrentChanged: compCurve.redraw()
    }

    Column {
        x: 160
        y: 68
        spacing: 18

        FunctionBackFrame {
            objectName: "gatePanel"
            title: "GATE"
            toolTipOn: root.toolTipOn
            toolTipText: qsTr("31000000")
            groove: FunctionBackFrame.GateScale

            GmSwitch {
                id: gateSwitch
                objectName: "gateSwitch"
                x: 188
                y: 21
                paramID: KQParamID.PARAM_MIC_GATE_ONF
                channelNo: 0
            }
            GmEditedSlider {
                objectName: "gateLevel"
                paramID: KQParamID.PARAM_MIC_GATE_LEVEL
                channelNo: 0
                sliderX: 319
                sliderY: 22
                lineOn: true
                enabled: gateSwitch.isOn
            }
        }

        FunctionBackFrame {
            objectName: "compPanel"
            title: "COMP"
            toolTipOn: root.toolTipOn
            toolTipText: qsTr("32000000")
            groove: FunctionBackFrame.CompressorScale

            GmSwitch {
                id: compSwitch
                objectName: "compSwitch"
                x: 188
                y: 21
                paramID: KQParamID.PARAM_MIC_COMP_ONF
                channelNo: 0
            }
            // Output against input, -60 … 0 dB on both axes.
            Rectangle {
                x: 276
                y: 15
                width: 40
                height: 40
                radius: 4
                color: Style.current.textBoxBackColor
                border.width: 1
                border.color: Style.current.functionBorderColor

                Shape {
                    id: compCurve
                    objectName: "compCurve"

                    property var points: []

                    function redraw() {
                        points = MicSettingCompCurve.path(compCalc, compThreshold.realValue(), compRatio.realValue(),
                                                          compKnee.realValue(), compGain.realValue())
                    }

                    x: 3
                    y: 3
                    width: 34
                    height: 34
                    visible: compThreshold.active
                    opacity: compSwitch.isOn ? 1 : 0.4

                    Accessible.role: Accessible.Chart
                    Accessible.name: "Compressor curve"

                    KQCompGraphCalc {
                        id: compCalc
                        canvasWidth: compCurve.width
                        canvasHeight: compCurve.height
                        inputMin: -60
                        inputMax: 0
                        outputMin: -60
                        outputMax: 0
                    }

                    // The unchanged line, for comparison.
                    ShapePath {
                        strokeColor: Style.current.functionBorderColor
                        strokeWidth: 1
                        fillColor: "transparent"
                        startX: 0
                        startY: compCurve.height
                        PathLine { x: compCurve.width; y: 0 }
                    }
                    ShapePath {
                        strokeColor: Style.current.handleOnColor
                        strokeWidth: 2
                        fillColor: "transparent"
                        joinStyle: ShapePath.RoundJoin
                        PathPolyline { path: compCurve.points }
                    }
                    Component.onCompleted: redraw()
                }
            }
            GmEditedSlider {
                objectName: "compLevel"
                paramID: KQParamID.PARAM_MIC_COMP_LEVEL
                channelNo: 0
                sliderX: 319
                sliderY: 22
                lineOn: true
                enabled: compSwitch.isOn
            }
        }

        FunctionBackFrame {
            objectName: "eqPanel"
            title: "EQ"
            toolTipOn: root.toolTipOn
            toolTipText: qsTr("33000000")

            GmSwitch {
                objectName: "eqSwitch"
                x: 188
                y: 21
                paramID: KQParamID.PARAM_MIC_EQ_ONF
                channelNo: 0
            }
            GmDropdownList {
                id: presetList
                objectName: "presetList"
                x: 329
                y: 21
                model: root.presetModel
                onActivated: index => root.choosePreset(index)
            }
            GmPushButton {
                objectName: "eqEdit"
                x: 546
                y: 12
                width: 90
                height: 46
                text: "EDIT"
                enabled: eqOn.active
                onClicked: root.edit()
            }
        }

        FunctionBackFrame {
            objectName: "limiterPanel"
            title: "LIMITER"
            toolTipOn: root.toolTipOn
            toolTipText: qsTr("34000000")
            groove: FunctionBackFrame.Plain

            GmSwitch {
                id: limiterSwitch
                objectName: "limiterSwitch"
                x: 188
                y: 21
                paramID: KQParamID.PARAM_MIC_LIMITER_ONF
                channelNo: 0
            }
            GmEditedSlider {
                objectName: "limiterLevel"
                paramID: KQParamID.PARAM_MIC_LIMITER_LEVEL
                channelNo: 0
                sliderX: 319
                sliderY: 22
                lineOn: true
                enabled: limiterSwitch.isOn
            }
        }

        // The levels, with the scale words between the two meters.
        Rectangle {
            objectName: "meterPanel"
            width: 648
            height: 70
            radius: 10
            color: Style.current.meterfuncBackColor

            GmToolTipText {
                x: 20
                y: 16 + 2 - height / 2
                state: GmText.Bold18p
                text: "MIC LEVEL"
                toolTipOn: root.toolTipOn
                toolTipText: root.px02 ? qsTr("35150000") : qsTr("35100000")
            }
            GmToolTipText {
                x: 20
                y: 48 + 2 - height / 2
                state: GmText.Bold18p
                text: "OUT LEVEL"
                toolTipOn: root.toolTipOn
                toolTipText: qsTr("35200000")
            }
            GmMeter {
                id: micMeter
                objectName: "micMeter"
                x: 156
                y: 16
                width: 460
                paramID: KQMeterID.PARAM_MIC_INPUT
                channelNo: 0
                Accessible.name: "MIC LEVEL"
            }
            GmMeter {
                id: outMeter
                objectName: "outMeter"
                x: 156
                y: 48
                width: 460
                paramID: KQMeterID.PARAM_MIC_OUTPUT
                channelNo: 0
                Accessible.name: "OUT LEVEL"
            }
            Repeater {
                model: [{ x: 215, text: "LOW" }, { x: 426, text: "OK" }, { x: 577, text: "OVER" }]
                delegate: GmText {
                    required property var modelData
                    x: modelData.x - width / 2
                    anchors.verticalCenter: parent.verticalCenter
                    state: GmText.Bold12p
                    text: modelData.text
                }
            }
            // Where OK and OVER begin.
            Repeater {
                model: [298, 569]
                delegate: Column {
                    required property real modelData
                    x: modelData - 2
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 3
                    Repeater {
                        model: 3
                        delegate: Rectangle {
                            width: 4
                            height: 4
                            radius: 2
                            color: Style.current.btnOfTextColor
                        }
                    }
                }
            }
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
        upperText: qsTr("15300000")
        onAboutToShow: checkbox = false
        onClickedCbuttonChanged: {
            root.notNextPreset = notNext
            root.storeCustom()
        }
        // CANCEL goes back to the screen, and takes the box too.
        onClickedRbuttonChanged: root.notNextPreset = checkbox
    }
    SaveMessagePopup {
        id: storeAlert
        objectName: "storeAlert"
        specified: SaveMessagePopup.Warn
        buttons: 0
        rightButtonText: "CLOSE"
        upperText: qsTr("15300032")
    }

    // Made on the first EDIT and kept.
    Loader {
        id: screenLoader
        active: false
        sourceComponent: MicEqSettingView {
            id: eqScreen
            objectName: "micEqScreen"
            scaleFactor: root.xScale
            onOkChanged: {
                if (root.notNextPreset)
                    root.storeCustom()
                else
                    storeNotice.open()
            }
            // The screen has put back what it changed; the chosen preset goes again as well.
            onCancelChanged: {
                root.sendChosen()
                root.screenDone()
            }
            onTerminationChanged: {
                if (eqOn.active && path !== "")
                    files.setMicEqPreset(path)
                root.closingApp = false
            }
        }
    }
    // Kept editing after all (CANCEL or Escape in the discard question): the close is off.
    Connections {
        target: root.screen !== null ? root.screen.discardPopup : null
        function onClickedRbuttonChanged() {
            root.keptEditing()
        }
        function onClosed() {
            Qt.callLater(root.keptEditing)
        }
    }
}
