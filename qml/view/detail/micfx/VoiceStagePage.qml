pragma ComponentBehavior: Bound
import QtQuick
import com.korvan.kqframework

// The page of one stage of the voice changer: the type selector (when the stage has types) and
// three rows of faders, bound to the parameters of the chosen type. Disabled while the stage is
// off. `stage` describes it: {onParam, types: [names], typeParam, rows: [[three rows] per type]}.
Item {
    id: root

    property var stage: ({})
    property int channelNo: -1
    readonly property bool stageOn: stageAccessor.currentValue !== 0
    readonly property int typeCount: stage.types !== undefined ? stage.types.length : 0
    readonly property int typeIndex: typeCount === 0 ? 0 : Math.max(0, Math.min(typeCount - 1, selector.current))
    readonly property var rows: stage.rows !== undefined && typeIndex < stage.rows.length ? stage.rows[typeIndex] : []
    readonly property alias selector: selector

    // Something on the page was changed by the user.
    signal edited()

    function row(index: int): Item {
        return rowRepeater.itemAt(index)
    }

    enabled: stageOn

    KQParameterAccessor {
        id: stageAccessor
        paramID: root.stage.onParam !== undefined ? root.stage.onParam : KQParamID.PARAM_INDEX_MAX
        channelNo: root.channelNo
    }

    VoiceTypeSelector {
        id: selector
        objectName: "typeSelector"
        x: 292
        y: 18
        visible: root.typeCount > 0
        types: root.stage.types !== undefined ? root.stage.types : []
        paramID: root.stage.typeParam !== undefined ? root.stage.typeParam : KQParamID.PARAM_INDEX_MAX
        channelNo: root.typeCount > 0 ? root.channelNo : -1
        stageOn: root.stageOn
        onPicked: root.edited()
    }

    Repeater {
        id: rowRepeater
        model: 3
        delegate: VoiceSliderRow {
            required property int index
            objectName: "row" + index
            x: 69
            y: [74, 164, 252][index]
            row: index < root.rows.length ? root.rows[index] : ({})
            channelNo: root.channelNo
            onEdited: root.edited()
        }
    }
}
