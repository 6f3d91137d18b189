import QtQuick
import QtQuick.Window
import com.korvan.kpx
import com.korvan.kqframework
import view.common
import view.common.style

// One of the EQ edit screens, open over a virtual unit, scaled as the main window scales. Not a
// test: px-screenshot renders it for review (`--set screen=mic|monitor|game`, `scaleFactor`,
// `styleName`; `--then band=N` selects a band). It shapes the unit's EQ first.
Window {
    id: window

    property real scaleFactor: 1.0
    property string styleName: "Model0000Style"
    property string screen: "mic"
    property int band: -1
    // Bound values first: the invokable is no dependency.
    readonly property bool ready: probe.active && loader.item !== null && loader.item.opened && bridge.instanceValid()

    width: 960 * scaleFactor
    height: 540 * scaleFactor
    visible: true
    color: "black"
    title: "PX Controller — EQ screens"

    contentItem.transformOrigin: Item.TopLeft
    contentItem.scale: scaleFactor

    Component.onCompleted: {
        Style.load(styleName)
        Style.distribute(Style.current.bkgPathArray[0], Style.current.collabo ? 1 : 0)
        KQScreen.window = window
    }

    onBandChanged: {
        if (loader.item)
            loader.item.currentBandIndex = band
    }

    ParameterModelBridge { id: bridge }
    KQParameterAccessor { id: probe; paramID: KQParamID.PARAM_MIC_EQ_ONF; channelNo: 0 }

    Image {
        width: 960
        height: 540
        source: Style.current.bkgPathArray[1]
        sourceSize.width: 960 * window.scaleFactor
        sourceSize.height: 540 * window.scaleFactor
    }

    Loader {
        id: loader
        active: probe.active
        sourceComponent: window.screen === "monitor" ? monitorScreen : window.screen === "game" ? gameScreen : micScreen
        onLoaded: shaper.start()
    }

    // Once the screen's parameters are bound: a shaped EQ rather than a flat line (raw gains,
    // 36 is 0 dB, and Q per band), then the screen opens.
    Timer {
        id: shaper
        interval: 50
        repeat: true
        onTriggered: {
            const item = loader.item
            const last = item ? item.band(item.bandNums - 1) : null
            if (!last || !last.gAccessor.active || !last.qAccessor.active)
                return
            stop()
            const gains = [44, 24, 46, 42, 30, 40, 33, 44, 38, 48]
            const qs = [5, 12, 8, 5, 10, 6, 14, 5, 9, 5]
            for (let i = 0; i < item.bandNums; ++i) {
                item.band(i).gAccessor.setValue(gains[i])
                item.band(i).qAccessor.setValue(qs[i])
            }
            // As EDIT does: the EQ is on while it is edited.
            item.eqOnAccessor.setValue(1)
            item.scaleFactor = window.scaleFactor
            item.initialize()
            item.open()
        }
    }

    Component {
        id: micScreen
        MicEqSettingView {}
    }
    Component {
        id: monitorScreen
        HpMonitorEqSettingView {
            presetName: "Night Walk"
        }
    }
    Component {
        id: gameScreen
        PresetEqSettingView {
            presetName: "FPS Footsteps"
        }
    }
}
