import QtQuick
import com.korvan.kqframework
import com.korvan.pxui
import view.common
import view.common.style
import view.detail.binaural

// The 3-D chat space screen: where the voice chat partner is heard from (the scene and the
// position menu, both following the unit's location of the slot) and the chat's reverb. BACK
// returns to the settings screen; every change is the unit's at once.
GmBasePopup {
    id: root

    // The slot being edited.
    property int channelNo: 0
    // The scene's turn goes back to its opening angle at the next opening (the first after
    // start-up, after the settings were loaded again, after a new preset's reset).
    property bool turnResetPending: true
    // The location the menu and the scene show: the unit's, or the first entry's for a value
    // the menu does not offer.
    readonly property int shownEntry: position.active ? BinauralLocations.entryOf(position.currentValue) : 0
    readonly property int shownLocation: BinauralLocations.valueAt(shownEntry)
    readonly property alias positionMenu: positionMenu
    readonly property alias scene: scene

    // The position menu's entries, in the order the locations are offered.
    function menuModel(): var {
        const entries = []
        for (let entry = 0; entry < BinauralLocations.count; ++entry)
            entries.push({ "name": BinauralLocations.menuText(BinauralLocations.valueAt(entry)) })
        return entries
    }

    // Opening: no local changes yet; the turn reset when one is pending.
    function prepare() {
        localDirty = false
        if (turnResetPending) {
            turnResetPending = false
            scene.resetTurn()
        }
    }

    // A location chosen in the menu or on the scene; the unit is written only when it differs.
    function chooseLocation(value: int) {
        if (!position.active || !BinauralLocations.isOffered(value) || value === position.currentValue)
            return
        position.setValue(value)
        localDirty = true
    }

    title: "3D CHAT SPACE"
    source: Style.current.chatSpaceBack
    popupType: false
    presetType: true
    editEnable: false

    KQParameterAccessor {
        id: position
        paramID: KQParamID.PARAM_BINAURAL_V_POSITION
        channelNo: root.channelNo
    }

    Rectangle {
        id: panel
        x: 92
        y: 68
        width: 786
        height: 440
        radius: 10
        color: Qt.rgba(0, 0, 0, Style.current.labelOpacity / 100)
        border.width: 1
        border.color: Style.current.functionBorderColor

        // The frames reach in behind the round scene; their controls sit right of it.
        Rectangle {
            objectName: "positionFrame"
            x: 224
            y: 113
            width: 527
            height: 70
            radius: 10
            color: "transparent"
            border.width: 1
            border.color: Style.current.functionBorderColor

            GmText {
                x: 214
                y: 20
                height: 30
                state: GmText.Bold14p
                text: "POSITION"
                color: Style.current.gameFxTitleColor
            }
            GmDropdownList {
                id: positionMenu
                objectName: "positionMenu"
                x: 330
                y: 20
                width: 174
                model: root.menuModel()
                currentIndex: root.shownEntry
                relocationSize: 8
                enabled: position.active
                onActivated: index => root.chooseLocation(BinauralLocations.valueAt(index))
            }
        }
        Rectangle {
            objectName: "reverbFrame"
            x: 224
            y: 202
            width: 527
            height: 127
            radius: 10
            color: "transparent"
            border.width: 1
            border.color: Style.current.functionBorderColor

            GmText {
                x: 214
                y: 20
                height: 30
                state: GmText.Bold14p
                text: "REVERB"
                color: Style.current.gameFxTitleColor
            }
            GmSwitch {
                id: reverbSwitch
                objectName: "chatReverb"
                x: 360
                y: 20
                paramID: KQParamID.PARAM_BINAURAL_V_REV_ONF
                channelNo: root.channelNo
                onToggledChanged: root.localDirty = true
            }
            GameFxParameterMenu {
                id: chatReverbType
                objectName: "chatReverbType"
                x: 330
                y: 74
                width: 174
                paramID: KQParamID.PARAM_BINAURAL_V_REV_TYPE
                channelNo: root.channelNo
                entries: ["esports Arena", "Live Venue", "Room Play"]
                enabled: chatReverbType.bound && reverbSwitch.isOn
                onPicked: root.localDirty = true
            }
        }

        // The scene: the listener's head and the points around it. It shows the unit's location;
        // a click on a point writes the unit, and the scene follows.
        PXBinauralizer3D {
            id: scene
            objectName: "scene"
            x: 18
            y: 18
            selectedLocation: root.shownLocation
            pixelScale: root.scaleFactor
            onPointClicked: value => root.chooseLocation(value)
        }
    }
}
