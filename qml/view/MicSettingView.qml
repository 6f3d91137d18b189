import QtQuick
import com.korvan.kqframework
import view.common

// The microphone chain: gate, compressor, EQ and limiter, with the input and output levels.
ContentView {
    id: root

    property bool confirmationOpeneds: confirmationOpened
    property bool notNextPreset: false

    // An edit screen is open: closes it (true) or there was none (false).
    function closeSetting(): bool {
        return false
    }
    // Abandons an edit in progress, restoring what it changed.
    function terminate() {
    }
    // Selects the preset that matches the unit's data.
    function selectLoadPreset(overWrite: bool) {
    }
    function updateMeter() {
    }

    name: "MIC SETTINGS"
    markParamID: KQParamID.PARAM_DIRTY_FLAG_MIC
    categoryBit: 1
}
