import QtQuick
import QtQuick.Controls.impl
import com.korvan.kqframework
import view.common
import view.common.style

// The side menu: home at the top, the five editing views, and the settings. The selected tab is
// long; the editing views' tabs carry their category's dirty marker.
Item {
    id: root

    property int currentIndex: 0
    // While the busy overlay is up a marker can disappear but not appear.
    property bool lockSaveTo: false

    // A tab asks for a view; the main window applies its checks.
    signal selected(int index)

    readonly property var icons: ["qrc:/images/tab_home.svg", "qrc:/images/tab_mic.svg", "qrc:/images/tab_micfx.svg",
        "qrc:/images/tab_gamefx.svg", "qrc:/images/tab_monitor.svg", "qrc:/images/tab_mix.svg",
        "qrc:/images/tab_setting.svg"]
    readonly property var names: ["HOME", "MIC SETTINGS", "MIC EFFECT", "GAME EFFECT", "HEADPHONE MONITOR SETTINGS",
        "STREAMING OUTPUT MIXER", "SETTINGS"]
    readonly property var dirtyFlags: [KQParamID.PARAM_INDEX_MAX, KQParamID.PARAM_DIRTY_FLAG_MIC,
        KQParamID.PARAM_DIRTY_FLAG_MIC_FX, KQParamID.PARAM_DIRTY_FLAG_GAME_FX, KQParamID.PARAM_DIRTY_FLAG_MONITOR,
        KQParamID.PARAM_DIRTY_FLAG_STREAMING, KQParamID.PARAM_INDEX_MAX]

    x: 1
    y: 69
    width: 72
    height: 367

    Repeater {
        model: 7

        Item {
            id: tab

            required property int index
            readonly property bool current: root.currentIndex === index
            property bool markerShown: false

            function updateMarker() {
                const dirty = flag.currentValue !== 0
                if (!root.lockSaveTo || !dirty)
                    markerShown = dirty
            }

            objectName: "tab" + index
            y: index === 0 ? 0 : index === 6 ? 321 : 57 + (index - 1) * 49
            width: current ? 72 : 48
            height: 46

            Accessible.role: Accessible.PageTab
            Accessible.name: root.names[index]
            Accessible.selected: current
            Accessible.onPressAction: root.selected(index)

            KQParameterAccessor {
                id: flag
                paramID: root.dirtyFlags[tab.index]
                channelNo: root.dirtyFlags[tab.index] === KQParamID.PARAM_INDEX_MAX ? -1 : 0
                onCurrentChanged: tab.updateMarker()
            }
            Connections {
                target: root
                function onLockSaveToChanged() {
                    tab.updateMarker()
                }
            }

            // The shapes and icons are white on transparent, tinted when decoded.
            ColorImage {
                anchors.fill: parent
                source: tab.current ? "qrc:/images/tab_round_long.svg" : "qrc:/images/tab_round_short.svg"
                sourceSize: Qt.size(tab.width * 2, tab.height * 2)
                color: Style.current.tabBackColor
            }
            ColorImage {
                x: 10
                y: 9
                width: 28
                height: 28
                source: root.icons[tab.index]
                sourceSize: Qt.size(56, 56)
                color: tab.current ? Style.current.venderColor : Style.current.tabIconColor
            }
            Rectangle {
                objectName: "marker"
                visible: tab.markerShown
                x: 36
                y: 4
                width: 11
                height: 11
                radius: 5.5
                color: Style.current.markColor
            }
            MouseArea {
                anchors.fill: parent
                onClicked: root.selected(tab.index)
            }
        }
    }
}
