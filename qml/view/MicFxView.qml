import QtQuick
import com.korvan.kqframework
import view.common

// What the MIC EFFECT buttons do to the voice: voice changers, sound effects and echo.
ContentView {
    id: root

    property bool confirmationOpeneds: confirmationOpened
    property bool notNextPreset: false

    function closeSetting(): bool {
        return false
    }
    function terminate() {
    }
    function selectLoadPreset(overWrite: bool) {
    }

    name: "MIC EFFECT"
    markParamID: KQParamID.PARAM_DIRTY_FLAG_MIC_FX
    categoryBit: 2
}
