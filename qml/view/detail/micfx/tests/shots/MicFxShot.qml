import QtQuick
import QtQuick.Window
import com.korvan.kpx
import com.korvan.kqframework
import PXApplication
import view
import view.common.style

// The mic effect view on its own against a unit, with its voice changer settings screen open,
// for the screenshot tool and the benchmark. Properties: `scaleFactor`, `styleName`, `stage`
// (the screen's stage tab), `voice` (the entry chosen in
// the lists); `--then openScreen=true` opens the screen of voice changer 1.
Window {
    id: window

    property real scaleFactor: 1.0
    property string styleName: "Model0000Style"
    property int stage: 0
    property bool openScreen: false
    readonly property alias micFxView: view
    // Notifying properties first: the bridge's validity is a function and does not notify.
    readonly property bool ready: voiceOn.active && view.voice1Model.length > 0 && bridge.instanceValid()
                                  && (!openScreen || (view.screen0 !== null && view.screen0.opened))
    // A voice chosen in the lists (`--set voice=N`), as a user would have.
    property int voice: -1

    width: 960 * scaleFactor
    height: 540 * scaleFactor
    visible: true
    color: "black"
    title: "PX Controller — mic effect"
    contentItem.transformOrigin: Item.TopLeft
    contentItem.scale: scaleFactor

    Component.onCompleted: {
        Style.load(styleName)
        plan = Style.distribute(Style.current.bkgPathArray[0], Style.current.collabo ? 1 : 0)
        KQScreen.window = window
    }
    onReadyChanged: {
        if (ready && voice >= 0 && view.voice1Index !== voice) {
            view.chooseVoice(0, voice)
            if (!view.px02)
                view.chooseVoice(1, (voice + 2) % view.voice2Model.length)
        }
    }
    onOpenScreenChanged: {
        if (openScreen) {
            view.edit(0)
            view.screen0.selectedStage = stage
        }
    }

    property var plan: ({ "mainBackgrounds": [] })

    ParameterModelBridge { id: bridge }
    KQParameterAccessor { id: voiceOn; paramID: KQParamID.PARAM_PRESET_VOICE_ONF1; channelNo: 0 }

    Image {
        width: 960
        height: 540
        sourceSize.width: 960 * window.scaleFactor
        sourceSize.height: 540 * window.scaleFactor
        source: window.plan.mainBackgrounds.length > 2 ? window.plan.mainBackgrounds[2] : ""
    }
    MicFxView {
        id: view
        xScale: window.scaleFactor
        yScale: window.scaleFactor
        toolTipOn: false
    }
}
