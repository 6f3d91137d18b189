pragma Singleton
import QtQuick

// What several documents share: written by the main window and the views, read by the views and
// the Stream Deck link. Data only: no logic and no other singleton.
QtObject {
    property string currentLanguage: ""

    readonly property real windowWidth: 960
    readonly property real windowHeight: 540
    property real screenWidth: 0
    property real screenHeight: 0

    readonly property real pxMeterWindowWidth: 102
    property real pxMeterWindowHeight: 118
    readonly property real px01MeterWindowHeight: 118
    readonly property real px02MeterWindowHeight: 118

    // Preset lists as the owning views last built them, and the display name of the preset
    // selected in each selector; the Stream Deck link writes a current-preset name to select it.
    property var micSettingsPresetList
    property var micFxVoicePresetList
    property var micFxSePresetList
    property var micFxEchoPresetList
    property var gameVenderPresetList
    property var gameUserPresetList
    property var hpVenderPresetList
    property var hpUserPresetList
    property string micSettingsCurrentPreset: ""
    property string micEffectVo1CurrentPreset: ""
    property string micEffectVo2CurrentPreset: ""
    property string gameFxCurrentPreset: ""
    property string gameFxEffect1Preset: ""
    property string gameFxEffect2Preset: ""
    property string gameFxEffect3Preset: ""
    property string hpMonitorCurrentPreset: ""

    property bool blockAllCommand: false
    // true: the meters show the USB source, false: HDMI.
    property bool meterType: true
    property bool micEffectOnf: true
    property bool loadingPreset: false
    property bool streamDeckConnected: false
    // 0: standard unit; 1 or 2: licensed edition.
    property int modelID: 0

    // The background sets offered by the settings view: the standard ones per model, and for
    // licensed-edition units their own set before the PX01 standard set.
    readonly property var bkgMenuArray: ["Korvan"]
    readonly property var bkg01PathArray: [
        "qrc:/images/back_home.svg",
        "qrc:/images/back.svg", "qrc:/images/back.svg", "qrc:/images/back.svg",
        "qrc:/images/back.svg", "qrc:/images/back.svg", "qrc:/images/back.svg"
    ]
    readonly property var bkg02PathArray: [
        "qrc:/images/PX02_back.svg",
        "qrc:/images/back.svg", "qrc:/images/back.svg", "qrc:/images/back.svg",
        "qrc:/images/back.svg", "qrc:/images/back.svg", "qrc:/images/back.svg"
    ]
    readonly property var bkgClMenuArray: ["Lumen", "Korvan"]
    readonly property var bkgClPathArray: [
        "qrc:/images/Vega_svg/back_SVG/home_2.svg",
        "qrc:/images/Vega_svg/back_SVG/back_1.svg", "qrc:/images/Vega_svg/back_SVG/back_1.svg",
        "qrc:/images/Vega_svg/back_SVG/back_1.svg", "qrc:/images/Vega_svg/back_SVG/back_1.svg",
        "qrc:/images/Vega_svg/back_SVG/back_1.svg", "qrc:/images/Vega_svg/back_SVG/back_1.svg",
        "qrc:/images/back_home.svg",
        "qrc:/images/back.svg", "qrc:/images/back.svg", "qrc:/images/back.svg",
        "qrc:/images/back.svg", "qrc:/images/back.svg", "qrc:/images/back.svg"
    ]
}
