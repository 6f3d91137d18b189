import QtQuick
import com.korvan.kqframework
import com.korvan.pxui
import view.common
import view.common.style

// One input of the stream mix: title, knob link (PX02), effect routing (VOICE and GAME), mute,
// the "L"/"R" meters and the level. The level cannot be moved while the knob on the unit owns
// it; it still follows the unit.
Item {
    id: root

    property string title: ""
    property string titleTip: ""
    property bool toolTipOn: true
    property bool px02: false
    property int levelID: KQParamID.PARAM_INDEX_MAX
    property int muteID: KQParamID.PARAM_INDEX_MAX
    // Effect routing and knob link; PARAM_INDEX_MAX where the row has none.
    property int fxID: KQParamID.PARAM_INDEX_MAX
    property int linkID: KQParamID.PARAM_INDEX_MAX
    property string fxTip: ""
    property string linkTip: ""
    // The first of the row's two channels of the stream mix meter.
    property int meterChannel: 0

    readonly property bool hasFx: fxID !== KQParamID.PARAM_INDEX_MAX
    readonly property bool hasLink: px02 && linkID !== KQParamID.PARAM_INDEX_MAX
    readonly property bool muted: muteButton.isOn
    readonly property bool levelMovable: StreamMixRules.levelMovable(hasLink, link.currentValue)

    function updateMeter() {
        meterL.updateMeter()
        meterR.updateMeter()
    }

    width: 648
    height: 70

    Accessible.role: Accessible.Grouping
    Accessible.name: title

    // The link's value, read whether or not its button exists (a PX01 has no such control).
    KQParameterAccessor {
        id: link
        paramID: root.hasLink ? root.linkID : KQParamID.PARAM_INDEX_MAX
        channelNo: root.hasLink ? 0 : -1
    }

    GmToolTipText {
        x: 31
        y: 21
        height: 28
        state: GmText.Bold18p
        text: root.title
        color: Style.current.streamRowTitleColor
        toolTipOn: root.toolTipOn
        toolTipText: root.titleTip
    }

    GmButton {
        id: linkButton
        objectName: "link"
        visible: root.hasLink
        x: 98
        y: 12
        width: 51
        paramID: root.linkID
        channelNo: root.hasLink ? 0 : -1
        offSource: "qrc:/images/icon_link.svg"
        // "onSource" reads as a signal handler in a binding.
        Component.onCompleted: linkButton.onSource = "qrc:/images/icon_link.svg"
        toolTipText: root.linkTip
        Accessible.name: root.title + " LINK"

        // An icon button has no caption to carry the tip.
        GmToolTipText {
            anchors.fill: parent
            toolTipOn: root.toolTipOn
            toolTipText: root.linkTip
        }
    }

    GmButton {
        id: fxButton
        objectName: "fx"
        visible: root.hasFx
        x: root.px02 ? 156 : 117
        y: 12
        width: root.px02 ? 51 : 80
        paramID: root.fxID
        channelNo: root.hasFx ? 0 : -1
        text: "FX"
        toolTipOn: root.toolTipOn
        toolTipText: root.fxTip
    }

    GmButton {
        id: muteButton
        objectName: "mute"
        x: root.px02 ? 214 : 210
        y: 12
        width: 51
        paramID: root.muteID
        channelNo: 0
        offSource: "qrc:/images/btn_mute_off.svg"
        Component.onCompleted: muteButton.onSource = "qrc:/images/btn_mute_on.svg"
        Accessible.name: root.title + " MUTE"
    }

    GmText {
        x: 320
        y: meterL.y - 6
        height: 16
        state: GmText.Regular10p
        text: "L"
    }
    GmMeter {
        id: meterL
        objectName: "meterL"
        x: 334
        y: 12
        width: 296
        type: 1
        fxOn: StreamMixRules.meterLive(root.muted ? 1 : 0)
        paramID: KQMeterID.PARAM_STREAM_MIX
        channelNo: root.meterChannel
        Accessible.name: root.title + " L"
    }
    // The 90 % mark between the two meters.
    Rectangle {
        x: 334 + 296 * 0.9 - 2.5
        y: (meterL.y + meterL.height + meterR.y) / 2 - 2.5
        width: 5
        height: 5
        radius: 2.5
        color: Style.current.streamMeterMarkColor
    }
    GmText {
        x: 320
        y: meterR.y - 6
        height: 16
        state: GmText.Regular10p
        text: "R"
    }
    GmMeter {
        id: meterR
        objectName: "meterR"
        x: 334
        y: 25
        width: 296
        type: 1
        fxOn: meterL.fxOn
        paramID: KQMeterID.PARAM_STREAM_MIX
        channelNo: root.meterChannel + 1
        Accessible.name: root.title + " R"
    }

    GmText {
        x: 280
        y: 46
        height: 16
        state: GmText.Regular10p
        text: "LEVEL"
        color: root.levelMovable ? Style.current.streamRowTitleColor : Style.current.btnDisableTextColor
    }
    // The strip under the level's groove.
    Rectangle {
        x: 336
        y: 43 - height / 2
        width: 292
        height: 8
        radius: 4
        color: Style.current.streamFaderStripColor
    }
    Rectangle {
        x: 336
        y: 43 - height / 2
        width: 292
        height: 4
        radius: 2
        color: Style.current.faderBackColor
    }
    GmEditedSlider {
        id: level
        objectName: "level"
        sliderX: 336 - handleWidth / 2
        sliderY: 43 - sliderHeight / 2
        sliderWidth: 292 + handleWidth
        sliderHeight: 20
        handleWidth: 20
        lineOn: true
        visibleEdit: false
        levelSlider: true
        defaultZero: root.px02
        enableFlag: root.levelMovable
        paramID: root.levelID
        channelNo: 0
        Accessible.name: root.title + " LEVEL"
    }
}
