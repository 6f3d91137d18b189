import QtQuick
import com.korvan.kpx
import com.korvan.kqframework
import com.korvan.pxui
import view.common.style

// The frame of every view of the main window: the title bar with the dirty marker, the title and
// RESET; the "Save to" button that stores every edited category in the unit at once; and the
// confirmations and hints several views share. The main window drives a view through the
// properties and functions below.
FocusScope {
    id: root

    // Set by the main window.
    property real parentWidth: 960
    property real parentheight: 540
    property bool toolTipOn: true
    property real xScale: 1
    property real yScale: 1
    property string backImage: ""
    property bool deActive: false
    property bool notNext: false
    property bool lockSaveTo: false

    // The view's own title, dirty flag and its bit in the save and discard commands.
    property string name: ""
    property bool titleBarVisible: true
    property int markParamID: KQParamID.PARAM_INDEX_MAX
    property int categoryBit: 0

    // Events, reported by inverting the flag: RESET confirmed; a hint closed.
    property bool pressed: false
    property bool copyMessageClose: false
    property bool deleteMessageClose: false
    property bool exportMessageClose: false
    // The hints' don't-show-again flags and the streaming copyright notice's.
    property bool notNextCopy: false
    property bool notNextDelete: false
    property bool notNextExport: false
    property bool notNextCopyright: false

    // Shift and Control held, for multiple selection in preset lists.
    property bool shiftPress: false
    property bool controlPress: false

    property bool saveToVisible: false
    readonly property bool dirty: markAccessor.currentValue !== 0
    readonly property bool confirmationOpened: discardPopup.visible || storePopup.visible || copyHint.visible
                                               || deleteHint.visible || exportHint.visible || copyrightNotice.visible

    // A save, discard or restore command was sent: the main window shows the busy overlay.
    signal busySaveTo()
    // An edit screen that kept the window from closing has been dealt with.
    signal openSaveToPopup_Setting()
    // closeConfirmation() ran: a view closes what it has open of its own.
    signal confirmationsClosed()

    function notNextChangeState(state: bool) {
        notNext = state
    }
    function notNextCopyChangeState(state: bool) {
        notNextCopy = state
    }
    function notNextDeleteChangeState(state: bool) {
        notNextDelete = state
    }
    function notNextExportChangeState(state: bool) {
        notNextExport = state
    }
    function notNextCopyrightChangeState(state: bool) {
        notNextCopyright = state
    }

    // Whether any category has edits not yet stored in the unit. While the busy overlay is up
    // the button can disappear but not appear.
    function updateButton(): bool {
        const anyDirty = currentCategory() !== 0
        if (!lockSaveTo || !anyDirty)
            saveToVisible = anyDirty
        return anyDirty
    }

    function currentCategory(): int {
        return DirtyCategories.category(micFlag.currentValue, micFxFlag.currentValue, gameFxFlag.currentValue,
                                        monitorFlag.currentValue, streamingFlag.currentValue)
    }

    function sendSaveConfig() {
        functions.sendSaveConfig(currentCategory())
    }

    function save() {
        if (notNext) {
            sendSaveConfig()
            busySaveTo()
            return
        }
        storePopup.checkbox = false
        storePopup.open()
    }

    function closeConfirmation() {
        discardPopup.close()
        storePopup.close()
        copyHint.close()
        deleteHint.close()
        exportHint.close()
        copyrightNotice.close()
        confirmationsClosed()
    }

    // The preset-list hints: true when shown, false when suppressed.
    function openCopyMessage(): bool {
        return openHint(copyHint, notNextCopy)
    }
    function openDeleteMessage(): bool {
        return openHint(deleteHint, notNextDelete)
    }
    function openExportMessage(): bool {
        return openHint(exportHint, notNextExport)
    }
    function openHint(hint: SaveMessagePopup, suppressed: bool): bool {
        if (suppressed)
            return false
        hint.checkbox = false
        hint.open()
        return true
    }
    function openCopyright(): bool {
        return openHint(copyrightNotice, notNextCopyright)
    }

    // RESET confirmed: the view's own category is discarded in the unit.
    onPressedChanged: {
        if (categoryBit !== 0 && dirty) {
            functions.sendDiscardConfig(categoryBit)
            busySaveTo()
        }
    }

    width: parentWidth
    height: parentheight

    Keys.onPressed: event => {
        if (event.key === Qt.Key_Shift)
            shiftPress = true
        else if (event.key === Qt.Key_Control)
            controlPress = true
    }
    Keys.onReleased: event => {
        if (event.key === Qt.Key_Shift)
            shiftPress = false
        else if (event.key === Qt.Key_Control)
            controlPress = false
    }

    FunctionAccessor {
        id: functions
    }
    KQParameterAccessor {
        id: markAccessor
        paramID: root.markParamID
        channelNo: root.markParamID === KQParamID.PARAM_INDEX_MAX ? -1 : 0
    }
    KQParameterAccessor {
        id: micFlag
        paramID: KQParamID.PARAM_DIRTY_FLAG_MIC
        channelNo: 0
        onCurrentChanged: root.updateButton()
    }
    KQParameterAccessor {
        id: micFxFlag
        paramID: KQParamID.PARAM_DIRTY_FLAG_MIC_FX
        channelNo: 0
        onCurrentChanged: root.updateButton()
    }
    KQParameterAccessor {
        id: gameFxFlag
        paramID: KQParamID.PARAM_DIRTY_FLAG_GAME_FX
        channelNo: 0
        onCurrentChanged: root.updateButton()
    }
    KQParameterAccessor {
        id: monitorFlag
        paramID: KQParamID.PARAM_DIRTY_FLAG_MONITOR
        channelNo: 0
        onCurrentChanged: root.updateButton()
    }
    KQParameterAccessor {
        id: streamingFlag
        paramID: KQParamID.PARAM_DIRTY_FLAG_STREAMING
        channelNo: 0
        onCurrentChanged: root.updateButton()
    }
    onLockSaveToChanged: updateButton()

    // "Save to" and the model's icon.
    Rectangle {
        id: saveTo
        objectName: "saveTo"
        x: 1
        y: 1
        width: 144
        height: 48
        radius: 10
        visible: root.saveToVisible
        color: saveArea.pressed ? Style.current.markPressedColor : Style.current.markColor

        Accessible.role: Accessible.Button
        Accessible.name: saveText.text
        Accessible.onPressAction: root.save()

        Image {
            id: modelIcon
            x: 6
            y: 15
            width: 42
            height: 19
            sourceSize: Qt.size(84, 38)
            source: Style.current.productID === ProductID.PID_PX02 ? "qrc:/images/icon_px02.svg" : "qrc:/images/icon_px01.svg"
        }
        GmToolTipText {
            id: saveText
            anchors.fill: parent
            anchors.leftMargin: 52
            anchors.rightMargin: 10
            horizontalAlignment: Text.AlignRight
            state: GmText.Bold12p
            text: "Save to " + Style.current.modelName
            toolTipOn: root.toolTipOn
            toolTipText: qsTr("14900001")
            buttonType: true
        }
        MouseArea {
            id: saveArea
            anchors.fill: parent
            onClicked: root.save()
        }
    }

    // The title bar: dirty marker, title and RESET.
    Item {
        visible: root.titleBarVisible
        x: 161
        y: 1
        width: 648
        height: 48

        // Rounded below only.
        Rectangle {
            anchors.fill: parent
            radius: 10
            color: Style.current.titleBarBackColor
        }
        Rectangle {
            width: parent.width
            height: parent.height / 2
            color: Style.current.titleBarBackColor
        }
        Rectangle {
            objectName: "dirtyMarker"
            visible: root.dirty
            x: 12
            y: 18
            width: 11
            height: 11
            radius: 5.5
            color: Style.current.markColor
        }
        GmText {
            x: 37
            y: 10
            height: 28
            state: GmText.Bold18p
            text: root.name
        }
        Rectangle {
            id: reset
            objectName: "reset"
            visible: root.dirty
            x: 571
            y: 1
            width: 76
            height: 46
            radius: 10
            color: resetArea.pressed ? Style.current.titleButtonPressedColor : Style.current.titleButtonColor

            Accessible.role: Accessible.Button
            Accessible.name: "RESET"
            Accessible.onPressAction: discardPopup.open()

            GmText {
                anchors.fill: parent
                horizontalAlignment: Text.AlignHCenter
                state: GmText.Bold12p
                text: "RESET"
            }
            MouseArea {
                id: resetArea
                anchors.fill: parent
                onClicked: discardPopup.open()
            }
        }
    }

    SaveMessagePopup {
        id: discardPopup
        objectName: "discardPopup"
        specified: SaveMessagePopup.Warn
        buttons: 1
        centerButtonText: "OK"
        rightButtonText: "CANCEL"
        upperText: qsTr("15200000")
        lowerText: qsTr("15100000")
        lowerTextVisible: true
        onClickedCbuttonChanged: root.pressed = !root.pressed
    }

    SaveMessagePopup {
        id: storePopup
        objectName: "storePopup"
        specified: SaveMessagePopup.Info
        buttons: 1
        defaultFocus: 1
        centerButtonText: "OK"
        rightButtonText: "CANCEL"
        upperText: qsTr("15200001")
        onClickedCbuttonChanged: {
            root.notNext = notNext
            root.sendSaveConfig()
            root.busySaveTo()
        }
    }

    SaveMessagePopup {
        id: copyHint
        specified: SaveMessagePopup.Info
        buttons: 0
        rightButtonText: "CLOSE"
        upperText: qsTr("15300002")
        onClosed: {
            root.notNextCopy = checkbox
            root.copyMessageClose = !root.copyMessageClose
        }
    }
    SaveMessagePopup {
        id: deleteHint
        specified: SaveMessagePopup.Info
        buttons: 0
        rightButtonText: "CLOSE"
        upperText: qsTr("15300003")
        onClosed: {
            root.notNextDelete = checkbox
            root.deleteMessageClose = !root.deleteMessageClose
        }
    }
    SaveMessagePopup {
        id: exportHint
        specified: SaveMessagePopup.Info
        buttons: 0
        rightButtonText: "CLOSE"
        upperText: qsTr("15300004")
        onClosed: {
            root.notNextExport = checkbox
            root.exportMessageClose = !root.exportMessageClose
        }
    }
    SaveMessagePopup {
        id: copyrightNotice
        specified: SaveMessagePopup.Info
        buttons: 0
        rightButtonText: "CLOSE"
        longText: qsTr("15400000")
        upperText: ""
        onClosed: root.notNextCopyright = checkbox
    }
}
