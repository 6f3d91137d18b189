import QtQuick
import QtQuick.Window
import Qt.labs.settings
import QuickToolkit
import com.korvan.kpx
import com.korvan.kqframework
import com.korvan.pxui
import PXApplication
import view.common
import view.common.style

// The main window: the one device model, the persistent settings, start-up, placement and scale,
// device arrival and removal, the style of the connected unit, navigation, the close sequence, the
// busy overlay and the shortcuts. The views are built on ContentView and driven through its
// contract.
Window {
    id: mainWindow

    readonly property string licensedHome: "qrc:/images/Vega_svg/back_SVG/home_2.svg"

    // Window state.
    property bool instanceValid: false
    property bool closed: false
    property bool terminating: false
    property bool checkSetting: true
    // While the update popup is up the unit belongs to it: the Stream Deck link is held busy.
    readonly property bool firmwareUpdateOpen: firmwareUpdateLoader.view?.visible ?? false
    property bool toolTipOn: true
    property real scaleSize: 1.0
    property bool retryScreenChange: false
    property bool initializePXMeterWindowPosition: false
    property bool splashComplete: false
    property bool placed: false
    // The operation guide is open (its button is checked).
    property bool guideOpen: false
    // The busy overlay is up.
    property bool busyRunning: false
    readonly property bool splashShown: splash.visible
    readonly property bool waitShown: waitView.visible
    // The layers over the views (guide, meters, busy overlay, questions), made after the first frame.
    readonly property var overlays: overlayLoader.item

    property int viewIndex: 0
    // Settled for a picture: the editor is up, or the wait view is fully shown.
    readonly property bool ready: contentReady && (splashComplete && instanceValid && waitView.opacity === 0 && !splash.visible
                                  || !instanceValid && waitView.opacity === 1 && !splash.visible)
    onReadyChanged: if (ready) console.debug(startLog, "settled")
    // The chosen background set (its first path) and how the style distributes it.
    property string chosenBackground: "qrc:/images/back_home.svg"
    property var backgroundPlan: ({ "set": 0, "label": "Korvan", "mainBackgrounds": [], "viewBackImages": [] })
    // The Stream Deck link holds the output to the computer muted.
    property bool pcMuted: streamDeckAssistant.link?.pcMute ?? false
    // SAVE in the exit question: the window closes once the unit has stored the edits.
    property bool savingToQuit: false

    // The views and the guide are made after the first frame, one per event-loop turn, behind the
    // splash: the window shows at once and the splash animates while they are built.
    property int loadedStage: 0
    readonly property int stageCount: 8
    readonly property bool contentReady: loadedStage >= stageCount
    readonly property var homeView: homeLoader.item
    readonly property var micSettingView: micSettingLoader.item
    readonly property var micFxView: micFxLoader.item
    readonly property var gameFxView: gameFxLoader.item
    readonly property var headPhoneMonitorView: headPhoneMonitorLoader.item
    readonly property var streamOutputMixerView: streamOutputMixerLoader.item
    readonly property var settingsView: settingsLoader.item
    readonly property var views: [homeView, micSettingView, micFxView, gameFxView, headPhoneMonitorView,
        streamOutputMixerView, settingsView]
    readonly property var guideFlags: ["homeGuide", "micSettingsGuide", "micFxGuide", "gameFxGuide",
        "headPhoneMonitorGuide", "streamOutputMixerGuide"]

    // ---- Start-up

    function firstStart() {
        if (settings.initialStart)
            return
        GmPreset.installUserPreset()
        settings.initialStart = true
        settings.currentLanguage = LanguageChoice.forSystem()
    }

    function loadSettings() {
        toolTipOn = settings.toolTipOn
        language.currentLanguage = settings.currentLanguage
        PXApplication.currentLanguage = language.currentLanguage
        chosenBackground = PXApplication.modelID !== 0 ? settings.currentBackImageCl : settings.currentBackImage
        scaleSize = settings.scaleSize / 100
        placeWindow()
        if (!WindowPlacement.isValidScale(scaleSize, Style.current.scaleArray, PXApplication.screenWidth,
                                          PXApplication.screenHeight))
            scaleSize = 1.0
        applyBackground()
        settings.lineOpacity = 0
        Style.current.lineOpacity = 0
        if (settings.labelOpacity >= 0)
            Style.current.labelOpacity = settings.labelOpacity
        PXApplication.meterType = settings.meterType
        PXApplication.micEffectOnf = settings.micEffectOnf
    }

    // The views' own remembered answers, once they exist.
    function loadViewSettings() {
        for (const view of views)
            view.notNextChangeState(settings.notNextEndSaveTo)
        micSettingView.notNextPreset = settings.notNextEndSavePresetMicEq
        micFxView.notNextPreset = settings.notNextEndSavePresetVoice
        gameFxView.notNextCopyChangeState(settings.notNextEndEditCopyGameFx)
        gameFxView.notNextDeleteChangeState(settings.notNextEndEditDeleteGameFx)
        gameFxView.notNextExportChangeState(settings.notNextEndEditExportGameFx)
        headPhoneMonitorView.notNextCopyChangeState(settings.notNextEndEditCopyHPMoni)
        headPhoneMonitorView.notNextDeleteChangeState(settings.notNextEndEditDeleteHPMoni)
        headPhoneMonitorView.notNextExportChangeState(settings.notNextEndEditExportHPMoni)
        streamOutputMixerView.notNextCopyrightChangeState(settings.notNextEndCopyright)
        gameFxView.initBinaural3D()
    }

    // Every view exists: they take their settings and catch up with a unit that came meanwhile.
    function contentLoaded() {
        loadViewSettings()
        homeView.updateLogoVersionPosition(backgroundPlan.label)
        if (instanceValid) {
            homeView.updateFirmwareVer()
            if (splashComplete)
                editorInitialisation()
            refreshData()
            gameFxView.settingControllers()
        }
        console.debug(startLog, "every view made")
    }

    function saveSettings() {
        settings.toolTipOn = toolTipOn
        settings.currentLanguage = language.currentLanguage
        settings.scaleSize = Math.round(scaleSize * 100)
        storeBackground()
        if (contentReady)
            saveViewSettings()
        settings.screenName = mainWindow.screen.name + ":" + mainWindow.screen.serialNumber
        settings.x = x
        settings.y = y
        settings.labelOpacity = Style.current.labelOpacity
        settings.lineOpacity = Style.current.lineOpacity
        settings.highlightColor = Style.current.venderColor.toString()
        settings.meterType = PXApplication.meterType
        settings.micEffectOnf = PXApplication.micEffectOnf
        settings.sync()
    }

    // Application initialisation: the settings back to their first values (the special form also
    // repeats the first-start work at the next start), the style's opacities and highlight, the
    // meter window reset, the window centred on the primary screen at 100 %.
    function initialiseApplication(special: bool) {
        const values = SettingsReset.resetValues(special, LanguageChoice.forSystem(), PXApplication.modelID !== 0)
        for (const key in values)
            settings[key] = values[key]
        settings.screenName = ""
        settings.labelOpacity = Style.backup.labelOpacity
        settings.lineOpacity = Style.backup.lineOpacity
        settings.highlightColor = Style.backup.venderColor.toString()
        Style.current.venderColor = Style.backup.venderColor
        settingsView.setCustomColor("")
        initializePXMeterWindowPosition = true
        initializePXMeterWindowPosition = false
        loadSettings()
        loadViewSettings()
        const primary = Qt.application.screens[0]
        x = primary.virtualX + (primary.width - width) / 2
        y = primary.virtualY + (primary.height - height) / 2
        settingsView.modifierPressedAppr = false
    }

    function saveViewSettings() {
        settings.notNextEndSaveTo = homeView.notNext
        settings.notNextEndSavePresetMicEq = micSettingView.notNextPreset
        settings.notNextEndSavePresetVoice = micFxView.notNextPreset
        settings.notNextEndEditCopyGameFx = gameFxView.notNextCopy
        settings.notNextEndEditDeleteGameFx = gameFxView.notNextDelete
        settings.notNextEndEditExportGameFx = gameFxView.notNextExport
        settings.notNextEndEditCopyHPMoni = headPhoneMonitorView.notNextCopy
        settings.notNextEndEditDeleteHPMoni = headPhoneMonitorView.notNextDelete
        settings.notNextEndEditExportHPMoni = headPhoneMonitorView.notNextExport
        settings.notNextEndCopyright = streamOutputMixerView.notNextCopyright
    }

    // The settings view's background choice: shown and stored at once.
    function chooseBackground(path) {
        chosenBackground = path
        storeBackground()
        applyBackground()
    }

    function storeBackground() {
        if (PXApplication.modelID !== 0)
            settings.currentBackImageCl = chosenBackground
        else
            settings.currentBackImage = chosenBackground
    }

    // The window on the screen it was on (or centred on the current one), pulled inside it; set,
    // shown and set again, since showing changes the frame.
    function placeWindow() {
        const stored = WindowPlacement.findScreen(settings.screenName)
        const screen = stored ?? mainWindow.screen
        const area = stored ? stored.availableGeometry
                            : Qt.rect(screen.virtualX, screen.virtualY, screen.width, screen.height)
        const position = stored ? Qt.point(settings.x, settings.y)
                                : WindowPlacement.centred(area, Qt.size(PXApplication.windowWidth, PXApplication.windowHeight))
        PXApplication.screenWidth = stored ? stored.size.width : screen.width
        PXApplication.screenHeight = stored ? stored.size.height : screen.height
        moveInside(position, area)
        mainWindow.visible = true
        moveInside(position, area)
        placed = true
    }

    function moveInside(position, area) {
        const frame = Qt.rect(position.x - frameInfo.leftFrameMargin, position.y - frameInfo.topFrameMargin,
                              width + frameInfo.leftFrameMargin + frameInfo.rightFrameMargin,
                              height + frameInfo.topFrameMargin + frameInfo.bottomFrameMargin)
        const corner = WindowPlacement.aligned(frame, area)
        mainWindow.x = corner.x + frameInfo.leftFrameMargin
        mainWindow.y = corner.y + frameInfo.topFrameMargin
    }

    // The window's size is the scaled base size and can be neither resized nor maximised. The
    // limits are lifted first: a window cannot shrink below a minimum it still has.
    function applyScale() {
        const w = PXApplication.windowWidth * scaleSize
        const h = PXApplication.windowHeight * scaleSize
        minimumWidth = 0
        minimumHeight = 0
        maximumWidth = 16777215
        maximumHeight = 16777215
        width = w
        height = h
        minimumWidth = w
        maximumWidth = w
        minimumHeight = h
        maximumHeight = h
    }

    // ---- Style and background

    function applyBackground() {
        backgroundPlan = Style.distribute(chosenBackground, bridge.productId() === ProductID.PID_PX02 ? 0 : PXApplication.modelID)
        if (homeView)
            homeView.updateLogoVersionPosition(backgroundPlan.label)
    }

    function modelIdAnswered(modelID) {
        PXApplication.modelID = modelID
        const px02 = bridge.productId() === ProductID.PID_PX02
        const step = StyleRules.modelStep(modelID, px02, settings.currentBackImageCl, chosenBackground)
        Style.load(step.style)
        let background = step.background
        // A licensed-edition unit shows its own artwork the first time it is connected.
        const own = StyleRules.ownBackground(Style.current)
        if (!settings.otherCo && modelID !== 0 && own !== "") {
            background = own
            settings.otherCo = true
            settings.currentBackImageCl = own
        }
        chosenBackground = background
        storeBackground()
        applyBackground()
        if (!WindowPlacement.isValidScale(scaleSize, Style.current.scaleArray, PXApplication.screenWidth,
                                          PXApplication.screenHeight))
            scaleSize = 1.0
        if (contentReady)
            gameFxView.settingControllers()
        if (waitView.opacity > 0 && !splashComplete)
            splashComplete = true
        waitView.fadeTime = 2000
        waitView.opacity = 0
    }

    // ---- Device

    function deviceChanged() {
        const valid = bridge.instanceValid()
        // Adopting a unit reports more than once (again when its firmware versions arrive): only
        // a change of state counts, but the firmware line follows every report.
        if (valid === instanceValid) {
            if (valid && contentReady)
                homeView.updateFirmwareVer()
            return
        }
        instanceValid = valid
        if (valid) {
            if (contentReady)
                homeView.updateFirmwareVer()
            if (splashComplete)
                editorInitialisation()
            Style.current.productID = bridge.productId()
            PXApplication.pxMeterWindowHeight = bridge.productId() === ProductID.PID_PX01
                ? PXApplication.px01MeterWindowHeight : PXApplication.px02MeterWindowHeight
        } else {
            waitView.fadeTime = 200
            waitView.opacity = 1
        }
    }

    function editorInitialisation() {
        if (contentReady)
            homeView.chanegeMonitorSelect()
        // The update the application carries, when its main program is newer than the unit's.
        if (firmwareUpdateLoader.view && !firmwareUpdateLoader.view.visible)
            firmwareUpdateLoader.view.startupCheck()
    }

    // The wait view came up: everything open closes and the editor returns home.
    function deviceGone() {
        closeConfirmations()
        overlays?.exitQuestion.close()
        guideOpen = false
        viewIndex = 0
        guideRule(0)
    }

    function closeConfirmations() {
        if (contentReady) {
            for (const view of views)
                view.closeConfirmation()
        }
        if (overlays) {
            overlays.streamingMonitorQuestion.close()
            overlays.listEditQuestion.close()
            overlays.pcMuteQuestion.close()
        }
    }

    function refreshData() {
        if (!contentReady)
            return
        PXApplication.loadingPreset = true
        micSettingView.selectLoadPreset(true)
        micFxView.selectLoadPreset(true)
        gameFxView.loadPreset(true, false, true)
        gameFxView.selectLoadPreset()
        headPhoneMonitorView.selectLoadPreset(true)
        PXApplication.loadingPreset = false
        bridge.dirtyUpdate()
    }

    // ---- Navigation

    function selectView(index) {
        if (viewIndex === 5 && index === 5)
            return
        if (viewIndex === 5 && streamingMonitor.currentValue !== 0) {
            overlays.streamingMonitorQuestion.target = index
            overlays.streamingMonitorQuestion.open()
            return
        }
        if ((viewIndex === 3 || viewIndex === 4) && views[viewIndex].editIndex !== -1) {
            overlays.listEditQuestion.target = index
            overlays.listEditQuestion.open()
            return
        }
        viewIndex = index
    }

    // The first visit of a view opens its guide once.
    function guideRule(index) {
        if (index > 5 || settings[guideFlags[index]])
            return
        guideOpen = true
        settings[guideFlags[index]] = true
    }

    function anyUnsaved() {
        return contentReady && views.some(view => view.updateButton())
    }

    function anyConfirmationOpen() {
        return contentReady && views.some(view => view.confirmationOpened || view.confirmationOpeneds === true)
               || (overlays?.anyQuestionOpen ?? false)
    }

    function guideSeen(index): bool {
        return settings[guideFlags[index]]
    }

    function guideOff() {
        guideOpen = false
    }

    // ---- Closing

    function requestClose(close) {
        const editScreenOpen = checkSetting && contentReady && [micSettingView, micFxView, gameFxView, headPhoneMonitorView]
            .some(view => view.closeSetting())
        const step = CloseSequence.decide(closed, checkSetting, busyRunning || splash.visible || !contentReady || anyConfirmationOpen(),
                                          editScreenOpen, false, false, settings.notNextPcMute)
        close.accepted = step === CloseSequence.Accept
        if (step === CloseSequence.Accept && contentReady)
            saveSettings()
        if (step === CloseSequence.Accept || step === CloseSequence.Refuse || step === CloseSequence.CloseEditScreen)
            return
        terminating = true
        guideOpen = false
        const next = CloseSequence.decide(false, false, false, false, anyUnsaved(), pcMuted, settings.notNextPcMute)
        if (next === CloseSequence.AskExit)
            overlays.exitQuestion.open()
        else if (next === CloseSequence.AskPcMute)
            overlays.pcMuteQuestion.open()
        else
            finish()
    }

    function abandonEdits() {
        if (!contentReady)
            return
        for (const view of [micSettingView, micFxView, gameFxView, headPhoneMonitorView])
            view.terminate()
        streamOutputMixerView.monitorOff()
        gameFxView.closeConfirmation()
        headPhoneMonitorView.closeConfirmation()
    }

    // Ends the edits, releases the mute and closes on the next tick.
    function finish() {
        pcMuted = false
        abandonEdits()
        closed = true
    }

    // The exit question's answers: CANCEL keeps everything, DON'T SAVE quits at once, SAVE quits
    // once the unit has stored the edits (after the mute question, when the link holds a mute).
    function exitCancelled() {
        checkSetting = true
        terminating = false
    }

    function exitWithoutSaving() {
        abandonEdits()
        saveSettings()
        finish()
    }

    function exitSaving() {
        abandonEdits()
        homeView.sendSaveConfig()
        saveSettings()
        savingToQuit = true
        setBusy(true)
        if (pcMuted && !settings.notNextPcMute)
            overlays.pcMuteQuestion.open()
    }

    function pcMuteAnswered(notNext: bool, quit: bool) {
        settings.notNextPcMute = notNext
        if (quit)
            finish()
        else
            terminating = false
    }

    // Leaving the streaming view switches its monitor off first.
    function leaveStreamingView(target: int) {
        streamingMonitor.setValue(0)
        viewIndex = target
    }

    // Leaving a preset list in its edit mode ends the edit.
    function leaveListEdit(target: int) {
        views[viewIndex].presetEditCancel()
        viewIndex = target
    }

    function listEditQuestionClosed() {
        const view = views[viewIndex]
        view.shiftPress = false
        view.controlPress = false
        view.forceActiveFocus()
    }

    // An edit screen that kept the window open has been dealt with: ask again.
    function closeAfterEditScreen() {
        checkSetting = false
        close()
    }

    // ---- Busy

    function setBusy(flag) {
        busyRunning = flag
        PXApplication.blockAllCommand = flag || firmwareUpdateOpen
        if (flag)
            busyTimer.restart()
    }

    onFirmwareUpdateOpenChanged: PXApplication.blockAllCommand = busyRunning || firmwareUpdateOpen

    title: "Korvan PX Controller"
    color: "black"
    visible: false
    width: PXApplication.windowWidth
    height: PXApplication.windowHeight
    minimumWidth: width
    maximumWidth: width
    minimumHeight: height
    maximumHeight: height

    // The whole content, popups included, scales about the top-left corner.
    contentItem.transformOrigin: Item.TopLeft
    contentItem.scale: scaleSize

    onScaleSizeChanged: {
        applyScale()
        settings.scaleSize = Math.round(scaleSize * 100)
    }
    onXChanged: if (placed) settings.x = x
    onYChanged: if (placed) settings.y = y
    onScreenChanged: {
        PXApplication.screenWidth = screen.width
        PXApplication.screenHeight = screen.height
        if (!WindowPlacement.isValidScale(scaleSize, Style.current.scaleArray, screen.width, screen.height))
            scaleSize = 1.0
    }
    onViewIndexChanged: {
        guideRule(viewIndex)
        if (contentReady)
            views[viewIndex].forceActiveFocus()
    }
    onFrameSwapped: if (loadedStage === 0) stageTimer.start()
    onClosing: close => requestClose(close)

    Component.onCompleted: {
        KQScreen.window = mainWindow
        bridge.setAppVersion(Qt.application.version)
        firstStart()
        loadSettings()
        splash.opacity = 1
        firstFrameFallback.start()
    }

    // Start-up milestones, off unless asked for ("px.ui.start.debug=true").
    LoggingCategory {
        id: startLog
        name: "px.ui.start"
        defaultLogLevel: LoggingCategory.Info
    }

    Settings {
        id: settings
        property bool toolTipOn: true
        property string currentLanguage: "en_US"
        property real scaleSize: 100
        property string currentBackImage: "qrc:/images/back_home.svg"
        property string currentBackImageCl: "qrc:/images/Vega_svg/back_SVG/home_2.svg"
        property int x: 0
        property int y: 0
        property bool homeGuide: false
        property bool micSettingsGuide: false
        property bool micFxGuide: false
        property bool gameFxGuide: false
        property bool headPhoneMonitorGuide: false
        property bool streamOutputMixerGuide: false
        property bool notNextEndSaveTo: false
        property bool notNextEndSavePresetMicEq: false
        property bool notNextEndSavePresetVoice: false
        property bool notNextEndEditCopyGameFx: false
        property bool notNextEndEditDeleteGameFx: false
        property bool notNextEndEditExportGameFx: false
        property bool notNextEndEditCopyHPMoni: false
        property bool notNextEndEditDeleteHPMoni: false
        property bool notNextEndEditExportHPMoni: false
        property bool notNextEndCopyright: false
        property bool initialStart: false
        property bool meterType: true
        property string screenName: ""
        property real labelOpacity: -1
        property real lineOpacity: -1
        property string highlightColor: ""
        property string highlightCustomColor: ""
        property string pxMeterScreenName: ""
        property int pxMeterWindowX: 0
        property int pxMeterWindowY: 0
        property bool pxMeterWindowVisible: false
        property int pxMeterWindowWidth: PXApplication.pxMeterWindowWidth
        property int pxMeterWindowHeight: PXApplication.pxMeterWindowHeight
        property bool pxMeterInit: true
        property bool micEffectOnf: PXApplication.micEffectOnf
        property bool notNextPcMute: false
        property bool otherCo: false
    }

    KQLanguageSelector {
        id: language
        onCurrentLanguageChanged: {
            PXApplication.currentLanguage = currentLanguage
            settings.currentLanguage = currentLanguage
        }
    }

    QuickWindowProperties {
        id: frameInfo
        target: mainWindow
    }

    ParameterModelBridge {
        id: bridge
        onInstanceAddRemovedSignals: mainWindow.deviceChanged()
        onRecievedDiscardConfigSignals: allParameterUpdate()
        onRecievedModelIDRequestSignals: modelID => mainWindow.modelIdAnswered(modelID)
        onRecievedAllData: mainWindow.refreshData()
        onRecievedSaveConfigSignals: {
            if (mainWindow.savingToQuit)
                mainWindow.finish()
            else
                mainWindow.refreshData()
        }
    }

    KQParameterAccessor {
        id: streamingMonitor
        paramID: KQParamID.PARAM_STREAMING_MONITOR
        channelNo: 0
    }

    // The unit sends meters only while it keeps hearing from the computer.
    Timer {
        interval: 1000
        repeat: true
        running: mainWindow.instanceValid
        onTriggered: bridge.sendActiveSense()
    }

    // The views' meter tick; it also performs the deferred final close.
    Timer {
        interval: 40
        repeat: true
        running: true
        onTriggered: {
            if (mainWindow.closed) {
                stop()
                mainWindow.close()
                return
            }
            if (!mainWindow.contentReady)
                return
            mainWindow.homeView.updateMeter()
            mainWindow.micSettingView.updateMeter()
            mainWindow.streamOutputMixerView.updateMeter()
        }
    }

    Timer {
        id: busyTimer
        interval: 1500
        onTriggered: {
            if (mainWindow.contentReady)
                mainWindow.gameFxView.restoring = false
            mainWindow.setBusy(false)
        }
    }

    // Builds the next two lazily made layers, in order, on each turn of the event loop: the splash
    // still animates, and fewer of its frames come between the layers.
    Timer {
        id: stageTimer
        interval: 1
        repeat: true
        onTriggered: {
            firstFrameFallback.stop()
            // The first frame shows no text: the fonts are looked up only now, before any layer.
            if (mainWindow.loadedStage === 0)
                InterfaceFontSetup.prepare()
            ++mainWindow.loadedStage
            if (!mainWindow.contentReady)
                ++mainWindow.loadedStage
            if (mainWindow.contentReady) {
                stop()
                mainWindow.contentLoaded()
            }
        }
    }
    // A window that shows no frame (minimised, or on a platform that draws none) still gets its
    // content.
    Timer {
        id: firstFrameFallback
        interval: 500
        onTriggered: if (mainWindow.loadedStage === 0) stageTimer.start()
    }

    Timer {
        id: splashTimer
        interval: 2000
        onTriggered: {
            waitView.fadeTime = mainWindow.instanceValid ? 2500 : 200
            waitView.opacity = mainWindow.instanceValid ? 0 : 1
            splash.opacity = 0
            mainWindow.viewIndex = 0
            if (mainWindow.instanceValid) {
                mainWindow.guideRule(0)
                mainWindow.editorInitialisation()
                mainWindow.splashComplete = true
            }
        }
    }

    // ---- Layers, bottom to top

    Image {
        id: background
        objectName: "background"
        width: 960
        height: 540
        // The chosen picture ("qrc:/…"). It is window-sized: served by the artwork provider, which
        // keeps no copy of its pixels beside the texture, and drawn after the first frame, behind
        // the splash.
        readonly property string artwork: mainWindow.viewIndex < mainWindow.backgroundPlan.mainBackgrounds.length
                                          ? mainWindow.backgroundPlan.mainBackgrounds[mainWindow.viewIndex] : ""
        visible: mainWindow.splashComplete
        source: mainWindow.loadedStage === 0 ? "" : artwork.startsWith("qrc:/") ? "image://artwork/" + artwork.substring(5) : artwork
        sourceSize: Qt.size(960 * mainWindow.scaleSize, 540 * mainWindow.scaleSize)
        asynchronous: true

        // A click on the background takes the focus away from any text box.
        MouseArea {
            anchors.fill: parent
            onClicked: if (mainWindow.contentReady) mainWindow.views[mainWindow.viewIndex].forceActiveFocus()
        }
    }

    Loader {
        active: mainWindow.loadedStage > 0
        source: "ViewModule.qml"
    }

    Loader {
        id: sideMenu
        active: mainWindow.loadedStage > 0
        Component.onCompleted: setSource(Qt.resolvedUrl("SideMenu.qml"), { "visible": false })
    }
    Binding { target: sideMenu.item; property: "visible"; value: mainWindow.splashComplete; when: sideMenu.item !== null }
    Binding { target: sideMenu.item; property: "currentIndex"; value: mainWindow.viewIndex; when: sideMenu.item !== null }
    Binding { target: sideMenu.item; property: "lockSaveTo"; value: mainWindow.busyRunning; when: sideMenu.item !== null }
    Connections {
        target: sideMenu.item
        function onSelected(index) { mainWindow.selectView(index) }
    }

    // The licensed edition's ornament beside the selected tab.
    Image {
        visible: mainWindow.splashComplete && Style.current.collabo && mainWindow.viewIndex > 0
        x: 64
        y: [8, 65, 114, 163, 212, 261, 329][mainWindow.viewIndex]
        width: 74
        height: 109
        source: visible ? "qrc:/images/Vega_svg/wisp_tab.svg" : ""
        sourceSize: Qt.size(148, 218)
    }

    ViewLoader {
        id: homeLoader
        window: mainWindow
        index: 0
        document: "qrc:/view/HomeView.qml"
        active: mainWindow.loadedStage > 1
    }
    Connections {
        target: mainWindow.homeView
        // Its "MIC SETTINGS" and "MIC MONITOR LEVEL" buttons switch without the menu's checks.
        function onSelectView(index) { mainWindow.viewIndex = index }
    }
    ViewLoader {
        id: micSettingLoader
        window: mainWindow
        index: 1
        document: "qrc:/view/MicSettingView.qml"
        active: mainWindow.loadedStage > 2
    }
    ViewLoader {
        id: micFxLoader
        window: mainWindow
        index: 2
        document: "qrc:/view/MicFxView.qml"
        active: mainWindow.loadedStage > 3
    }
    ViewLoader {
        id: gameFxLoader
        window: mainWindow
        index: 3
        document: "qrc:/view/GameFxView.qml"
        active: mainWindow.loadedStage > 4
    }
    Connections {
        target: mainWindow.gameFxView
        function onPresetAChanged() { mainWindow.homeView.setPrestA(mainWindow.gameFxView.presetA) }
        function onPresetBChanged() { mainWindow.homeView.setPrestB(mainWindow.gameFxView.presetB) }
        function onPresetCChanged() { mainWindow.homeView.setPrestC(mainWindow.gameFxView.presetC) }
    }
    ViewLoader {
        id: headPhoneMonitorLoader
        window: mainWindow
        index: 4
        document: "qrc:/view/HeadPhoneMonitorView.qml"
        active: mainWindow.loadedStage > 5
    }
    ViewLoader {
        id: streamOutputMixerLoader
        window: mainWindow
        index: 5
        document: "qrc:/view/StreamOutputMixerView.qml"
        active: mainWindow.loadedStage > 6
    }
    ViewLoader {
        id: settingsLoader
        window: mainWindow
        index: 6
        document: "qrc:/view/SettingsView.qml"
        active: mainWindow.loadedStage > 6
    }
    Binding { target: mainWindow.settingsView; property: "lockSaveTo"; value: mainWindow.busyRunning; when: mainWindow.settingsView !== null }
    Binding { target: mainWindow.settingsView; property: "scaleSize"; value: mainWindow.scaleSize; when: mainWindow.settingsView !== null }
    Binding { target: mainWindow.settingsView; property: "currentBackImage"; value: mainWindow.chosenBackground; when: mainWindow.settingsView !== null }
    Binding { target: mainWindow.settingsView; property: "firmwareUpdateOpen"; value: mainWindow.firmwareUpdateOpen; when: mainWindow.settingsView !== null }
    Connections {
        target: mainWindow.settingsView
        function onScaleChosen(scale) { mainWindow.scaleSize = scale }
        function onBackgroundChosen(path) { mainWindow.chooseBackground(path) }
        function onToolTipChosen(on) {
            mainWindow.toolTipOn = on
            settings.toolTipOn = on
        }
        function onBusyInitialize() { mainWindow.setBusy(true) }
        function onBusyRecovery() {
            mainWindow.gameFxView.restoring = true
            mainWindow.setBusy(true)
        }
        function onOpenFirmwareUpdateView() {
            const view = firmwareUpdateLoader.view
            const settingsView = mainWindow.settingsView
            if (view && !view.visible) {
                view.modifierPressed = settingsView.modifierPressed
                view.open()
            }
            settingsView.resetModifier()
        }
        function onInitOkChanged() { mainWindow.initialiseApplication(mainWindow.settingsView.modifierPressedAppr) }
    }
    Connections {
        target: bridge
        enabled: mainWindow.settingsView !== null
        function onRecievedHDMIInfoSignals() {
            mainWindow.settingsView.refreshHdmi()
        }
        function onInstanceAddRemovedSignals() {
            mainWindow.settingsView.updateFirmwareVer()
        }
    }

    // The firmware update popup, under the window itself so that it outlives the unit's restarts
    // during an update. Its module comes with the settings view.
    Loader {
        id: firmwareUpdateLoader
        objectName: "firmwareUpdateLoader"
        readonly property var view: item
        active: settingsLoader.status === Loader.Ready
        source: "qrc:/view/detail/settings/FirmwareUpdateView.qml"

        Connections {
            target: waitView
            function onVisibleChanged() {
                if (waitView.visible && firmwareUpdateLoader.view)
                    firmwareUpdateLoader.view.closeUnlessUpdating()
            }
        }
        // The start-up check waits for the unit's versions; a unit that went away ends it.
        Connections {
            target: bridge
            function onInstanceAddRemovedSignals() {
                const view = firmwareUpdateLoader.view
                if (!view)
                    return
                if (bridge.instanceValid())
                    view.runPendingCheck()
                else
                    view.cancelCheck()
            }
        }
    }

    Loader {
        id: overlayLoader
        active: mainWindow.loadedStage > 0
        Component.onCompleted: setSource(Qt.resolvedUrl("WindowOverlays.qml"), { "window": mainWindow, "store": settings, "bridge": bridge })
    }

    // The Stream Deck link and the meter window come with their own documents.
    // The link is loaded at the end of the splash or by the unit's model-ID answer and kept to the
    // end; it is told the model number, the busy state and when to send everything again, and
    // the main window shows the notices about its mutes of the output to the computer.
    Loader {
        id: streamDeckAssistant
        readonly property var link: item
        active: false
        source: Qt.resolvedUrl("StreamDeckAssistant.qml")

        function unmuted() {
            const notice = mainWindow.overlays?.unmutedNotice
            if (notice && !notice.visible)
                notice.open()
        }

        Connections {
            target: splashTimer
            function onTriggered() { streamDeckAssistant.active = true }
        }
        Connections {
            target: bridge
            function onRecievedModelIDRequestSignals(modelID) {
                streamDeckAssistant.active = true
                const step = StyleRules.modelStep(modelID, bridge.productId() === ProductID.PID_PX02, "", "")
                if (step.modelNumber > 0)
                    streamDeckAssistant.link.sendModel(step.modelNumber)
            }
        }
        Connections {
            target: mainWindow
            function onInstanceValidChanged() {
                if (mainWindow.instanceValid)
                    streamDeckAssistant.link?.refresh()
            }
            // The close sequence clears the flag to release the mute.
            function onPcMutedChanged() {
                const link = streamDeckAssistant.link
                if (!mainWindow.pcMuted && link && link.isPcMute())
                    link.offPcMute()
            }
        }
        Connections {
            target: waitView
            function onVisibleChanged() {
                const link = streamDeckAssistant.link
                if (!link)
                    return
                if (!waitView.visible) {
                    link.refresh()
                    return
                }
                link.sendModel(0)
                if (link.isPcMute()) {
                    link.offPcMuteMessage()
                    streamDeckAssistant.unmuted()
                }
            }
        }
        Connections {
            target: streamDeckAssistant.link
            // The registration itself reports model 0 while the wait view is up.
            function onIsConnectedChanged() {
                const link = streamDeckAssistant.link
                if (link.isConnected && waitView.visible && link.modelType !== 0)
                    link.sendModel(0)
            }
        }
        Connections {
            target: PXApplication
            function onBlockAllCommandChanged() {
                streamDeckAssistant.link?.sendBusy(PXApplication.blockAllCommand)
            }
            function onStreamDeckConnectedChanged() {
                const link = streamDeckAssistant.link
                if (link && !PXApplication.streamDeckConnected && link.isPcMute()) {
                    link.offPcMute()
                    streamDeckAssistant.unmuted()
                }
            }
        }
    }
    WaitView {
        id: waitView
        objectName: "waitView"
        opacity: 0
        text: qsTr("12000000")
        messageMade: mainWindow.loadedStage > 0
        onVisibleChanged: if (visible) mainWindow.deviceGone()
    }

    // The splash: the maker's logo on black for two seconds.
    Rectangle {
        id: splash
        objectName: "splash"
        width: 960
        height: 540
        color: "black"
        opacity: 0
        visible: opacity > 0

        Behavior on opacity {
            NumberAnimation { duration: 500 }
        }
        onOpacityChanged: {
            if (opacity === 1)
                splashTimer.start()
        }

        Image {
            x: 300
            y: 230
            width: 362
            height: 79
            source: "qrc:/images/logo_korvan.svg"
            sourceSize: Qt.size(724, 158)
            // Drawn off the window's thread: the first frame does not wait for it.
            asynchronous: true
        }
        MouseArea {
            anchors.fill: parent
        }
    }

    // ---- Questions of the main window

    // ---- Shortcuts

    Shortcut {
        sequences: [StandardKey.NextChild]
        enabled: mainWindow.contentReady
        onActivated: {
            mainWindow.guideOpen = false
            mainWindow.selectView((mainWindow.viewIndex + 1) % 7)
        }
    }
    Shortcut {
        sequences: [StandardKey.Save]
        enabled: mainWindow.contentReady
        onActivated: if (mainWindow.anyUnsaved()) mainWindow.homeView.save()
    }
    Shortcut {
        sequence: "Ctrl+H"
        enabled: mainWindow.contentReady
        onActivated: mainWindow.selectView(0)
    }
    Repeater {
        model: 3
        Item {
            required property int index
            Shortcut {
                sequence: String(index + 1)
                autoRepeat: false
                enabled: mainWindow.contentReady
                onActivated: if (mainWindow.gameFxView.editIndex === -1) mainWindow.homeView.switchingPreset(index)
            }
        }
    }
}
