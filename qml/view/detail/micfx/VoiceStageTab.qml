import QtQuick
import com.korvan.kqframework
import view.common
import view.common.style

// One stage tab of the voice changer settings screen: the stage's switch and its title. The
// title is lit while the stage is on (in the highlight colour when the tab is chosen) and grey
// while it is off; the chosen tab has a bar along its foot.
Item {
    id: root

    property string title: ""
    property int paramID: KQParamID.PARAM_INDEX_MAX
    property int channelNo: -1
    property bool selected: false
    property bool toolTipOn: true
    property string toolTipText: ""
    readonly property bool stageOn: stageSwitch.isOn
    readonly property alias stageSwitch: stageSwitch

    // The tab was chosen (its title clicked or its switch toggled).
    signal chosen()
    // The user switched the stage.
    signal switched()

    width: 112
    height: 96

    Accessible.role: Accessible.PageTab
    Accessible.name: title
    Accessible.selected: selected

    GmSwitch {
        id: stageSwitch
        objectName: "stageSwitch"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 14
        paramID: root.paramID
        channelNo: root.channelNo
        onToggledChanged: {
            root.switched()
            root.chosen()
        }
    }

    GmToolTipText {
        id: titleText
        objectName: "stageTitle"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 52
        height: 28
        state: GmText.Bold18p
        text: root.title
        color: !root.stageOn ? Style.current.micFxStageOffColor : root.selected ? Style.current.venderColor : Style.current.micFxStageOnColor
        toolTipOn: root.toolTipOn
        toolTipText: root.toolTipText

        TapHandler {
            onTapped: root.chosen()
        }
    }

    Rectangle {
        objectName: "selectionBar"
        visible: root.selected
        y: parent.height - height
        width: parent.width
        height: 4
        color: Style.current.venderColor
    }
}
