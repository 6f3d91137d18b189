import QtQuick
import com.korvan.kpx
import com.korvan.kqframework
import com.korvan.pxui
import PXApplication
import view.common
import view.common.style
import view.detail.micfx

// What the MIC EFFECT buttons do to the voice: voice changers, sound effects and echo. The view
// keeps the voice preset lists and what is chosen in them (the unit records its choice per
// block), and the voice changer settings screens, whose edits always end in a custom preset
// ("Custom 1", "Custom 2") or with a preset sent back.
ContentView {
    id: root

    // The custom-preset store notices are suppressed (remembered by the main window).
    property bool notNextPreset: false
    property bool confirmationOpeneds: confirmationOpened || fileAlert.visible
                                                || (screen0 !== null && screen0.confirmationOpened)
                                                || (screen1 !== null && screen1.confirmationOpened)

    readonly property bool px02: Style.current.productID === ProductID.PID_PX02
    // The voice lists of block 0 and block 1 (PX01 only) and the entry chosen in each.
    property var voice1Model: []
    property var voice2Model: []
    property int voice1Index: -1
    property int voice2Index: -1
    // Choosing a preset may switch the voice on, from the first binding of the unit's records
    // until the unit first goes away.
    property bool autoSwitchOn: false
    property bool recordsBoundOnce: false
    // Set while the view itself writes the current-preset names or re-selects after a refresh.
    property bool publishing: false
    property bool reselecting: false
    // A close of the application waits for an open settings screen to be dealt with.
    property bool closingApp: false

    readonly property var screen0: screen0Loader.item
    readonly property var screen1: screen1Loader.item
    readonly property var layout: layoutLoader.item

    // Re-selects, in both lists, the presets the unit's records name. `overWrite`: the custom
    // presets' files take the unit's data.
    function selectLoadPreset(overWrite: bool) {
        reselecting = true
        rebuildLists()
        reselectBlock(0, overWrite)
        if (!px02)
            reselectBlock(1, overWrite)
        reselecting = false
    }

    // Closes an open settings screen for the application's close: stored when the notices are
    // suppressed, cancelled otherwise. True when a screen was open.
    function closeSetting(): bool {
        for (const block of [0, 1]) {
            const screen = screenOf(block)
            if (screen === null || !screen.visible)
                continue
            // A notice or confirmation of the screen is already asking the user.
            if (screen.confirmationOpened)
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
        return false
    }

    // The application ends: an open screen's block gets its chosen preset back.
    function terminate() {
        for (const block of [0, 1]) {
            const screen = screenOf(block)
            if (screen !== null && screen.visible) {
                screen.dismiss()
                sendChosen(block)
            }
        }
    }

    // ---- Lists

    function screenOf(block: int): var {
        return block === 0 ? screen0 : screen1
    }
    function screenOpen(block: int): bool {
        const screen = screenOf(block)
        return screen !== null && screen.visible
    }
    function listOf(block: int): var {
        return block === 0 ? voice1Model : voice2Model
    }
    function chosenIndex(block: int): int {
        return block === 0 ? voice1Index : voice2Index
    }
    function chosenEntry(block: int): var {
        const list = listOf(block)
        const index = chosenIndex(block)
        return index >= 0 && index < list.length ? list[index] : null
    }
    function chosenName(block: int): string {
        const entry = chosenEntry(block)
        return entry !== null ? entry.name : ""
    }

    // The lists from the library as it is now, replaced only when they changed; the choices
    // stay on the same names.
    function rebuildLists() {
        const ordered = MicFxPresetList.ordered(GmPreset.presetList(GmPreset.PresetType_MicFx))
        const first = px02 ? MicFxPresetList.withoutCustom2(ordered) : ordered
        const second = px02 ? [] : ordered
        if (!PresetEntries.sameEntries(voice1Model, first)) {
            const name = chosenName(0)
            voice1Model = first
            voice1Index = PresetEntries.indexOf(first, name)
        }
        if (!PresetEntries.sameEntries(voice2Model, second)) {
            const name = chosenName(1)
            voice2Model = second
            voice2Index = PresetEntries.indexOf(second, name)
        }
        if (!PresetEntries.sameEntries(PXApplication.micFxVoicePresetList ?? [], ordered))
            PXApplication.micFxVoicePresetList = ordered
        if (layout)
            layout.showSelection()
    }

    // Shows an entry as chosen and publishes its name; nothing goes to the unit.
    function showChoice(block: int, index: int) {
        if (block === 0)
            voice1Index = index
        else
            voice2Index = index
        publishName(block)
        if (layout)
            layout.showSelection()
    }
    function publishName(block: int) {
        publishing = true
        if (block === 0)
            PXApplication.micEffectVo1CurrentPreset = chosenName(0)
        else
            PXApplication.micEffectVo2CurrentPreset = chosenName(1)
        publishing = false
    }

    // The user or the Stream Deck link chose entry `index` of a block's list: the unit takes the
    // voice and records it. A file that is not a whole voice preset is refused with a message and
    // nothing of it is applied.
    function chooseVoice(block: int, index: int) {
        const list = listOf(block)
        if (index < 0 || index >= list.length)
            return
        const entry = list[index]
        if (!MicFxPresetList.isVoicePreset(entry.path)) {
            refuse(block, entry.name)
            return
        }
        const screen = screenOf(block)
        if (block === 0 && screen !== null && screen.visible) {
            screen.restorePath = entry.path
            screen.terminateEdit()
        }
        files.setPresetVoicePreset(entry.path, block)
        names.setName(entry.path, block)
        showChoice(block, index)
        if (!autoSwitchOn || PXApplication.loadingPreset || reselecting)
            return
        if (block === 0 && px02 && voiceOn1.currentValue === 0)
            voiceOn1.setValue(1)
        else if (block === 1 && !px02 && func2.currentValue !== 0)
            func2.setValue(0)
    }

    function refuse(block: int, name: string) {
        fileAlert.upperText = qsTr("15300031").arg(name)
        fileAlert.open()
        // The list and the published name go back to what the unit holds.
        showChoice(block, chosenIndex(block))
    }

    // A current-preset name was written (by this view or the Stream Deck link).
    function followName(block: int, name: string) {
        if (publishing)
            return
        const index = PresetEntries.indexOf(listOf(block), name)
        if (index < 0)
            publishName(block)
        else if (index !== chosenIndex(block))
            chooseVoice(block, index)
    }

    function reselectBlock(block: int, overWrite: bool) {
        const recorded = PresetEntries.recordName(names.name(block))
        const plan = MicFxReselection.plan(listOf(block), recorded, names.type(block), overWrite)
        switch (plan["action"]) {
        case MicFxReselection.Select:
            if (plan["overwrite"])
                GmPreset.overwritePreset(listOf(block)[plan["index"]].path, 1, block)
            showChoice(block, plan["index"])
            break
        case MicFxReselection.CreateFromUnit: {
            // A user preset whose file went missing is made again from the unit's data.
            GmPreset.createPreset(GmPreset.PresetType_MicFx, 1, block, recorded, false)
            rebuildLists()
            const index = PresetEntries.indexOf(listOf(block), recorded)
            showChoice(block, index)
            if (index >= 0)
                names.setName(listOf(block)[index].path, block)
            break
        }
        case MicFxReselection.SelectFirst:
            chooseVoice(block, 0)
            break
        default:
            showChoice(block, -1)
        }
    }

    // Sends the block's chosen preset again (the edit on its screen is abandoned).
    function sendChosen(block: int) {
        const entry = chosenEntry(block)
        if (entry !== null)
            sendPath(block, entry.path)
    }
    function sendPath(block: int, path: string) {
        if (voiceOn1.active && MicFxPresetList.isVoicePreset(path))
            files.setPresetVoicePreset(path, block)
    }

    // ---- Settings screens

    function edit(block: int) {
        if (!voiceOn1.active)
            return
        if (block === 0 && voiceOn1.currentValue === 0)
            voiceOn1.setValue(1)
        if (block === 1 && autoSwitchOn) {
            func2.setValue(0)
            voiceOn2.setValue(1)
        }
        files.getPresetVoicePreset(block)
        closeLists()
        const loader = block === 0 ? screen0Loader : screen1Loader
        loader.active = true
        const entry = chosenEntry(block)
        loader.item.prepare(entry !== null ? entry.path : "")
    }

    // OK on a screen, confirmed: the block becomes its custom preset, chosen in the list (and
    // sent), and the other block follows when it shows the same custom preset.
    function storeCustom(block: int) {
        const screen = screenOf(block)
        if (!GmPreset.saveCustomPreset(GmPreset.PresetType_MicFx, 1, block + 1)) {
            fileAlert.upperText = qsTr("15300032")
            fileAlert.open()
            closingApp = false
            return
        }
        screen.dismiss()
        rebuildLists()
        const name = MicFxReselection.customName(block)
        const index = PresetEntries.indexOf(listOf(block), name)
        if (index >= 0)
            chooseVoice(block, index)
        if (!px02 && MicFxReselection.otherBlockFollows(block, chosenName(0), chosenName(1)))
            sendChosen(1 - block)
        editFunctions.sendCheckDirty(2)
        screenDone()
    }

    // A screen was dealt with; a close of the application that waited for it goes on.
    function screenDone() {
        if (!closingApp)
            return
        closingApp = false
        // Not from within the close request that asked for the screen to close.
        closeAgain.restart()
    }

    function closeLists() {
        if (layout) {
            layout.voice1List.popup.close()
            if (!px02)
                layout.voice2List.popup.close()
        }
    }

    // The unit went away or the wait view came up: everything closes, nothing is stored or
    // sent back.
    function closeEverything() {
        fileAlert.close()
        closeLists()
        for (const block of [0, 1]) {
            const screen = screenOf(block)
            if (screen !== null)
                screen.dismiss()
        }
        closingApp = false
    }

    name: "MIC EFFECT"
    markParamID: KQParamID.PARAM_DIRTY_FLAG_MIC_FX
    categoryBit: 2

    onPx02Changed: rebuildLists()
    onConfirmationsClosed: {
        closeEverything()
        autoSwitchOn = false
    }
    Component.onCompleted: {
        PXApplication.micFxSePresetList = ["Low", "Medium", "High"]
        PXApplication.micFxEchoPresetList = ["Short", "Middle", "Long"]
        rebuildLists()
    }

    Connections {
        target: PXApplication
        function onMicEffectVo1CurrentPresetChanged() {
            root.followName(0, PXApplication.micEffectVo1CurrentPreset)
        }
        function onMicEffectVo2CurrentPresetChanged() {
            if (!root.px02)
                root.followName(1, PXApplication.micEffectVo2CurrentPreset)
        }
    }

    FileAccessor {
        id: files
    }
    FunctionAccessor {
        id: editFunctions
    }
    PresetNameAccessor {
        id: names
        paramID: PresetNameID.PARAM_PRESET_VOICE_NAME
        // The unit's records are bound (each time a unit is adopted).
        onNotifyParamIDChanged: {
            if (!root.recordsBoundOnce) {
                root.recordsBoundOnce = true
                root.autoSwitchOn = true
            }
            root.selectLoadPreset(false)
        }
    }
    KQParameterAccessor {
        id: voiceOn1
        paramID: KQParamID.PARAM_PRESET_VOICE_ONF1
        channelNo: 0
        onCurrentChanged: {
            if (voiceOn1.active && voiceOn1.currentValue === 0 && root.screen0 !== null)
                root.screen0.terminateEdit()
        }
        onActiveChanged: {
            if (!voiceOn1.active)
                root.closeEverything()
        }
    }
    KQParameterAccessor {
        id: voiceOn2
        paramID: KQParamID.PARAM_PRESET_VOICE_ONF2
        channelNo: 0
        onCurrentChanged: {
            if (voiceOn2.active && voiceOn2.currentValue === 0 && root.screen1 !== null)
                root.screen1.terminateEdit()
        }
    }
    KQParameterAccessor {
        id: func2
        paramID: KQParamID.PARAM_MIC_EFFECT_BUTTON_FUNC2
        channelNo: 0
        // Button 2 plays the SE now: the voice changer 2 screen closes and its edits stay.
        onCurrentChanged: {
            if (func2.active && func2.currentValue !== 0 && root.screen1 !== null && root.screen1.visible) {
                root.screen1.dismiss()
                root.closingApp = false
            }
        }
    }

    Loader {
        id: layoutLoader
        // Nothing of it shows behind a settings screen, which covers the whole window: it is not
        // drawn meanwhile.
        visible: !(root.screen0 !== null && root.screen0.visible) && !(root.screen1 !== null && root.screen1.visible)
        sourceComponent: root.px02 ? px02Layout : px01Layout
        onLoaded: item.showSelection()
    }
    Component {
        id: px01Layout
        MicFxPX01 {
            toolTipOn: root.toolTipOn
            voice1Model: root.voice1Model
            voice2Model: root.voice2Model
            voice1Index: root.voice1Index
            voice2Index: root.voice2Index
            onVoiceActivated: (block, index) => root.chooseVoice(block, index)
            onEditClicked: block => root.edit(block)
        }
    }
    Component {
        id: px02Layout
        MicFxPX02 {
            toolTipOn: root.toolTipOn
            voice1Model: root.voice1Model
            voice1Index: root.voice1Index
            onVoiceActivated: (block, index) => root.chooseVoice(block, index)
            onEditClicked: block => root.edit(block)
        }
    }

    // The settings screens, made when first opened and kept.
    Loader {
        id: screen0Loader
        active: false
        sourceComponent: screenComponent
        onLoaded: item.block = 0
    }
    Loader {
        id: screen1Loader
        active: false
        sourceComponent: screenComponent
        onLoaded: item.block = 1
    }
    Component {
        id: screenComponent
        VoiceChangerPopup {
            id: screen
            px02: root.px02
            toolTipOn: root.toolTipOn
            notNextPreset: root.notNextPreset
            scaleFactor: root.xScale
            onNotNextChosen: suppressed => root.notNextPreset = suppressed
            onStoreRequested: root.storeCustom(screen.block)
            onCancelChanged: {
                root.sendChosen(screen.block)
                root.screenDone()
            }
            onTerminationClosed: {
                root.sendPath(screen.block, screen.restorePath)
                root.closingApp = false
            }
            onQuitAbandoned: root.closingApp = false
        }
    }

    Timer {
        id: closeAgain
        interval: 0
        onTriggered: root.openSaveToPopup_Setting()
    }

    SaveMessagePopup {
        id: fileAlert
        objectName: "fileAlert"
        specified: SaveMessagePopup.Warn
        buttons: 0
        rightButtonText: "OK"
        upperText: ""
    }
}
