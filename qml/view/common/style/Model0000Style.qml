import QtQuick
import com.korvan.kpx

// The PX01 standard style, and the fallback of every other.
BaseStyle {
    productID: ProductID.PID_PX01
    modelName: "PX01"
    collabo: false

    venderColor: "#00cfff"
    tabIconColor: "#999999"
    tabBackColor: "#1a1a1a"
    btnOnTextColor: venderColor
    btnOfTextColor: "#808080"
    btnDisableTextColor: "#4d4d4d"
    btnBackColor: "#1a1a1a"
    btnBorderColor: "black"
    lowMeterColor: "#0074ff"
    okMeterColor: venderColor
    overMeterColor: "#ff00ff"
    ofMeterColor: "black"
    pxLowMeterColor: "#33b2e5"
    pxOkMeterColor: "#33b2e5"
    pxOverMeterColor: "#ff00ff"
    titleBarBackColor: "#808080"
    titleBarPresetColor: "#4d4d4d"
    switchOnBackColor: venderColor
    switchOfBackColor: "black"
    switchBorderColor: "#4d4d4d"
    faderBackColor: "#4d4d4d"
    textBoxBackColor: "#333333"
    functionBackColor: Qt.rgba(0, 0, 0, labelOpacity / 100)
    functionBorderColor: Qt.rgba(lineOpacity / 100, lineOpacity / 100, lineOpacity / 100, 0.8)
    meterfuncBackColor: Qt.rgba(0x4d / 255, 0x4d / 255, 0x4d / 255, 0.6)
    okStrmMeterColor: "limegreen"
    ofStrmMeterColor: "black"
    disableStrmMeterColor: "darkolivegreen"
    chatBackColor: Qt.rgba(0, 0, 0, 0.5)
    progressBarBackColor: "#4d4d4d"
    handleOnColor: venderColor
    handleOnTextColor: "black"
    handleOfColor: "#e6e6e6"
    handleOfTextColor: "#e6e6e6"
    eqFillColor: venderColor
    eqBackColor: "#1a1a1a"
    popupBackColor: "#808080"
    popupBorderColor: "black"
    progressBackColor: "#1a1a1a"
    editMenuOnColor: "#5a5a5a"
    editMenuOfColor: "#333333"
    px3dPointHighlightColor: "#7bf5ef"
    px3dPointColor: "#146f96"
    px3dBackGradient: Qt.rgba(20 / 255, 70 / 255, 110 / 255, 1)
    versionColor: "white"
    markColor: "#7ac943"
    markPressedColor: "#39681d"
    titleButtonColor: "#666666"
    titleButtonPressedColor: "#4d4d4d"
    waitBoxColor: "#f3808080"

    micEqBack: "qrc:/images/back.svg"
    voiceChangerBack: "qrc:/images/back.svg"
    gameFxSettingsBack: "qrc:/images/back.svg"
    chatSpaceBack: "qrc:/images/back.svg"
    gameFxEqBack: "qrc:/images/back.svg"
    monitorEqBack: "qrc:/images/back.svg"
    micEqBackArray: ["qrc:/images/back.svg"]
    voiceChangerBackArray: ["qrc:/images/back.svg"]
    gameFxSettingsBackArray: ["qrc:/images/back.svg"]
    chatSpaceBackArray: ["qrc:/images/back.svg"]
    gameFxEqBackArray: ["qrc:/images/back.svg"]
    monitorEqBackArray: ["qrc:/images/back.svg"]

    bkgMenuArray: ["Korvan"]
    bkgPathArray: [
        "qrc:/images/back_home.svg",
        "qrc:/images/back.svg", "qrc:/images/back.svg", "qrc:/images/back.svg",
        "qrc:/images/back.svg", "qrc:/images/back.svg", "qrc:/images/back.svg"
    ]

    scaleMenuArray: ["100%", "125%", "150%", "175%", "200%", "225%", "250%", "275%", "300%"]
    scaleArray: [1.0, 1.25, 1.5, 1.75, 2.0, 2.25, 2.5, 2.75, 3.0]

    korvanVerX: 128
    korvanVerY: 408
    korvanVerSpacing: 7
    korvanLogoX: 128
    korvanLogoY: 127
    korvanLogoWidth: 368
    korvanLogoHeight: 45
    versionX: 408
    versionY: 476
    versionSpacing: 7
    logoX: 176
    logoY: 488
    logoWidth: 209
    logoHeight: 27
    logoFilePath: "qrc:/images/logo_PX01.svg"

    home_voiceFx_titleX: 700
    home_voiceFx_titleY: 66
    home_voiceFx_button1X: 722
    home_voiceFx_button2X: 818
    home_voiceFx_buttonY: 96
    home_voiceFx_labelY: 150
    home_gameFx_titleX: 700
    home_gameFx_titleY: 196
    home_gameFx_button1X: 704
    home_gameFx_button2X: 780
    home_gameFx_button3X: 856
    home_gameFx_buttonY: 226
    home_gameFx_labelY: 280

    labelOpacity: 20
    lineOpacity: 0

    font: Qt.font({ family: "Helvetica", pixelSize: 32 })
}
