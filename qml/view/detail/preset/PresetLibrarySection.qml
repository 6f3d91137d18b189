pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Dialogs
import com.korvan.kpx
import com.korvan.pxui
import view.common

// The preset part of a view that keeps a preset category: the maker row, the user grid, the "+"
// button and the edit-list menu with its whole flow (hints, import, copy, export, sort, delete,
// the overwrite question and the write error). The view places the parts, keeps the stored order
// and folders, and acts on the signals; choosing from outside goes through the functions here,
// which never report back as a choice of the user.
Item {
    id: root

    // The view's frame: its hints, its Shift/Ctrl state and its focus.
    property ContentView frame: null
    // The category: its folder below the preset trees, the library's list types, the kind a
    // preset file of it carries (2 game effect, 3 monitor EQ) and the maker presets offered, in
    // their order (empty: all).
    property string categoryPath: ""
    property int venderType: GmPreset.PresetType_GameFxVender
    property int userType: GmPreset.PresetType_GameFxUser
    property int effectKind: 2
    property var makerNames: []
    // Kept by the view in its settings; the section writes them when they change.
    property var order: []
    property url importFolder
    property url exportFolder

    // Whether the category's effect is on (the selection's frame is lit), and the tips.
    property bool eqOn: true
    property bool toolTipOn: true
    property string makerTip: ""
    property string userTip: ""
    property string plusTip: ""
    property string menuTip: ""
    // Places, in the view's frame.
    property point makerPos: Qt.point(149, 146)
    property point userPos: Qt.point(149, 288)
    property int userRows: 2
    property point plusPos: Qt.point(352, 304)
    property bool plusEnabled: true
    property rect menuRect: Qt.rect(551, 288, 225, 44)
    // In Import mode the user grid is usable only when the view says so.
    property bool userEnabledInImport: false

    // -1 none, else an EditListMenu.EditMode.
    readonly property int editIndex: menu.selectIndex
    readonly property bool editing: editIndex >= 0
    // The lists as last listed (entries {key, path, type}), for the view to publish.
    property var makerPresets: []
    property var userPresets: []
    // The files the last listing left out (empty, damaged or of another kind; logged).
    property var skippedFiles: []
    // The last import's outcome: {imported, skipped, failed}.
    property var lastImport: ({})
    // The user preset chosen when Sort mode began.
    property string sortStartName: ""
    readonly property bool confirmationOpened: overwriteQuestion.visible || writeError.visible || deleteQuestion.visible
                                               || importNotice.visible || importDialog.visible || exportDialog.visible
    readonly property alias makerList: makerList
    readonly property alias userList: userList
    readonly property alias menu: menu
    readonly property alias plusButton: plusButton
    readonly property alias importDialog: importDialog
    readonly property alias exportDialog: exportDialog
    readonly property alias overwriteQuestion: overwriteQuestion
    readonly property alias writeError: writeError
    readonly property alias deleteQuestion: deleteQuestion
    readonly property alias importNotice: importNotice

    // A preset was chosen by the user in one of the lists (a click, an arrow key, or a click on
    // the chosen preset while the effect is off); the other list has let go already.
    signal presetChosen(bool user, string name, string path)
    signal plusClicked()
    // The lists were listed again after a change on disk (makerPresets/userPresets are new).
    signal reloaded()
    // The user presets were deleted and the lists reloaded; the edit mode is still on.
    signal deleteFinished()
    // An edit mode ended (the order is stored).
    signal editEnded(int mode)

    // ---- Lists

    // Lists both again from the library, keeping what is chosen, and stores the user order. Files
    // that are no whole preset of the category are left out.
    function reload() {
        const makers = PresetSectionLists.usable(GmPreset.presetList(venderType), effectKind)
        const users = PresetSectionLists.usable(GmPreset.presetList(userType, order), effectKind)
        skippedFiles = makers.skipped.concat(users.skipped)
        quiet(() => {
            const offered = PresetSectionLists.offered(makers.entries, makerNames)
            makerList.fileList(offered)
            // The maker presets keep the order offered, whatever the row showed before.
            if (!PresetSectionLists.sameOrder(makerList.getListObjectsOfCurrentSort(), offered)) {
                const name = makerList.presetName()
                makerList.fileList([])
                makerList.fileList(offered)
                if (name !== "")
                    makerList.selectIndex(name)
            }
            userList.fileList(users.entries)
        })
        storeOrder()
        makerPresets = makerList.getListObjectsOfCurrentSort().map(e => ({ "key": e.key, "path": e.path, "type": e.type }))
        publishUser()
        reloaded()
    }
    function storeOrder() {
        const uuids = GmPreset.uuidListFrom(userList.getListObjectsOfCurrentSort())
        if (JSON.stringify(uuids) !== JSON.stringify(order))
            order = uuids
    }
    function publishUser() {
        userPresets = userList.getListObjectsOfCurrentSort().map(e => ({ "key": e.key, "path": e.path, "type": e.type }))
    }

    // ---- Choosing from outside (never reported as presetChosen)

    // The user grid if it lists the name, else the maker row, else nothing. Returns 2 (user),
    // 1 (maker) or 0.
    function selectByName(name: string): int {
        if (selectUser(name))
            return 2
        if (selectMaker(name))
            return 1
        clearSelection()
        return 0
    }
    function selectUser(name: string): bool {
        if (name === "" || userList.presetModel.indexOfKey(name) < 0)
            return false
        quiet(() => {
            userList.selectIndex(name)
            makerList.selectOff()
        })
        return true
    }
    function selectMaker(name: string): bool {
        if (name === "" || makerList.presetModel.indexOfKey(name) < 0)
            return false
        quiet(() => {
            makerList.selectIndex(name)
            userList.selectOff()
        })
        return true
    }
    // The first maker preset, else the first user preset. False when both lists are empty.
    function selectFirst(): bool {
        let done = false
        quiet(() => {
            userList.selectOff()
            done = makerList.selectBegining() || userList.selectBegining()
        })
        return done
    }
    // The user preset whose file carries the name, its file first rewritten from the unit's
    // block when asked (UserPresetView.selectLoadPreset).
    function selectLoadUser(name: string, overWrite: bool, presetType: int, blockNum: int): bool {
        let done = false
        quiet(() => {
            userList.selectLoadPreset(name, overWrite, presetType, blockNum)
            done = userList.checkedIndex >= 0 && userList.presetName() === name
            if (done)
                makerList.selectOff()
        })
        return done
    }
    function clearSelection() {
        quiet(() => {
            makerList.selectOff()
            userList.selectOff()
        })
    }
    function hasSelection(): bool {
        return makerList.checkedIndex >= 0 || userList.checkedIndex >= 0
    }
    function currentIsUser(): bool {
        return userList.checkedIndex >= 0
    }
    function currentName(): string {
        return userList.checkedIndex >= 0 ? userList.presetName() : makerList.presetName()
    }
    function currentPath(): string {
        return userList.checkedIndex >= 0 ? userList.presetPath() : makerList.presetPath()
    }
    function makerPath(name: string): string {
        const path = makerList.fullPath(name)
        return path === 0 ? "" : path
    }
    function userPath(name: string): string {
        const path = userList.fullPath(name)
        return path === 0 ? "" : path
    }
    // Redraws the marks of both lists from their chosen entries.
    function refreshMarks() {
        quiet(() => {
            makerList.refreshChecked()
            userList.refreshChecked()
        })
    }

    // ---- Edit modes

    // Ends the edit mode as EXIT does (a new order is stored and published).
    function endEdit() {
        const mode = editIndex
        if (mode < 0)
            return
        menu.closeEditList()
        if (mode === EditListMenu.Sort_Mode) {
            if (!PresetSectionLists.sameOrder(userList.getListObjectsOfCurrentSort(), userPresets))
                publishUser()
        }
        storeOrder()
        editEnded(mode)
    }
    // Closes every question, notice and dialog; an export waiting for an answer skips the rest
    // of its conflicts, so that nothing is overwritten unasked. The edit mode ends.
    function closeAll() {
        if (overwriteQuestion.opened) {
            overwriteQuestion.close()
            userList.answerOverWrite(false, true)
        }
        writeError.close()
        deleteQuestion.close()
        importNotice.close()
        if (importDialog.visible)
            importDialog.reject()
        if (exportDialog.visible)
            exportDialog.reject()
        endEdit()
    }

    // Runs `work` without reporting list changes as the user's choice.
    function quiet(work: var) {
        const before = guard.quiet
        guard.quiet = true
        try {
            work()
        } finally {
            guard.quiet = before
        }
    }
    function takeFocus() {
        if (frame)
            frame.forceActiveFocus()
    }
    function showHint(mode: int) {
        let shown = false
        if (frame) {
            if (mode === EditListMenu.Copy_Mode)
                shown = frame.openCopyMessage()
            else if (mode === EditListMenu.Export_Mode)
                shown = frame.openExportMessage()
            else if (mode === EditListMenu.Delete_Mode)
                shown = frame.openDeleteMessage()
        }
        if (!shown)
            takeFocus()
    }
    function chosen(list: UserPresetView, other: UserPresetView) {
        if (guard.quiet || list.checkedIndex < 0)
            return
        quiet(() => other.selectOff())
        // The effect-off report of the same click follows at once; later ones are new choices.
        guard.reported = list
        forgetReport.restart()
        presetChosen(list === userList, list.presetName(), list.presetPath())
    }
    // A click while the effect is off; a click that chose a new preset has been reported.
    function clickedWhileOff(list: UserPresetView) {
        if (guard.quiet || guard.reported === list || list.checkedIndex < 0)
            return
        presetChosen(list === userList, list.presetName(), list.presetPath())
    }
    function showWriteError(exporting: bool) {
        writeError.exporting = exporting
        writeError.open()
    }
    function runImport(files: var) {
        if (files.length > 0)
            importFolder = PresetSectionLists.folderOf(files[0])
        const result = userList.importFiles(files, effectKind)
        lastImport = result
        reload()
        endEdit()
        if (result.failed.length > 0)
            showWriteError(false)
        else if (result.skipped.length > 0) {
            importNotice.upperText = userList.importSkippedText(result.skipped)
            importNotice.open()
        }
    }

    QtObject {
        id: guard
        property bool quiet: false
        property var reported: null
    }
    Timer {
        id: forgetReport
        interval: 0
        onTriggered: guard.reported = null
    }
    Connections {
        target: root.frame
        enabled: root.frame !== null
        function onCopyMessageCloseChanged() { root.takeFocus() }
        function onDeleteMessageCloseChanged() { root.takeFocus() }
        function onExportMessageCloseChanged() { root.takeFocus() }
    }

    UserPresetView {
        id: makerList
        objectName: "makerList"
        x: root.makerPos.x
        y: root.makerPos.y
        userPreset: false
        filePath: root.categoryPath
        labelText: "PRESETS"
        labelTipOn: root.toolTipOn
        labelTipText: root.makerTip
        rowCount: 1
        editIndex: root.editIndex
        eqOn: root.eqOn
        shiftPress: root.frame ? root.frame.shiftPress : false
        controlPress: root.frame ? root.frame.controlPress : false
        // In a list edit the maker presets only serve as copy sources.
        enableButton: root.editIndex === EditListMenu.Copy_Mode
        onAllOffSelectedChanged: userList.allOffSelectedPreset()
        onCheckedIndexChanged: root.chosen(makerList, userList)
        onChangedEqOnChanged: root.clickedWhileOff(makerList)
    }

    UserPresetView {
        id: userList
        objectName: "userList"
        x: root.userPos.x
        y: root.userPos.y
        filePath: root.categoryPath
        labelText: "USER PRESETS"
        labelTipOn: root.toolTipOn
        labelTipText: root.userTip
        rowCount: root.userRows
        editIndex: root.editIndex
        eqOn: root.eqOn
        shiftPress: root.frame ? root.frame.shiftPress : false
        controlPress: root.frame ? root.frame.controlPress : false
        enableButton: root.editIndex !== EditListMenu.Import_Mode || root.userEnabledInImport
        focus: true
        onAllOffSelectedChanged: makerList.allOffSelectedPreset()
        onCheckedIndexChanged: root.chosen(userList, makerList)
        onChangedEqOnChanged: root.clickedWhileOff(userList)
        onOpenOverWriteGameMessage: name => overwriteQuestion.ask(name)
        onOpenOverWriteHpMessage: name => overwriteQuestion.ask(name)
        onOpenFileWriteErrorGameMessage: root.showWriteError(true)
        onOpenFileWriteErrorHpMessage: root.showWriteError(true)
        onExportFinished: {
            root.reload()
            root.endEdit()
        }
    }

    PresetPlusButton {
        id: plusButton
        objectName: "plusButton"
        x: root.plusPos.x
        y: root.plusPos.y
        enabled: root.plusEnabled && !root.editing
        toolTipOn: root.toolTipOn
        toolTipText: root.plusTip
        onClicked: root.plusClicked()
    }

    EditListMenu {
        id: menu
        objectName: "editListMenu"
        x: root.menuRect.x
        y: root.menuRect.y
        width: root.menuRect.width
        height: root.menuRect.height
        toolTipOn: root.toolTipOn
        toolTipText: root.menuTip
        okCancelEnable: userList.presetModel.selectedCount + makerList.presetModel.selectedCount > 0
        onSelectIndexChanged: {
            switch (selectIndex) {
            case EditListMenu.Import_Mode:
                if (String(root.importFolder) !== "")
                    importDialog.currentFolder = root.importFolder
                importDialog.open()
                break
            case EditListMenu.Sort_Mode:
                root.sortStartName = userList.presetName()
                root.takeFocus()
                break
            case EditListMenu.Copy_Mode:
            case EditListMenu.Export_Mode:
            case EditListMenu.Delete_Mode:
                root.showHint(selectIndex)
                break
            }
        }
        onOkChanged: {
            switch (selectIndex) {
            case EditListMenu.Copy_Mode: {
                const makerCopied = makerList.copyFiles()
                const copied = userList.copyFiles() && makerCopied
                root.reload()
                root.endEdit()
                if (!copied)
                    root.showWriteError(false)
                break
            }
            case EditListMenu.Export_Mode:
                if (String(root.exportFolder) !== "")
                    exportDialog.currentFolder = root.exportFolder
                exportDialog.open()
                break
            case EditListMenu.Delete_Mode:
                deleteQuestion.open()
                break
            }
        }
        onCancelChanged: root.endEdit()
    }

    GmFileDialog {
        id: importDialog
        objectName: "importDialog"
        title: "Import Preset"
        fileMode: FileDialog.OpenFiles
        // Made before the view is in its window: a dialog without a window never shows.
        parentWindow: root.Window.window
        onAccepted: root.runImport(selectedFiles)
        onRejected: root.endEdit()
    }

    FolderDialog {
        id: exportDialog
        objectName: "exportDialog"
        title: "Export Preset"
        parentWindow: root.Window.window
        onAccepted: {
            root.exportFolder = selectedFolder
            if (!userList.exportFiles(selectedFolder, root.effectKind === 2)) {
                root.reload()
                root.endEdit()
                root.showWriteError(false)
            }
        }
        onRejected: root.endEdit()
    }

    SaveMessagePopup {
        id: overwriteQuestion
        objectName: "overwriteQuestion"

        function ask(name: string) {
            upperText = qsTr("15300011").arg(name)
            checkbox = false
            open()
        }

        specified: SaveMessagePopup.Info
        buttons: 1
        centerButtonText: "SKIP"
        rightButtonText: "OK"
        lowerText: qsTr("15300012")
        lowerTextVisible: true
        checkboxText: qsTr("15300013")
        Component.onCompleted: settingOverWriteMsgProperty()
        onClickedCbuttonChanged: {
            close()
            userList.answerOverWrite(false, checkbox)
        }
        onClickedRbuttonChanged: {
            close()
            userList.answerOverWrite(true, checkbox)
        }
    }

    SaveMessagePopup {
        id: writeError
        objectName: "writeError"
        // Whether a waiting export goes on once it is closed.
        property bool exporting: false
        specified: SaveMessagePopup.Warn
        buttons: 0
        rightButtonText: "OK"
        upperText: qsTr("15300010")
        onClosed: {
            if (exporting) {
                exporting = false
                userList.answerWriteError()
            }
        }
    }

    SaveMessagePopup {
        id: deleteQuestion
        objectName: "deleteQuestion"
        specified: SaveMessagePopup.Warn
        buttons: 1
        centerButtonText: "CANCEL"
        rightButtonText: "OK"
        upperText: qsTr("15200003")
        lowerText: qsTr("15100000")
        lowerTextVisible: true
        onClickedCbuttonChanged: root.endEdit()
        onClickedRbuttonChanged: {
            const deleted = userList.deleteFiles()
            root.reload()
            root.deleteFinished()
            root.endEdit()
            if (!deleted)
                root.showWriteError(false)
        }
    }

    SaveMessagePopup {
        id: importNotice
        objectName: "importNotice"
        specified: SaveMessagePopup.Warn
        buttons: 0
        rightButtonText: "OK"
    }
}
