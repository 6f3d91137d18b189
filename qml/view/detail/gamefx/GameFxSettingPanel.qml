import QtQuick
import view.common
import view.common.style

// One panel of the game effect settings screen: its title with the tip, a subtitle naming what
// it acts on, and the switch of the function at (234, 21). Further controls go inside it.
Rectangle {
    id: root

    property string title: ""
    property string subtitle: ""
    property bool toolTipOn: true
    property string toolTipText: ""
    property alias switchItem: onSwitch
    property alias paramID: onSwitch.paramID
    property alias channelNo: onSwitch.channelNo
    readonly property bool isOn: onSwitch.isOn

    // The user switched the function.
    signal switched()

    width: 648
    height: 70
    radius: 10
    color: Qt.rgba(0, 0, 0, Style.current.labelOpacity / 100)
    border.width: 1
    border.color: Style.current.functionBorderColor

    Accessible.role: Accessible.Grouping
    Accessible.name: title

    GmToolTipText {
        x: 28
        y: subtitleText.visible ? 10 : 21
        height: 28
        state: GmText.Bold18p
        text: root.title
        color: Style.current.gameFxTitleColor
        toolTipOn: root.toolTipOn
        toolTipText: root.toolTipText
    }
    GmText {
        id: subtitleText
        x: 28
        y: 38
        height: 20
        visible: root.subtitle !== ""
        state: GmText.Regular12p
        text: root.subtitle
        color: Style.current.gameFxSubtitleColor
    }
    GmSwitch {
        id: onSwitch
        objectName: "switch"
        x: 234
        y: 21
        onToggledChanged: root.switched()
    }
}
