import QtQuick
import com.korvan.kqframework
import view.common

// PX01: the level at which one's own voice comes back in the headphones.
FunctionBackFrame {
    id: root

    readonly property alias slider: level

    title: "MIC MONITOR LEVEL"
    toolTipText: qsTr("61000000")
    groove: FunctionBackFrame.Plain

    GmEditedSlider {
        id: level
        objectName: "micMonitorLevel"
        paramID: KQParamID.PARAM_MIC_MONITOR_LEVEL
        channelNo: 0
        sliderX: 319
        sliderY: 22
        lineOn: true
        levelSlider: true
        myValidator: /^[-+]?[0-9]{0,2}(\.[0-9]{0,2})?$/
        Accessible.name: root.title
    }
}
