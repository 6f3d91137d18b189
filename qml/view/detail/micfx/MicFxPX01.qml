import QtQuick
import com.korvan.kqframework
import view.common

// The PX01's mic effect panels: voice changer 1 (button 1), voice changer 2 or the SE (button 2,
// with the SE level) and the echo time (button 3). The owning view keeps the voice lists and
// what is chosen in them; this panel shows them and reports the user's choices.
Item {
    id: root

    property bool toolTipOn: true
    property var voice1Model: []
    property var voice2Model: []
    property int voice1Index: -1
    property int voice2Index: -1
    readonly property alias voice1List: voice1List
    readonly property alias voice2List: voice2List

    // The user chose entry `index` of the list of `block`.
    signal voiceActivated(int block, int index)
    // EDIT of `block` was clicked.
    signal editClicked(int block)

    // Shows the owner's choices (after a list was rebuilt or a choice refused).
    function showSelection() {
        voice1List.currentIndex = voice1Index
        voice2List.currentIndex = voice2Index
    }

    width: 960
    height: 540

    onVoice1IndexChanged: showSelection()
    onVoice2IndexChanged: showSelection()
    onVoice1ModelChanged: showSelection()
    onVoice2ModelChanged: showSelection()
    Component.onCompleted: showSelection()

    KQParameterAccessor {
        id: func2
        paramID: KQParamID.PARAM_MIC_EFFECT_BUTTON_FUNC2
        channelNo: 0
    }

    MicFxPanel {
        y: 67
        height: 111
        title: "VOICE CHANGER 1"
        iconSource: "qrc:/images/icon_presetvoice1.svg"
        iconWidth: 37
        iconHeight: 29
        toolTipOn: root.toolTipOn
        toolTipText: qsTranslate("MicFxView", "41000000")
    }
    GmDropdownList {
        id: voice1List
        objectName: "voice1List"
        x: 505
        y: 108
        model: root.voice1Model
        onActivated: index => root.voiceActivated(0, index)
    }
    GmPushButton {
        objectName: "edit1"
        x: 682
        y: 99
        width: 88
        height: 46
        text: "EDIT"
        onClicked: root.editClicked(0)
    }

    MicFxPanel {
        y: 208
        height: 158
        iconSource: "qrc:/images/icon_presetvoice2.svg"
        iconWidth: 28
        iconHeight: 28

        // Button 2 plays voice changer 2 or the SE: the choices write the unit's assignment and
        // follow it, so a click does not check by itself.
        GmRadioButton {
            objectName: "voice2Choice"
            x: 129
            y: 31
            height: 24
            spacing: 18
            checkable: false
            autoExclusive: false
            checked: func2.currentValue === 0
            text: "VOICE CHANGER 2"
            toolTipOn: root.toolTipOn
            toolTipText: qsTranslate("MicFxView", "42000000")
            onClicked: func2.setValue(0)
        }
        GmRadioButton {
            objectName: "seChoice"
            x: 129
            y: 97
            height: 24
            spacing: 18
            checkable: false
            autoExclusive: false
            checked: func2.currentValue !== 0
            text: "SE"
            toolTipOn: root.toolTipOn
            toolTipText: qsTranslate("MicFxView", "43000000")
            onClicked: func2.setValue(1)
        }
        GmDropdownList {
            id: voice2List
            objectName: "voice2List"
            x: 345
            y: 31
            model: root.voice2Model
            onActivated: index => root.voiceActivated(1, index)
        }
        MicFxLevelSlider {
            objectName: "seLevel"
            x: 332 - 34
            y: 103
            paramID: KQParamID.PARAM_SE_LEVEL
            channelNo: 0
            downSource: "qrc:/images/icon_SE_Level_down.svg"
            upSource: "qrc:/images/icon_SE_Level_up.svg"
        }
    }
    GmPushButton {
        objectName: "edit2"
        x: 682
        y: 230
        width: 88
        height: 46
        text: "EDIT"
        onClicked: root.editClicked(1)
    }

    MicFxPanel {
        y: 396
        height: 111
        title: "ECHO"
        iconSource: "qrc:/images/icon_echo.svg"
        iconWidth: 32
        iconHeight: 30
        toolTipOn: root.toolTipOn
        toolTipText: qsTranslate("MicFxView", "44000000")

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
