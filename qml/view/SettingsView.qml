pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Dialogs
import QtCore
import Qt.labs.settings
import com.korvan.kpx
import com.korvan.kqframework
import com.korvan.pxui
import PXApplication
import view.common
import view.common.style
import view.detail.settings

// View 6: the unit's hardware settings (HDMI inputs, LED, backup and restore, firmware, user
// guide, factory reset) and the application's own (tips, language, background, scale,
// initialisation), on two pages behind tabs. The application settings are the main window's:
// it sets them here and applies and stores what the view reports as chosen.
ContentView {
    id: root

    // The HARDWARE page is shown (else APPLICATION); kept while other views are shown.
    property bool hardwareOn: true
    // Set by the main window.
    property real scaleSize: 1.0
    property string currentBackImage: ""
    property bool firmwareUpdateOpen: false
    // The language selector's language (all selectors share it).
    property string currentLanguage: ""
    // Ctrl+Shift were held on the firmware INSTALL button / on the application INITIALIZE.
    property bool modifierPressed: false
    property bool modifierPressedAppr: false
    // Inverted when application initialisation is confirmed.
    property bool initOk: false
    property string highlightCustomColor: ""

    readonly property bool px02: Style.current.productID === ProductID.PID_PX02
    readonly property var scaleMenu: SettingsMenus.scaleMenu(Style.current.scaleMenuArray, Style.current.scaleArray,
                                                             PXApplication.screenWidth, PXApplication.screenHeight)
    readonly property var languageMenu: SettingsMenus.languageMenu(language.languages)
    readonly property var backgroundMenu: PXApplication.modelID !== 0
                                          ? SettingsMenus.backgroundMenu(PXApplication.bkgClMenuArray, PXApplication.bkgClPathArray)
                                          : SettingsMenus.backgroundMenu(PXApplication.bkgMenuArray,
                                                                         px02 ? PXApplication.bkg02PathArray : PXApplication.bkg01PathArray)
    property string firmwareVersion: ""
    property string driverVersion: ""
    // The settings view's own questions and notices, and the firmware update popup.
    readonly property bool confirmationOpeneds: confirmationOpened || resetQuestion.visible || initQuestion.visible
                                                || writeError.visible || restoreError.visible || hdmiPopup.visible
                                                || backupDialog.visible || restoreDialog.visible || firmwareUpdateOpen

    readonly property alias hardwarePage: hardwarePage
    readonly property alias applicationPage: applicationPage
    readonly property alias hdmiPopup: hdmiPopup
    readonly property alias backupDialog: backupDialog
    readonly property alias restoreDialog: restoreDialog
    readonly property alias resetQuestion: resetQuestion
    readonly property alias initQuestion: initQuestion
    readonly property alias writeError: writeError
    readonly property alias restoreError: restoreError

    // INSTALL: the main window opens the firmware update popup with `modifierPressed`.
    signal openFirmwareUpdateView()
    // Factory reset or application initialisation sent, a backup being restored: the busy
    // overlay (for a restore, the game effect view is marked as restoring first).
    signal busyInitialize()
    signal busyRecovery()
    // Application settings chosen here, for the main window to apply and store.
    signal scaleChosen(real scale)
    signal backgroundChosen(string path)
    signal toolTipChosen(bool on)

    // The tips switch follows `toolTipOn` by itself.
    function setToolTipOnf() {
    }
    function isValidScale(scale: real): bool {
        return SettingsMenus.scaleIndex(scaleMenu, scale) >= 0
    }
    function updateMenu() {
        updateScaleMenu()
        updateLanguageMenu()
        refreshBackMenu()
    }
    // A scale the screen does not offer falls back to 100 % (not before the screen is known).
    function updateScaleMenu() {
        const index = SettingsMenus.scaleIndex(scaleMenu, scaleSize)
        applicationPage.scaleList.currentIndex = Math.max(0, index)
        if (index < 0 && PXApplication.screenWidth > 0 && scaleSize !== 1.0)
            scaleChosen(1.0)
    }
    function updateLanguageMenu() {
        applicationPage.languageList.currentIndex = SettingsMenus.languageIndex(languageMenu, language.currentLanguage)
    }
    function refreshBackMenu() {
        applicationPage.backgroundList.currentIndex = Math.max(0, SettingsMenus.backgroundIndex(backgroundMenu, currentBackImage))
    }
    function selectedBackGroundMenuText(): string {
        const index = applicationPage.backgroundList.currentIndex
        return index >= 0 && index < backgroundMenu.length ? backgroundMenu[index].name : ""
    }
    function refreshHdmi() {
        hdmiPopup.refresh()
    }
    function resetModifier() {
        modifierPressed = false
    }
    function updateFirmwareVer() {
        firmwareVersion = String(GmUtility.firmVersionParts(1))
        driverVersion = String(GmUtility.driverVersion())
    }
    // The styling hooks: the style's highlight colour and panel opacity stay as they are.
    function refreshHighLightMenu() {
    }
    function setCustomColor(customColor: string) {
        highlightCustomColor = customColor
    }
    function customColor(): string {
        return highlightCustomColor
    }
    function setOpacity() {
    }

    // RESTORE: only a whole backup of this model reaches the unit.
    function restore(file: url) {
        const verdict = SettingsBackupCheck.inspect(file, Style.current.productID)
        if (verdict !== SettingsBackupCheck.Usable) {
            restoreError.upperText = verdict === SettingsBackupCheck.OtherModel ? qsTr("15300041")
                                   : verdict === SettingsBackupCheck.Unreadable ? qsTr("15300042")
                                   : qsTr("15300040")
            restoreError.open()
            return
        }
        busyRecovery()
        if (!files.setBackupData(file)) {
            restoreError.upperText = qsTr("15300043")
            restoreError.open()
        }
    }
    function backup(file: url) {
        if (!files.getBackupData(file))
            writeError.open()
    }

    name: "SETTINGS"

    // Later, not while the main window is still setting the scale it reports.
    onScaleMenuChanged: Qt.callLater(updateScaleMenu)
    onScaleSizeChanged: Qt.callLater(updateScaleMenu)
    onBackgroundMenuChanged: refreshBackMenu()
    onCurrentBackImageChanged: refreshBackMenu()
    onLanguageMenuChanged: updateLanguageMenu()
    onCurrentLanguageChanged: {
        if (currentLanguage !== "" && language.currentLanguage !== currentLanguage)
            language.currentLanguage = currentLanguage
    }
    // Closes everything the view has open, without acting (the wait view came up).
    onConfirmationsClosed: {
        hardwarePage.closeMenus()
        applicationPage.closeMenus()
        for (const popup of [resetQuestion, initQuestion, writeError, restoreError, hdmiPopup])
            popup.close()
        for (const dialog of [backupDialog, restoreDialog]) {
            if (dialog.visible)
                dialog.reject()
        }
    }

    Component.onCompleted: {
        currentLanguage = language.currentLanguage
        updateFirmwareVer()
        updateMenu()
    }

    KQLanguageSelector {
        id: language
        onCurrentLanguageChanged: {
            root.currentLanguage = currentLanguage
            root.updateLanguageMenu()
            if (root.visible)
                root.applicationPage.languageList.forceActiveFocus()
        }
    }
    FileAccessor {
        id: files
    }
    FunctionAccessor {
        id: functions
    }
    // The folders last used, top-level keys of the application's settings.
    Settings {
        id: folders
        property string recoveryUrl: ""
        property string backupUrl: ""
    }

    // The panel with its two tabs.
    Rectangle {
        objectName: "settingsPanel"
        x: 92
        y: 68
        width: 785
        height: 440
        radius: 10
        color: Style.current.functionBackColor
        border.width: 1
        border.color: Style.current.functionBorderColor

        Rectangle {
            y: 64
            width: parent.width
            height: 1
            color: Style.current.functionBorderColor
        }

        Repeater {
            model: [{ "label": "HARDWARE", "centre": 246, "hardware": true },
                    { "label": "APPLICATION", "centre": 418, "hardware": false }]
            delegate: Item {
                id: tab
                required property var modelData
                readonly property bool selected: root.hardwareOn === tab.modelData.hardware
                objectName: modelData.hardware ? "hardwareTab" : "applicationTab"
                x: modelData.centre - width / 2
                width: 150
                height: 64

                Accessible.role: Accessible.PageTab
                Accessible.name: modelData.label
                Accessible.selected: selected
                Accessible.onPressAction: root.hardwareOn = tab.modelData.hardware

                GmText {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 14
                    height: 28
                    state: GmText.Bold18p
                    text: tab.modelData.label
                    color: tab.selected ? Style.current.venderColor : Style.current.settingsTabOffColor
                }
                Rectangle {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 48
                    width: 109
                    height: 4
                    color: Style.current.venderColor
                    visible: tab.selected
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: root.hardwareOn = tab.modelData.hardware
                }
            }
        }
    }

    SettingsHardware {
        id: hardwarePage
        objectName: "hardwarePage"
        x: 92
        y: 132
        visible: root.hardwareOn
        toolTipOn: root.toolTipOn
        px02: root.px02
        firmwareVersion: root.firmwareVersion
        driverVersion: root.driverVersion
        onShowHdmi: hdmiPopup.open()
        onOpenGuide: Qt.openUrlExternally(SettingsMenus.guideUrl(Style.current.productID))
        onRestore: restoreDialog.open()
        onBackup: backupDialog.open()
        onInstall: modifier => {
            root.modifierPressed = modifier
            root.openFirmwareUpdateView()
        }
        onInitialize: resetQuestion.open()
    }

    SettingsApprication {
        id: applicationPage
        objectName: "applicationPage"
        x: 92
        y: 132
        visible: !root.hardwareOn
        toolTipOn: root.toolTipOn
        languageMenu: root.languageMenu
        backgroundMenu: root.backgroundMenu
        scaleMenu: root.scaleMenu
        onTipsChosen: on => root.toolTipChosen(on)
        onLanguageChosen: index => language.currentLanguage = root.languageMenu[index].code
        onBackgroundChosen: index => root.backgroundChosen(SettingsMenus.chosenBackground(root.backgroundMenu, index,
                                                                                          Style.current.productID))
        onScaleChosen: index => root.scaleChosen(root.scaleMenu[index].scale)
        onInitialize: modifier => {
            root.modifierPressedAppr = modifier
            initQuestion.open()
        }
    }

    HdmiInfoView {
        id: hdmiPopup
        objectName: "hdmiPopup"
    }

    FileDialog {
        id: backupDialog
        objectName: "backupDialog"
        title: "File name to backup"
        fileMode: FileDialog.SaveFile
        nameFilters: [root.px02 ? "Backup files (*.px02)" : "Backup files (*.px01)"]
        defaultSuffix: root.px02 ? "px02" : "px01"
        currentFolder: folders.backupUrl !== "" ? folders.backupUrl
                                                : StandardPaths.writableLocation(StandardPaths.DocumentsLocation)
        parentWindow: root.Window.window
        onAccepted: {
            const file = SettingsBackupCheck.fileUrl(selectedFile)
            folders.backupUrl = SettingsBackupCheck.folderOf(file)
            root.backup(file)
        }
    }
    FileDialog {
        id: restoreDialog
        objectName: "restoreDialog"
        title: "Select a backup file"
        fileMode: FileDialog.OpenFile
        nameFilters: [root.px02 ? "Backup files (*.px02)" : "Backup files (*.px01)"]
        currentFolder: folders.recoveryUrl !== "" ? folders.recoveryUrl
                                                  : StandardPaths.writableLocation(StandardPaths.DocumentsLocation)
        parentWindow: root.Window.window
        onAccepted: {
            const file = SettingsBackupCheck.fileUrl(selectedFile)
            folders.recoveryUrl = SettingsBackupCheck.folderOf(file)
            root.restore(file)
        }
    }

    SaveMessagePopup {
        id: resetQuestion
        objectName: "resetQuestion"
        specified: SaveMessagePopup.Warn
        buttons: 1
        centerButtonText: "OK"
        rightButtonText: "CANCEL"
        upperText: qsTr("15300008")
        onClickedCbuttonChanged: {
            functions.sendFunctionReset()
            root.busyInitialize()
        }
    }
    SaveMessagePopup {
        id: initQuestion
        objectName: "initQuestion"
        specified: SaveMessagePopup.Warn
        buttons: 1
        centerButtonText: "OK"
        rightButtonText: "CANCEL"
        upperText: qsTr("15300009")
        onClickedCbuttonChanged: {
            root.busyInitialize()
            root.initOk = !root.initOk
        }
    }
    SaveMessagePopup {
        id: writeError
        objectName: "writeError"
        specified: SaveMessagePopup.Warn
        buttons: 0
        rightButtonText: "OK"
        upperText: qsTr("15300010")
    }
    SaveMessagePopup {
        id: restoreError
        objectName: "restoreError"
        specified: SaveMessagePopup.Warn
        buttons: 0
        rightButtonText: "OK"
        upperText: ""
    }
}
