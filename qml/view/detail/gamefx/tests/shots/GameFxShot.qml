import QtQuick
import QtQuick.Window
import com.korvan.kpx
import com.korvan.kqframework
import PXApplication
import view
import view.common.style

// The game effect view on its own against a unit, for the screenshot tool. Properties:
// `scaleFactor`, `styleName`, `preset` (a maker preset chosen, switching a slot on; three user
// presets are made beside it);
// `--then screen=1` opens the settings screen, `--then screen=2` its chat-space screen.
Window {
    id: window

    property real scaleFactor: 1.0
    property string styleName: "Model0000Style"
    property string preset: "Arena"
    property int screen: 0
    readonly property alias gameFxView: view
    // Notifying properties first: the bridge's validity is a function and does not notify.
    readonly property bool ready: onfA.active && view.unitReady && view.presets.makerPresets.length > 0
                                  && bridge.instanceValid() && view.currentPresetName === preset
                                  && (screen < 1 || (view.screen !== null && view.screen.opened))
                                  && (screen < 2 || (view.screen.chatScreen !== null && view.screen.chatScreen.opened))
    property var plan: ({ "mainBackgrounds": [] })

    width: 960 * scaleFactor
    height: 540 * scaleFactor
    visible: true
    color: "black"
    title: "PX Controller — game effect"
    contentItem.transformOrigin: Item.TopLeft
    contentItem.scale: scaleFactor

    Component.onCompleted: {
        Style.load(styleName)
        plan = Style.distribute(Style.current.bkgPathArray[0], Style.current.collabo ? 1 : 0)
        KQScreen.window = window
    }
    // Once the unit is adopted: the preset on the first slot, as a user would choose it.
    Connections {
        target: view
        function onUnitReadyChanged() {
            if (!view.unitReady || view.currentPresetName === window.preset)
                return
            // A few user presets of the user's own, as after a while of use.
            if (view.presets.userPresets.length === 0) {
                for (const name of ["Night Raid", "Stealth", "Co-op Chat"])
                    GmPreset.createPreset(GmPreset.PresetType_GameFx, 1, 0, name, false)
                view.presets.reload()
            }
            view.presets.selectMaker(window.preset)
            view.choose(false, window.preset, view.presets.makerPath(window.preset))
        }
    }
    onScreenChanged: {
        if (screen >= 1)
            view.openEdit()
        if (screen >= 2)
            view.screen.openChatSpace()
    }

    ParameterModelBridge { id: bridge }
    KQParameterAccessor { id: onfA; paramID: KQParamID.PARAM_GAME_EFFECT_ONFA; channelNo: 0 }

    Image {
        width: 960
        height: 540
        sourceSize.width: 960 * window.scaleFactor
        sourceSize.height: 540 * window.scaleFactor
        source: window.plan.mainBackgrounds.length > 3 ? window.plan.mainBackgrounds[3] : ""
    }
    GameFxView {
        id: view
        xScale: window.scaleFactor
        yScale: window.scaleFactor
        toolTipOn: false
    }
}
