import QtQuick
import Qt.labs.settings
import com.korvan.kpx
import com.korvan.kqframework
import com.korvan.pxui
import PXApplication
import view.common
import view.common.style
import view.detail.monitor
import view.detail.preset

// The headphone monitor: its EQ presets (maker and user lists, the monitor EQ screen, the list
// edits) and, on a PX01, the level of one's own voice. The unit records which preset it holds;
// choosing a preset records and sends it, and an EQ edit ends stored as a user preset or with
// the chosen preset sent back.
ContentView {
    id: root

    readonly property bool confirmationOpeneds: confirmationOpened || presets.confirmationOpened
                                                || nameTakenAlert.visible || storeAlert.visible
                                                || (screen !== null && screen.confirmationOpened)
    readonly property int editIndex: presets.editIndex

    readonly property bool px02: Style.current.productID === ProductID.PID_PX02
    readonly property bool unitPresent: eqOn.active
    readonly property bool eqIsOn: eqOn.active && eqOn.currentValue !== 0
    // The chosen preset's name, shown in the name bar.
    property string shownName: ""
    // Set while the view writes the published name itself, or re-selects after a refresh.
    property bool publishing: false
    property bool reselecting: false
    // A close of the application waits for the open EQ screen to be dealt with.
    property bool closingApp: false

    readonly property var screen: screenLoader.item
    readonly property bool screenOpen: screen !== null && screen.visible
    readonly property alias presets: presets
    readonly property alias eqPanel: eqPanel
    readonly property alias nameTakenAlert: nameTakenAlert

    // ---- Contract of the main window

    // Re-selects the preset the unit's record names. `overWrite`: a user preset's file takes the
    // unit's data first (after a save or the all-data message).
    function selectLoadPreset(overWrite: bool) {
        reselecting = true
        presets.reload()
        const step = asObject(HpMonitorPresets.plan(PresetEntries.recordName(names.name(0)), names.type(0), overWrite,
                                           PresetSectionLists.keys(presets.userPresets),
                                           PresetSectionLists.keys(presets.makerPresets)))
        const action = step.action
        switch (action) {
        case HpMonitorPresets.SelectMaker:
            presets.selectMaker(step.name)
            break
        case HpMonitorPresets.SelectUser:
            presets.selectLoadUser(step.name, step.overwrite, 3, 0)
            break
        case HpMonitorPresets.CreateUser:
            // A user preset whose file went missing is made again from the unit's data.
            if (GmPreset.createPreset(GmPreset.PresetType_Headphone, 1, 0, step.name, false)) {
                presets.reload()
                if (presets.selectUser(step.name))
                    names.setName(presets.currentPath(), 0)
            }
            if (!presets.hasSelection())
                presets.selectFirst()
            break
        case HpMonitorPresets.FirstUser:
        case HpMonitorPresets.FirstMaker:
            if (action === HpMonitorPresets.FirstUser)
                presets.selectUser(step.name)
            else
                presets.selectMaker(step.name)
            if (step.send) {
                if (presets.currentIsUser())
                    names.setName(presets.currentPath(), 0)
                sendSelected()
            }
            break
        }
        presets.refreshMarks()
        if (!presets.hasSelection())
            presets.selectFirst()
        showSelected()
        reselecting = false
    }

    // A plan from the helpers, as a script object.
    function asObject(map: var): var {
        return map
    }

    // Closes the open EQ screen for the application's close: it is cancelled (after the discard
    // question when edited). True when a screen was open.
    function closeSetting(): bool {
        if (!screenOpen)
            return false
        if (screen.confirmationOpened || nameTakenAlert.visible || storeAlert.visible)
            return true
        closingApp = true
        screen.closeApp = true
        screen.setCancel()
        return true
    }

    // The application ends: an edit in progress is abandoned by sending the chosen preset again.
    function terminate() {
        if (screenOpen)
            sendSelected()
    }

    function presetEditCancel() {
        presets.endEdit()
    }

    // ---- Presets

    function publishName(name: string) {
        publishing = true
        PXApplication.hpMonitorCurrentPreset = name
        publishing = false
    }
    function publishLists() {
        PXApplication.hpVenderPresetList = presets.makerPresets
        PXApplication.hpUserPresetList = presets.userPresets
    }

    // The name bar and the published name follow the lists' choice; nothing is sent.
    function showSelected() {
        shownName = presets.currentName()
        publishName(shownName)
    }

    // A preset chosen in a list (by the user, the Stream Deck link or the view): the unit records
    // a user preset, takes the preset's data, and the EQ comes on.
    function choose(user: bool, name: string, path: string) {
        // An edit in progress is cut short; CLOSE sends this preset.
        if (screenOpen) {
            screen.path = path
            if (!screen.terminationPopup.visible)
                screen.openTerminationMessage()
        }
        shownName = name
        publishName(name)
        if (!eqOn.active || path === "")
            return
        if (user)
            names.setName(path, 0)
        files.setMonitorEqPreset(path)
        if (eqOn.currentValue === 0 && !reselecting && !PXApplication.loadingPreset)
            eqOn.setValue(1)
    }

    function sendSelected() {
        const path = presets.currentPath()
        if (eqOn.active && path !== "")
            files.setMonitorEqPreset(path)
    }

    // The published name was written from outside (the Stream Deck link).
    function followName(name: string) {
        if (publishing)
            return
        const kind = presets.userPath(name) !== "" ? 2 : presets.makerPath(name) !== "" ? 1 : 0
        if (kind === 0) {
            publishName("")
            return
        }
        if (kind === 2)
            presets.selectUser(name)
        else
            presets.selectMaker(name)
        choose(kind === 2, name, presets.currentPath())
    }

    // After a delete: with nothing chosen any more, the first preset is chosen (and sent), without
    // switching the EQ on.
    function afterDelete() {
        if (presets.hasSelection()) {
            showSelected()
            return
        }
        const loading = PXApplication.loadingPreset
        if (!eqIsOn)
            PXApplication.loadingPreset = true
        if (presets.selectFirst())
            choose(presets.currentIsUser(), presets.currentName(), presets.currentPath())
        else
            showSelected()
        PXApplication.loadingPreset = loading
    }

    // ---- The EQ screen

    function openScreen(asNew: bool) {
        if (!eqOn.active)
            return
        if (eqOn.currentValue === 0)
            eqOn.setValue(1)
        screenLoader.active = true
        screen.scaleFactor = root.xScale
        screen.newPreset = asNew
        screen.presetName = asNew ? "" : shownName
        screen.path = presets.currentPath()
        screen.initialize()
        screen.open()
        // Taken after the screen has noted what the unit held: CANCEL puts it back.
        if (asNew)
            screen.resetAllParameter()
    }

    // OK on the screen: the name is checked, the unit's EQ stored as a user preset and chosen.
    function store() {
        const name = screen.presetName
        const fromUser = !screen.newPreset && presets.currentIsUser()
        const check = HpMonitorPresets.checkName(name, fromUser, fromUser ? presets.currentName() : "",
                                                 PresetSectionLists.keys(presets.userPresets),
                                                 PresetSectionLists.keys(presets.makerPresets))
        switch (check) {
        case HpMonitorPresets.NameEmpty:
            focusName()
            return
        case HpMonitorPresets.NameTaken:
            nameTakenAlert.open()
            return
        case HpMonitorPresets.NameTooLong:
            screen.alertPopup.open()
            return
        }
        const stored = fromUser ? GmPreset.saveButtonPreset(presets.currentPath(), name, 1, 0, false)
                                : GmPreset.createPreset(GmPreset.PresetType_Headphone, 1, 0, name, false)
        if (!stored) {
            // The screen stays open: nothing of the edit is lost.
            closingApp = false
            storeAlert.open()
            return
        }
        screen.close()
        presets.reload()
        if (presets.selectUser(name))
            choose(true, name, presets.currentPath())
        functions.sendCheckDirty(8)
        screenDone()
    }

    // The name field of the screen takes the focus.
    function focusName() {
        const field = findItem(screen.contentItem, "presetNameField")
        if (field)
            field.forceActiveFocus()
    }
    function findItem(item: Item, name: string): Item {
        if (item === null)
            return null
        if (item.objectName === name)
            return item
        for (let i = 0; i < item.children.length; ++i) {
            const found = findItem(item.children[i], name)
            if (found)
                return found
        }
        return null
    }

    // The screen was dealt with; a close of the application that waited for it goes on.
    function screenDone() {
        if (!closingApp)
            return
        closingApp = false
        closeAgain.restart()
    }

    function keptEditing() {
        if (screenOpen) {
            closingApp = false
            screen.closeApp = false
        }
    }

    // The unit went away or the wait view came up: everything closes; nothing is stored or sent.
    function closeEverything() {
        nameTakenAlert.close()
        storeAlert.close()
        presets.closeAll()
        if (screen !== null && screen.visible)
            screen.dropEdit()
        closingApp = false
    }

    name: "HEADPHONE MONITOR SETTINGS"
    markParamID: KQParamID.PARAM_DIRTY_FLAG_MONITOR
    categoryBit: 8

    onConfirmationsClosed: closeEverything()
    Component.onCompleted: {
        presets.order = settings.headPhonePresetSort
        presets.importFolder = settings.importUrl
        presets.exportFolder = settings.exportUrl
        presets.reload()
        showSelected()
    }

    Connections {
        target: PXApplication
        function onHpMonitorCurrentPresetChanged() {
            root.followName(PXApplication.hpMonitorCurrentPreset)
        }
    }

    // The user's order of the user presets and the folders last used.
    Settings {
        id: settings
        property var headPhonePresetSort: []
        property string importUrl: ""
        property string exportUrl: ""
    }

    // After the event that asked: the close of the application goes on; kept editing.
    Timer {
        id: closeAgain
        interval: 0
        onTriggered: root.openSaveToPopup_Setting()
    }
    Timer {
        id: keepEditing
        interval: 0
        onTriggered: root.keptEditing()
    }

    FileAccessor {
        id: files
    }
    FunctionAccessor {
        id: functions
    }
    PresetNameAccessor {
        id: names
        paramID: PresetNameID.PARAM_MONITOR_EQ_NAME
        // Bound to a unit's record (each time a unit is adopted).
        onNotifyParamIDChanged: root.selectLoadPreset(false)
    }
    KQParameterAccessor {
        id: eqOn
        paramID: KQParamID.PARAM_MONITOR_EQ_ONF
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

    HpMonitorEqPanel {
        id: eqPanel
        objectName: "eqPanel"
        px02: root.px02
        toolTipOn: root.toolTipOn
        presetName: root.shownName
        dimmed: !root.eqIsOn || presets.editing
        editEnabled: !presets.editing && eqOn.active
        onEditClicked: root.openScreen(false)
    }

    PresetLibrarySection {
        id: presets
        objectName: "presets"
        frame: root
        categoryPath: "/Korvan/PX/Presets/01 Monitor EQ"
        venderType: GmPreset.PresetType_HeadphoneVender
        userType: GmPreset.PresetType_HeadphoneUser
        effectKind: 3
        makerNames: HpMonitorPresets.makerNames()
        // Taken from the settings once (below); the section writes them back as they change.
        onOrderChanged: settings.headPhonePresetSort = order
        onImportFolderChanged: settings.importUrl = String(importFolder)
        onExportFolderChanged: settings.exportUrl = String(exportFolder)
        eqOn: root.eqIsOn
        toolTipOn: root.toolTipOn
        makerTip: qsTr("621000000")
        userTip: qsTr("622000000")
        plusTip: qsTr("62205000")
        menuTip: qsTr("62210000")
        makerPos: root.px02 ? Qt.point(149, 146) : Qt.point(149, 126)
        userPos: root.px02 ? Qt.point(149, 288) : Qt.point(149, 265)
        userRows: root.px02 ? 2 : 1
        plusPos: root.px02 ? Qt.point(352, 304) : Qt.point(343, 281)
        menuRect: root.px02 ? Qt.rect(551, 288, 225, 44) : Qt.rect(551, 266, 225, 44)
        plusEnabled: eqOn.active
        onPresetChosen: (user, name, path) => root.choose(user, name, path)
        onPlusClicked: root.openScreen(true)
        onReloaded: root.publishLists()
        onUserPresetsChanged: PXApplication.hpUserPresetList = userPresets
        onDeleteFinished: root.afterDelete()
    }

    Loader {
        id: micMonitorLoader
        active: !root.px02
        sourceComponent: MicMonitorLevelPanel {
            objectName: "micMonitorPanel"
            x: 160
            y: 438
        }
    }
    Binding {
        target: micMonitorLoader.item
        property: "toolTipOn"
        value: root.toolTipOn
        when: micMonitorLoader.item !== null
    }

    SaveMessagePopup {
        id: nameTakenAlert
        objectName: "nameTakenAlert"
        specified: SaveMessagePopup.Critical
        buttons: 0
        rightButtonText: "OK"
        upperText: qsTr("15300001")
    }
    SaveMessagePopup {
        id: storeAlert
        objectName: "storeAlert"
        specified: SaveMessagePopup.Warn
        buttons: 0
        rightButtonText: "OK"
        upperText: qsTr("15300010")
    }

    // Made on the first EDIT or "+" and kept.
    Loader {
        id: screenLoader
        active: false
        sourceComponent: HpMonitorEqSettingView {
            objectName: "monitorEqScreen"
        }
    }
    Connections {
        target: root.screen
        function onOkChanged() {
            root.store()
        }
        // The screen has put back what it changed; the chosen preset goes again as well.
        function onCancelChanged() {
            root.sendSelected()
            root.screenDone()
        }
        // CLOSE on the termination notice: the preset the edit started from goes back.
        function onTerminationChanged() {
            if (root.unitPresent && root.screen.path !== "")
                files.setMonitorEqPreset(root.screen.path)
            root.closingApp = false
        }
    }
    // Kept editing after all (CANCEL or Escape in the discard question): the close is off.
    Connections {
        target: root.screen !== null ? root.screen.discardPopup : null
        function onClickedRbuttonChanged() {
            root.keptEditing()
        }
        function onClosed() {
            keepEditing.restart()
        }
    }
}
