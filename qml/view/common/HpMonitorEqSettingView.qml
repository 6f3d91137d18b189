import QtQuick
import com.korvan.kqframework
import view.common.style

// The headphone monitor EQ screen: the four-band EQ editor over the monitor EQ, with the name
// of the preset being edited. The monitor view opens it and closes it after OK, once the name
// is accepted and the preset stored.
EQGraph {
    title: "MONITOR EQ"
    source: Style.current.monitorEqBack
    presetType: true
    editEnable: true
    visibleClearButton: true
    childrenClose: true
    messageId: qsTr("15300007").arg("HEADPHONE MONITOR SETTINGS")
    bandNums: 4
    eqOnID: KQParamID.PARAM_MONITOR_EQ_ONF
    param1OnfID: KQParamID.PARAM_MONITOR_EQ_V2_1_ONF
    param2OnfID: KQParamID.PARAM_MONITOR_EQ_V2_2_ONF
    param3OnfID: KQParamID.PARAM_MONITOR_EQ_V2_3_ONF
    param4OnfID: KQParamID.PARAM_MONITOR_EQ_V2_4_ONF
    param1ShapeID: KQParamID.PARAM_MONITOR_EQ_V2_1_SHAPE
    param2ShapeID: KQParamID.PARAM_MONITOR_EQ_V2_2_SHAPE
    param3ShapeID: KQParamID.PARAM_MONITOR_EQ_V2_3_SHAPE
    param4ShapeID: KQParamID.PARAM_MONITOR_EQ_V2_4_SHAPE
    param1QID: KQParamID.PARAM_MONITOR_EQ_V2_1_Q
    param2QID: KQParamID.PARAM_MONITOR_EQ_V2_2_Q
    param3QID: KQParamID.PARAM_MONITOR_EQ_V2_3_Q
    param4QID: KQParamID.PARAM_MONITOR_EQ_V2_4_Q
    param1FID: KQParamID.PARAM_MONITOR_EQ_V2_1_F
    param2FID: KQParamID.PARAM_MONITOR_EQ_V2_2_F
    param3FID: KQParamID.PARAM_MONITOR_EQ_V2_3_F
    param4FID: KQParamID.PARAM_MONITOR_EQ_V2_4_F
    param1GID: KQParamID.PARAM_MONITOR_EQ_V2_1_G
    param2GID: KQParamID.PARAM_MONITOR_EQ_V2_2_G
    param3GID: KQParamID.PARAM_MONITOR_EQ_V2_3_G
    param4GID: KQParamID.PARAM_MONITOR_EQ_V2_4_G

    Component.onCompleted: refresh()
}
