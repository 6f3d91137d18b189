import QtQuick
import QtTest
import com.korvan.kpx
import com.korvan.kqframework
import com.korvan.pxui
import view
import view.common
import view.common.style

// The chat-space screen of the game effect view drawn for real on the X server, against a
// virtual PX01: a click on a point of the scene writes its location to the unit's slot, the menu
// and the lit point follow the unit, and the scene's opening turn.
Item {
    id: root
    width: 960
    height: 540

    ParameterModelBridge { id: bridge }

    GameFxView {
        id: view
    }

    KQParameterAccessor { id: onfA; paramID: KQParamID.PARAM_GAME_EFFECT_ONFA; channelNo: 0 }

    TestCase {
        name: "GameFxChatSpace"
        when: windowShown

        property var chat: null

        function setOnUnit(tag, value, sub) {
            if (unit.current(tag, sub ?? 0) === value)
                return
            const command = { "cmd": "set", "tag": tag, "value": value }
            if (sub !== undefined)
                command.sub = sub
            verify(unit.command(command))
            tryVerify(() => unit.current(tag, sub ?? 0) === value, 20000)
        }
        function colourAt(image, p) {
            let r = 0, g = 0, b = 0
            for (let dx = -1; dx <= 1; ++dx) {
                for (let dy = -1; dy <= 1; ++dy) {
                    const c = image.pixel(Math.round(p.x) + dx, Math.round(p.y) + dy)
                    r += c.r
                    g += c.g
                    b += c.b
                }
            }
            return Qt.rgba(r / 9, g / 9, b / 9, 1)
        }
        function luminance(c) {
            return 0.2126 * c.r + 0.7152 * c.g + 0.0722 * c.b
        }
        // The selected point shines in the highlight (its strongest channel near full) and far
        // brighter than another point; the pulse is caught near its brightest by trying again.
        function litAt(value, other) {
            const scene = chat.scene
            // The whole window: the screen lies in the window's overlay, over the view.
            const image = grabImage(root)
            const lit = colourAt(image, scene.mapToItem(root, scene.pointPosition(value)))
            const dark = colourAt(image, scene.mapToItem(root, scene.pointPosition(other)))
            const h = Style.current.px3dPointHighlightColor
            const strongest = h.g >= h.r && h.g >= h.b ? "g" : h.r >= h.b ? "r" : "b"
            return luminance(lit) > luminance(dark) + 0.25 && lit[strongest] > 0.8
        }
        function openChatSpace() {
            mouseClick(findChild(view, "editButton"))
            tryVerify(() => view.screen !== null && view.screen.opened, 5000)
            const edit = findChild(view.screen.contentItem, "chatEdit")
            tryCompare(edit, "enabled", true, 20000)
            mouseClick(edit)
            chat = view.screen.chatScreen
            tryCompare(chat, "opened", true, 5000)
            waitForRendering(chat.scene)
        }
        function back() {
            mouseClick(findChild(chat.okCancelButton, "okButton"))
            tryCompare(chat, "visible", false, 5000)
        }

        function initTestCase() {
            Style.load("Model0000Style")
            tryVerify(() => bridge.instanceValid() && onfA.active && view.unitReady, 20000)
            setOnUnit("game_fx_a", 1)
            tryCompare(view, "activeSlot", 0, 20000)
            setOnUnit("bina_v_onf", 1, 0)
            setOnUnit("bina_v_pos", 0, 0)
        }
        function cleanupTestCase() {
            view.screen.dismiss()
        }

        function test_aClickOnAPointWritesItsLocation() {
            openChatSpace()
            // The first opening turns the scene to its opening angle.
            compare(chat.scene.turn, BinauralLocations.openingTurn)
            const scene = chat.scene
            let clicked = 0
            for (const value of [BinauralLocations.Top, BinauralLocations.Front_High_Left, BinauralLocations.Front_Mid_Right]) {
                const p = scene.pointPosition(value)
                if (scene.locationAt(p.x, p.y) !== value)
                    continue // behind the head at this turn
                mouseClick(scene, p.x, p.y)
                tryVerify(() => unit.current("bina_v_pos", 0) === value, 20000)
                tryCompare(chat.positionMenu, "currentIndex", BinauralLocations.entryOf(value), 20000)
                compare(scene.selectedEntry, BinauralLocations.entryOf(value))
                ++clicked
            }
            verify(clicked >= 2)
            verify(chat.localDirty)
            back()
        }

        // The unit's location is lit in the scene and shown in the menu.
        function test_theUnitsLocationIsLit() {
            openChatSpace()
            setOnUnit("bina_v_pos", BinauralLocations.Top, 0)
            tryCompare(chat.scene, "selectedEntry", BinauralLocations.entryOf(BinauralLocations.Top), 20000)
            compare(chat.positionMenu.displayText, "Top")
            tryVerify(() => litAt(BinauralLocations.Top, BinauralLocations.Front_Mid_Center), 15000)
            back()
        }

        // A turn stays across openings until the settings are loaded again.
        function test_openingTurn() {
            openChatSpace()
            chat.scene.turn = 100
            back()
            view.screen.dismiss()
            openChatSpace()
            compare(chat.scene.turn, 100)
            back()
            view.screen.dismiss()
            view.initBinaural3D()
            openChatSpace()
            compare(chat.scene.turn, BinauralLocations.openingTurn)
            back()
            view.screen.dismiss()
        }
    }
}
