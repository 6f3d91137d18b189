import QtQuick
import QtTest
import QtQuick.Controls
import Qt.labs.settings
import QuickToolkit
import com.korvan.kpx
import PXApplication
import view.common.style

// The settings view in the main window against a virtual PX01: the unit's parameters, the HDMI
// popup following the unit's reports, backup and restore through the real file dialogs on real
// files (and the files RESTORE must refuse), factory reset, the scale menu's screen rules, tips,
// language and application initialisation. What the unit holds is the truth.
TestCase {
    id: testCase
    name: "SettingsView"
    when: windowShown

    property var main: null
    property var view: null
    property string folder: ""

    // The guides count as seen, so that none covers the controls under test.
    Settings {
        id: stored
        function markAll() {
            for (const key of ["homeGuide", "micSettingsGuide", "micFxGuide", "gameFxGuide",
                               "headPhoneMonitorGuide", "streamOutputMixerGuide"])
                setValue(key, true)
            sync()
        }
    }

    property int shellRuns: 0
    property int shellCode: -1
    QuickProcess {
        id: shell
        onFinished: code => {
            testCase.shellCode = code
            ++testCase.shellRuns
        }
    }

    function item(parent, name) {
        const found = findChild(parent, name)
        verify(found, name)
        return found
    }
    function setOnUnit(tag, value) {
        if (unit.current(tag) === value)
            return
        verify(unit.command({ "cmd": "set", "tag": tag, "value": value }))
        tryVerify(() => unit.current(tag) === value, 20000)
    }
    // Waits until the unit has taken everything the application sent before: a write sent now
    // arrives after it.
    function settle() {
        const led = unit.current("led_bright") === 0 ? 1 : 0
        bridgeWrite(led)
        tryVerify(() => unit.current("led_bright") === led, 20000)
    }
    function bridgeWrite(led) {
        item(view.hardwarePage, "ledMenu").activated(led)
    }
    function run(script) {
        const runs = shellRuns
        shell.start("/bin/sh", ["-c", script])
        tryVerify(() => shellRuns > runs, 20000, script)
        compare(shellCode, 0, script)
    }
    // Picks an entry of a drop-down with the mouse.
    function choose(menu, index) {
        mouseClick(menu)
        tryVerify(() => menu.popup.opened, 5000)
        const list = menu.popup.contentItem
        list.forceLayout()
        const entry = list.itemAtIndex(index)
        verify(entry, "entry " + index)
        mouseClick(entry)
        tryVerify(() => !menu.popup.visible, 5000)
    }
    function clickButton(popup, name) {
        tryVerify(() => popup.opened, 5000)
        mouseClick(item(popup.contentItem, name))
    }
    function fileUrl(name) {
        return "file://" + folder + "/" + name
    }
    // RESTORE with the dialog, as a user picks a file: its folder, a click on its entry, Open.
    function restoreFrom(name) {
        mouseClick(item(view.hardwarePage, "restoreButton"))
        const dialog = view.restoreDialog
        tryVerify(() => dialog.visible, 20000)
        dialog.currentFolder = "file://" + folder
        let entry = null
        tryVerify(() => {
            const list = findChild(main.contentItem, "fileDialogListView")
            if (!list)
                return false
            for (let i = 0; i < list.count; ++i) {
                const candidate = findChild(list, "fileDialogDelegate" + i)
                if (candidate && candidate.fileUrl.toString() === fileUrl(name))
                    entry = candidate
            }
            return entry !== null
        }, 20000, "entry " + name)
        mouseClick(entry)
        compare(dialog.selectedFile.toString(), fileUrl(name))
        dialog.accept()
    }
    // BACKUP NOW with the dialog: its folder, the name typed, Save.
    function backupTo(name) {
        mouseClick(item(view.hardwarePage, "backupButton"))
        const dialog = view.backupDialog
        tryVerify(() => dialog.visible, 20000)
        compare(dialog.nameFilters, ["Backup files (*.px01)"])
        dialog.currentFolder = "file://" + folder
        const field = item(main.contentItem, "fileNameTextField")
        field.text = ""
        mouseClick(field)
        keySequence("ctrl+a")
        for (const c of name)
            keyClick(c)
        keyClick(Qt.Key_Tab) // the name is taken when the field is left
        const accept = saveButton(field)
        mouseClick(accept)
        tryVerify(() => !dialog.visible, 20000)
        verify(dialog.selectedFile.toString().endsWith(folder + "/" + name + ".px01"), dialog.selectedFile)
    }
    // The dialog's accepting button, in the button box beside the name field.
    function saveButton(field) {
        const siblings = field.parent.children
        for (let i = 0; i < siblings.length; ++i) {
            const sibling = siblings[i]
            if (sibling.standardButton !== undefined) {
                // Qt 6.4's own dialog labels it "Open" in either mode.
                const button = sibling.standardButton(DialogButtonBox.Save) ?? sibling.standardButton(DialogButtonBox.Open)
                verify(button, "Save")
                return button
            }
        }
        fail("no button box")
    }

    function initTestCase() {
        stored.markAll()
        folder = settingsFolder + "/backups"
        verify(NewPath.fromPath(folder).mkdir())
        const component = Qt.createComponent(mainDocument)
        verify(component.status === Component.Ready, component.errorString())
        main = component.createObject(null)
        verify(main)
        tryVerify(() => main.ready && main.splashComplete && main.instanceValid, 30000)
        view = main.views[6]
        verify(view)
        PXApplication.screenWidth = 1920
        PXApplication.screenHeight = 1080
    }
    function cleanupTestCase() {
        main.closed = true
        main.destroy()
    }
    function init() {
        main.selectView(6)
        tryCompare(main, "viewIndex", 6)
        view.hardwareOn = true
        tryVerify(() => !item(main.contentItem, "busy").visible, 20000)
    }
    // A failed test leaves nothing open over the next one.
    function cleanup() {
        for (const dialog of [view.backupDialog, view.restoreDialog]) {
            if (dialog.visible)
                dialog.reject()
        }
        view.closeConfirmation()
    }

    function test_pagesAndTabs() {
        compare(view.name, "SETTINGS")
        verify(view.hardwarePage.visible && !view.applicationPage.visible)
        mouseClick(item(view, "applicationTab"))
        verify(!view.hardwarePage.visible && view.applicationPage.visible)
        // The page stays chosen while another view is shown.
        main.selectView(0)
        main.selectView(6)
        tryCompare(main, "viewIndex", 6)
        verify(view.applicationPage.visible)
        mouseClick(item(view, "hardwareTab"))
        verify(view.hardwarePage.visible)
    }

    function test_dropDownsWriteTheirParameters_data() {
        return [
            { tag: "LED dimmer", menu: "ledMenu", unitTag: "led_bright" },
            { tag: "HDCP IN 1", menu: "hdcpMenu1", unitTag: "hdmi_ver1" },
            { tag: "HDCP IN 2", menu: "hdcpMenu2", unitTag: "hdmi_ver2" },
            { tag: "4K IN 1", menu: "fourKMenu1", unitTag: "hdmi1_4k_mode" },
            { tag: "4K IN 2", menu: "fourKMenu2", unitTag: "hdmi2_4k_mode" },
        ]
    }
    function test_dropDownsWriteTheirParameters(data) {
        const menu = item(view.hardwarePage, data.menu)
        setOnUnit(data.unitTag, 0)
        tryCompare(menu, "currentIndex", 0)
        choose(menu, 1)
        tryVerify(() => unit.current(data.unitTag) === 1, 20000)
        compare(menu.currentIndex, 1)
        // The unit's own change is shown.
        setOnUnit(data.unitTag, 0)
        tryCompare(menu, "currentIndex", 0)
        compare(menu.displayText, menu.textAt(0))
    }

    function test_ledEntries() {
        const menu = item(view.hardwarePage, "ledMenu")
        compare(menu.textAt(0), "LOW")
        compare(menu.textAt(1), "HIGH")
        setOnUnit("led_bright", 0)
        tryCompare(menu, "displayText", "LOW")
    }

    function test_hdmiPopupFollowsTheUnitsReports() {
        mouseClick(item(view.hardwarePage, "hdmiShow"))
        const popup = view.hdmiPopup
        tryVerify(() => popup.opened, 5000)
        verify(unit.command({ "cmd": "hdmi", "codes": [6, 4, 0, 1, 0, 1, 1, 5, 1, 1] }))
        tryCompare(popup, "lines", ["VIDEO : 1080p 60Hz", "COLOR : RGB 4:4:4 24bit", "HDR   : HDR10",
                                    "AUDIO : 5.1ch 48kHz", "HDCP  : On"], 20000)
        verify(unit.command({ "cmd": "hdmi", "codes": [127, 127, 127, 127, 127, 127, 127, 127, 0, 127] }))
        tryCompare(popup, "lines", ["VIDEO : No Signal -", "COLOR : No Signal - -", "HDR   : No Signal",
                                    "AUDIO : No Signal -", "HDCP  : No Signal"], 20000)
        // CLOSE has the focus.
        keyClick(Qt.Key_Return)
        tryVerify(() => !popup.visible, 5000)
        // Closed, it still follows.
        verify(unit.command({ "cmd": "hdmi", "codes": [8, 2, 1, 0, 1, 2, 3, 1, 1, 0] }))
        tryCompare(popup, "lines", ["VIDEO : 4K 30Hz", "COLOR : YCbCr 4:2:2 30bit", "HDR   : HLG",
                                    "AUDIO : 1ch 96kHz", "HDCP  : Off"], 20000)
    }

    function test_backupThenRestoreBringsTheValueBack() {
        setOnUnit("mic_level", 40)
        backupTo("roundtrip")
        tryVerify(() => NewPath.fromPath(folder + "/roundtrip.px01").exists(), 20000)
        verify(!view.writeError.visible)
        setOnUnit("mic_level", 45)
        restoreFrom("roundtrip.px01")
        // The busy overlay, then the unit holds the backup's value, stored.
        verify(item(main.contentItem, "busy").visible)
        tryVerify(() => unit.current("mic_level") === 40 && unit.stored("mic_level") === 40, 20000)
        verify(!view.restoreError.visible)
        // The folders are remembered for the next dialogs.
        tryVerify(() => stored.value("backupUrl") === "file://" + folder, 5000)
        tryVerify(() => stored.value("recoveryUrl") === "file://" + folder, 5000)
    }

    // A folder already holds the name: nothing can be written there.
    function test_backupThatCannotBeWrittenReports() {
        run("mkdir -p '" + folder + "/taken.px01'")
        backupTo("taken")
        tryVerify(() => view.writeError.opened, 5000)
        compare(view.writeError.upperText, "Failed to write to the file\nSpecify a different folder")
        keyClick(Qt.Key_Return)
        tryVerify(() => !view.writeError.visible, 5000)
    }

    function test_restoreRefusesFilesThatAreNoBackupOfThisModel_data() {
        const notABackup = "The file is not a backup of the unit settings, or it is damaged.\n"
                + "The unit settings were not changed."
        return [
            { tag: "empty", make: ": > '%2'", text: notABackup },
            { tag: "text", make: "printf 'PX01 settings\\n' > '%2'", text: notABackup },
            { tag: "damaged", make: "cp '%1' '%2' && printf '\\001\\002' | dd of='%2' bs=1 conv=notrunc "
                                    + "seek=$(( $(stat -c %s '%2') - 100 )) 2>/dev/null", text: notABackup },
            { tag: "cut short", make: "head -c 300 '%1' > '%2'", text: notABackup },
            // The product identifier in the header says PX02.
            { tag: "other model", make: "cp '%1' '%2' && printf '\\002' | dd of='%2' bs=1 seek=107 conv=notrunc 2>/dev/null",
              text: "This backup was made with another model and cannot be restored to this unit.\n"
                    + "The unit settings were not changed." },
        ]
    }
    function test_restoreRefusesFilesThatAreNoBackupOfThisModel(data) {
        setOnUnit("mic_level", 40)
        if (!NewPath.fromPath(folder + "/good.px01").exists()) {
            backupTo("good")
            tryVerify(() => NewPath.fromPath(folder + "/good.px01").exists(), 20000)
        }
        const name = "bad-" + data.tag.replace(" ", "-") + ".px01"
        run(data.make.replace(/%1/g, folder + "/good.px01").replace(/%2/g, folder + "/" + name))
        setOnUnit("mic_level", 45)
        const kept = unit.stored("mic_level")
        restoreFrom(name)
        tryVerify(() => view.restoreError.opened, 5000)
        compare(view.restoreError.upperText, data.text)
        verify(!item(main.contentItem, "busy").visible)
        keyClick(Qt.Key_Return)
        // Nothing reached the unit: whatever was sent before the next write has arrived.
        settle()
        compare(unit.current("mic_level"), 45)
        compare(unit.stored("mic_level"), kept)
    }

    function test_factoryResetAsksFirst() {
        setOnUnit("mic_level", 45)
        const reset = item(view.hardwarePage, "factoryResetButton")
        mouseClick(reset)
        clickButton(view.resetQuestion, "rightButton") // CANCEL
        tryVerify(() => !view.resetQuestion.visible, 5000)
        settle()
        compare(unit.current("mic_level"), 45)
        mouseClick(reset)
        tryVerify(() => view.resetQuestion.opened, 5000)
        compare(view.resetQuestion.upperText, "Initializes the unit to factory default status.")
        clickButton(view.resetQuestion, "centerButton") // OK
        verify(item(main.contentItem, "busy").visible)
        tryVerify(() => unit.current("mic_level") !== 45 && unit.stored("mic_level") === unit.current("mic_level"), 20000)
    }

    function test_scaleMenuFollowsTheScreen_data() {
        return [
            { tag: "1920 x 1080", width: 1920, height: 1080, offered: ["100%", "125%", "150%", "175%"] },
            { tag: "3840 x 2160", width: 3840, height: 2160,
              offered: ["100%", "125%", "150%", "175%", "200%", "225%", "250%", "275%"] },
            { tag: "1280 x 720", width: 1280, height: 720, offered: ["100%"] },
        ]
    }
    function test_scaleMenuFollowsTheScreen(data) {
        PXApplication.screenWidth = data.width
        PXApplication.screenHeight = data.height
        const menu = view.applicationPage.scaleList
        compare(menu.count, data.offered.length)
        for (let i = 0; i < data.offered.length; ++i)
            compare(menu.textAt(i), data.offered[i])
        verify(view.isValidScale(1.0))
        verify(!view.isValidScale(3.0))
    }

    function test_choosingAScaleRescalesAndASmallerScreenGivesItUp() {
        PXApplication.screenWidth = 3840
        PXApplication.screenHeight = 2160
        mouseClick(item(view, "applicationTab"))
        const menu = view.applicationPage.scaleList
        choose(menu, 3)
        tryCompare(main, "scaleSize", 1.75)
        tryCompare(main, "width", 960 * 1.75)
        compare(menu.displayText, "175%")
        tryVerify(() => Number(stored.value("scaleSize")) === 175, 5000) // stored at once
        // The window lands on a 1366 x 768 screen: 175 % is no longer offered.
        PXApplication.screenWidth = 1366
        PXApplication.screenHeight = 768
        tryCompare(main, "scaleSize", 1.0)
        compare(menu.displayText, "100%")
        PXApplication.screenWidth = 1920
        PXApplication.screenHeight = 1080
    }

    function test_tipsAndLanguage() {
        mouseClick(item(view, "applicationTab"))
        const tips = item(view.applicationPage, "tipsSwitch")
        verify(main.toolTipOn)
        mouseClick(tips)
        tryCompare(main, "toolTipOn", false)
        verify(!tips.checked)
        verify(!view.hardwarePage.toolTipOn)
        mouseClick(tips)
        tryCompare(main, "toolTipOn", true)

        const languages = view.applicationPage.languageList
        compare(languages.displayText, "English")
        choose(languages, languages.find("Japanese"))
        tryCompare(PXApplication, "currentLanguage", "ja_JP")
        compare(view.currentLanguage, "ja_JP")
        tryVerify(() => stored.value("currentLanguage") === "ja_JP", 5000)
        // Translated at once.
        compare(view.resetQuestion.upperText, "本体を工場出荷時の状態に初期化します。")
        choose(languages, languages.find("English"))
        tryCompare(PXApplication, "currentLanguage", "en_US")
        compare(view.resetQuestion.upperText, "Initializes the unit to factory default status.")
    }

    function test_backgroundOfAStandardUnit() {
        const menu = view.applicationPage.backgroundList
        compare(menu.count, 1)
        compare(menu.displayText, "Korvan")
        compare(view.selectedBackGroundMenuText(), "Korvan")
        compare(main.chosenBackground, "qrc:/images/back_home.svg")
    }

    // Ctrl+Shift on INITIALIZE and OK: everything back to its first value, the first-start work
    // once more at the next start.
    function test_zSpecialApplicationInitialisation() {
        PXApplication.screenWidth = 1920
        PXApplication.screenHeight = 1080
        main.scaleSize = 1.5
        stored.setValue("notNextEndSaveTo", true)
        stored.setValue("notNextPcMute", true)
        stored.sync()
        main.views[0].notNextChangeState(true)
        mouseClick(item(view, "applicationTab"))
        const button = item(view.applicationPage, "appInitializeButton")
        mouseClick(button, button.width / 2, button.height / 2, Qt.LeftButton, Qt.ControlModifier | Qt.ShiftModifier)
        tryVerify(() => view.initQuestion.opened, 5000)
        verify(view.modifierPressedAppr)
        compare(view.initQuestion.upperText, "Initializes the application.\nThe unit settings will not be initialized.")
        clickButton(view.initQuestion, "centerButton")
        verify(item(main.contentItem, "busy").visible)
        tryCompare(main, "scaleSize", 1.0)
        verify(!view.modifierPressedAppr)
        verify(!main.views[0].notNext)
        tryVerify(() => stored.value("initialStart") === false || stored.value("initialStart") === "false", 5000)
        compare(String(stored.value("homeGuide")), "false")
        compare(String(stored.value("notNextPcMute")), "false")
        compare(Number(stored.value("scaleSize")), 100)
        verify(main.toolTipOn)
        stored.markAll()
    }
}
