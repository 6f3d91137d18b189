import QtQuick
import QtTest
import com.korvan.pxui
import view.common.style
import view.detail.binaural

// The 3-D chat space drawn for real (Mesa's software GL on the X server): the selected point
// is lit where the view projects it, a real click on a point reports its location, a real drag
// of 3600 pixels turns the scene a full circle, the selection follows its property. Both styles.
Item {
    id: root
    width: 440
    height: 440

    property var clicks: []

    PXBinauralizer3D {
        id: scene
        x: 20
        y: 20
        // The host's part: the unit takes the click, the selection follows the unit.
        onPointClicked: value => {
            root.clicks.push(value)
            selectedLocation = value
        }
    }

    TestCase {
        id: test
        name: "BinauralScene"
        when: windowShown

        // The average colour of the 3 × 3 pixels around (x, y) of a grabbed image of the scene.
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
        function near(c, d, tolerance) {
            return Math.abs(c.r - d.r) < tolerance && Math.abs(c.g - d.g) < tolerance && Math.abs(c.b - d.b) < tolerance
        }
        function describe(c) {
            return "(" + c.r.toFixed(2) + ", " + c.g.toFixed(2) + ", " + c.b.toFixed(2) + ")"
        }
        // A point is lit when its sphere shines far brighter than an unselected one and in the
        // highlight's hue (the highlight's strongest channel is the strongest there).
        function isLit(image, value, other) {
            const lit = colourAt(image, scene.pointPosition(value))
            const dark = colourAt(image, scene.pointPosition(other))
            const h = Style.current.px3dPointHighlightColor
            const strongest = h.g >= h.r && h.g >= h.b ? "g" : h.r >= h.b ? "r" : "b"
            return luminance(lit) > luminance(dark) + 0.25 && lit[strongest] > 0.8
        }
        function sameImage(a, b) {
            let differing = 0
            for (let x = 0; x < scene.width; x += 2) {
                for (let y = 0; y < scene.height; y += 2) {
                    if (!near(a.pixel(x, y), b.pixel(x, y), 0.02))
                        ++differing
                }
            }
            return differing
        }

        function init() {
            scene.selectedLocation = 0
            scene.turn = BinauralLocations.restingTurn
            scene.pulse.running = Qt.binding(() => scene.visible)
            root.clicks = []
            mouseMove(root, 1, 1)
            // Picking sees the scene as last drawn.
            waitForRendering(scene)
        }

        function cleanupTestCase() {
            Style.load("Model0000Style")
        }

        function test_points_data() {
            return [
                { tag: "standard", style: "Model0000Style" },
                { tag: "licensed", style: "Model0100Style" }
            ]
        }

        // The selected point glows in the highlight colour at the place the view projects it;
        // the others do not, and a point left behind stops glowing.
        function test_points(data) {
            Style.load(data.style)
            compare(scene.licensed, data.style === "Model0100Style")
            compare(scene.turn, 30)
            for (const [value, other] of [[BinauralLocations.Top, BinauralLocations.Front_Mid_Right],
                                          [BinauralLocations.Front_Mid_Left, BinauralLocations.Front_High_Center],
                                          [BinauralLocations.Back_High_Right, BinauralLocations.Top]]) {
                scene.selectedLocation = value
                // The projected place is the point itself, in front of the head.
                const p = scene.pointPosition(value)
                verify(p.x > 0 && p.x < scene.width && p.y > 0 && p.y < scene.height, "" + p)
                compare(scene.locationAt(p.x, p.y), value)
                tryVerify(() => isLit(grabImage(scene), value, other), 15000,
                          "point " + value + " lit: " + describe(colourAt(grabImage(scene), p)))
            }
            // Left behind: Back_High_Right goes dark again while Top pulses.
            scene.selectedLocation = BinauralLocations.Top
            tryVerify(() => isLit(grabImage(scene), BinauralLocations.Top, BinauralLocations.Back_High_Right), 15000)
            const image = grabImage(scene)
            const left = colourAt(image, scene.pointPosition(BinauralLocations.Back_High_Right))
            const plain = colourAt(image, scene.pointPosition(BinauralLocations.Front_Mid_Right))
            verify(luminance(left) < luminance(plain) + 0.1, describe(left) + " vs " + describe(plain))
        }

        // Every point carries its own location; a click on empty space chooses nothing.
        function test_clicks() {
            Style.load("Model0000Style")
            const values = BinauralLocations.values()
            for (const value of values) {
                const p = scene.pointPosition(value)
                if (scene.locationAt(p.x, p.y) !== value)
                    continue // behind the head at this turn
                mouseClick(scene, p.x, p.y)
                compare(root.clicks[root.clicks.length - 1], value)
                compare(scene.selectedEntry, BinauralLocations.entryOf(value))
            }
            verify(root.clicks.length >= 8, "" + root.clicks)
            // Turned half round, the points hidden before come in front.
            scene.turn = 210
            waitForRendering(scene)
            for (const value of values) {
                const p = scene.pointPosition(value)
                if (scene.locationAt(p.x, p.y) === value && !root.clicks.includes(value)) {
                    mouseClick(scene, p.x, p.y)
                    compare(root.clicks[root.clicks.length - 1], value)
                }
            }
            compare(new Set(root.clicks).size, values.length)
            const count = root.clicks.length
            mouseClick(scene, 5, 5)
            mouseClick(scene, 395, 395)
            compare(root.clicks.length, count)
            compare(scene.turn, 210)
        }

        // The pointer's shapes: an arrow over a point, an open hand elsewhere, a closed hand while
        // turning.
        function test_cursor() {
            const p = scene.pointPosition(BinauralLocations.Top)
            compare(scene.locationAt(p.x, p.y), BinauralLocations.Top)
            mouseMove(scene, 10, 200)
            mouseMove(scene, 12, 200)
            compare(scene.cursorShape, Qt.OpenHandCursor)
            mouseMove(scene, p.x, p.y)
            compare(scene.cursorShape, Qt.ArrowCursor)
            mouseMove(scene, 10, 200)
            compare(scene.cursorShape, Qt.OpenHandCursor)
            mousePress(scene, 10, 200)
            mouseMove(scene, 30, 200)
            compare(scene.cursorShape, Qt.ClosedHandCursor)
            mouseRelease(scene, 30, 200)
            compare(scene.cursorShape, Qt.OpenHandCursor)
            compare(scene.turn, 32)
        }

        // 3600 pixels to the right in steps: a full turn, back to the same picture.
        function test_fullTurn() {
            Style.load("Model0000Style")
            scene.pulse.running = false
            waitForRendering(scene)
            const before = grabImage(scene)
            const start = Qt.point(10, 380)
            compare(scene.locationAt(start.x, start.y), -1)
            mousePress(scene, start.x, start.y)
            for (let step = 1; step <= 36; ++step) {
                mouseMove(scene, start.x + step * 100, start.y)
                if (step === 18) {
                    compare(scene.turn, 210)
                    waitForRendering(scene)
                    verify(sameImage(before, grabImage(scene)) > 200, "half a turn looks different")
                }
            }
            mouseRelease(scene, start.x + 3600, start.y)
            verify(Math.abs(scene.turn - 30) < 1e-6, "" + scene.turn)
            waitForRendering(scene)
            compare(sameImage(before, grabImage(scene)), 0)
            compare(root.clicks.length, 0)
        }

        // The screen's opening reset.
        function test_resetTurn() {
            compare(scene.turn, BinauralLocations.restingTurn)
            scene.resetTurn()
            compare(scene.turn, 60)
        }

        // The selection is the property's: a value the menu does not offer shows its first entry.
        function test_selectionFollowsTheProperty() {
            for (const value of [16, 4, 10, 13, 0, 99]) {
                scene.selectedLocation = value
                compare(scene.selectedEntry, BinauralLocations.entryOf(value), "value " + value)
                compare(scene.litLocation, BinauralLocations.valueAt(BinauralLocations.entryOf(value)), "value " + value)
            }
            scene.selectedLocation = 4
            tryVerify(() => isLit(grabImage(scene), BinauralLocations.Front_Mid_Center, BinauralLocations.Top), 15000)
        }
    }
}
