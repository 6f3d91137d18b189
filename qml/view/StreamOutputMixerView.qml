import QtQuick
import com.korvan.kqframework
import view.common

// The mix sent to the stream, its meters, mutes, effect routing and monitor.
ContentView {
    id: root

    // Switches the stream monitor off (leaving the view, quitting).
    function monitorOff() {
        monitor.setValue(0)
    }
    function updateMeter() {
    }

    KQParameterAccessor {
        id: monitor
        paramID: KQParamID.PARAM_STREAMING_MONITOR
        channelNo: 0
    }

    name: "STREAMING OUTPUT MIXER"
    markParamID: KQParamID.PARAM_DIRTY_FLAG_STREAMING
    categoryBit: 16
}
