import QtQuick
import com.korvan.kqframework
import view.common.style

// The game effect EQ screen: the ten-band EQ editor over one game effect slot (channelNo), a
// sub-screen of the game effect settings: BACK only, and the preset name shown read-only.
EQGraph {
    title: "GAME EFFECT EQ"
    source: Style.current.gameFxEqBack
    popupType: false
    presetType: true
    editEnable: false
    messageId: qsTr("15300007").arg("GAME EFFECT")
    bandNums: 10
    eqOnID: KQParamID.PARAM_GAME_EQ_TOTAL_ONF
    param1OnfID: KQParamID.PARAM_GAME_EQ_V2_1_ONF
    param2OnfID: KQParamID.PARAM_GAME_EQ_V2_2_ONF
    param3OnfID: KQParamID.PARAM_GAME_EQ_V2_3_ONF
    param4OnfID: KQParamID.PARAM_GAME_EQ_V2_4_ONF
    param5OnfID: KQParamID.PARAM_GAME_EQ_V2_5_ONF
    param6OnfID: KQParamID.PARAM_GAME_EQ_V2_6_ONF
    param7OnfID: KQParamID.PARAM_GAME_EQ_V2_7_ONF
    param8OnfID: KQParamID.PARAM_GAME_EQ_V2_8_ONF
    param9OnfID: KQParamID.PARAM_GAME_EQ_V2_9_ONF
    param10OnfID: KQParamID.PARAM_GAME_EQ_V2_10_ONF
    param1QID: KQParamID.PARAM_GAME_EQ_V2_1_Q
    param2QID: KQParamID.PARAM_GAME_EQ_V2_2_Q
    param3QID: KQParamID.PARAM_GAME_EQ_V2_3_Q
    param4QID: KQParamID.PARAM_GAME_EQ_V2_4_Q
    param5QID: KQParamID.PARAM_GAME_EQ_V2_5_Q
    param6QID: KQParamID.PARAM_GAME_EQ_V2_6_Q
    param7QID: KQParamID.PARAM_GAME_EQ_V2_7_Q
    param8QID: KQParamID.PARAM_GAME_EQ_V2_8_Q
    param9QID: KQParamID.PARAM_GAME_EQ_V2_9_Q
    param10QID: KQParamID.PARAM_GAME_EQ_V2_10_Q
    param1FID: KQParamID.PARAM_GAME_EQ_V2_1_F
    param2FID: KQParamID.PARAM_GAME_EQ_V2_2_F
    param3FID: KQParamID.PARAM_GAME_EQ_V2_3_F
    param4FID: KQParamID.PARAM_GAME_EQ_V2_4_F
    param5FID: KQParamID.PARAM_GAME_EQ_V2_5_F
    param6FID: KQParamID.PARAM_GAME_EQ_V2_6_F
    param7FID: KQParamID.PARAM_GAME_EQ_V2_7_F
    param8FID: KQParamID.PARAM_GAME_EQ_V2_8_F
    param9FID: KQParamID.PARAM_GAME_EQ_V2_9_F
    param10FID: KQParamID.PARAM_GAME_EQ_V2_10_F
    param1GID: KQParamID.PARAM_GAME_EQ_V2_1_G
    param2GID: KQParamID.PARAM_GAME_EQ_V2_2_G
    param3GID: KQParamID.PARAM_GAME_EQ_V2_3_G
    param4GID: KQParamID.PARAM_GAME_EQ_V2_4_G
    param5GID: KQParamID.PARAM_GAME_EQ_V2_5_G
    param6GID: KQParamID.PARAM_GAME_EQ_V2_6_G
    param7GID: KQParamID.PARAM_GAME_EQ_V2_7_G
    param8GID: KQParamID.PARAM_GAME_EQ_V2_8_G
    param9GID: KQParamID.PARAM_GAME_EQ_V2_9_G
    param10GID: KQParamID.PARAM_GAME_EQ_V2_10_G

    Component.onCompleted: refresh()
}
