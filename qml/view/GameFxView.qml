import QtQuick
import com.korvan.kqframework
import view.common

// The effects the unit applies to game sound, one preset per GAME EFFECT button.
ContentView {
    id: root

    property bool confirmationOpeneds: confirmationOpened
    // The preset list being edited (-1: none), and the restore in progress.
    property int editIndex: -1
    property bool restoring: false

    function closeSetting(): bool {
        return false
    }
    function terminate() {
    }
    function loadPreset(first: bool, second: bool, third: bool) {
    }
    function selectLoadPreset() {
    }
    function presetEditCancel() {
        editIndex = -1
    }

    name: "GAME EFFECT"
    markParamID: KQParamID.PARAM_DIRTY_FLAG_GAME_FX
    categoryBit: 4
}
