import QtQuick
import QtQuick.Window
import com.korvan.kpx
import com.korvan.pxui
import PXApplication

// The main window's side of the meter window: it creates the window on its first opening and
// keeps it, opens it on the tab's request and at start-up when it was open at the last exit,
// closes it when the unit goes away or the application closes, drives both meters with the
// device model's meter frames, and keeps the window's place, size and visibility in the
// settings. The main window binds its state to the properties below.
Item {
    id: host

    // The meter tab of the side menu.
    required property PXMeterMenu tab
    // The main window's persistent settings (the pxMeter... keys).
    property var settings: null
    property ParameterModelBridge bridge: null
    property Window mainWindow: null
    // The main window's state.
    property real scaleSize: 1
    property bool placed: false
    property bool splashComplete: false
    property bool splashShown: false
    property bool waitShown: false
    property bool instanceValid: false
    property bool terminating: false
    property bool closing: false
    property bool initialising: false

    // The meter frame counter.
    property int frame: 0
    property bool openedOnce: false
    // Where the first opening puts the window (restored with the settings).
    property point startPosition: Qt.point(0, 0)
    readonly property PXMeterWindow window: loader.item as PXMeterWindow
    readonly property bool windowOpen: window !== null && window.state === "PXMeter_ON"

    function mainGeometry(): rect {
        return mainWindow ? Qt.rect(mainWindow.x, mainWindow.y, mainWindow.width, mainWindow.height) : Qt.rect(0, 0, 0, 0)
    }

    function minimumSize(): size {
        return Qt.size(PXApplication.pxMeterWindowWidth, PXApplication.pxMeterWindowHeight)
    }

    // The stored size, made usable on the screen of the stored position.
    function storedSize(): size {
        const area = MeterWindowRules.areaFor(Qt.rect(settings.pxMeterWindowX, settings.pxMeterWindowY, 1, 1),
                                              MeterWindowRules.areaFor(mainGeometry(), Qt.rect(0, 0, 0, 0)))
        return MeterWindowRules.keptSize(settings.pxMeterWindowWidth, minimumSize(), area)
    }

    // At start-up: on the screen it was on when that screen is present, else where the main
    // window starts; whole and visible either way.
    function restorePosition() {
        startPosition = MeterWindowRules.restoredPosition(settings.pxMeterScreenName, settings.pxMeterWindowX,
                                                          settings.pxMeterWindowY, storedSize(), mainGeometry())
    }

    function initInputSwitches() {
        tab.initInputSwitch()
        if (window)
            window.initInputSwitch()
    }

    // The tab's request, or a restore.
    function openWindow() {
        if (settings.pxMeterInit) {
            // The first time (or after an initialisation): the default size at the main window's
            // scale, centred on the main window.
            const size = Qt.size(Math.floor(PXApplication.pxMeterWindowWidth * scaleSize),
                                 Math.floor(PXApplication.pxMeterWindowHeight * scaleSize))
            const centred = MeterWindowRules.firstPosition(mainGeometry(), size)
            const place = MeterWindowRules.keptInside(centred.x, centred.y, size, mainGeometry())
            settings.pxMeterWindowWidth = size.width
            settings.pxMeterWindowHeight = size.height
            settings.pxMeterWindowX = place.x
            settings.pxMeterWindowY = place.y
            settings.pxMeterScreenName = mainWindow.screen.name + ":" + mainWindow.screen.serialNumber
            settings.pxMeterWindowVisible = false
            settings.pxMeterInit = false
            startPosition = place
            if (window) {
                window.windowX = place.x
                window.windowY = place.y
            }
        }
        if (!splashComplete || waitShown || !instanceValid)
            return
        loader.active = true
        const meterWindow = window
        const size = storedSize()
        meterWindow.settingsWidth = size.width
        meterWindow.settingsHeight = size.height
        if (!openedOnce) {
            openedOnce = true
            meterWindow.settingsX = startPosition.x
            meterWindow.settingsY = startPosition.y
            meterWindow.setState("PXMeter_First_OFF", true)
        } else {
            const place = MeterWindowRules.keptInside(meterWindow.windowX, meterWindow.windowY, size, mainGeometry())
            meterWindow.settingsX = place.x
            meterWindow.settingsY = place.y
        }
        meterWindow.setState("PXMeter_ON", true)
        // Showing a window can change its frame: placed again.
        meterWindow.updateWindowsPos()
        meterWindow.closed = false
        settings.pxMeterWindowVisible = true
        tab.activeButton = false
        meterWindow.initInputSwitch()
        PXApplication.meterType = true
    }

    // Opens the window when it was open at the last exit (after the splash or the wait view).
    function restoreIfVisible() {
        if (splashComplete && !splashShown && !waitShown && instanceValid && settings.pxMeterWindowVisible)
            openWindow()
    }

    function raiseWindow() {
        if (!windowOpen)
            return
        window.raise()
        window.requestActivate()
    }

    // Switches the window off without remembering it was open.
    function switchOff() {
        if (windowOpen) {
            window.closeWindow(true)
            window.setState("PXMeter_OFF", false)
        }
    }

    // An application initialisation: the window goes off and is placed afresh next time.
    function applicationInitialised() {
        switchOff()
        PXApplication.meterType = true
        tab.activeButton = false
        settings.pxMeterWindowVisible = false
        settings.pxMeterInit = true
        initInputSwitches()
    }

    onPlacedChanged: {
        if (!placed)
            return
        restorePosition()
        // The shared source is read from the settings after the placement.
        switchInit.restart()
    }
    onInitialisingChanged: if (initialising) applicationInitialised()
    onSplashShownChanged: if (!splashShown) restoreIfVisible()
    onWaitShownChanged: if (!waitShown) restoreIfVisible()
    onInstanceValidChanged: {
        if (instanceValid)
            return
        // Gone with the unit; it does not come back by itself when the unit returns.
        if (windowOpen)
            window.closeWindow(false)
        settings.pxMeterWindowVisible = false
    }
    // The application closes: the window goes with it but stays remembered as open.
    onClosingChanged: if (closing) switchOff()

    Timer {
        id: switchInit
        interval: 0
        onTriggered: host.initInputSwitches()
    }

    Binding {
        target: host.tab
        property: "meterWindowOpened"
        value: host.windowOpen
    }

    Connections {
        target: host.tab
        function onOpenPXMeterWindow() {
            host.openWindow()
        }
        function onAroundTopPXMeterWindow() {
            host.raiseWindow()
        }
    }

    Connections {
        target: host.bridge
        function onUpdatePXMeter() {
            ++host.frame
            host.tab.updateMeter(host.frame)
            if (host.window)
                host.window.updateMeter(host.frame)
        }
    }

    Connections {
        target: host.window
        function onResizedChanged() {
            host.settings.pxMeterWindowWidth = host.window.width
            host.settings.pxMeterWindowHeight = host.window.height
        }
        function onMovedChanged() {
            if (!host.window.visible)
                return
            host.settings.pxMeterWindowX = host.window.settingsX
            host.settings.pxMeterWindowY = host.window.settingsY
            host.settings.pxMeterScreenName = host.window.screen.name + ":" + host.window.screen.serialNumber
        }
        function onClosedChanged() {
            if (!host.window.closed)
                return
            host.settings.pxMeterWindowVisible = false
            host.settings.pxMeterWindowX = host.window.windowX
            host.settings.pxMeterWindowY = host.window.windowY
        }
    }

    // Ctrl+M: the tab's display switch (Meta+M, the Control key, on macOS).
    Shortcut {
        sequence: Qt.platform.os === "osx" ? "Meta+M" : "Ctrl+M"
        enabled: host.splashComplete
        onActivated: host.tab.displaySwitching()
    }

    Loader {
        id: loader
        active: false
        sourceComponent: Component {
            PXMeterWindow {}
        }
    }
    Binding {
        target: host.window
        when: host.window !== null
        property: "terminating"
        value: host.terminating
    }
    Binding {
        target: host.window
        when: host.window !== null && host.mainWindow !== null
        property: "parentX"
        value: host.mainWindow ? host.mainWindow.x : 0
    }
    Binding {
        target: host.window
        when: host.window !== null && host.mainWindow !== null
        property: "parentButtom"
        value: host.mainWindow ? host.mainWindow.y + host.mainWindow.height - 2 * 48 * host.scaleSize : 0
    }
}
