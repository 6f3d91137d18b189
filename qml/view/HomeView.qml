import QtQuick
import com.korvan.kpx
import com.korvan.kqframework
import view.common
import view.common.style
import view.detail.homeView

// View 0: the model's logo and versions on the left; on the right a panel with the model's
// effect buttons, the way to the mic settings, the input and output meters and the main level.
ContentView {
    id: home

    // The game effect view's slot names (a PX02 shows the first only).
    property string presetA: ""
    property string presetB: ""
    property string presetC: ""
    // The menu label of the chosen background: the standard artwork has its own logo place.
    property string placementLabel: "Korvan"
    readonly property var placement: Style.homePlacement(placementLabel)
    property string firmwareVersion: GmUtility.firmVersion()
    // PARAM_MONITOR_SELECT as last taken (PX02: which output the level slider sets).
    property int monitorSelection: 0
    readonly property bool px02: Style.current.productID === ProductID.PID_PX02
    // The meters' zones are laid out on a 460-wide reference.
    readonly property real meterScale: 167 / 460

    // "MIC SETTINGS" and "MIC MONITOR LEVEL" go straight to views 1 and 4.
    signal selectView(int index)

    function setPrestA(name: string) {
        presetA = name
    }
    function setPrestB(name: string) {
        presetB = name
    }
    function setPrestC(name: string) {
        presetC = name
    }
    function updateFirmwareVer() {
        firmwareVersion = GmUtility.firmVersion()
    }
    function chanegeMonitorSelect() {
        monitorSelection = monitorSelect.currentValue
    }
    // Also the PX02 panel's first initialisation, which waits for the first style load.
    function updateLogoVersionPosition(label: string) {
        placementLabel = label
        if (px02)
            panel.item.settingControllers()
    }
    function switchingPreset(n: int) {
        panel.item.switchingPreset(n)
    }
    // The main window's 40 ms tick.
    function updateMeter() {
        micMeter.updateMeter()
        outMeter.updateMeter()
    }
    // Takes the place of the frame's function, so the frame's popups are found by their type
    // (here only the store question can be open); the unit may be gone, so the PX02's
    // game-effect button shows off.
    onConfirmationsClosed: {
        if (px02)
            panel.item.showGameEffectOff()
    }

    titleBarVisible: false

    KQParameterAccessor {
        id: monitorSelect
        paramID: KQParamID.PARAM_MONITOR_SELECT
        channelNo: 0
        onCurrentChanged: home.chanegeMonitorSelect()
    }

    // Behind the right-hand controls.
    Rectangle {
        x: 679
        y: 55
        width: 296
        height: 483
        radius: 10
        color: Qt.rgba(0, 0, 0, Style.current.labelOpacity / 100)
    }

    Loader {
        id: panel
        anchors.fill: parent
        sourceComponent: home.px02 ? px02Panel : px01Panel
    }
    Component {
        id: px01Panel
        HomePX01 {
            toolTipOn: home.toolTipOn
            presetA: home.presetA
            presetB: home.presetB
            presetC: home.presetC
        }
    }
    Component {
        id: px02Panel
        HomePX02 {
            toolTipOn: home.toolTipOn
            presetA: home.presetA
        }
    }

    // Versions and the maker's line.
    Column {
        id: versions
        objectName: "versions"
        x: home.placement.versionX
        y: home.placement.versionY
        spacing: home.placement.versionSpacing

        GmText {
            objectName: "applicationVersion"
            state: GmText.Regular12p
            color: Style.current.versionColor
            text: "Application ver. " + Qt.application.version
        }
        GmText {
            objectName: "driverVersion"
            state: GmText.Regular12p
            color: Style.current.versionColor
            text: "Driver ver. " + GmUtility.driverVersion()
        }
        GmText {
            objectName: "firmwareVersion"
            state: GmText.Regular12p
            color: Style.current.versionColor
            text: "Firmware : " + home.firmwareVersion
        }
        GmText {
            state: GmText.Regular12p
            color: Style.current.versionColor
            text: "© 2026 Korvan Audio"
        }
    }

    Image {
        id: logo
        objectName: "logo"
        x: home.placement.logoX
        y: home.placement.logoY
        width: home.placement.logoWidth
        height: home.placement.logoHeight
        sourceSize.width: width * 2
        sourceSize.height: height * 2
        source: Style.current.logoFilePath
        Accessible.role: Accessible.Graphic
        Accessible.name: Style.current.modelName
    }
    Image {
        objectName: "editionLogo"
        visible: Style.current.collabo
        x: Style.current.logoX
        y: 196
        width: 532
        height: 68
        sourceSize.width: width * 2
        sourceSize.height: height * 2
        source: visible ? "qrc:/images/Vega_svg/logo_Vega.svg" : ""
        Accessible.role: Accessible.Graphic
        Accessible.name: "Vega"
    }

    GmPushButton {
        objectName: "micSettings"
        x: 707
        y: 326
        width: 145
        height: 24
        radius: 5
        padding: 0
        text: "MIC SETTINGS"
        onClicked: home.selectView(1)
    }

    // The meters with the scale between them.
    GmToolTipText {
        objectName: "micLevelLabel"
        x: 700
        y: 361
        height: 18
        state: GmText.Bold10p
        text: "MIC LEVEL"
        toolTipOn: home.toolTipOn
        toolTipText: home.px02 ? qsTr("35150000") : qsTr("35100000")
    }
    GmMeter {
        id: micMeter
        objectName: "micMeter"
        x: 763
        y: 368
        width: 167
        paramID: KQMeterID.PARAM_MIC_INPUT
        channelNo: 0
        mLowWidth: 137 * home.meterScale
        okMeterX: 144 * home.meterScale - 4
        mMidWidth: 261 * home.meterScale + 7
        overMeterX: 409 * home.meterScale - 5
        mHiWidth: 62 * home.meterScale + 3
        Accessible.name: "MIC LEVEL"
    }
    Item {
        x: 763
        y: 375
        width: 167
        height: 20

        GmText {
            x: 137 * home.meterScale / 2 - width / 2
            height: parent.height
            state: GmText.Regular10p
            text: "LOW"
        }
        GmText {
            x: (144 + 409) * home.meterScale / 2 - width / 2 - 4
            height: parent.height
            state: GmText.Regular10p
            text: "OK"
        }
        // The over zone is narrower than its word: the word starts just past the separator.
        GmText {
            x: 409 * home.meterScale - 2
            height: parent.height
            state: GmText.Regular10p
            text: "OVER"
        }
        // Where OK begins and where OVER begins.
        Repeater {
            model: [144 * home.meterScale - 4, 409 * home.meterScale - 5]
            delegate: Column {
                required property real modelData
                x: modelData
                y: 4
                spacing: 2
                Repeater {
                    model: 4
                    delegate: Rectangle {
                        width: 1
                        height: 2
                        color: Style.current.btnOfTextColor
                    }
                }
            }
        }
    }
    GmToolTipText {
        objectName: "outLevelLabel"
        x: 700
        y: 393
        height: 18
        state: GmText.Bold10p
        text: "OUT LEVEL"
        toolTipOn: home.toolTipOn
        toolTipText: qsTr("35200000")
    }
    GmMeter {
        id: outMeter
        objectName: "outMeter"
        x: 763
        y: 400
        width: 167
        paramID: KQMeterID.PARAM_MIC_OUTPUT
        channelNo: 0
        mLowWidth: 137 * home.meterScale
        okMeterX: 144 * home.meterScale - 4
        mMidWidth: 261 * home.meterScale + 7
        overMeterX: 409 * home.meterScale - 5
        mHiWidth: 62 * home.meterScale + 3
        Accessible.name: "OUT LEVEL"
    }

    // The level the knob beside the meters sets: the mic monitor on a PX01, the chosen main
    // output on a PX02.
    GmPushButton {
        objectName: "micMonitorLevel"
        visible: !home.px02
        x: 707
        y: 443
        width: 145
        height: 24
        radius: 5
        padding: 0
        text: "MIC MONITOR LEVEL"
        onClicked: home.selectView(4)
    }
    GmText {
        objectName: "mainOutputLevel"
        visible: home.px02
        x: 707
        y: 443
        height: 24
        state: GmText.Bold12p
        text: "MAIN OUTPUT LEVEL"
    }
    Rectangle {
        x: 711
        y: 496
        width: 220
        height: 4
        radius: 2
        color: Style.current.ofMeterColor
    }
    GmEditedSlider {
        id: levelSlider
        objectName: "levelSlider"
        x: 711
        y: 486
        sliderX: 0
        sliderY: 0
        sliderWidth: 220
        lineOn: true
        visibleEdit: false
        levelSlider: true
        paramID: !home.px02 ? KQParamID.PARAM_MIC_MONITOR_LEVEL
                            : home.monitorSelection !== 0 ? KQParamID.PARAM_MONITOR_SP_VOLUME
                                                          : KQParamID.PARAM_MONITOR_HP_VOLUME
        channelNo: 0
        Accessible.name: home.px02 ? "MAIN OUTPUT LEVEL" : "MIC MONITOR LEVEL"
    }
}
