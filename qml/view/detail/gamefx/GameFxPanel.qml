pragma ComponentBehavior: Bound
import QtQuick
import com.korvan.kqframework
import com.korvan.pxui
import view.common
import view.common.style

// The game effect view's own part, in the view's frame: the panel with its dividing lines, the
// name bar with the active slot's preset, the slot buttons (PX01: "1", "2", "3" over the unit's
// slot flags; PX02: the single button) and EDIT. The preset lists are laid over it by the view.
Item {
    id: root

    property bool px02: false
    property bool toolTipOn: true
    // The name line (already numbered) and whether it is dimmed (no slot on, or the list being
    // edited).
    property string nameLine: ""
    property bool dimmed: false
    // The list is being edited: the slot buttons and EDIT wait.
    property bool editing: false
    readonly property alias gameSwitch: gameSwitch
    readonly property alias editButton: editButton

    signal editClicked()

    width: 960
    height: 540

    KQParameterAccessor {
        id: onfA
        paramID: KQParamID.PARAM_GAME_EFFECT_ONFA
        channelNo: 0
    }
    KQParameterAccessor {
        id: onfB
        paramID: KQParamID.PARAM_GAME_EFFECT_ONFB
        channelNo: 0
    }
    KQParameterAccessor {
        id: onfC
        paramID: KQParamID.PARAM_GAME_EFFECT_ONFC
        channelNo: 0
    }
    KQParameterAccessor {
        id: currentButton
        paramID: KQParamID.PARAM_CURRENT_GAME_EFFECT_BUTTON
        channelNo: 0
    }
    // The PX02's single button stands for the three flags together, as on the home panel.
    GameEffectSwitch {
        id: gameSwitch
        flagA: onfA.currentValue
        flagB: onfB.currentValue
        flagC: onfC.currentValue
        onFlagWrite: (slot, value) => [onfA, onfB, onfC][slot].setValue(value)
        onCurrentButtonWrite: value => currentButton.setValue(value)
    }

    Rectangle {
        id: panel
        objectName: "gameFxPanel"
        x: root.px02 ? 160 : 92
        y: 68
        width: root.px02 ? 648 : 786
        height: 440
        radius: 10
        color: Style.current.functionBackColor
        border.width: 1
        border.color: Style.current.functionBorderColor

        // The slot buttons' column and the name bar's row (PX01), and the maker row's floor.
        Rectangle {
            visible: !root.px02
            x: 111
            y: 1
            width: 1
            height: parent.height - 2
            color: Style.current.functionBorderColor
        }
        Rectangle {
            visible: !root.px02
            x: 111
            y: 75
            width: parent.width - 112
            height: 1
            color: Style.current.functionBorderColor
        }
        Rectangle {
            x: root.px02 ? 1 : 111
            y: 220
            width: parent.width - x - 1
            height: 1
            color: Style.current.functionBorderColor
        }

        Rectangle {
            id: nameBar
            objectName: "nameBar"
            x: root.px02 ? 88 : 156
            y: 18
            width: root.px02 ? 545 : 581
            height: 46
            radius: 30
            color: Style.current.gameFxNameBarColor
        }
    }

    GmToolTipText {
        id: nameText
        objectName: "nameLine"
        x: 270
        y: 98
        width: 380
        height: 20
        state: GmText.Bold18p
        elide: Text.ElideRight
        maximumLineCount: 1
        color: Style.current.venderColor
        opacity: root.dimmed ? 0.3 : 1
        text: root.nameLine
        toolTipOn: root.toolTipOn
        toolTipText: truncated ? root.nameLine : ""
    }

    // PX01: one button per slot.
    Repeater {
        model: root.px02 ? 0 : 3
        delegate: GmRoundButton {
            required property int index
            objectName: "slotButton" + (index + 1)
            x: 116
            y: [139, 253, 366][index]
            text: String(index + 1)
            paramID: [KQParamID.PARAM_GAME_EFFECT_ONFA, KQParamID.PARAM_GAME_EFFECT_ONFB,
                      KQParamID.PARAM_GAME_EFFECT_ONFC][index]
            channelNo: 0
            enabled: !root.editing
            Accessible.name: "GAME EFFECT " + (index + 1)
        }
    }

    // PX02: the single button.
    GmRoundButton {
        id: singleButton
        objectName: "singleButton"
        visible: root.px02
        x: 178
        y: 83
        width: 50
        height: 50
        imageWidth: 30
        imageHeight: 30
        offline: true
        enabled: !root.editing
        source: "qrc:/images/tab_gamefx.svg"
        // Follows the slot flags; the button's own switch sets its flag too, and the switch's
        // state then brings it back in line.
        Binding on onValue {
            value: gameSwitch.on
        }
        Accessible.name: "GAME EFFECT"
        onUserSwitched: on => gameSwitch.switchTo(on)
    }


    GmPushButton {
        id: editButton
        objectName: "editButton"
        x: root.px02 ? 705 : 741
        y: 86
        width: 88
        height: 46
        text: "EDIT"
        enabled: !root.editing
        onClicked: root.editClicked()
    }
}
