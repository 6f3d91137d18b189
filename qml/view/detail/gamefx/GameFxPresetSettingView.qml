import QtQuick
import QtQml
import com.korvan.kqframework
import com.korvan.pxui
import view.common
import view.common.style

// The game effect settings screen: the 3-D chat space, the surround, the focus mode and the game
// EQ of the slot being edited, each bound to the unit so that every change is heard at once, with
// the chat-space and EQ screens behind their EDIT buttons. OK and CANCEL are the owning view's to
// act on (it checks the name, stores the preset or sends one back).
GmBasePopup {
    id: root

    // The slot being edited (the channel of every control here).
    property int channelNo: 0
    property bool toolTipOn: true
    // Opened by "+": the name starts empty and the slot starts from the defaults.
    property bool newPreset: false
    // The preset the slot goes back to when the edit is ended from outside.
    property string restorePath: ""
    // Set while the owner closes the screen without storing or reverting.
    property bool dismissing: false
    // The sub-screens once made.
    property PresetEqSettingView eqScreen: null
    // The chat-space screen, named by URL so that Qt Quick 3D loads when it first opens.
    property QtObject chatScreen: null
    readonly property bool terminationNoticeOpened: terminationNotice.visible
    // A sub-screen covers the whole window: nothing of this screen is drawn meanwhile.
    readonly property bool covered: (eqScreen !== null && eqScreen.visible) || (chatScreen !== null && chatScreen.visible)
    readonly property alias nameTakenNotice: nameTaken

    // The termination notice was closed: the owner sends the slot the preset its record names.
    signal terminationClosed()
    // The discard confirmation was answered with CANCEL: the user goes on editing.
    signal quitAbandoned()

    // What "+" resets to the defaults (the chat position to the menu's first entry, below).
    readonly property var resetIDs: [
        KQParamID.PARAM_BINAURAL_V_ONF, KQParamID.PARAM_BINAURAL_V_REV_ONF, KQParamID.PARAM_BINAURAL_V_REV_TYPE,
        KQParamID.PARAM_BINAURAL_G_ONF, KQParamID.PARAM_BINAURAL_G_REV_ONF,
        KQParamID.PARAM_BINAURAL_G_REV_TYPE, KQParamID.PARAM_GAME_FX_ONF, KQParamID.PARAM_GAME_FX_TYPE,
        KQParamID.PARAM_GAME_EQ_TOTAL_ONF,
        KQParamID.PARAM_GAME_EQ_V2_1_ONF, KQParamID.PARAM_GAME_EQ_V2_2_ONF, KQParamID.PARAM_GAME_EQ_V2_3_ONF,
        KQParamID.PARAM_GAME_EQ_V2_4_ONF, KQParamID.PARAM_GAME_EQ_V2_5_ONF, KQParamID.PARAM_GAME_EQ_V2_6_ONF,
        KQParamID.PARAM_GAME_EQ_V2_7_ONF, KQParamID.PARAM_GAME_EQ_V2_8_ONF, KQParamID.PARAM_GAME_EQ_V2_9_ONF,
        KQParamID.PARAM_GAME_EQ_V2_10_ONF,
        KQParamID.PARAM_GAME_EQ_V2_1_Q, KQParamID.PARAM_GAME_EQ_V2_2_Q, KQParamID.PARAM_GAME_EQ_V2_3_Q,
        KQParamID.PARAM_GAME_EQ_V2_4_Q, KQParamID.PARAM_GAME_EQ_V2_5_Q, KQParamID.PARAM_GAME_EQ_V2_6_Q,
        KQParamID.PARAM_GAME_EQ_V2_7_Q, KQParamID.PARAM_GAME_EQ_V2_8_Q, KQParamID.PARAM_GAME_EQ_V2_9_Q,
        KQParamID.PARAM_GAME_EQ_V2_10_Q,
        KQParamID.PARAM_GAME_EQ_V2_1_F, KQParamID.PARAM_GAME_EQ_V2_2_F, KQParamID.PARAM_GAME_EQ_V2_3_F,
        KQParamID.PARAM_GAME_EQ_V2_4_F, KQParamID.PARAM_GAME_EQ_V2_5_F, KQParamID.PARAM_GAME_EQ_V2_6_F,
        KQParamID.PARAM_GAME_EQ_V2_7_F, KQParamID.PARAM_GAME_EQ_V2_8_F, KQParamID.PARAM_GAME_EQ_V2_9_F,
        KQParamID.PARAM_GAME_EQ_V2_10_F,
        KQParamID.PARAM_GAME_EQ_V2_1_G, KQParamID.PARAM_GAME_EQ_V2_2_G, KQParamID.PARAM_GAME_EQ_V2_3_G,
        KQParamID.PARAM_GAME_EQ_V2_4_G, KQParamID.PARAM_GAME_EQ_V2_5_G, KQParamID.PARAM_GAME_EQ_V2_6_G,
        KQParamID.PARAM_GAME_EQ_V2_7_G, KQParamID.PARAM_GAME_EQ_V2_8_G, KQParamID.PARAM_GAME_EQ_V2_9_G,
        KQParamID.PARAM_GAME_EQ_V2_10_G
    ]

    // Shows the slot as the unit has it, with no local changes. `name` is the preset's name (a
    // new preset has none yet).
    function prepare(slot: int, name: string, restore: string, asNew: bool) {
        channelNo = slot
        newPreset = asNew
        restorePath = restore
        presetName = asNew ? "" : name
        localDirty = false
    }

    // "+": every parameter of the slot back to its default, the chat space's included.
    function resetToDefaults() {
        for (let i = 0; i < resetAccessors.count; ++i) {
            const accessor = resetAccessors.objectAt(i) as KQParameterAccessor
            if (!accessor)
                continue
            // Bound to the slot only for the reset.
            accessor.channelNo = channelNo
            if (accessor.active && accessor.currentValue !== accessor.initialValue)
                accessor.setValue(accessor.initialValue)
        }
        const first = BinauralLocations.valueAt(0)
        if (chatPosition.active && chatPosition.currentValue !== first)
            chatPosition.setValue(first)
        // The chat space (made only when it is opened: its scene is heavy) turns to its opening
        // angle at its next opening.
        resetTurnAtOpening()
        // The starting point of the new preset, not an edit of it.
        localDirty = false
    }

    // The edit was ended from outside (another slot, the last slot off, another preset chosen).
    function terminateEdit() {
        if (!visible || terminationNotice.visible)
            return
        nameTaken.close()
        discardPopup.close()
        terminationNotice.open()
    }

    // Closes the screen, its sub-screens and notices without storing or reverting anything.
    function dismiss() {
        dismissing = true
        nameTaken.close()
        terminationNotice.close()
        closeSubScreens()
        close()
        dismissing = false
    }

    function closeSubScreens() {
        if (eqScreen !== null)
            eqScreen.close()
        if (chatScreen !== null)
            chatScreen.close()
    }

    // An empty name where one is needed: the name field takes the focus.
    function focusName() {
        const field = findNamed(contentItem, "presetNameField")
        if (field !== null)
            field.forceActiveFocus()
    }
    function findNamed(item: Item, name: string): Item {
        if (item === null)
            return null
        if (item.objectName === name)
            return item
        for (let i = 0; i < item.children.length; ++i) {
            const found = findNamed(item.children[i], name)
            if (found !== null)
                return found
        }
        return null
    }

    function openNameTaken() {
        nameTaken.open()
    }

    function openEq() {
        eqLoader.active = true
        const screen = root.eqScreen
        screen.scaleFactor = root.scaleFactor
        screen.initialize()
        screen.open()
    }
    // The chat space's scene takes its opening angle again at its next opening.
    function resetTurnAtOpening() {
        if (chatScreen !== null)
            chatScreen.turnResetPending = true
    }
    function openChatSpace() {
        chatLoader.active = true
        const screen = root.chatScreen
        screen.scaleFactor = root.scaleFactor
        screen.prepare()
        screen.open()
    }

    title: "GAME EFFECT SETTINGS"
    source: Style.current.gameFxSettingsBack
    popupType: true
    presetType: true
    editEnable: true
    visibleClearButton: true
    childrenClose: true
    confirmationOpened: alertPopup.visible || discardPopup.visible || nameTaken.visible || terminationNotice.visible
                        || (eqScreen !== null && eqScreen.confirmationOpened)
                        || (chatScreen !== null && chatScreen.confirmationOpened)

    onAboutToHide: closeSubScreens()

    // Whether the discard confirmation ended the edit is known once its answer has been handled.
    Connections {
        target: root.discardPopup
        function onClosed() {
            abandonCheck.restart()
        }
    }
    Timer {
        id: abandonCheck
        interval: 0
        onTriggered: {
            if (root.visible && !root.discardPopup.visible) {
                root.closeApp = false
                root.quitAbandoned()
            }
        }
    }

    KQParameterAccessor {
        id: chatPosition
        paramID: KQParamID.PARAM_BINAURAL_V_POSITION
        channelNo: root.channelNo
    }
    Instantiator {
        id: resetAccessors
        model: root.resetIDs
        delegate: KQParameterAccessor {
            required property int modelData
            paramID: modelData
            channelNo: -1
        }
    }

    GameFxSettingPanel {
        id: chatPanel
        objectName: "chatPanel"
        visible: !root.covered
        x: 160
        y: 68
        title: "3D CHAT SPACE"
        subtitle: "Voice Chat"
        toolTipOn: root.toolTipOn
        toolTipText: qsTr("53210000")
        paramID: KQParamID.PARAM_BINAURAL_V_ONF
        channelNo: root.channelNo
        onSwitched: root.localDirty = true
        onIsOnChanged: {
            if (!chatPanel.isOn && root.chatScreen !== null)
                root.chatScreen.close()
        }
    }
    GmPushButton {
        objectName: "chatEdit"
        visible: !root.covered
        x: 704
        y: 80
        width: 90
        height: 46
        text: "EDIT"
        enabled: chatPanel.isOn
        onClicked: root.openChatSpace()
    }

    GameFxSettingPanel {
        id: surroundPanel
        objectName: "surroundPanel"
        visible: !root.covered
        x: 160
        y: 156
        height: 139
        title: "PX SURROUND"
        subtitle: "Game Sound"
        toolTipOn: root.toolTipOn
        toolTipText: qsTr("53220000")
        paramID: KQParamID.PARAM_BINAURAL_G_ONF
        channelNo: root.channelNo
        onSwitched: root.localDirty = true

        Rectangle {
            x: 28
            y: 69
            width: parent.width - 56
            height: 1
            color: Style.current.functionBorderColor
        }
        GmText {
            x: 28
            y: 90
            height: 30
            state: GmText.Bold14p
            text: "REVERB"
            color: surroundPanel.isOn ? Style.current.gameFxTitleColor : Style.current.gameFxCaptionOffColor
        }
        GmSwitch {
            id: surroundReverb
            objectName: "surroundReverb"
            x: 234
            y: 90
            paramID: KQParamID.PARAM_BINAURAL_G_REV_ONF
            channelNo: root.channelNo
            enabled: surroundPanel.isOn
            onToggledChanged: root.localDirty = true
        }
        GameFxParameterMenu {
            id: surroundReverbType
            objectName: "surroundReverbType"
            x: 329
            y: 90
            paramID: KQParamID.PARAM_BINAURAL_G_REV_TYPE
            channelNo: root.channelNo
            entries: ["HALL", "ROOM", "Immersive"]
            enabled: surroundReverbType.bound && surroundPanel.isOn && surroundReverb.isOn
            onPicked: root.localDirty = true
        }
    }

    GameFxSettingPanel {
        id: focusPanel
        objectName: "focusPanel"
        visible: !root.covered
        x: 160
        y: 332
        title: "FOCUS MODE"
        toolTipOn: root.toolTipOn
        toolTipText: qsTr("53230000")
        paramID: KQParamID.PARAM_GAME_FX_ONF
        channelNo: root.channelNo
        onSwitched: root.localDirty = true

        GameFxParameterMenu {
            id: focusType
            objectName: "focusType"
            x: 329
            y: 21
            paramID: KQParamID.PARAM_GAME_FX_TYPE
            channelNo: root.channelNo
            entries: ["Engage-M", "Engage-C", "Engage-R", "Search", "Dramatic", "Immersive", "Arena"]
            // The list opens upwards: below, it would leave the window.
            relocationSize: -211
            enabled: focusType.bound && focusPanel.isOn
            onPicked: root.localDirty = true
        }
    }

    GameFxSettingPanel {
        id: eqPanel
        objectName: "eqPanel"
        visible: !root.covered
        x: 160
        y: 420
        title: "EQ"
        toolTipOn: root.toolTipOn
        toolTipText: qsTr("53240000")
        paramID: KQParamID.PARAM_GAME_EQ_TOTAL_ONF
        channelNo: root.channelNo
        onSwitched: root.localDirty = true
        onIsOnChanged: {
            if (!eqPanel.isOn && root.eqScreen !== null)
                root.eqScreen.close()
        }
    }
    GmPushButton {
        objectName: "eqEdit"
        visible: !root.covered
        x: 704
        y: 433
        width: 90
        height: 46
        text: "EDIT"
        enabled: eqPanel.isOn
        onClicked: root.openEq()
    }

    // The sub-screens, made when first opened and kept; their changes are this screen's.
    Loader {
        id: eqLoader
        active: false
        sourceComponent: PresetEqSettingView {}
        onLoaded: root.eqScreen = eqLoader.item as PresetEqSettingView
    }
    Binding {
        target: root.eqScreen
        property: "channelNo"
        value: root.channelNo
        when: root.eqScreen !== null
    }
    Binding {
        target: root.eqScreen
        property: "presetName"
        value: root.presetName
        when: root.eqScreen !== null
    }
    Connections {
        target: root.eqScreen
        function onLocalDirtyChanged() {
            if (root.eqScreen.localDirty)
                root.localDirty = true
        }
    }
    Loader {
        id: chatLoader
        active: false
        source: Qt.resolvedUrl("BinauralSettingView.qml")
        onLoaded: root.chatScreen = chatLoader.item
    }
    Binding {
        target: root.chatScreen
        property: "channelNo"
        value: root.channelNo
        when: root.chatScreen !== null
    }
    Binding {
        target: root.chatScreen
        property: "presetName"
        value: root.presetName
        when: root.chatScreen !== null
    }
    Connections {
        target: root.chatScreen
        function onLocalDirtyChanged() {
            if (root.chatScreen.localDirty)
                root.localDirty = true
        }
    }

    SaveMessagePopup {
        id: nameTaken
        objectName: "nameTakenNotice"
        specified: SaveMessagePopup.Critical
        buttons: 0
        rightButtonText: "OK"
        upperText: qsTr("15300001")
    }

    SaveMessagePopup {
        id: terminationNotice
        objectName: "terminationNotice"
        specified: SaveMessagePopup.Warn
        buttons: 0
        rightButtonText: "CLOSE"
        upperText: qsTr("15300007").arg("GAME EFFECT")
        // However it closes (CLOSE or Escape), the edit is over, unless the owner dismisses it.
        onClosed: {
            if (root.dismissing)
                return
            root.closeSubScreens()
            root.close()
            root.terminationClosed()
        }
    }
}
