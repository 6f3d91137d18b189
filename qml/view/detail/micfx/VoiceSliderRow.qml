import QtQuick
import com.korvan.kqframework
import view.common
import view.common.style

// One row of a voice changer page: its title in a borderless frame and a 296-pixel fader with
// range labels and a value box. `row` describes it: {title, param, tip, pan, unit, rangeUnit,
// validator, scale: [minimum, maximum] when shown on a scale of its own}.
FunctionBackFrame {
    id: root

    property var row: ({})
    property int channelNo: -1
    readonly property alias slider: slider

    // The user changed the value.
    signal edited()

    width: 648
    height: 70
    borderOnly: true
    border.width: 0
    title: row.title !== undefined ? row.title : ""
    toolTipText: row.tip !== undefined ? row.tip : ""
    groove: row.pan === true ? FunctionBackFrame.Pan : FunctionBackFrame.Plain
    grooveX: 217
    grooveY: 32
    grooveWidth: 296

    GmEditedSlider {
        id: slider
        objectName: "slider"
        // The track is the groove with half a handle beyond each end.
        sliderX: 205
        sliderY: 22
        sliderWidth: 320
        labelX: 560
        labelY: 19
        paramID: root.row.param !== undefined ? root.row.param : KQParamID.PARAM_INDEX_MAX
        channelNo: root.channelNo
        sliderType: root.row.pan === true
        lineOn: true
        // A row on a scale of its own labels its ends with that scale (below).
        visibleIndex: root.row.scale === undefined
        unitString: root.row.unit !== undefined ? root.row.unit : ""
        unitName: root.row.rangeUnit !== undefined ? root.row.rangeUnit : ""
        specifiedScale: root.row.scale !== undefined
        minimumValue: root.row.scale ? root.row.scale[0] : 0
        maxmumValue: root.row.scale ? root.row.scale[1] : 100
        myValidator: root.row.validator !== undefined ? root.row.validator : /^[0-9]{0,3}$/
        Accessible.name: root.title
        onLocalDirtyChanged: root.edited()
    }

    GmText {
        visible: root.row.scale !== undefined
        x: slider.sliderX
        y: slider.sliderY + slider.sliderHeight + 2
        state: GmText.Regular10p
        color: Style.current.micFxScaleLabelColor
        text: root.row.scale !== undefined ? String(root.row.scale[0]) : ""
    }
    GmText {
        visible: root.row.scale !== undefined
        x: slider.sliderX + slider.sliderWidth - width
        y: slider.sliderY + slider.sliderHeight + 2
        state: GmText.Regular10p
        color: Style.current.micFxScaleLabelColor
        text: root.row.scale !== undefined ? String(root.row.scale[1]) : ""
    }
}
