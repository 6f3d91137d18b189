import QtQuick
import QtQuick.Window
import com.korvan.kpx
import com.korvan.kqframework
import view.common.style
import view.detail.preset

// The preset grid in its host for the screenshot tool, in the 960 × 540 base space scaled as
// the main window scales. Properties the tool sets: `scaleFactor`, `styleName`, `editMode` (-1
// normal mode, else the edit mode to show with some presets picked) and `seedUserPresets`
// (make user presets from the unit's data first: only with a scratch home).
Window {
    id: window

    property real scaleFactor: 1.0
    property string styleName: "Model0000Style"
    property int editMode: -1
    property bool seedUserPresets: false
    property bool ready: false

    readonly property var seedNames: ["Night raid", "Footsteps+", "Squad chat", "Boss fight", "Quiet street",
        "Loud arena", "Music mix", "Late stream", "Racing", "Horror", "Strategy", "A rather long preset name"]

    function prepare() {
        if (seedUserPresets && GmPreset.presetList(GmPreset.PresetType_GameFxUser).length === 0) {
            for (const name of seedNames)
                GmPreset.createPreset(GmPreset.PresetType_GameFx, 1, 0, name, false)
        }
        const users = GmPreset.presetList(GmPreset.PresetType_GameFxUser)
        users.sort((a, b) => seedNames.indexOf(a.key) - seedNames.indexOf(b.key))
        host.order = GmPreset.uuidListFrom(users)
        host.reload()
        if (editMode < 0) {
            host.userList.selectIndex("Squad chat")
        } else {
            host.menu.selectIndex = editMode
            host.userList.presetModel.clickSelect(1, false, false, false)
            host.userList.presetModel.clickSelect(2, false, true, false)
            host.userList.presetModel.clickSelect(5, false, true, false)
        }
        ready = true
    }

    width: 960 * scaleFactor
    height: 540 * scaleFactor
    visible: true
    color: "black"
    title: "PX Controller — preset grid"

    Component.onCompleted: {
        Style.load(styleName)
        KQScreen.window = window
    }

    ParameterModelBridge { id: bridge }

    Timer {
        interval: 50
        repeat: true
        running: !window.ready
        onTriggered: {
            if (bridge.instanceValid())
                window.prepare()
        }
    }

    Item {
        width: 960
        height: 540
        transform: Scale { xScale: window.scaleFactor; yScale: window.scaleFactor }

        PresetListHost {
            id: host
        }
    }
}
