import QtQuick
import QtQuick.Window
import com.korvan.kpx
import com.korvan.kqframework
import PXApplication
import view
import view.common.style
import view.detail.settings

// The settings view, its HDMI popup and the firmware update popup for the screenshot tool, over
// the unit on the virtual bus, in the 960 × 540 base space scaled as the main window scales.
// Properties the tool sets: `scaleFactor`, `page` ("hardware" or "application") and `popup`
// ("", "hdmi" or "update").
Window {
    id: window

    property real scaleFactor: 1.0
    property string page: "hardware"
    property string popup: ""
    property bool prepared: false
    property bool hdmiReported: false
    readonly property bool ready: prepared && (popup !== "update" || update.stateName !== "unknownUpdatable")
                                  && (popup !== "hdmi" || hdmiReported)

    function prepare() {
        Style.current.productID = bridge.productId()
        settings.updateFirmwareVer()
        settings.refreshHdmi()
        if (popup === "hdmi")
            settings.hdmiPopup.open()
        else if (popup === "update")
            update.open()
        prepared = true
    }

    width: 960 * scaleFactor
    height: 540 * scaleFactor
    visible: true
    color: "black"
    title: "PX Controller — settings"

    contentItem.transformOrigin: Item.TopLeft
    contentItem.scale: scaleFactor

    Component.onCompleted: {
        KQScreen.window = window
        PXApplication.screenWidth = 1920
        PXApplication.screenHeight = 1080
    }

    ParameterModelBridge {
        id: bridge
        onRecievedModelIDRequestSignals: modelID => {
            PXApplication.modelID = modelID
            const px02 = productId() === ProductID.PID_PX02
            Style.load(px02 ? "Model0001Style" : modelID !== 0 ? "Model0100Style" : "Model0000Style")
            background.source = Style.current.bkgPathArray[6]
            settings.currentBackImage = Style.current.bkgPathArray[0]
            window.prepare()
        }
        onRecievedHDMIInfoSignals: {
            settings.refreshHdmi()
            window.hdmiReported = true
        }
    }

    Image {
        id: background
        width: 960
        height: 540
        sourceSize: Qt.size(960 * window.scaleFactor, 540 * window.scaleFactor)
    }

    SettingsView {
        id: settings
        hardwareOn: window.page === "hardware"
        xScale: window.scaleFactor
        yScale: window.scaleFactor
    }

    FirmwareUpdateView {
        id: update
    }
}
