import QtQuick
import QtQml
import com.korvan.kqframework
import com.korvan.pxui
import view.common.style

// The round ripple meter on its ground: the seven loudspeaker channels of the USB (computer) or
// HDMI input, read from the unit on each meter frame and drawn by RippleMeter.
Item {
    id: root

    // true: the USB input, false: HDMI.
    property bool usb: true
    // Screen pixels per unit of the meter, so that its ground stays sharp when scaled.
    property real pixelScale: 1
    readonly property alias ripples: ripple
    readonly property int meterID: root.usb ? KQMeterID.PARAM_PC_IN : KQMeterID.PARAM_HDMI_IN

    function updateMeter(count: int) {
        const values = []
        let active = false
        for (let i = 0; i < sources.count; ++i) {
            const source = sources.objectAt(i) as KQMeterDataAccessor
            values.push(source.value())
            active = active || source.active
        }
        ripple.advance(count, values, active)
    }

    function clear() {
        ripple.clear()
    }

    width: 85
    height: 85

    Accessible.role: Accessible.Indicator
    Accessible.name: root.usb ? "USB level" : "HDMI level"

    Image {
        anchors.fill: parent
        source: Style.current.collabo ? "qrc:/images/Vega_svg/meter/meter_back.svg" : "qrc:/images/meter_back.svg"
        sourceSize.width: Math.ceil(85 * root.pixelScale)
        sourceSize.height: Math.ceil(85 * root.pixelScale)
    }

    RippleMeter {
        id: ripple
        objectName: "ripples"
        anchors.fill: parent
        lowColor: Style.current.pxLowMeterColor
        okColor: Style.current.pxOkMeterColor
        overColor: Style.current.pxOverMeterColor
    }

    onMeterIDChanged: {
        for (let i = 0; i < sources.count; ++i)
            (sources.objectAt(i) as KQMeterDataAccessor).paramID = meterID
    }

    // One meter value per place on the circle.
    Instantiator {
        id: sources
        model: ripple.meterChannels
        delegate: KQMeterDataAccessor {
            required property int modelData
            channelNo: modelData
        }
        onObjectAdded: (index, object) => (object as KQMeterDataAccessor).paramID = root.meterID
    }
}
