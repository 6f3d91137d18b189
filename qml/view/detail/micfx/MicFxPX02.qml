import QtQuick
import com.korvan.kqframework
import PXApplication
import view.common
import view.common.style

// The PX02's mic effect panels: the mic-effect button with the choice of what it plays (the
// voice changer or the SE), the voice changer's switch, preset and EDIT, the SE push button and
// level; and the echo button with the echo time. The owning view keeps the voice list and what
// is chosen in it; this panel shows them and reports the user's choices.
Item {
    id: root

    property bool toolTipOn: true
    property var voice1Model: []
    property int voice1Index: -1
    readonly property alias voice1List: voice1List
    readonly property alias micButton: micButton
    // The unit assigns the SE to the mic-effect button (else the voice changer).
    readonly property bool micButtonIsSE: func1.currentValue !== 0

    // The user chose entry `index` of the list of `block` (always 0 here).
    signal voiceActivated(int block, int index)
    // EDIT was clicked.
    signal editClicked(int block)

    function showSelection() {
        voice1List.currentIndex = voice1Index
    }

    width: 960
    height: 540

    onVoice1IndexChanged: showSelection()
    onVoice1ModelChanged: showSelection()
    Component.onCompleted: showSelection()

    KQParameterAccessor {
        id: func1
        paramID: KQParamID.PARAM_MIC_EFFECT_BUTTON_FUNC1
        channelNo: 0
    }

    // Until the unit reports, the mic-effect button shows the state remembered from the last run.
    Connections {
        target: PXApplication
        function onMicEffectOnfChanged() {
            micButton.onValue = PXApplication.micEffectOnf
        }
    }

    MicFxPanel {
        id: voicePanel
        y: 68
        height: 236
    }

    GmRoundButton {
        id: micButton
        objectName: "micButton"
        x: 178
        y: 83
        width: 50
        height: 50
        imageWidth: 30
        imageHeight: 30
        offline: !func1.active
        paramID: root.micButtonIsSE ? KQParamID.PARAM_SE_ONF : KQParamID.PARAM_PRESET_VOICE_ONF1
        channelNo: 0
        onRelease: root.micButtonIsSE
        source: "qrc:/images/tab_micfx.svg"
        onValue: PXApplication.micEffectOnf
        Accessible.name: "MIC EFFECT"
    }
    GmText {
        objectName: "micButtonText"
        x: 240
        y: 98
        height: 20
        state: GmText.Bold12p
        text: root.micButtonIsSE ? "SE" : "VOICE CHANGER ON/OFF"
    }

    // Connectors from the button to the two choices: grey to the chosen one, black to the other.
    Rectangle {
        x: 170
        y: 108
        width: 8
        height: 1
        color: Style.current.micFxBranchOnColor
    }
    Rectangle {
        x: 170
        y: 108
        width: 1
        height: 183 - 108
        color: Style.current.micFxBranchOnColor
    }
    Rectangle {
        objectName: "voiceBranch"
        x: 170
        y: 183
        width: 188 - 170
        height: 1
        color: root.micButtonIsSE ? Style.current.micFxBranchOffColor : Style.current.micFxBranchOnColor
    }
    Rectangle {
        objectName: "seBranch"
        x: 170
        y: 183
        width: 1
        height: 259 - 183
        color: root.micButtonIsSE ? Style.current.micFxBranchOnColor : Style.current.micFxBranchOffColor
    }
    Rectangle {
        x: 170
        y: 259
        width: 188 - 170
        height: 1
        color: root.micButtonIsSE ? Style.current.micFxBranchOnColor : Style.current.micFxBranchOffColor
    }

    // The choices write the unit's assignment and follow it: a click does not check by itself.
    GmRadioButton {
        id: voiceChoice
        objectName: "voiceChoice"
        x: 188
        y: 171
        height: 24
        checkable: false
        autoExclusive: false
        checked: !root.micButtonIsSE
        Accessible.name: "VOICE CHANGER"
        onClicked: func1.setValue(0)
    }
    Image {
        x: 216
        y: 172
        width: 28
        height: 22
        sourceSize.width: 74
        sourceSize.height: 58
        source: "qrc:/images/icon_presetvoice1.svg"
        opacity: root.micButtonIsSE ? 0.4 : 1
    }
    GmRadioButton {
        id: seChoice
        objectName: "seChoice"
        x: 188
        y: 247
        height: 24
        checkable: false
        autoExclusive: false
        checked: root.micButtonIsSE
        Accessible.name: "SE"
        onClicked: func1.setValue(1)
    }
    Image {
        x: 218
        y: 247
        width: 24
        height: 24
        sourceSize.width: 48
        sourceSize.height: 48
        source: "qrc:/images/icon_SE_push.svg"
        opacity: root.micButtonIsSE ? 1 : 0.4
    }

    // The voice changer: on/off, preset and EDIT.
    GmToolTipText {
        x: 250
        y: 146
        height: 20
        state: GmText.Bold12p
        text: "VOICE CHANGER"
        toolTipOn: root.toolTipOn
        toolTipText: qsTranslate("MicFxView", "42000100")
    }
    GmSwitch {
        objectName: "voiceSwitch"
        x: 250
        y: 170
        visibleOff: false
        paramID: KQParamID.PARAM_PRESET_VOICE_ONF1
        channelNo: 0
    }
    GmDropdownList {
        id: voice1List
        objectName: "voice1List"
        x: 540
        y: 170
        model: root.voice1Model
        onActivated: index => root.voiceActivated(0, index)
    }
    GmPushButton {
        objectName: "edit1"
        x: 704
        y: 163
        width: 88
        height: 46
        text: "EDIT"
        onClicked: root.editClicked(0)
    }

    // The SE: sounds while its button is held; its level.
    GmToolTipText {
        x: 250
        y: 223
        height: 20
        state: GmText.Bold12p
        text: "SE"
        toolTipOn: root.toolTipOn
        toolTipText: qsTranslate("MicFxView", "43000100")
    }
    GmRoundButton {
        objectName: "sePush"
        x: 250
        y: 247
        width: 54
        height: 30
        imageWidth: 20
        imageHeight: 20
        paramID: KQParamID.PARAM_SE_ONF
        channelNo: 0
        onRelease: true
        source: "qrc:/images/icon_SE_push.svg"
        Accessible.name: "SE"
    }
    MicFxLevelSlider {
        objectName: "seLevel"
        x: voicePanel.x + 356 - 34
        y: voicePanel.y + 185
        paramID: KQParamID.PARAM_SE_LEVEL
        channelNo: 0
        downSource: "qrc:/images/icon_SE_Level_down.svg"
        upSource: "qrc:/images/icon_SE_Level_up.svg"
    }

    MicFxPanel {
        y: 342
        height: 70
        title: "ECHO"
        toolTipOn: root.toolTipOn
        toolTipText: qsTranslate("MicFxView", "44000100")

        // The echo stays on for at least a second after a short tap.
        GmRoundButton {
            objectName: "echoButton"
            x: 18
            y: 10
            width: 50
            height: 50
            imageWidth: 30
            imageHeight: 28
            paramID: KQParamID.PARAM_ECHO_ONF
            channelNo: 0
            onRelease: true
            withTimer: true
            source: "qrc:/images/icon_echo.svg"
            Accessible.name: "ECHO"
        }
        MicFxLevelSlider {
            objectName: "echoTime"
            x: 332 - 34
            anchors.verticalCenter: parent.verticalCenter
            paramID: KQParamID.PARAM_ECHO_TIME
            channelNo: 0
            downSource: "qrc:/images/icon_Echo_Level_down.svg"
            upSource: "qrc:/images/icon_Echo_Level_up.svg"
        }
    }
}
