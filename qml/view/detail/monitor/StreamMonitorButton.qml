import QtQuick
import QtQuick.Controls.impl
import com.korvan.kqframework
import com.korvan.pxui
import view.common
import view.common.style

// The stream's monitor switch: 144 wide, the icon of the unit's chosen monitor (headphones or
// speakers) left of a left-aligned "MONITOR".
GmButton {
    id: root

    property bool toolTipOn: true
    property string tipText: ""

    width: 144
    paramID: KQParamID.PARAM_STREAMING_MONITOR
    channelNo: 0
    Accessible.name: "MONITOR"

    KQParameterAccessor {
        id: select
        paramID: KQParamID.PARAM_MONITOR_SELECT
        channelNo: 0
    }

    ColorImage {
        id: icon
        objectName: "monitorIcon"
        x: 14
        anchors.verticalCenter: parent.verticalCenter
        width: 24
        height: 24
        sourceSize.width: 48
        sourceSize.height: 48
        source: StreamMixRules.monitorIcon(select.currentValue, root.isOn ? 1 : 0)
        color: root.isOn ? Style.current.btnOnTextColor : Style.current.streamIconOffColor
    }
    GmToolTipText {
        x: 48
        width: root.width - 56
        height: root.height
        horizontalAlignment: Text.AlignLeft
        state: GmText.Bold12p
        text: "MONITOR"
        color: root.isOn ? Style.current.venderColor : Style.current.streamRowTitleColor
        toolTipOn: root.toolTipOn
        toolTipText: root.tipText
    }
}
