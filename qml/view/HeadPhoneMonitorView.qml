import QtQuick
import com.korvan.kqframework
import view.common

// The headphone monitor: its EQ presets and, on a PX01, the level of one's own voice.
ContentView {
    id: root

    property bool confirmationOpeneds: confirmationOpened
    property int editIndex: -1

    function closeSetting(): bool {
        return false
    }
    function terminate() {
    }
    function selectLoadPreset(overWrite: bool) {
    }
    function presetEditCancel() {
        editIndex = -1
    }

    name: "HEADPHONE MONITOR SETTINGS"
    markParamID: KQParamID.PARAM_DIRTY_FLAG_MONITOR
    categoryBit: 8
}
