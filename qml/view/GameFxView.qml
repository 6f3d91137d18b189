import QtQuick
import Qt.labs.settings
import com.korvan.kpx
import com.korvan.kqframework
import com.korvan.pxui
import PXApplication
import view.common
import view.common.style
import view.detail.preset
import view.detail.gamefx

// The effects the unit applies to game sound, one preset per GAME EFFECT button (three slots on a
// PX01, one on a PX02). The unit records which preset each slot holds; the view shows the active
// slot's, sends the preset the user chooses, edits the slot on the settings screen (stored as a
// user preset, or sent back), and keeps the maker row and the user grid.
ContentView {
    id: root

    property bool confirmationOpeneds: confirmationOpened || presets.confirmationOpened || fileAlert.visible
                                       || (screen !== null && screen.visible && screen.confirmationOpened)
    // The preset list being edited (-1: none), as the main window reads it.
    readonly property int editIndex: presets.editIndex
    // A backup restore is running (set by the settings view, cleared by the busy timeout).
    property bool restoring: false
    // The names of slots 0, 1, 2 (the home view shows them) and the active slot's.
    property string presetA: ""
    property string presetB: ""
    property string presetC: ""
    property string currentPresetName: ""

    readonly property bool px02: Style.current.productID === ProductID.PID_PX02
    readonly property int slotCount: px02 ? 1 : 3
    readonly property int activeSlot: slots.activeSlot
    // The settings screen once made.
    property GameFxPresetSettingView screen: null
    readonly property bool screenOpen: screen !== null && screen.visible
    readonly property alias presets: presets
    readonly property alias slots: slots
    readonly property var makerNames: ["Engage-M", "Engage-C", "Engage-R", "Search", "Dramatic", "Immersive",
                                       "Arena", "Music", "Relax"]

    // The unit's records are bound and were re-selected once: from then on a slot switching on is
    // the user's (or the unit's) doing.
    property bool unitReady: false
    // Set while the view re-selects after a data refresh, and while it publishes names itself.
    property bool reselecting: false
    property bool publishing: false
    // "+" is switching slot 0 on itself.
    property bool plusStarting: false
    // A close of the application waits for the settings screen to be dealt with.
    property bool closingApp: false
    // The edit on the settings screen: its slot, and the preset it started from.
    property int editedSlot: 0
    property bool editedUser: false
    property string editedName: ""
    property string editedPath: ""

    // ---- Re-selection (the main window, after the unit's data was refreshed)

    function loadPreset(overWrite: bool, notCreate: bool, refreshVender: bool) {
        reselecting = true
        if (refreshVender)
            presets.reload()
        for (let slot = 0; slot < slotCount; ++slot)
            resolveSlot(slot, overWrite, notCreate)
        refreshSlotNames()
        if (px02 && !slots.anyOn) {
            presets.selectByName(presetA)
            currentPresetName = presetA
        }
        reselecting = false
    }

    function selectLoadPreset() {
        reselecting = true
        const slot = activeSlot >= 0 ? activeSlot : px02 ? 0 : -1
        if (slot < 0) {
            presets.clearSelection()
            currentPresetName = ""
        } else {
            const recorded = record(slot)
            const shown = recorded.type === 2 ? presets.selectUser(recorded.name) : presets.selectMaker(recorded.name)
            if (!shown)
                presets.selectByName(recorded.name)
            currentPresetName = recorded.name
        }
        presets.refreshMarks()
        refreshSlotNames()
        publishCurrent(activeSlot >= 0 ? record(activeSlot).name : "")
        reselecting = false
    }

    // A PX02's first initialisation: the single button from the flags, the unit's current button
    // A, and with the effect off slot 0's preset shown without switching it on.
    function settingControllers() {
        if (!px02)
            return
        panel.gameSwitch.settle()
        if (!slots.anyOn) {
            const name = record(0).name
            presets.selectByName(name)
            currentPresetName = name
        }
    }

    // The 3-D head returns to its opening angle at the next opening of the chat-space screen.
    function initBinaural3D() {
        if (screen !== null)
            screen.resetTurnAtOpening()
    }

    function presetEditCancel() {
        presets.endEdit()
    }

    // Closes the settings screen for the application's close: cancelled (after the discard
    // confirmation when it was edited). True when a screen was open.
    function closeSetting(): bool {
        if (!screenOpen)
            return false
        if (screen.confirmationOpened)
            return true
        closingApp = true
        screen.closeApp = true
        screen.setCancel()
        return true
    }

    // The application ends: an edit in progress is abandoned, the slot gets its preset back.
    function terminate() {
        if (!screenOpen)
            return
        screen.dismiss()
        sendSelected(activeSlot >= 0 ? activeSlot : editedSlot)
    }

    // A unit was adopted (its records and flags are bound, in whichever order): the lists follow
    // its records before a slot switching on counts as the user's.
    function adopt() {
        unitReady = false
        if (!onfA.active)
            return
        loadPreset(false, false, true)
        selectLoadPreset()
        unitReady = true
    }

    // ---- The unit's records

    function record(slot: int): var {
        return { "name": PresetEntries.recordName(names.name(slot)), "type": names.type(slot) }
    }
    function makerKeys(): var {
        return PresetSectionLists.keys(presets.makerPresets)
    }
    function userKeys(): var {
        return PresetSectionLists.keys(presets.userPresets)
    }
    function pathOf(list: int, name: string): string {
        return list === GameFxReselection.UserList ? presets.userPath(name)
                                                   : list === GameFxReselection.MakerList ? presets.makerPath(name) : ""
    }

    function resolveSlot(slot: int, overWrite: bool, notCreate: bool) {
        const recorded = record(slot)
        const step = GameFxReselection.plan(recorded.name, recorded.type, makerKeys(), userKeys(), overWrite, notCreate)
        switch (step.action) {
        case GameFxReselection.Select:
            if (step.overwrite)
                GmPreset.overwritePreset(presets.userPath(step.name), 2, slot)
            break
        case GameFxReselection.CreateFromUnit: {
            // A user preset whose file went missing is made again from the unit's data.
            if (!GmPreset.createPreset(GmPreset.PresetType_GameFx, 1, slot, step.name, false))
                break
            presets.reload()
            const path = presets.userPath(step.name)
            if (path !== "")
                files.setGameEffectPreset(path, slot, false)
            break
        }
        case GameFxReselection.SendFirst:
            sendToSlot(step.list, step.name, pathOf(step.list, step.name), slot)
            break
        }
    }

    // The slots' names for the home view and the Stream Deck link.
    function refreshSlotNames() {
        presetA = record(0).name
        presetB = px02 ? "" : record(1).name
        presetC = px02 ? "" : record(2).name
        publishing = true
        PXApplication.gameFxEffect1Preset = presetA
        PXApplication.gameFxEffect2Preset = presetB
        PXApplication.gameFxEffect3Preset = presetC
        publishing = false
    }
    function publishCurrent(name: string) {
        publishing = true
        PXApplication.gameFxCurrentPreset = name
        publishing = false
    }

    // ---- Sending

    // A preset file reaches a slot only when it is a whole game effect preset; a user preset is
    // also recorded as the slot's.
    function sendToSlot(list: int, name: string, path: string, slot: int): bool {
        if (!GameFxPresetFile.isGamePreset(path)) {
            refuse(name)
            return false
        }
        // The record first: it also puts the record into the file's block, so that what goes to
        // the unit names the preset it is (a user preset made from a slot carries that slot's
        // old record until then).
        if (list === GameFxReselection.UserList)
            names.setName(path, slot)
        files.setGameEffectPreset(path, slot)
        return true
    }
    function sendSelected(slot: int) {
        const path = presets.currentPath()
        if (slot >= 0 && path !== "")
            sendToSlot(presets.currentIsUser() ? GameFxReselection.UserList : GameFxReselection.MakerList,
                       presets.currentName(), path, slot)
    }
    function refuse(name: string) {
        fileAlert.upperText = qsTr("15300050").arg(name)
        fileAlert.open()
    }

    function switchSlotZeroOn() {
        if (px02)
            panel.gameSwitch.switchTo(true)
        else
            onfA.setValue(1)
    }

    // ---- Slots switching

    function slotSwitchedOn(slot: int) {
        if (slot === 0 && plusStarting) {
            plusStarting = false
            refreshSlotNames()
            return
        }
        let name = record(slot).name
        // A restored backup may name presets this computer lacks: made from the unit's data.
        if (restoring && name !== "" && GameFxReselection.listOf(name, makerKeys(), userKeys()) === GameFxReselection.NoList
                && GmPreset.createPreset(GmPreset.PresetType_GameFx, 1, slot, name, false))
            presets.reload()
        const choice = GameFxReselection.switchedOn(name, makerKeys(), userKeys())
        if (choice.send)
            sendToSlot(choice.list, choice.name, pathOf(choice.list, choice.name), slot)
        name = choice.name
        refreshSlotNames()
        if (slot !== activeSlot)
            return
        currentPresetName = name
        presets.selectByName(name)
        publishCurrent(name)
    }

    function slotSwitchedOff() {
        refreshSlotNames()
        if (slots.anyOn) {
            followActiveSlot()
            return
        }
        if (screenOpen)
            screen.terminateEdit()
        if (px02) {
            currentPresetName = presetA
            presets.selectByName(presetA)
        } else {
            currentPresetName = ""
            presets.clearSelection()
        }
        publishCurrent("")
    }

    function followActiveSlot() {
        const name = record(activeSlot).name
        currentPresetName = name
        presets.selectByName(name)
        publishCurrent(name)
    }

    // ---- Choosing

    // The user chose a preset in a list (or the Stream Deck link named one).
    function choose(user: bool, name: string, path: string) {
        const list = user ? GameFxReselection.UserList : GameFxReselection.MakerList
        if (!GameFxPresetFile.isGamePreset(path)) {
            refuse(name)
            // The lists go back to what the slot holds.
            if (currentPresetName !== "")
                presets.selectByName(currentPresetName)
            else
                presets.clearSelection()
            return
        }
        if (screenOpen) {
            screen.restorePath = path
            screen.terminateEdit()
        }
        if (activeSlot < 0) {
            if (!unitReady || reselecting || PXApplication.loadingPreset) {
                if (user)
                    currentPresetName = name
                return
            }
            // With every effect off, the first slot takes the preset and switches on.
            presetA = name
            currentPresetName = name
            if (sendToSlot(list, name, path, 0))
                switchSlotZeroOn()
            refreshSlotNames()
            publishCurrent(name)
            return
        }
        currentPresetName = name
        sendToSlot(list, name, path, activeSlot)
        refreshSlotNames()
        publishCurrent(name)
    }

    // The Stream Deck link wrote the current preset's name.
    function followLink(name: string) {
        if (publishing || name === "")
            return
        const list = GameFxReselection.listOf(name, makerKeys(), userKeys())
        if (list === GameFxReselection.NoList) {
            publishCurrent("")
            return
        }
        if (list === GameFxReselection.UserList)
            presets.selectUser(name)
        else
            presets.selectMaker(name)
        choose(list === GameFxReselection.UserList, name, pathOf(list, name))
    }

    // ---- The settings screen

    function openScreen(slot: int, asNew: bool) {
        editedSlot = slot
        editedUser = !asNew && presets.currentIsUser()
        editedName = presets.hasSelection() ? presets.currentName() : currentPresetName
        editedPath = presets.currentPath()
        screenLoader.active = true
        screen.scaleFactor = root.xScale
        screen.prepare(slot, currentPresetName, editedPath, asNew)
        if (asNew)
            screen.resetToDefaults()
        screen.open()
    }

    // EDIT: the active slot; with every effect off, the chosen preset goes on slot 0 first.
    function openEdit() {
        if (!unitReady || presets.editing)
            return
        if (activeSlot < 0) {
            if (!presets.hasSelection() && !presets.selectFirst())
                return
            const path = presets.currentPath()
            const name = presets.currentName()
            if (!sendToSlot(presets.currentIsUser() ? GameFxReselection.UserList : GameFxReselection.MakerList,
                            name, path, 0))
                return
            presetA = name
            currentPresetName = name
            switchSlotZeroOn()
            publishCurrent(name)
        }
        openScreen(activeSlot >= 0 ? activeSlot : 0, false)
    }

    // "+": a new preset from the defaults on the active slot, or on slot 0 switched on for it.
    function openNew() {
        if (!unitReady || presets.editing)
            return
        let slot = activeSlot
        if (slot < 0) {
            plusStarting = true
            switchSlotZeroOn()
            slot = 0
        }
        openScreen(slot, true)
    }

    // OK: the name checked, the slot stored as a user preset, chosen, and sent to every other slot
    // that held the preset edited.
    function storeEdit() {
        const name = screen.presetName
        const needsName = screen.newPreset || !editedUser
        const verdict = GameFxNameCheck.check(name, needsName, editedUser ? editedPath : "", presets.userPresets,
                                              GmPreset.presetList(GmPreset.PresetType_GameFxVender))
        if (verdict === GameFxNameCheck.NeedName) {
            screen.focusName()
            return
        }
        if (verdict === GameFxNameCheck.Taken) {
            screen.openNameTaken()
            return
        }
        const blank = GameFxNameCheck.isBlank(name)
        const stored = editedUser && blank ? editedName : name
        const written = editedUser ? GmPreset.saveButtonPreset(editedPath, blank ? "" : name, 0, editedSlot, false)
                                   : GmPreset.createPreset(GmPreset.PresetType_GameFx, 1, editedSlot, name, false)
        if (!written) {
            fileAlert.upperText = qsTr("15300051")
            fileAlert.open()
            closingApp = false
            return
        }
        const recordNames = []
        const recordTypes = []
        for (let slot = 0; slot < slotCount; ++slot) {
            const recorded = record(slot)
            recordNames.push(recorded.name)
            recordTypes.push(recorded.type)
        }
        const following = GameFxReselection.followers(recordNames, recordTypes, editedSlot, slotCount, editedName,
                                                      editedUser)
        presets.reload()
        screen.dismiss()
        const path = presets.userPath(stored)
        if (path !== "") {
            presets.selectUser(stored)
            currentPresetName = stored
            // The slot's record names the stored preset; the slots that held the edited one take
            // its data too, so that a preset on several buttons stays the same on all.
            sendToSlot(GameFxReselection.UserList, stored, path, editedSlot)
            for (let i = 0; i < following.length; ++i)
                sendToSlot(GameFxReselection.UserList, stored, path, following[i])
        }
        editFunctions.sendCheckDirty(4)
        refreshSlotNames()
        publishCurrent(activeSlot >= 0 ? currentPresetName : "")
        screenDone()
    }

    // CANCEL (or a new screen closed otherwise): the chosen preset goes back to the slot.
    function cancelEdit() {
        plusStarting = false
        if (!presets.hasSelection())
            presets.selectByName(record(0).name)
        sendSelected(activeSlot >= 0 ? activeSlot : editedSlot)
        screenDone()
    }

    // The termination notice was closed: the edited slot gets the preset its record names.
    function endTerminated() {
        plusStarting = false
        closingApp = false
        const name = record(editedSlot).name
        const list = presets.makerPath(name) !== "" ? GameFxReselection.MakerList
                                                    : presets.userPath(name) !== "" ? GameFxReselection.UserList
                                                                                     : GameFxReselection.NoList
        if (list !== GameFxReselection.NoList)
            sendToSlot(list, name, pathOf(list, name), editedSlot)
    }

    // A screen was dealt with; a close of the application that waited for it goes on.
    function screenDone() {
        if (!closingApp)
            return
        closingApp = false
        closeAgain.restart()
    }

    // ---- Lists

    // The user presets were deleted: slots that held one take the first maker preset.
    function afterDelete() {
        const wasLoading = PXApplication.loadingPreset
        if (!slots.anyOn)
            PXApplication.loadingPreset = true
        loadPreset(false, true, false)
        PXApplication.loadingPreset = wasLoading
        if (!presets.hasSelection())
            presets.selectFirst()
    }

    // The unit went away or the wait view came up: everything closes; nothing is stored or sent.
    function closeEverything() {
        fileAlert.close()
        presets.closeAll()
        if (screen !== null)
            screen.dismiss()
        closingApp = false
        plusStarting = false
    }

    name: "GAME EFFECT"
    markParamID: KQParamID.PARAM_DIRTY_FLAG_GAME_FX
    categoryBit: 4

    onConfirmationsClosed: closeEverything()
    Component.onCompleted: {
        presets.order = settings.gameFxPresetSort
        presets.importFolder = settings.importGameUrl
        presets.exportFolder = settings.exportGameUrl
        presets.reload()
    }

    Connections {
        target: PXApplication
        function onGameFxCurrentPresetChanged() {
            root.followLink(PXApplication.gameFxCurrentPreset)
        }
    }

    Settings {
        id: settings
        property var gameFxPresetSort: []
        property url importGameUrl
        property url exportGameUrl
    }

    FileAccessor {
        id: files
    }
    FunctionAccessor {
        id: editFunctions
    }
    PresetNameAccessor {
        id: names
        paramID: PresetNameID.PARAM_GAME_EFFECT_NAME
        // The unit's records are bound (each time a unit is adopted).
        onNotifyParamIDChanged: adoptLater.restart()
    }
    KQParameterAccessor {
        id: onfA
        paramID: KQParamID.PARAM_GAME_EFFECT_ONFA
        channelNo: 0
        onActiveChanged: {
            if (onfA.active) {
                adoptLater.restart()
                return
            }
            root.unitReady = false
            root.closeEverything()
        }
    }
    KQParameterAccessor {
        id: onfB
        paramID: KQParamID.PARAM_GAME_EFFECT_ONFB
        channelNo: 0
    }
    KQParameterAccessor {
        id: onfC
        paramID: KQParamID.PARAM_GAME_EFFECT_ONFC
        channelNo: 0
    }
    GameFxSlots {
        id: slots
        flagA: onfA.currentValue
        flagB: onfB.currentValue
        flagC: onfC.currentValue
        slotCount: root.slotCount
        bound: root.unitReady && onfA.active
        onSwitchedOn: slot => root.slotSwitchedOn(slot)
        // Another slot took over while the settings screen edits one: that edit is over.
        onActiveSlotChanged: {
            if (slots.bound && root.screenOpen && slots.activeSlot >= 0 && slots.activeSlot !== root.editedSlot)
                root.screen.terminateEdit()
        }
        onSwitchedOff: root.slotSwitchedOff()
    }

    GameFxPanel {
        id: panel
        px02: root.px02
        toolTipOn: root.toolTipOn
        nameLine: slots.numberedName(root.activeSlot, root.currentPresetName, root.px02)
        dimmed: !slots.anyOn || presets.editing
        editing: presets.editing
        visible: !root.screenOpen
        onEditClicked: root.openEdit()
    }

    PresetLibrarySection {
        id: presets
        frame: root
        visible: !root.screenOpen
        categoryPath: "/Korvan/PX/Presets/01 Game Effect"
        venderType: GmPreset.PresetType_GameFxVender
        userType: GmPreset.PresetType_GameFxUser
        effectKind: 2
        makerNames: root.makerNames
        // Taken from the settings once (Component.onCompleted); the section writes them back.
        onOrderChanged: settings.gameFxPresetSort = presets.order
        onImportFolderChanged: settings.importGameUrl = presets.importFolder
        onExportFolderChanged: settings.exportGameUrl = presets.exportFolder
        eqOn: slots.anyOn
        userEnabledInImport: slots.anyOn
        toolTipOn: root.toolTipOn
        makerTip: root.px02 ? qsTr("52000100") : qsTr("52000000")
        userTip: root.px02 ? qsTr("53000100") : qsTr("53000000")
        plusTip: qsTr("53050000")
        menuTip: qsTr("53100000")
        makerPos: Qt.point(root.px02 ? 149 : 203, 146)
        userPos: Qt.point(root.px02 ? 149 : 203, 288)
        userRows: 2
        plusPos: Qt.point(root.px02 ? 352 : 405, 304)
        menuRect: Qt.rect(root.px02 ? 551 : 603, 288, 225, 44)
        onPresetChosen: (user, name, path) => root.choose(user, name, path)
        onPlusClicked: root.openNew()
        onReloaded: {
            PXApplication.gameVenderPresetList = presets.makerPresets
            PXApplication.gameUserPresetList = presets.userPresets
        }
        onUserPresetsChanged: PXApplication.gameUserPresetList = presets.userPresets
        onDeleteFinished: root.afterDelete()
        onEditEnded: root.selectLoadPreset()
    }

    // The settings screen, made when first opened and kept.
    Loader {
        id: screenLoader
        active: false
        sourceComponent: GameFxPresetSettingView {}
        onLoaded: root.screen = screenLoader.item as GameFxPresetSettingView
    }
    Binding {
        target: root.screen
        property: "toolTipOn"
        value: root.toolTipOn
        when: root.screen !== null
    }
    Connections {
        target: root.screen
        function onOkChanged() {
            root.storeEdit()
        }
        function onCancelChanged() {
            root.cancelEdit()
        }
        function onTerminationClosed() {
            root.endTerminated()
        }
        function onQuitAbandoned() {
            root.closingApp = false
        }
    }

    // Records and flags bind in either order, each reporting: one adoption for both.
    Timer {
        id: adoptLater
        interval: 0
        onTriggered: root.adopt()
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
