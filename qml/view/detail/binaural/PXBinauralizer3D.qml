import QtQuick
import QtQuick.Shapes
import QtQuick3D
import com.korvan.pxui
import com.korvan.pxui3d
import view.common.style

// The 3-D chat space, 400 × 400: the listener in the middle and the places the voice chat
// partner can be heard from around them. A click on a place reports it (`pointClicked`); the
// host writes the unit and sets `selectedLocation` from what the unit holds. A drag on empty
// space turns the scene.
Item {
    id: root

    // The location value shown as selected; a value the position menu does not offer shows the
    // menu's first entry.
    property int selectedLocation: 0
    // The licensed edition's character and background instead of the standard head.
    property bool licensed: Style.current.collabo
    // The window's scale: the scene renders at the pixels it is shown with.
    property real pixelScale: 1
    // Degrees about the vertical axis; 30 at rest.
    property alias turn: pointer.turn
    readonly property int selectedEntry: BinauralLocations.entryOf(selectedLocation)
    // The location whose point is lit (always one the menu offers).
    readonly property alias litLocation: litPoint.location
    readonly property alias turning: pointer.turning
    readonly property alias cursorShape: pointer.cursorShape
    readonly property alias view: view
    readonly property alias glow: glow
    readonly property alias scene: scene
    readonly property alias pulse: pulse

    signal pointClicked(int value)

    // The turn the chat-space screen opens with.
    function resetTurn() {
        pointer.turn = BinauralLocations.openingTurn
    }

    // The location value of the point drawn at (x, y) of this item, or -1: the ray from the
    // camera through that pixel, as the scene stands now.
    function locationAt(x: real, y: real): int {
        const at = view.mapFromItem(root, x, y)
        const near = view.mapTo3DScene(Qt.vector3d(at.x, at.y, 0))
        const far = view.mapTo3DScene(Qt.vector3d(at.x, at.y, 100))
        return picker.pick(near, far.minus(near))
    }

    // Where the point of a location value is drawn, in this item's coordinates.
    function pointPosition(value: int): point {
        const node = scene.points.objectAt(BinauralLocations.entryOf(value)) as SoundPoint
        if (!node)
            return Qt.point(-1, -1)
        const at = view.mapFrom3DScene(node.scenePosition)
        return view.mapToItem(root, at.x, at.y)
    }

    width: 400
    height: 400
    onSelectedEntryChanged: pulse.restart()

    Shape {
        anchors.fill: parent
        visible: !root.licensed

        ShapePath {
            strokeWidth: -1
            fillGradient: RadialGradient {
                centerX: 200
                centerY: 200
                centerRadius: 200
                focalX: 200
                focalY: 200
                GradientStop { position: 0; color: Style.current.px3dBackGradient }
                GradientStop { position: 1; color: Qt.rgba(0, 0, 0, 1) }
            }
            PathAngleArc {
                centerX: 200
                centerY: 200
                radiusX: 200
                radiusY: 200
                startAngle: 0
                sweepAngle: 360
            }
        }
    }

    Image {
        anchors.fill: parent
        visible: root.licensed
        source: root.licensed ? "qrc:/images/Vega_svg/back_3D_Wisp.svg" : ""
        sourceSize.width: 400 * root.pixelScale
        sourceSize.height: 400 * root.pixelScale
    }

    // The camera and the scene, drawn by two views: the scene as it is, and over it the same
    // scene with the selected point lit, faded in and out by the pulse. The pulse then only
    // blends two pictures; the 3-D scene is drawn again only when it changes.
    Node {
        id: world

        PerspectiveCamera {
            id: camera
            position: Qt.vector3d(66, 63, 95)
            eulerRotation: Qt.vector3d(-25, 35, 0)
            fieldOfView: 45

            DirectionalLight {
                ambientColor: Qt.rgba(0.3, 0.3, 0.3, 1)
                color: Qt.rgba(0.7, 0.7, 0.7, 1)
            }
        }

        SpacialAudioScene {
            id: scene
            licensed: root.licensed
            turn: root.turn
        }
    }

    View3D {
        id: view

        x: -2
        y: root.licensed ? -30 : -10
        width: 400 * root.pixelScale
        height: 400 * root.pixelScale
        scale: 1 / root.pixelScale
        transformOrigin: Item.TopLeft
        importScene: world
        camera: camera
        environment: SceneEnvironment {
            backgroundMode: SceneEnvironment.Transparent
        }
    }

    View3D {
        id: glow

        x: view.x
        y: view.y
        width: view.width
        height: view.height
        scale: view.scale
        transformOrigin: Item.TopLeft
        importScene: world
        camera: camera
        environment: SceneEnvironment {
            backgroundMode: SceneEnvironment.Transparent
        }
        // Not drawn while turning: the plain scene follows the pointer alone.
        visible: pulse.running && !pointer.turning
        opacity: pulse.brightness

        Node {
            eulerRotation.y: root.turn

            SoundPoint {
                id: litPoint
                location: BinauralLocations.valueAt(root.selectedEntry)
                lit: true
            }
        }
    }

    // Only while shown.
    BinauralPulse {
        id: pulse
        running: root.visible
    }

    BinauralPicker {
        id: picker
        licensed: root.licensed
        turn: root.turn
    }

    BinauralPointer {
        id: pointer
        onClicked: location => root.pointClicked(location)
    }

    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: pointer.cursorShape
        onPressed: mouse => pointer.press(mouse.x, root.locationAt(mouse.x, mouse.y))
        onPositionChanged: mouse => pointer.move(mouse.x, pointer.turning ? -1 : root.locationAt(mouse.x, mouse.y))
        onReleased: mouse => pointer.release(mouse.x, root.locationAt(mouse.x, mouse.y))
        onEntered: pointer.move(mouseX, root.locationAt(mouseX, mouseY))
        onCanceled: pointer.cancel()
        onExited: pointer.leave()
    }
}
