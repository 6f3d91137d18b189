import QtQuick
import com.korvan.kqframework
import view.common.style

// The mic EQ screen: the four-band EQ editor over the mic input chain. The mic setting view
// opens it and closes it after OK (it stores the edit first).
EQGraph {
    title: "MIC EQ"
    source: Style.current.micEqBack
    childrenClose: true
    messageId: qsTr("15300007").arg("MIC SETTINGS")
    bandNums: 4
    eqOnID: KQParamID.PARAM_MIC_EQ_ONF
    param1OnfID: KQParamID.PARAM_MIC_EQ_V2_1_ONF
    param2OnfID: KQParamID.PARAM_MIC_EQ_V2_2_ONF
    param3OnfID: KQParamID.PARAM_MIC_EQ_V2_3_ONF
    param4OnfID: KQParamID.PARAM_MIC_EQ_V2_4_ONF
    param1ShapeID: KQParamID.PARAM_MIC_EQ_V2_1_SHAPE
    param2ShapeID: KQParamID.PARAM_MIC_EQ_V2_2_SHAPE
    param3ShapeID: KQParamID.PARAM_MIC_EQ_V2_3_SHAPE
    param4ShapeID: KQParamID.PARAM_MIC_EQ_V2_4_SHAPE
    param1QID: KQParamID.PARAM_MIC_EQ_V2_1_Q
    param2QID: KQParamID.PARAM_MIC_EQ_V2_2_Q
    param3QID: KQParamID.PARAM_MIC_EQ_V2_3_Q
    param4QID: KQParamID.PARAM_MIC_EQ_V2_4_Q
    param1FID: KQParamID.PARAM_MIC_EQ_V2_1_F
    param2FID: KQParamID.PARAM_MIC_EQ_V2_2_F
    param3FID: KQParamID.PARAM_MIC_EQ_V2_3_F
    param4FID: KQParamID.PARAM_MIC_EQ_V2_4_F
    param1GID: KQParamID.PARAM_MIC_EQ_V2_1_G
    param2GID: KQParamID.PARAM_MIC_EQ_V2_2_G
    param3GID: KQParamID.PARAM_MIC_EQ_V2_3_G
    param4GID: KQParamID.PARAM_MIC_EQ_V2_4_G

    Component.onCompleted: refresh()
}
