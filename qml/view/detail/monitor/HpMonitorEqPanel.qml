import QtQuick
import com.korvan.kqframework
import view.common
import view.common.style

// The monitor EQ panel: the EQ switch, the name bar with the chosen preset and EDIT, and the line
// above the user presets. The preset lists lie over it; the view places them.
Rectangle {
    id: root

    property bool px02: false
    property bool toolTipOn: true
    // The chosen preset's name, dimmed while the EQ is off or the list is being edited.
    property string presetName: ""
    property bool dimmed: false
    property bool editEnabled: true
    readonly property alias eqSwitch: eqSwitch
    readonly property alias nameText: nameText

    signal editClicked()

    x: 160
    y: 68
    width: 648
    height: px02 ? 440 : 352
    radius: 10
    color: Style.current.functionBackColor
    border.width: 1
    border.color: Style.current.functionBorderColor

    Accessible.role: Accessible.Grouping
    Accessible.name: "EQ"

    GmToolTipText {
        x: 31
        y: 21
        state: GmText.Bold18p
        text: "EQ"
        color: Style.current.monitorTitleColor
        toolTipOn: root.toolTipOn
        toolTipText: qsTr("62000000")
    }
    GmSwitch {
        id: eqSwitch
        objectName: "eqSwitch"
        x: 187
        y: 25
        paramID: KQParamID.PARAM_MONITOR_EQ_ONF
        channelNo: 0
    }

    Rectangle {
        objectName: "nameBar"
        x: 285
        y: 18
        width: 346
        height: 46
        radius: 30
        color: Style.current.monitorNameBarColor

        GmToolTipText {
            id: nameText
            objectName: "presetName"
            x: 16
            width: 228
            height: parent.height
            state: GmText.Bold18p
            text: root.presetName
            color: Style.current.venderColor
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideMiddle
            opacity: root.dimmed ? 0.3 : 1
            toolTipOn: root.toolTipOn && truncated
            toolTipText: root.presetName
        }
        GmPushButton {
            objectName: "editButton"
            x: 260
            y: 0
            width: 88
            height: 46
            text: "EDIT"
            enabled: root.editEnabled
            onClicked: root.editClicked()
        }
    }

    Rectangle {
        objectName: "presetLine"
        x: 1
        y: root.px02 ? 220 : 198
        width: parent.width - 2
        height: 1
        color: Style.current.functionBorderColor
    }
}
