import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import com.korvan.kpx
import com.korvan.kqframework
import com.korvan.pxui
import view.common
import view.common.style

// The firmware update: the unit's boot, main and DICE versions beside those of the update the
// application carries, the status, the progress and START, CANCEL or OK. It holds its own
// updater; the main window keeps one of these under the window itself, so that it outlives the
// unit's restarts while an update runs, and opens it from INSTALL or after start-up.
Popup {
    id: root

    // Force: allow an update to the same versions (Ctrl+Shift on INSTALL).
    property alias modifierPressed: updateState.modifierPressed
    // START takes the focus (the start-up check opened the popup).
    property bool focusOk: false
    readonly property bool openedFlag: updateState.opened
    readonly property bool errorStatus: updateState.errorStatus
    readonly property string stateName: updateState.stateName
    property alias deviceID: updater.deviceID
    // The start-up check waits for the unit's main version.
    property bool checkPending: false
    property real progress: 0
    // START was pressed after a failure: the update follows the fresh check.
    property bool retryPending: false

    readonly property alias updater: updater
    readonly property alias updateState: updateState

    function updating(): bool {
        return updater.updating
    }
    function updateVersion(): var {
        return updater.updateVersion
    }

    // After start-up: open when the update the application carries has a newer main program
    // than the unit. The unit's version list may not have arrived yet: then the check waits for
    // it (runPendingCheck, on every report of the device model).
    function startupCheck() {
        checkPending = true
        runPendingCheck()
    }
    function runPendingCheck() {
        if (!checkPending || visible)
            return
        const unitMain = String(GmUtility.firmVersionParts(1))
        if (unitMain === "")
            return
        checkPending = false
        deviceID = "PX Temp"
        const fileMain = String(updateVersion()["udfMainVerStr"] ?? "")
        if (FirmwareUpdateCheck.isNewer(fileMain, unitMain)) {
            focusOk = true
            open()
        }
    }
    function cancelCheck() {
        checkPending = false
    }
    // The unit went away: the popup goes too, unless it is updating the unit (which restarts).
    function closeUnlessUpdating() {
        if (visible && !updater.updating)
            close()
    }

    // START. After a failed update the unit may wait in its updater: the updater checks it
    // afresh (a new implementation) and the update starts as soon as the check offers it.
    function start() {
        if (!updateState.updateFailed) {
            updater.update()
            return
        }
        retryPending = true
        updateState.checkAgain()
        deviceID = ""
        deviceID = "PX"
        updater.options = { "modifierPressed": modifierPressed }
        updateState.shown()
    }

    function startAfterCheck() {
        if (!retryPending || !visible || updater.updating || !updater.updateAvailable)
            return
        retryPending = false
        updater.update()
    }

    function placeFocus() {
        if (cancelButton.visible && !focusOk)
            cancelButton.forceActiveFocus()
        else if (startButton.visible && focusOk)
            startButton.forceActiveFocus()
        else if (okButton.visible)
            okButton.forceActiveFocus()
    }

    // Window coordinates, wherever the owner declares the popup.
    parent: T.Overlay.overlay
    x: 183
    y: 103
    width: 582
    height: 334
    padding: 0
    modal: true
    dim: false
    focus: true
    // While the unit is being written nothing closes the popup.
    closePolicy: updater.updating ? Popup.NoAutoClose : Popup.CloseOnEscape

    onAboutToShow: {
        updateState.aboutToShow()
        progress = 0
        for (const line of [bootLine, mainLine, diceLine])
            line.text = ""
        deviceID = "PX"
        updater.options = { "modifierPressed": modifierPressed }
    }
    onOpened: {
        updateState.shown()
        placeFocus()
    }
    onAboutToHide: {
        retryPending = false
        updateState.aboutToHide()
        deviceID = ""
        updater.options = { "modifierPressed": false }
    }
    onClosed: focusOk = false

    background: Rectangle {
        radius: 10
        color: Style.current.popupBackColor
    }

    KQFirmwareUpdater {
        id: updater
        onUpdateVersionChanged: {
            const report = updater.updateVersion
            if (String(report["bootVerStr"] ?? "") === "")
                return
            bootLine.text = report["bootVerStr"]
            mainLine.text = String(report["mainVerStr"] ?? "")
            diceLine.text = String(report["diceVerStr"] ?? "")
            content.forceActiveFocus()
        }
        onUpdateStatusMessageChanged: {
            updateState.setStatus(updater.updateStatusMessage)
            if (updateState.errorStatus && !updater.updating)
                root.retryPending = false
            root.placeFocus()
        }
        onUpdateAvailableChanged: {
            updateState.setUpdateAvailable(updater.updateAvailable)
            // Not from inside the updater's own report: its transport is still handling it.
            if (root.retryPending && updater.updateAvailable && root.visible)
                Qt.callLater(root.startAfterCheck)
            root.placeFocus()
        }
    }

    FirmwareUpdateState {
        id: updateState
        updating: updater.updating
    }

    // The updater reports its progress without a signal: it is read twice a second.
    Timer {
        interval: 500
        repeat: true
        running: root.visible && updater.updating
        onTriggered: root.progress = Math.max(0, Math.min(1, updater.updateProgress))
    }

    FocusScope {
        id: content
        anchors.fill: parent

        Accessible.role: Accessible.Dialog
        Accessible.name: title.text

        Rectangle {
            anchors.fill: parent
            radius: 10
            color: "transparent"
            border.width: 1
            border.color: Style.current.popupBorderColor
        }

        GmText {
            id: title
            x: 72
            y: 29
            state: GmText.Regular21p
            text: "Firmware Version"
        }

        Repeater {
            model: [{ "label": "Boot", "y": 70 }, { "label": "Main", "y": 101 }, { "label": "Sub", "y": 131 }]
            delegate: Item {
                id: versionRow
                required property var modelData
                x: 125
                y: modelData.y
                height: 20

                GmText {
                    height: parent.height
                    state: GmText.Regular14p
                    text: versionRow.modelData.label
                }
                GmText {
                    x: 160 - 125
                    height: parent.height
                    state: GmText.Regular14p
                    text: ":"
                }
            }
        }
        GmText {
            id: bootLine
            objectName: "bootLine"
            x: 160 + 14
            y: 70
            width: root.width - x - 20
            height: 20
            state: GmText.Regular14p
            elide: Text.ElideRight
        }
        GmText {
            id: mainLine
            objectName: "mainLine"
            x: 160 + 14
            y: 101
            width: root.width - x - 20
            height: 20
            state: GmText.Regular14p
            elide: Text.ElideRight
        }
        GmText {
            id: diceLine
            objectName: "diceLine"
            x: 160 + 14
            y: 131
            width: root.width - x - 20
            height: 20
            state: GmText.Regular14p
            elide: Text.ElideRight
        }

        GmText {
            id: statusLine
            objectName: "statusLine"
            x: 72
            y: 162
            width: root.width - x - 40
            height: 30
            state: GmText.Regular21p
            elide: Text.ElideRight
            text: updateState.statusText
        }

        // The bar: the polled fraction, or a sweep while the unit restarts.
        Rectangle {
            id: track
            objectName: "progressBar"
            x: 71
            y: 205
            width: 442
            height: 15
            radius: height / 2
            color: Style.current.updateTrackColor
            visible: updateState.progressVisible
            clip: updateState.indeterminate

            Rectangle {
                objectName: "progressFill"
                x: 2
                y: 2
                width: root.progress * (track.width - 4)
                height: track.height - 4
                radius: height / 2
                color: Style.current.updateFillColor
                visible: !updateState.indeterminate
            }
            Rectangle {
                id: sweep
                y: 2
                width: track.width * 0.3
                height: track.height - 4
                radius: height / 2
                color: Style.current.updateFillColor
                visible: updateState.indeterminate

                NumberAnimation on x {
                    from: -sweep.width
                    to: track.width
                    duration: 3000
                    loops: Animation.Infinite
                    running: sweep.visible && root.visible
                }
            }
        }

        GmPushButton {
            id: startButton
            objectName: "startButton"
            x: root.width / 2 + 25
            y: 248
            width: 109
            height: 45
            radius: 10
            disabledTextColor: Style.current.popupTextColor
            text: "START"
            visible: updateState.startVisible
            enabled: updateState.startEnabled
            onClicked: root.start()
        }
        GmPushButton {
            id: cancelButton
            objectName: "cancelButton"
            x: root.width / 2 - 25 - width
            y: 248
            width: 109
            height: 45
            radius: 10
            disabledTextColor: Style.current.popupTextColor
            text: "CANCEL"
            visible: updateState.cancelVisible
            enabled: updateState.cancelEnabled
            onClicked: root.close()
        }
        GmPushButton {
            id: okButton
            objectName: "okButton"
            x: (root.width - width) / 2
            y: 248
            width: 109
            height: 45
            radius: 10
            disabledTextColor: Style.current.popupTextColor
            text: "OK"
            visible: updateState.okVisible
            onClicked: root.close()
        }
    }
}
