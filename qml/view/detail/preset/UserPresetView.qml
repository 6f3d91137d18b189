pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QuickToolkit
import com.korvan.kpx
import com.korvan.pxui
import view.common
import view.common.style

// A scrolling grid of preset buttons: one preset chosen (checked) in normal mode, several picked
// (selected) in an edit mode, dragged into a new order in Sort mode. The host lists the presets
// (`fileList`), decides what each edit operation means and reloads the lists afterwards; the
// grid owns the marks, the copy, export and delete loops over the picked presets, and the drag.
FocusScope {
    id: root

    enum Type { LeftKey, RightKey, UpKey, DownKey }

    // false: a maker list; its copies go into the user tree's `filePath`.
    property bool userPreset: true
    // The category's path below a tree's root ("/Korvan/PX/Presets/01 Game Effect").
    property string filePath: ""
    property string labelText: "USER PRESET"
    property alias labelX: label.x
    property alias labelY: label.y
    property alias labelColor: label.color
    property alias labelTipOn: label.toolTipOn
    property alias labelTipText: label.toolTipText
    property int rowCount: 2
    property int columnCount: 5
    // The chosen preset (-1 none) and the anchor of the edit-mode selection (-1 none). The
    // grid keeps them; a host that sets one calls refreshChecked() or refreshCheckedFlag().
    property int checkedIndex: -1
    property int selectedIndex: -1
    // Buttons stay enabled in an edit mode only while this is true.
    property bool enableButton: true
    // -1 none, 0 Copy, 1 Import, 2 Export, 3 Sort, 4 Delete.
    property int editIndex: -1
    // Inverted whenever this list starts a single selection (the host clears the other list).
    property bool allOffSelected: false
    // Modifier keys the host saw held; the click's own modifiers count as well.
    property bool shiftPress: false
    property bool controlPress: false
    property alias currentIndex: grid.currentIndex
    property real offsetY: 0
    // Whether the EQ of this list's category is on; `changedEqOn` is inverted when a preset is
    // chosen while it is off (the host switches the EQ on).
    property bool eqOn: false
    property bool changedEqOn: false

    // An export of this grid is running: its conflict questions and write errors come as the
    // signals below, and the next export waits until this one has finished.
    readonly property bool exporting: transfer.exporting
    readonly property alias presetModel: presets
    readonly property alias gridView: grid
    readonly property bool editMode: editIndex >= 0
    readonly property bool sortMode: editIndex === 3
    readonly property real cellWidth: 118
    readonly property real cellHeight: 65

    signal openOverWriteGameMessage(string name)
    signal openFileWriteErrorGameMessage()
    signal openOverWriteHpMessage(string name)
    signal openFileWriteErrorHpMessage()
    // An export started by exportFiles() has ended; false when a file could not be written.
    signal exportFinished(bool allExported)

    function count(): int {
        return presets.count
    }
    function selectedCount(): int {
        return presets.selectedCount
    }
    function allOffSelectedPreset() {
        presets.clearSelection()
        selectedIndex = -1
    }
    function shiftSelect(newIndex: int) {
        presets.shiftSelect(newIndex)
        allOffSelected = !allOffSelected
    }
    function isExistSelect(): bool {
        return presets.selectedCount > 0
    }
    function selectBegining(): bool {
        if (presets.count === 0)
            return false
        presets.check(0)
        grid.positionViewAtBeginning()
        return true
    }
    function selectOff() {
        presets.check(-1)
    }
    // Whether a listed file carries this friendly name (read from the files).
    function existFriendName(name: string): bool {
        for (let i = 0; i < presets.count; ++i) {
            if (GmPreset.friendlyName(presets.pathAt(i)) === name)
                return true
        }
        return false
    }
    // The key of the entry whose file has this UUID, or 0.
    function existUuid(uuid: string): var {
        for (let i = 0; i < presets.count; ++i) {
            if (GmPreset.uuid(presets.pathAt(i)) === uuid)
                return presets.keyAt(i)
        }
        return 0
    }
    function friendName(uuid: string): var {
        return existUuid(uuid)
    }
    // The path of the first entry with this key, or 0.
    function fullPath(friendName: string): var {
        const at = presets.indexOfKey(friendName)
        return at >= 0 ? presets.pathAt(at) : 0
    }
    // Chooses the entry whose file carries this friendly name, first rewriting that file from
    // the unit's block when asked; nothing is chosen without a match.
    function selectLoadPreset(friendName: string, overWrite: bool, presetType: int, blockNum: int) {
        for (let i = 0; i < presets.count; ++i) {
            const path = presets.pathAt(i)
            if (GmPreset.friendlyName(path) !== friendName)
                continue
            if (overWrite)
                GmPreset.overwritePreset(path, presetType, blockNum)
            checkAndShow(i)
            return
        }
    }
    // Chooses the entry with this key and shows it; without one nothing stays chosen.
    function selectIndex(friendlyName: string) {
        checkAndShow(presets.indexOfKey(friendlyName))
    }
    function presetName(): string {
        return presets.checkedIndex >= 0 ? presets.keyAt(presets.checkedIndex) : ""
    }
    function presetPath(): string {
        return presets.checkedIndex >= 0 ? presets.pathAt(presets.checkedIndex) : ""
    }
    function leadPath(): string {
        return presets.count > 0 ? presets.pathAt(0) : ""
    }
    function refreshChecked() {
        presets.check(checkedIndex)
    }
    function refreshCheckedFlag() {
        presets.selectOnly(selectedIndex)
    }
    // Copies the picked presets as new user presets; false when one could not be copied.
    function copyFiles(): bool {
        return PresetTransfer.copyFiles(GmPreset, presets.selectedPaths(), userPreset, filePath).length === 0
    }
    // Exports the picked presets into the folder (a file link) on a worker of the thread pool,
    // which waits for the host's answers to its questions. Returns at once; false when an
    // export of this grid is still running or nothing is picked.
    function exportFiles(dstPath: var, gameExport: bool): bool {
        return transfer.start(GmPreset.pass(dstPath), gameExport)
    }
    // The host's answer to an overwrite question: overwrite or skip, and whether the same holds
    // for every further conflict. Lets the export go on.
    function answerOverWrite(overwrite: bool, applyToAll: bool) {
        GmPreset.setOverWrite(overwrite)
        GmPreset.setSkip(applyToAll)
        GmPreset.wakeApp()
    }
    // The host closed the write error: the export goes on with the next file.
    function answerWriteError() {
        GmPreset.wakeApp()
    }
    // Deletes the files of the picked presets; false when one is still there.
    function deleteFiles(): bool {
        return PresetTransfer.deleteFiles(GmPreset, presets.selectedPaths()).length === 0
    }
    // Imports preset files (links or paths) of `effectType` (0 mic input, 1 mic effect, 2 game
    // effect, 3 monitor EQ) into the user tree's category folder. Returns {imported, skipped,
    // failed}; the host reloads the list and tells about the skipped and failed files.
    function importFiles(files: var, effectType: int): var {
        return PresetTransfer.importFiles(GmPreset, files, effectType, filePath)
    }
    // The notice about files an import skipped.
    function importSkippedText(names: var): string {
        return qsTr("15300030").arg(names.join(", "))
    }
    function fileList(newList: var) {
        presets.fileList(newList)
    }
    function resetFileList() {
        presets.refresh()
    }
    function getListObjectsOfCurrentSort(): var {
        return presets.list()
    }
    // Moves the chosen preset by an arrow key (a UserPresetView.Type member) in normal mode.
    function moveCheck(type: int): bool {
        if (editMode)
            return false
        const to = PresetSelection.moveCheck(presets.checkedIndex, type, rowCount, presets.count)
        if (to < 0)
            return false
        checkAndShow(to)
        return true
    }

    function checkAndShow(index: int) {
        presets.check(index)
        if (index >= 0)
            grid.positionViewAtIndex(index, GridView.Contain)
    }
    // A click on a button, taken on its release.
    function clickEntry(index: int) {
        if (!editMode) {
            presets.check(index)
            if (!eqOn)
                changedEqOn = !changedEqOn
            return
        }
        const shift = shiftPress || PresetSelection.shiftHeld()
        const control = controlPress || PresetSelection.controlHeld()
        if (presets.clickSelect(index, shift, control, sortMode))
            allOffSelected = !allOffSelected
    }
    // Scrolls by one column (a wheel notch or a drag past an edge).
    function page(direction: int) {
        pageAnimation.to = PresetGridMaths.pagedContentX(grid.contentX, direction, cellWidth, grid.contentWidth, grid.width)
        pageAnimation.restart()
    }

    implicitWidth: grid.x + grid.width
    implicitHeight: grid.y + grid.height + 25

    onEditIndexChanged: allOffSelectedPreset()
    Keys.onPressed: event => {
        const keys = [Qt.Key_Left, Qt.Key_Right, Qt.Key_Up, Qt.Key_Down]
        const type = keys.indexOf(event.key)
        if (type >= 0 && !root.editMode && root.checkedIndex >= 0) {
            root.moveCheck(type)
            event.accepted = true
        }
    }

    PresetListModel {
        id: presets
        onCheckedIndexChanged: root.checkedIndex = presets.checkedIndex
        onAnchorChanged: root.selectedIndex = presets.anchor
    }

    // The running export: the library's questions reach the host only from the grid that asked.
    QtObject {
        id: transfer

        property bool exporting: false
        property bool gameExport: false

        function start(folder: string, game: bool): bool {
            const sources = presets.selectedPaths()
            if (exporting || sources.length === 0 || folder === "")
                return false
            exporting = true
            gameExport = game
            QuickConcurrent.run(GmPreset, "exportFiles(const QStringList&, const QStringList&, bool)",
                                [sources, PresetTransfer.exportTargets(sources, folder), game],
                                (error, allExported) => {
                                    transfer.exporting = false
                                    root.exportFinished(!error && allExported)
                                })
            return true
        }
    }
    Connections {
        target: GmPreset
        enabled: transfer.exporting
        function onExistGameSignal(name) { root.openOverWriteGameMessage(name) }
        function onExistHpSignal(name) { root.openOverWriteHpMessage(name) }
        function onExportErrorGameSignal() { root.openFileWriteErrorGameMessage() }
        function onExportErrorHpSignal() { root.openFileWriteErrorHpMessage() }
    }

    GmToolTipText {
        id: label
        objectName: "presetLabel"
        x: 8
        y: 0
        state: GmText.Bold18p
        text: root.labelText
        color: "#e6e6e6"
    }

    GridView {
        id: grid
        objectName: "presetGrid"

        x: label.x - 8
        y: label.y + 29 + root.offsetY
        width: root.columnCount * root.cellWidth
        height: root.rowCount * root.cellHeight
        cellWidth: root.cellWidth
        cellHeight: root.cellHeight
        flow: GridView.FlowTopToBottom
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds
        snapMode: GridView.SnapToRow
        // Sort mode has a drag area of its own; elsewhere a drag flicks the grid.
        interactive: !root.sortMode
        clip: true
        // Every button lives as long as the list: a dragged one must survive paging.
        cacheBuffer: Math.max(0, contentWidth)
        model: presets
        currentIndex: -1
        keyNavigationEnabled: false

        Accessible.role: Accessible.List
        Accessible.name: root.labelText

        move: Transition {
            NumberAnimation { properties: "x,y"; duration: 100 }
        }
        moveDisplaced: Transition {
            NumberAnimation { properties: "x,y"; duration: 100 }
        }

        delegate: Item {
            id: cell

            required property int index
            required property string key
            required property bool checked
            required property bool selected

            width: root.cellWidth
            height: root.cellHeight

            GmToggleButton {
                objectName: "presetButton" + cell.index
                anchors.centerIn: parent
                width: 108
                height: 45
                text: cell.key
                checked: cell.checked
                selected: cell.selected
                editMode: root.editMode
                sortMode: root.sortMode
                dragging: sortArea.held === cell.index
                eqOn: root.eqOn
                enabled: !root.editMode || root.enableButton
                // Taken out of the grid while the ghost below stands for it.
                opacity: sortArea.dragging && sortArea.held === cell.index ? 0 : 1
                focusPolicy: Qt.NoFocus
                // Released, not clicked: the second click of a quick double click counts too.
                onReleased: root.clickEntry(cell.index)
            }
        }

        ScrollBar.horizontal: ScrollBar {
            id: scrollBar
            objectName: "presetScrollBar"
            parent: root
            x: grid.x
            y: grid.y + grid.height + 17
            width: grid.width
            height: 8
            padding: 0
            policy: grid.contentWidth > grid.width + 0.5 ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
            visible: policy === ScrollBar.AlwaysOn
            contentItem: Rectangle {
                implicitHeight: 8
                radius: 4
                color: Style.current.presetScrollBarColor
            }
            background: Item {}
        }

        // One column per wheel event: forward on, backward back.
        WheelHandler {
            acceptedDevices: PointerDevice.Mouse | PointerDevice.TouchPad
            onWheel: event => {
                const delta = event.angleDelta.y !== 0 ? event.angleDelta.y : -event.angleDelta.x
                if (delta !== 0)
                    root.page(delta > 0 ? 1 : -1)
            }
        }

        NumberAnimation {
            id: pageAnimation
            target: grid
            property: "contentX"
            duration: 300
            easing.type: Easing.OutCubic
            onFinished: sortArea.afterPaging()
        }

        // Sort mode: a press held for 300 ms picks a preset up (the grid then stands still) and
        // the drag swaps it along; a quick drag scrolls the grid; a press released without moving
        // is a click.
        MouseArea {
            id: sortArea
            objectName: "presetSortArea"

            property int held: -1
            property bool dragging: false
            property bool scrolling: false
            property real pressX: 0
            property real pressY: 0
            property real grabX: 0
            property real grabY: 0
            property real lastX: 0
            property real lastY: 0
            property real startContentX: 0
            // The ghost's place in the grid's frame.
            readonly property real itemX: lastX - grabX
            readonly property real itemY: lastY - grabY

            function cellAt(x: real, y: real): int {
                return PresetGridMaths.cellAt(grid.contentX + x, y, root.cellWidth, root.cellHeight, root.rowCount, presets.count)
            }
            // The ghost's centre decides its cell; no swaps while the grid pages.
            function follow() {
                if (pageAnimation.running)
                    return
                const direction = PresetGridMaths.pageDirection(itemX, ghost.width, grid.width, grid.contentX, grid.contentWidth)
                if (direction !== 0) {
                    root.page(direction)
                    return
                }
                const target = cellAt(itemX + ghost.width / 2, itemY + ghost.height / 2)
                if (target >= 0 && target !== held) {
                    presets.swap(held, target)
                    held = target
                }
            }
            function afterPaging() {
                if (dragging)
                    follow()
            }
            function reset() {
                holdTimer.stop()
                held = -1
                dragging = false
                scrolling = false
            }

            anchors.fill: parent
            z: 2
            enabled: root.sortMode && root.enableButton
            preventStealing: true

            onPressed: mouse => {
                reset()
                pressX = lastX = mouse.x
                pressY = lastY = mouse.y
                startContentX = grid.contentX
                holdTimer.restart()
            }
            onPositionChanged: mouse => {
                lastX = mouse.x
                lastY = mouse.y
                const moved = Math.abs(mouse.x - pressX) > Qt.styleHints.startDragDistance
                              || Math.abs(mouse.y - pressY) > Qt.styleHints.startDragDistance
                if (held >= 0) {
                    if (moved)
                        dragging = true
                    if (dragging)
                        follow()
                } else if (holdTimer.running && moved) {
                    holdTimer.stop()
                    scrolling = true
                }
                if (scrolling) {
                    const limit = Math.max(0, grid.contentWidth - grid.width)
                    grid.contentX = Math.max(0, Math.min(limit, startContentX - (mouse.x - pressX)))
                }
            }
            onReleased: {
                if (scrolling)
                    root.page(0)
                else if (!dragging) {
                    // A press on an empty cell is no click.
                    const index = PresetGridMaths.entryAt(grid.contentX + pressX, pressY, root.cellWidth, root.cellHeight,
                                                          root.rowCount, presets.count)
                    if (index >= 0)
                        root.clickEntry(index)
                }
                reset()
            }
            onCanceled: reset()

            Timer {
                id: holdTimer
                interval: 300
                onTriggered: {
                    const index = PresetGridMaths.entryAt(grid.contentX + sortArea.pressX, sortArea.pressY, root.cellWidth,
                                                          root.cellHeight, root.rowCount, presets.count)
                    if (index < 0)
                        return
                    // The grab point keeps its place on the button.
                    const cellX = Math.floor((grid.contentX + sortArea.pressX) / root.cellWidth) * root.cellWidth - grid.contentX
                    const cellY = Math.floor(sortArea.pressY / root.cellHeight) * root.cellHeight
                    sortArea.grabX = sortArea.pressX - cellX - (root.cellWidth - ghost.width) / 2
                    sortArea.grabY = sortArea.pressY - cellY - (root.cellHeight - ghost.height) / 2
                    sortArea.held = index
                }
            }
        }
    }

    // The dragged preset, above the grid and free to leave it.
    GmToggleButton {
        id: ghost
        objectName: "presetGhost"
        x: grid.x + sortArea.itemX
        y: grid.y + sortArea.itemY
        z: 3
        width: 108
        height: 45
        visible: sortArea.dragging
        text: presets.keyAt(sortArea.held)
        editMode: true
        sortMode: true
        dragging: true
        focusPolicy: Qt.NoFocus
        enabled: false
    }
}
