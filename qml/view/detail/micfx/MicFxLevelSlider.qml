import QtQuick
import view.common

// A three-position level (the SE level, the echo time) between its "less" and "more" icons.
Item {
    id: root

    property alias paramID: slider.paramID
    property alias channelNo: slider.channelNo
    property url downSource: ""
    property url upSource: ""
    readonly property alias slider: slider

    width: 24 + 10 + slider.width + 10 + 24
    height: slider.height

    Image {
        anchors.verticalCenter: parent.verticalCenter
        width: 24
        height: 24
        sourceSize.width: 48
        sourceSize.height: 48
        source: root.downSource
        opacity: root.enabled ? 1 : 0.3
    }
    GmSelectSlider {
        id: slider
        x: 34
        enabled: root.enabled
    }
    Image {
        x: slider.x + slider.width + 10
        anchors.verticalCenter: parent.verticalCenter
        width: 24
        height: 24
        sourceSize.width: 48
        sourceSize.height: 48
        source: root.upSource
        opacity: root.enabled ? 1 : 0.3
    }
}
