import QtQuick
import QtTest
import QuickToolkit
import com.korvan.kpx
import view.common
import view.detail.preset

// The preset grid in a host, against a real unit and the real preset library on the runner's
// temporary home: what lies in the folders is the truth.
Item {
    id: root
    width: 960
    height: 540

    ParameterModelBridge { id: bridge }

    PresetListHost { id: host }

    SignalSpy { id: exportsDone; target: host.userList; signalName: "exportFinished" }
    SignalSpy { id: chosen; target: host.section; signalName: "presetChosen" }
    SignalSpy { id: editsEnded; target: host.section; signalName: "editEnded" }

    TestCase {
        name: "PresetView"
        when: windowShown

        readonly property var userList: host.userList
        readonly property var makerList: host.makerList
        readonly property var menu: host.menu

        function userFolder() {
            return GmPreset.presetPass(true, host.categoryPath)
        }
        // A folder of its own below the temporary documents folder, emptied.
        function scratch(name) {
            const path = NewPath.fromPath(GmPreset.presetPass(true, "") + "/" + name)
            verify(path.mkdir(), path.filePath)
            for (const file of path.glob(["*.pxpreset"]))
                verify(file.unlink(), file.filePath)
            return path.filePath
        }
        function filesIn(folder) {
            return NewPath.fromPath(folder).glob(["*.pxpreset"]).map(p => p.filePath)
        }
        function namesIn(folder) {
            return filesIn(folder).map(p => GmPreset.friendlyName(p)).sort()
        }
        function keys(list) {
            return list.getListObjectsOfCurrentSort().map(e => e.key)
        }
        function selectedKeys(list) {
            return list.getListObjectsOfCurrentSort().filter(e => e.selected).map(e => e.key)
        }
        // User presets made from the unit's data, listed in the order given.
        function makeUserPresets(names) {
            for (const name of names)
                verify(GmPreset.createPreset(GmPreset.PresetType_GameFx, 1, 0, name, false), name)
            const entries = GmPreset.presetList(GmPreset.PresetType_GameFxUser)
            entries.sort((a, b) => names.indexOf(a.key) - names.indexOf(b.key))
            host.order = GmPreset.uuidListFrom(entries)
            reload()
            compare(keys(userList), names)
        }
        // Lists again, and lays the grids out at once (they would on the next frame).
        function reload() {
            host.reload()
            findChild(userList, "presetGrid").forceLayout()
            findChild(makerList, "presetGrid").forceLayout()
        }
        function button(list, index) {
            const grid = findChild(list, "presetGrid")
            grid.forceLayout()
            grid.positionViewAtIndex(index, GridView.Contain)
            const found = findChild(list, "presetButton" + index)
            verify(found, "button " + index)
            return found
        }
        function click(list, index, modifiers) {
            mouseClick(button(list, index), 20, 20, Qt.LeftButton, modifiers === undefined ? Qt.NoModifier : modifiers)
        }
        function clickButtonOf(popup, name) {
            const found = findChild(popup, name)
            verify(found, name)
            mouseClick(found)
        }
        // Picks a file in the open import dialog as a user does: its folder, a click on the
        // file's entry in the dialog's list, and Open.
        function chooseFile(folder, name) {
            const dialog = host.importDialog
            tryVerify(() => dialog.visible, 20000)
            dialog.currentFolder = "file://" + folder
            const content = root.Window.window.contentItem
            let entry = null
            tryVerify(() => {
                const list = findChild(content, "fileDialogListView")
                if (!list)
                    return false
                for (let i = 0; i < list.count; ++i) {
                    const candidate = findChild(list, "fileDialogDelegate" + i)
                    // The listing of the folder shown before may still be there.
                    if (candidate && candidate.fileUrl.toString() === "file://" + folder + "/" + name)
                        entry = candidate
                }
                return entry !== null
            }, 20000, "entry " + name)
            mouseClick(entry)
            compare(dialog.selectedFile.toString(), "file://" + folder + "/" + name)
            dialog.accept()
        }
        function enterMode(mode) {
            menu.selectIndex = mode
            compare(userList.editIndex, mode)
        }

        function initTestCase() {
            tryVerify(() => bridge.instanceValid(), 20000)
            reload()
            verify(keys(makerList).length >= 9, "maker presets: " + keys(makerList))
        }
        // A failed test leaves no dialog open over the next one.
        function cleanup() {
            for (const dialog of [host.importDialog, host.exportDialog]) {
                if (dialog.visible)
                    dialog.reject()
            }
            for (const popup of [host.overwriteQuestion, host.writeError, host.deleteQuestion, host.importNotice]) {
                if (popup.opened)
                    popup.close()
            }
        }
        function init() {
            for (const file of filesIn(userFolder()))
                verify(GmPreset.deleteFile(file))
            host.order = []
            menu.closeEditList()
            reload()
            makerList.selectOff()
            userList.selectOff()
            userList.forceActiveFocus()
            host.lastExport = undefined
            host.lastImport = ({})
            host.eqOn = true
            host.frame.notNextCopy = true
            host.frame.notNextDelete = true
            host.frame.notNextExport = true
            host.section.makerNames = []
            exportsDone.clear()
            chosen.clear()
            editsEnded.clear()
        }

        // Normal mode: a click chooses, the arrow keys move the choice through the columns.
        function test_clicksAndArrowKeys() {
            makeUserPresets(["A", "B", "C", "D", "E"])
            click(userList, 3)
            compare(userList.checkedIndex, 3)
            compare(userList.presetName(), "D")
            const eqRequests = userList.changedEqOn
            keyClick(Qt.Key_Up)
            compare(userList.checkedIndex, 2)
            keyClick(Qt.Key_Down)
            compare(userList.checkedIndex, 3)
            keyClick(Qt.Key_Down) // the lower cell of its column: nothing below
            compare(userList.checkedIndex, 3)
            keyClick(Qt.Key_Left)
            compare(userList.checkedIndex, 1)
            keyClick(Qt.Key_Right)
            keyClick(Qt.Key_Right) // index 5 does not exist
            compare(userList.checkedIndex, 3)
            compare(userList.changedEqOn, eqRequests)
            // Choosing while the EQ is off asks the host to switch it on; the maker row lets go.
            host.eqOn = false
            const makerRequests = makerList.changedEqOn
            click(makerList, 2)
            compare(makerList.checkedIndex, 2)
            compare(userList.checkedIndex, -1)
            verify(makerList.changedEqOn !== makerRequests)
        }

        // The section reports the user's choices, once each, and never its own.
        function test_sectionReportsChoices() {
            makeUserPresets(["A", "B"])
            click(userList, 1)
            compare(chosen.count, 1)
            compare(Array.from(chosen.signalArguments[0]), [true, "B", userList.fullPath("B")])
            const arena = keys(makerList).indexOf("Arena")
            click(makerList, arena)
            compare(chosen.count, 2)
            compare(chosen.signalArguments[1][0], false)
            compare(chosen.signalArguments[1][1], "Arena")
            compare(userList.checkedIndex, -1)
            // A key moves the choice: reported.
            userList.forceActiveFocus()
            compare(host.section.selectByName("A"), 2)
            compare(makerList.checkedIndex, -1)
            compare(chosen.count, 2)
            keyClick(Qt.Key_Down)
            compare(chosen.count, 3)
            compare(chosen.signalArguments[2][1], "B")
            // With the effect off, a click on the chosen preset is a choice again, a click on
            // another one only once.
            host.eqOn = false
            click(userList, 1)
            compare(chosen.count, 4)
            click(userList, 0)
            compare(chosen.count, 5)
            compare(chosen.signalArguments[4][1], "A")
            // Choosing from outside, re-listing and clearing stay quiet.
            compare(host.section.selectByName("Search"), 1)
            compare(host.section.currentName(), "Search")
            verify(!host.section.currentIsUser())
            compare(host.section.selectByName("nothing"), 0)
            verify(!host.section.hasSelection())
            verify(host.section.selectFirst())
            compare(makerList.checkedIndex, 0)
            reload()
            compare(chosen.count, 5)
        }

        // The maker presets offered are the named ones, in the order given; the lists as listed
        // are published.
        function test_makerOrderAndPublishedLists() {
            makeUserPresets(["U1", "U2"])
            host.section.makerNames = ["Search", "Arena", "No such preset", "Engage-M"]
            reload()
            compare(keys(makerList), ["Search", "Arena", "Engage-M"])
            compare(host.section.makerPresets.map(e => e.key), ["Search", "Arena", "Engage-M"])
            compare(host.section.userPresets.map(e => e.key), ["U1", "U2"])
            compare(host.section.makerPath("Arena"), makerList.fullPath("Arena"))
            compare(host.section.userPath("None"), "")
        }

        // The hints come from the frame unless suppressed; the frame takes the focus after them.
        function test_hintsThroughTheFrame() {
            makeUserPresets(["A"])
            host.frame.notNextCopy = false
            enterMode(EditListMenu.Copy_Mode)
            tryVerify(() => host.frame.confirmationOpened, 20000)
            keyClick(Qt.Key_Escape)
            tryVerify(() => !host.frame.confirmationOpened, 20000)
            tryVerify(() => host.frame.activeFocus, 20000)
            host.section.endEdit()
            compare(editsEnded.count, 1)
            compare(editsEnded.signalArguments[0][0], EditListMenu.Copy_Mode)
            // Suppressed: no hint, the frame has the focus at once.
            userList.forceActiveFocus()
            enterMode(EditListMenu.Delete_Mode)
            verify(!host.frame.confirmationOpened)
            verify(host.frame.activeFocus)
            host.section.endEdit()
        }

        // Leaving Sort mode publishes a changed order and stores it; closeAll ends a mode and
        // closes what is open.
        function test_sortPublishesAndCloseAll() {
            makeUserPresets(["A", "B", "C"])
            enterMode(EditListMenu.Sort_Mode)
            userList.presetModel.swap(0, 2)
            compare(host.section.userPresets.map(e => e.key), ["A", "B", "C"])
            mouseClick(findChild(findChild(menu, "editListButtons"), "cancelButton"))
            compare(host.section.userPresets.map(e => e.key), ["C", "B", "A"])
            compare(host.order, GmPreset.uuidListFrom(userList.getListObjectsOfCurrentSort()))
            enterMode(EditListMenu.Delete_Mode)
            click(userList, 0)
            mouseClick(findChild(findChild(menu, "editListButtons"), "okButton"))
            tryVerify(() => host.deleteQuestion.opened, 20000)
            verify(host.section.confirmationOpened)
            host.section.closeAll()
            tryVerify(() => !host.section.confirmationOpened, 20000)
            compare(menu.selectIndex, -1)
            compare(namesIn(userFolder()), ["A", "B", "C"])
        }

        // Edit mode with real modifiers on the clicks.
        function test_selectionRules() {
            makeUserPresets(["A", "B", "C", "D", "E", "F"])
            enterMode(EditListMenu.Copy_Mode)
            click(makerList, 0)
            compare(selectedKeys(makerList).length, 1)
            click(userList, 1)
            compare(selectedKeys(userList), ["B"])
            compare(selectedKeys(makerList), []) // the other list let go
            click(userList, 3, Qt.ControlModifier)
            compare(selectedKeys(userList), ["B", "D"])
            click(userList, 5, Qt.ShiftModifier)
            compare(selectedKeys(userList), ["D", "E", "F"])
            click(userList, 4)
            compare(selectedKeys(userList), ["E"])
            click(userList, 4)
            compare(selectedKeys(userList), [])
            compare(userList.selectedIndex, -1)
            // Shift on the fourth without an anchor: the first four.
            click(userList, 3, Qt.ShiftModifier)
            compare(selectedKeys(userList), ["A", "B", "C", "D"])
            // A new mode starts with nothing picked.
            enterMode(EditListMenu.Delete_Mode)
            compare(userList.selectedCount(), 0)
        }

        // The second click of a quick double click counts.
        function test_doubleClickTogglesTwice() {
            makeUserPresets(["A", "B"])
            enterMode(EditListMenu.Delete_Mode)
            click(userList, 0, Qt.ControlModifier)
            mouseDoubleClickSequence(button(userList, 1), 20, 20, Qt.LeftButton, Qt.ControlModifier)
            compare(selectedKeys(userList), ["A"])
        }

        function test_editMenu() {
            compare(findChild(menu, "editListTitle").text, "EDIT LIST")
            verify(findChild(menu, "editListArrow").visible)
            verify(!findChild(menu, "editListButtons").visible)
            // The menu opens below on a click; an item chooses the mode.
            mouseClick(menu)
            const popup = findChild(menu, "editModePopup")
            tryVerify(() => popup.opened, 20000)
            mouseClick(menu, 100, menu.height + 1 + 3 * 41 + 20) // the fourth item: Sort
            compare(menu.selectIndex, EditListMenu.Sort_Mode)
            compare(findChild(menu, "editListTitle").text, "Sort")
            const buttons = findChild(menu, "editListButtons")
            verify(buttons.visible)
            verify(!findChild(buttons, "okButton").visible)
            verify(findChild(buttons, "cancelButton").visible)
            compare(findChild(buttons, "cancelButton").text, "EXIT")
            verify(!findChild(menu, "editListArrow").visible)
            mouseClick(findChild(buttons, "cancelButton"))
            compare(menu.selectIndex, -1)
            tryVerify(() => !popup.visible, 20000)
            // Import shows no buttons: the dialog does the rest.
            menu.selectIndex = EditListMenu.Import_Mode
            verify(!findChild(menu, "editListButtons").visible)
            tryVerify(() => host.importDialog.visible, 20000)
            host.importDialog.reject()
            compare(menu.selectIndex, -1)
        }

        // Copy: a maker preset and a user preset, each once, as "Copy - " user presets; the reload
        // keeps the chosen preset chosen and puts the copies last.
        function test_copy() {
            makeUserPresets(["Alpha", "Bravo"])
            click(userList, 1)
            compare(userList.presetName(), "Bravo")
            enterMode(EditListMenu.Copy_Mode)
            const arena = keys(makerList).indexOf("Arena")
            verify(arena >= 0)
            // A plain click in one list, a Ctrl-click in the other: both stay picked.
            click(makerList, arena)
            click(userList, 0, Qt.ControlModifier)
            compare(selectedKeys(makerList), ["Arena"])
            compare(selectedKeys(userList), ["Alpha"])
            const makerFiles = filesIn(GmPreset.presetPass(false, host.categoryPath)).length
            mouseClick(findChild(findChild(menu, "editListButtons"), "okButton"))
            compare(namesIn(userFolder()), ["Alpha", "Bravo", "Copy - Alpha", "Copy - Arena"])
            compare(filesIn(GmPreset.presetPass(false, host.categoryPath)).length, makerFiles)
            compare(keys(userList).slice(0, 2), ["Alpha", "Bravo"])
            compare(keys(userList).slice(2).sort(), ["Copy - Alpha", "Copy - Arena"])
            compare(userList.presetName(), "Bravo")
            compare(menu.selectIndex, -1)
            // The same preset copied again: the prefix twice, and the copy last.
            enterMode(EditListMenu.Copy_Mode)
            click(userList, 0)
            mouseClick(findChild(findChild(menu, "editListButtons"), "okButton"))
            compare(namesIn(userFolder()), ["Alpha", "Bravo", "Copy - Alpha", "Copy - Arena", "Copy - Copy - Alpha"])
            compare(keys(userList)[4], "Copy - Copy - Alpha")
        }

        function test_delete() {
            makeUserPresets(["A", "B", "C", "D"])
            const kept = filesIn(userFolder()).filter(p => ["A", "C"].includes(GmPreset.friendlyName(p)))
            click(userList, 2)
            enterMode(EditListMenu.Delete_Mode)
            click(userList, 1)
            click(userList, 3, Qt.ControlModifier)
            mouseClick(findChild(findChild(menu, "editListButtons"), "okButton"))
            tryVerify(() => host.deleteQuestion.opened, 20000)
            clickButtonOf(host.deleteQuestion, "rightButton")
            compare(filesIn(userFolder()).sort(), kept.sort())
            compare(keys(userList), ["A", "C"])
            compare(userList.presetName(), "C")
            // CANCEL deletes nothing.
            enterMode(EditListMenu.Delete_Mode)
            click(userList, 0)
            mouseClick(findChild(findChild(menu, "editListButtons"), "okButton"))
            tryVerify(() => host.deleteQuestion.opened, 20000)
            clickButtonOf(host.deleteQuestion, "centerButton")
            compare(namesIn(userFolder()), ["A", "C"])
            compare(menu.selectIndex, -1)
        }

        // Export of A, B, C into a folder that holds B (and C) already: the answers decide what
        // the folder holds afterwards. A file that was kept still carries the old preset "Old".
        function test_exportConflicts_data() {
            return [
                { tag: "SKIP", existing: ["B"], answers: [{ ok: false, all: false }],
                  expected: { A: "A", B: "Old", C: "C" } },
                { tag: "OK", existing: ["B"], answers: [{ ok: true, all: false }],
                  expected: { A: "A", B: "B", C: "C" } },
                { tag: "SKIP, apply to all", existing: ["B", "C"], answers: [{ ok: false, all: true }],
                  expected: { A: "A", B: "Old", C: "Old" } },
                { tag: "OK, apply to all", existing: ["B", "C"], answers: [{ ok: true, all: true }],
                  expected: { A: "A", B: "B", C: "C" } },
                { tag: "OK then SKIP", existing: ["B", "C"], answers: [{ ok: true, all: false }, { ok: false, all: false }],
                  expected: { A: "A", B: "B", C: "Old" } },
            ]
        }
        function test_exportConflicts(data) {
            makeUserPresets(["A", "B", "C", "Old"])
            const out = scratch("export")
            const old = filesIn(userFolder()).find(p => GmPreset.friendlyName(p) === "Old")
            for (const name of data.existing) {
                verify(GmPreset.exportFile(old, out + "/x.pxpreset"))
                verify(NewPath.fromPath(out + "/Old.pxpreset").rename(NewPath.fromPath(out + "/" + name + ".pxpreset")))
            }
            enterMode(EditListMenu.Export_Mode)
            click(userList, 0)
            click(userList, 2, Qt.ShiftModifier)
            compare(selectedKeys(userList), ["A", "B", "C"])
            mouseClick(findChild(findChild(menu, "editListButtons"), "okButton"))
            tryVerify(() => host.exportDialog.visible, 20000)
            host.exportDialog.currentFolder = "file://" + out
            host.exportDialog.selectedFolder = "file://" + out
            host.exportDialog.accept()
            for (const answer of data.answers) {
                tryVerify(() => host.overwriteQuestion.opened, 20000)
                const box = findChild(host.overwriteQuestion, "notNextBox")
                compare(box.text, "Apply the same process to all conflicts")
                if (answer.all)
                    mouseClick(box, 5, box.height / 2)
                compare(host.overwriteQuestion.checkbox, answer.all)
                clickButtonOf(host.overwriteQuestion, answer.ok ? "rightButton" : "centerButton")
                tryVerify(() => !host.overwriteQuestion.opened, 20000)
            }
            tryCompare(exportsDone, "count", 1, 20000)
            compare(host.lastExport, true)
            verify(!host.overwriteQuestion.opened)
            const found = {}
            for (const file of filesIn(out))
                found[NewPath.fromPath(file).stem] = GmPreset.friendlyName(file)
            compare(found, data.expected)
            compare(menu.selectIndex, -1)
            verify(!userList.exporting)
        }

        // A folder that refuses writes: the write error shows for the file and the export ends
        // reported as failed.
        function test_exportIntoRefusingFolder() {
            makeUserPresets(["A"])
            const refusing = "/proc"
            enterMode(EditListMenu.Export_Mode)
            click(userList, 0)
            mouseClick(findChild(findChild(menu, "editListButtons"), "okButton"))
            tryVerify(() => host.exportDialog.visible, 20000)
            host.exportDialog.selectedFolder = "file://" + refusing
            host.exportDialog.accept()
            tryVerify(() => host.writeError.opened, 20000)
            clickButtonOf(host.writeError, "rightButton")
            tryCompare(exportsDone, "count", 1, 20000)
            compare(host.lastExport, false)
            verify(!NewPath.fromPath(refusing + "/A.pxpreset").exists())
        }

        // A name no file name may carry is made safe, the preset itself keeps it.
        function test_exportUnsafeName() {
            makeUserPresets(["a/b:c*"])
            const out = scratch("unsafe")
            enterMode(EditListMenu.Export_Mode)
            click(userList, 0)
            verify(userList.exportFiles("file://" + out, true))
            tryCompare(exportsDone, "count", 1, 20000)
            const files = filesIn(out)
            compare(files.map(p => NewPath.fromPath(p).name), ["a_b_c_.pxpreset"])
            compare(GmPreset.friendlyName(files[0]), "a/b:c*")
        }

        // Import through the dialog, and a mixed batch as the dialog hands it over: good files
        // come in under free names, the others are skipped by name and told about.
        function test_import() {
            makeUserPresets(["Good"])
            const incoming = scratch("incoming")
            const good = filesIn(userFolder())[0]
            verify(GmPreset.exportFile(good, incoming + "/x.pxpreset"))
            verify(GmPreset.exportFile("/dev/null", incoming + "/x.pxpreset"))                 // null.pxpreset, empty
            verify(GmPreset.exportFile(NewPath.fromUrl(mainDocument).filePath, incoming + "/x.pxpreset")) // main.pxpreset, text
            const micPreset = GmPreset.presetList(GmPreset.PresetType_MicInput)[0].path        // another kind

            menu.selectIndex = EditListMenu.Import_Mode
            chooseFile(incoming, "Good.pxpreset")
            compare(host.lastImport.imported, 1)
            compare(keys(userList), ["Good", "Good(1)"])
            compare(menu.selectIndex, -1)
            verify(!host.importNotice.opened)

            const result = userList.importFiles(["file://" + incoming + "/Good.pxpreset", "file://" + incoming + "/null.pxpreset",
                                                 "file://" + incoming + "/main.pxpreset", "file://" + micPreset,
                                                 "file://" + incoming + "/missing.pxpreset"], 2)
            compare(result.imported, 1)
            compare(result.skipped, ["null.pxpreset", "main.pxpreset", NewPath.fromPath(micPreset).name, "missing.pxpreset"])
            compare(result.failed, [])
            reload()
            compare(keys(userList), ["Good", "Good(1)", "Good(2)"])
            compare(filesIn(userFolder()).length, 3)
            verify(userList.importSkippedText(result.skipped).indexOf("main.pxpreset") >= 0)
        }

        function test_importOfABadFileTellsTheUser() {
            const incoming = scratch("incoming-bad")
            verify(GmPreset.exportFile(NewPath.fromUrl(mainDocument).filePath, incoming + "/x.pxpreset"))
            menu.selectIndex = EditListMenu.Import_Mode
            chooseFile(incoming, "main.pxpreset")
            tryVerify(() => host.importNotice.opened, 20000)
            verify(host.importNotice.upperText.indexOf("main.pxpreset") >= 0)
            compare(filesIn(userFolder()), [])
            clickButtonOf(host.importNotice, "rightButton")
        }

        // Sort: a held press picks a preset up; crossing into another cell swaps; past the right
        // edge the grid pages a column and the preset lands in the newly shown cell. EXIT stores
        // the order, and the next listing follows it.
        function test_sortByDrag() {
            const names = []
            for (let i = 0; i < 12; ++i)
                names.push("P" + (i < 10 ? "0" : "") + i)
            makeUserPresets(names)
            const grid = findChild(userList, "presetGrid")
            const area = findChild(userList, "presetSortArea")
            verify(findChild(userList, "presetScrollBar").visible)
            enterMode(EditListMenu.Sort_Mode)
            verify(!grid.interactive)

            // Entry 0 (first column, upper row) to the upper cell of the second column.
            let x = 59, y = 32
            mousePress(area, x, y)
            tryVerify(() => area.held === 0, 20000)
            for (let step = 1; step <= 12; ++step)
                mouseMove(area, x + step * 10, y, -1, Qt.LeftButton)
            mouseRelease(area, x + 120, y)
            compare(keys(userList).slice(0, 4), ["P02", "P01", "P00", "P03"])
            compare(area.held, -1)

            // Entry 8 (fifth column, upper row) past the right edge.
            x = 4 * 118 + 59
            mousePress(area, x, y)
            tryVerify(() => area.held === 8, 20000)
            for (let step = 1; step <= 8; ++step)
                mouseMove(area, x + step * 10, y, -1, Qt.LeftButton)
            tryCompare(grid, "contentX", 118, 20000)
            tryVerify(() => area.held === 10, 20000)
            mouseRelease(area, x + 80, y)
            const sorted = keys(userList)
            compare(sorted[10], "P08")
            compare(sorted[8], "P10")

            // A short press is a click: it picks the preset, and only that one.
            mouseClick(area, 59, 32 + 65) // the lower cell of the second column now shown
            compare(selectedKeys(userList), [sorted[3]])

            mouseClick(findChild(findChild(menu, "editListButtons"), "cancelButton"))
            compare(menu.selectIndex, -1)
            reload()
            compare(keys(userList), sorted)
        }

        // A quick drag in Sort mode scrolls instead of picking up; the wheel pages a column.
        function test_scrolling() {
            const names = []
            for (let i = 0; i < 14; ++i)
                names.push("S" + (i < 10 ? "0" : "") + i)
            makeUserPresets(names)
            const grid = findChild(userList, "presetGrid")
            const area = findChild(userList, "presetSortArea")
            mouseWheel(grid, 100, 40, 0, 120)
            tryCompare(grid, "contentX", 118, 20000)
            mouseWheel(grid, 100, 40, 0, -120)
            tryCompare(grid, "contentX", 0, 20000)
            enterMode(EditListMenu.Sort_Mode)
            mousePress(area, 400, 32)
            mouseMove(area, 350, 32, -1, Qt.LeftButton) // at once: well before a press is held
            mouseMove(area, 280, 32, -1, Qt.LeftButton)
            mouseRelease(area, 280, 32)
            tryCompare(grid, "contentX", 118, 20000)
            compare(keys(userList), names)
            compare(selectedKeys(userList), [])
        }

        // Reloading keeps what was chosen and picked, drops what went and appends what came.
        function test_reloadMerges() {
            makeUserPresets(["A", "B", "C"])
            click(userList, 2)
            verify(GmPreset.deleteFile(userList.fullPath("A")))
            verify(GmPreset.createPreset(GmPreset.PresetType_GameFx, 1, 0, "D", false))
            reload()
            compare(keys(userList), ["B", "C", "D"])
            compare(userList.checkedIndex, 1)
            compare(userList.presetName(), "C")
            verify(GmPreset.deleteFile(userList.presetPath()))
            reload()
            compare(userList.checkedIndex, -1)
            compare(userList.presetName(), "")
            // Look-ups by name, path and identifier.
            compare(userList.fullPath("nothing"), 0)
            const uuid = GmPreset.uuid(userList.fullPath("D"))
            compare(userList.existUuid(uuid), "D")
            compare(userList.existUuid("no-such"), 0)
            verify(userList.existFriendName("B"))
            userList.selectIndex("D")
            compare(userList.checkedIndex, 1)
            compare(userList.leadPath(), userList.fullPath("B"))
        }
    }
}
