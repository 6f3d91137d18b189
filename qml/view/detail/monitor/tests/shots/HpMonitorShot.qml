import QtQuick
import QtQuick.Window
import com.korvan.kpx
import com.korvan.kqframework
import PXApplication
import view
import view.common.style

// The headphone monitor view on its own against a unit, for the screenshot tool: a few user
// presets, "Earphones" chosen; `--then openScreen=true` opens the monitor EQ screen. Properties:
// `scaleFactor`, `styleName`.
Window {
    id: window

    property real scaleFactor: 1.0
    property string styleName: "Model0000Style"
    property bool openScreen: false
    property bool prepared: false
    // Notifying properties first: the bridge's validity is a function and does not notify.
    readonly property bool ready: eqOn.active && prepared && bridge.instanceValid()
                                  && (!openScreen || (view.screen !== null && view.screen.opened))
    property var plan: ({ "mainBackgrounds": [] })

    width: 960 * scaleFactor
    height: 540 * scaleFactor
    visible: true
    color: "black"
    title: "PX Controller — headphone monitor"
    contentItem.transformOrigin: Item.TopLeft
    contentItem.scale: scaleFactor

    Component.onCompleted: {
        Style.load(styleName)
        plan = Style.distribute(Style.current.bkgPathArray[0], Style.current.collabo ? 1 : 0)
        KQScreen.window = window
    }
    onOpenScreenChanged: {
        if (openScreen)
            view.openScreen(false)
    }

    ParameterModelBridge { id: bridge }
    KQParameterAccessor {
        id: eqOn
        paramID: KQParamID.PARAM_MONITOR_EQ_ONF
        channelNo: 0
    }
    // Once the view has bound the unit's record: a few user presets, and "Earphones" chosen.
    Timer {
        running: view.unitPresent && !window.prepared
        interval: 500
        onTriggered: {
            for (const name of ["Night Gaming", "Studio Reference", "Podcast Voice", "Bass Boost", "Commute"])
                GmPreset.createPreset(GmPreset.PresetType_Headphone, 1, 0, name, false)
            view.selectLoadPreset(false)
            view.presets.selectMaker("Earphones")
            view.choose(false, "Earphones", view.presets.makerPath("Earphones"))
            settle.start()
        }
    }
    Timer {
        id: settle
        interval: 500
        onTriggered: window.prepared = true
    }

    Image {
        width: 960
        height: 540
        sourceSize.width: 960 * window.scaleFactor
        sourceSize.height: 540 * window.scaleFactor
        source: window.plan.mainBackgrounds.length > 4 ? window.plan.mainBackgrounds[4] : ""
    }
    HeadPhoneMonitorView {
        id: view
        xScale: window.scaleFactor
        yScale: window.scaleFactor
        toolTipOn: false
    }
}
