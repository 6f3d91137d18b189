import QtQuick
import QtQuick.Window
import view.common
import view.common.style
import view.detail.guide
import view.detail.pxmeter

// What lies over the views: the operation guide and its button, the meter tab and the meter
// window, the busy overlay and the main window's questions. Made right after the first frame, so
// that the window shows without waiting for the control modules these need; their state lives in
// the main window, which answers the questions.
Item {
    id: root

    // The main window, its persistent settings and its device model.
    property Window window: null
    property QtObject store: null
    property QtObject bridge: null

    readonly property alias exitQuestion: exitQuestion
    readonly property alias pcMuteQuestion: pcMuteQuestion
    readonly property alias streamingMonitorQuestion: streamingMonitorQuestion
    readonly property alias listEditQuestion: listEditQuestion
    readonly property alias unmutedNotice: unmutedNotice
    readonly property bool anyQuestionOpen: streamingMonitorQuestion.visible || listEditQuestion.visible
                                            || pcMuteQuestion.visible || exitQuestion.visible

    width: 960
    height: 540

    Loader {
        active: root.window.loadedStage > 7
        sourceComponent: GuideOverlay {
            objectName: "guideOverlay"
            button: guideButton
            viewIndex: root.window.viewIndex
            productID: Style.current.productID
        }
    }
    GuideButton {
        id: guideButton
        objectName: "guideButton"
        x: 920
        y: 10
        visible: root.window.splashComplete && root.window.viewIndex <= 5
        onCheckedChanged: root.window.guideOpen = checked
    }
    Binding { target: guideButton; property: "checked"; value: root.window.guideOpen }

    // The meter tab (over the views, whose hover it keeps) and the meter window.
    PXMeterMenu {
        id: meterTab
        objectName: "meterTab"
        x: 1
        y: 488
        visible: root.window.splashComplete
        xScale: root.window.scaleSize
    }
    PXMeterHost {
        objectName: "meterHost"
        tab: meterTab
        settings: root.store
        bridge: root.bridge
        mainWindow: root.window
        scaleSize: root.window.scaleSize
        placed: root.window.placed
        splashComplete: root.window.splashComplete
        splashShown: root.window.splashShown
        waitShown: root.window.waitShown
        instanceValid: root.window.instanceValid
        terminating: root.window.terminating
        closing: root.window.closed
        initialising: root.window.initializePXMeterWindowPosition
    }

    BusyOverlay {
        objectName: "busy"
        running: root.window.busyRunning
    }

    // The texts keep the main window's catalogue context.
    SaveMessagePopup {
        id: exitQuestion
        objectName: "exitQuestion"
        specified: SaveMessagePopup.Warn
        buttons: 2
        leftButtonText: "CANCEL"
        centerButtonText: "DON'T SAVE"
        rightButtonText: "SAVE"
        upperText: qsTranslate("main", "15200002")
        onClickedLbuttonChanged: root.window.exitCancelled()
        onClickedCbuttonChanged: root.window.exitWithoutSaving()
        onClickedRbuttonChanged: root.window.exitSaving()
    }

    SaveMessagePopup {
        id: pcMuteQuestion
        objectName: "pcMuteQuestion"
        specified: SaveMessagePopup.Info
        buttons: 1
        centerButtonText: "OK"
        rightButtonText: "CANCEL"
        upperText: qsTranslate("main", "15300019")
        onClickedCbuttonChanged: root.window.pcMuteAnswered(checkbox, true)
        onClickedRbuttonChanged: root.window.pcMuteAnswered(checkbox, false)
    }

    SaveMessagePopup {
        id: streamingMonitorQuestion
        objectName: "streamingMonitorQuestion"
        property int target: 0
        specified: SaveMessagePopup.Warn
        buttons: 1
        centerButtonText: "OK"
        rightButtonText: "CANCEL"
        upperText: qsTranslate("main", "15300005")
        onClickedCbuttonChanged: root.window.leaveStreamingView(target)
    }

    SaveMessagePopup {
        id: listEditQuestion
        objectName: "listEditQuestion"
        property int target: 0
        specified: SaveMessagePopup.Warn
        buttons: 1
        centerButtonText: "OK"
        rightButtonText: "CANCEL"
        upperText: qsTranslate("main", "15300006")
        onClickedCbuttonChanged: root.window.leaveListEdit(target)
        onClosed: root.window.listEditQuestionClosed()
    }

    SaveMessagePopup {
        id: unmutedNotice
        specified: SaveMessagePopup.Warn
        buttons: 0
        rightButtonText: "OK"
        upperText: qsTranslate("main", "15300020")
    }
}
