import QtQuick
import com.korvan.kpx
import view.common
import view.common.style
import view.detail.preset

// A host of the preset section as the game effect view uses it: maker row, user grid, "+" and
// the edit-list menu over the game effect presets, in a view frame that gives the hints. Not part
// of the application: the tests drive it and the screenshot tool pictures it.
Item {
    id: host

    readonly property string categoryPath: "/Korvan/PX/Presets/01 Game Effect"
    // The user's order of the user presets, as identifiers (kept in the settings by a real view).
    property alias order: section.order
    property alias section: section
    property alias frame: frame
    property alias makerList: section.makerList
    property alias userList: section.userList
    property alias menu: section.menu
    property alias importDialog: section.importDialog
    property alias exportDialog: section.exportDialog
    property alias overwriteQuestion: section.overwriteQuestion
    property alias writeError: section.writeError
    property alias deleteQuestion: section.deleteQuestion
    property alias importNotice: section.importNotice
    readonly property int editIndex: section.editIndex
    property alias eqOn: section.eqOn
    // The last import's outcome and the last export's.
    property alias lastImport: section.lastImport
    property var lastExport: undefined

    function reload() {
        section.reload()
    }
    function storeOrder() {
        section.storeOrder()
    }
    function endEdit() {
        section.endEdit()
    }

    width: 960
    height: 540

    ContentView {
        id: frame
        name: "PRESETS"
        // The hints are the section's business here; a test switches them on.
        notNextCopy: true
        notNextDelete: true
        notNextExport: true
    }

    PresetLibrarySection {
        id: section
        frame: frame
        categoryPath: host.categoryPath
        venderType: GmPreset.PresetType_GameFxVender
        userType: GmPreset.PresetType_GameFxUser
        effectKind: 2
        makerPos: Qt.point(149, 70)
        userPos: Qt.point(149, 288)
        plusPos: Qt.point(352, 304)
        menuRect: Qt.rect(603, 288, 225, 44)
        userTip: "Selects an Effect to be assigned to the GAME EFFECT 1, 2, or 3 button on the unit."
        menuTip: "Enables you to edit the USER PRESETS list. You can choose an operation such as loading a shared effect or exporting the stored effect."
    }
    Connections {
        target: section.userList
        function onExportFinished(allExported) { host.lastExport = allExported }
    }
}
