import QtQuick
import QtQuick.Dialogs
import com.korvan.kpx
import view.common
import view.common.style
import view.detail.preset

// A host of the preset grid as the game effect and headphone monitor views use it: a maker row,
// a user grid and the edit-list menu over the game effect presets, with the import and export
// dialogs and the questions. Not part of the application: the tests drive it and the screenshot
// tool pictures it.
Item {
    id: host

    readonly property string categoryPath: "/Korvan/PX/Presets/01 Game Effect"
    // The user's order of the user presets, as identifiers (kept in the settings by a real host).
    property var order: []
    property alias makerList: makerList
    property alias userList: userList
    property alias menu: menu
    property alias importDialog: importDialog
    property alias exportDialog: exportDialog
    property alias overwriteQuestion: overwriteQuestion
    property alias writeError: writeError
    property alias deleteQuestion: deleteQuestion
    property alias importNotice: importNotice
    property int editIndex: menu.selectIndex
    property bool eqOn: true
    // The last import's outcome and the last export's.
    property var lastImport: ({})
    property var lastExport: undefined

    function reload() {
        makerList.fileList(GmPreset.presetList(GmPreset.PresetType_GameFxVender))
        userList.fileList(GmPreset.presetList(GmPreset.PresetType_GameFxUser, order))
        storeOrder()
    }
    function storeOrder() {
        order = GmPreset.uuidListFrom(userList.getListObjectsOfCurrentSort())
    }
    function endEdit() {
        menu.closeEditList()
    }

    width: 960
    height: 540

    UserPresetView {
        id: makerList
        objectName: "makerList"
        x: 149
        y: 70
        userPreset: false
        filePath: host.categoryPath
        labelText: "PRESETS"
        rowCount: 1
        editIndex: host.editIndex
        eqOn: host.eqOn
        // In a list edit the maker presets only serve as copy sources.
        enableButton: host.editIndex === EditListMenu.Copy_Mode
        onAllOffSelectedChanged: userList.allOffSelectedPreset()
        onCheckedIndexChanged: if (checkedIndex >= 0) userList.selectOff()
    }

    UserPresetView {
        id: userList
        objectName: "userList"
        x: 149
        y: 288
        filePath: host.categoryPath
        labelText: "USER PRESETS"
        labelTipText: "Selects an Effect to be assigned to the GAME EFFECT 1, 2, or 3 button on the unit."
        editIndex: host.editIndex
        eqOn: host.eqOn
        enableButton: host.editIndex !== EditListMenu.Import_Mode
        focus: true
        onAllOffSelectedChanged: makerList.allOffSelectedPreset()
        onCheckedIndexChanged: if (checkedIndex >= 0) makerList.selectOff()
        onOpenOverWriteGameMessage: name => {
            overwriteQuestion.upperText = qsTranslate("GameFxView", "15300011").arg(name)
            overwriteQuestion.checkbox = false
            overwriteQuestion.open()
        }
        onOpenFileWriteErrorGameMessage: {
            writeError.exporting = true
            writeError.open()
        }
        onExportFinished: allExported => {
            host.lastExport = allExported
            host.reload()
            host.endEdit()
        }
    }

    EditListMenu {
        id: menu
        objectName: "editListMenu"
        x: 603
        y: 288
        width: 225
        toolTipText: "Enables you to edit the USER PRESETS list. You can choose an operation such as loading a shared effect or exporting the stored effect."
        okCancelEnable: userList.presetModel.selectedCount + makerList.presetModel.selectedCount > 0
        onSelectIndexChanged: {
            if (selectIndex === EditListMenu.Import_Mode)
                importDialog.open()
        }
        onOkChanged: {
            switch (selectIndex) {
            case EditListMenu.Copy_Mode:
                makerList.copyFiles()
                userList.copyFiles()
                host.reload()
                host.endEdit()
                break
            case EditListMenu.Export_Mode:
                exportDialog.open()
                break
            case EditListMenu.Delete_Mode:
                deleteQuestion.open()
                break
            }
        }
        onCancelChanged: {
            if (selectIndex === EditListMenu.Sort_Mode)
                host.storeOrder()
            host.endEdit()
        }
    }

    GmFileDialog {
        id: importDialog
        objectName: "importDialog"
        title: "Import Preset"
        fileMode: FileDialog.OpenFiles
        // Made before the host is in its window: a dialog without a window never shows.
        parentWindow: host.Window.window
        onAccepted: {
            host.lastImport = userList.importFiles(selectedFiles, 2)
            host.reload()
            host.endEdit()
            if (host.lastImport.failed.length > 0) {
                writeError.exporting = false
                writeError.open()
            } else if (host.lastImport.skipped.length > 0) {
                importNotice.upperText = userList.importSkippedText(host.lastImport.skipped)
                importNotice.open()
            }
        }
        onRejected: host.endEdit()
    }

    FolderDialog {
        id: exportDialog
        objectName: "exportDialog"
        title: "Export Preset"
        parentWindow: host.Window.window
        onAccepted: {
            if (!userList.exportFiles(selectedFolder, true))
                host.endEdit()
        }
        onRejected: host.endEdit()
    }

    SaveMessagePopup {
        id: overwriteQuestion
        objectName: "overwriteQuestion"
        specified: SaveMessagePopup.Info
        buttons: 1
        centerButtonText: "SKIP"
        rightButtonText: "OK"
        lowerText: qsTranslate("GameFxView", "15300012")
        lowerTextVisible: true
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
        upperText: qsTranslate("GameFxView", "15300010")
        onClosed: if (exporting) userList.answerWriteError()
    }

    SaveMessagePopup {
        id: deleteQuestion
        objectName: "deleteQuestion"
        specified: SaveMessagePopup.Warn
        buttons: 1
        centerButtonText: "CANCEL"
        rightButtonText: "OK"
        upperText: qsTranslate("GameFxView", "15200003")
        lowerText: qsTranslate("GameFxView", "15100000")
        lowerTextVisible: true
        onClickedCbuttonChanged: host.endEdit()
        onClickedRbuttonChanged: {
            userList.deleteFiles()
            host.reload()
            host.endEdit()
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
