import QtQuick
import com.korvan.kpx

// The licensed-edition PX01 style, in force while its own background is chosen: a dark olive
// family with its own artwork and background set before the standard one.
Model0000Style {
    readonly property string vega: "qrc:/images/Vega_svg/back_SVG/"

    productID: ProductID.PID_PX01
    modelName: "PX01"
    collabo: true

    venderColor: "#fff39f"
    tabBackColor: "#282412"
    btnOfTextColor: "#cccccc"
    btnDisableTextColor: "#615C3C"
    btnBackColor: "#4d4d4d"
    btnBorderColor: "#282412"
    lowMeterColor: "#bcb06d"
    okMeterColor: "#f9e573"
    overMeterColor: "#ed1c24"
    pxLowMeterColor: "#bcb06d"
    pxOkMeterColor: "#f9e573"
    pxOverMeterColor: "#ed1c24"
    titleBarBackColor: "#6b675c"
    titleBarPresetColor: "#4d4a3f"
    switchOnBackColor: "#a5a250"
    switchBorderColor: "#282412"
    faderBackColor: "#615C3C"
    textBoxBackColor: "#3a3627"
    functionBackColor: Qt.rgba(78 / 255, 72 / 255, 60 / 255, labelOpacity / 100)
    functionBorderColor: "#282412"
    meterfuncBackColor: Qt.rgba(40 / 255, 36 / 255, 18 / 255, 0.4)
    progressBarBackColor: "#615C3C"
    handleOnColor: "#f9e573"
    eqFillColor: "#f9e573"
    eqBackColor: "#6b675c"
    popupBackColor: "#6b675c"
    popupBorderColor: "#282412"
    progressBackColor: "#282412"
    editMenuOnColor: "#6b675c"
    editMenuOfColor: "#4d4a3f"
    px3dPointHighlightColor: "#f5ff33"
    px3dPointColor: "#7a801a"
    px3dBackGradient: Qt.rgba(110 / 255, 20 / 255, 20 / 255, 1)
    versionColor: "#666666"

    micEqBack: vega + "back_2_1.svg"
    voiceChangerBack: vega + "back_2_1.svg"
    gameFxSettingsBack: vega + "back_2_1.svg"
    chatSpaceBack: vega + "back_2_2.svg"
    gameFxEqBack: vega + "back_2_2.svg"
    monitorEqBack: vega + "back_2_1.svg"
    micEqBackArray: [vega + "back_2_1.svg", vega + "back_2_1.svg"]
    voiceChangerBackArray: [vega + "back_2_1.svg", vega + "back_2_1.svg"]
    gameFxSettingsBackArray: [vega + "back_2_1.svg", vega + "back_2_1.svg"]
    chatSpaceBackArray: [vega + "back_2_3.svg", vega + "back_2_2.svg"]
    gameFxEqBackArray: [vega + "back_2_2.svg", vega + "back_2_2.svg"]
    monitorEqBackArray: [vega + "back_2_1.svg", vega + "back_2_1.svg"]

    bkgMenuArray: ["Lumen", "Korvan"]
    bkgPathArray: [
        vega + "home_2.svg",
        vega + "back_1.svg", vega + "back_1.svg", vega + "back_1.svg",
        vega + "back_1.svg", vega + "back_1.svg", vega + "back_1.svg",
        "qrc:/images/back_home.svg",
        "qrc:/images/back.svg", "qrc:/images/back.svg", "qrc:/images/back.svg",
        "qrc:/images/back.svg", "qrc:/images/back.svg", "qrc:/images/back.svg"
    ]

    korvanVerX: 125
    korvanVerY: 400
    korvanLogoY: 347
    korvanLogoWidth: 247
    korvanLogoHeight: 34
    versionX: 125
    versionY: 400
    logoX: korvanLogoX
    logoY: 350
    logoWidth: 247
    logoHeight: 34

    labelOpacity: 40
}
