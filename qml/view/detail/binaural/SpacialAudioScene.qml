import QtQuick
import QtQuick3D
import com.korvan.pxui
import com.korvan.pxui3d

// What the chat space shows: the listener (a head wearing headphones, or the licensed edition's
// character), the wire ring and the eleven places the chat partner can be put, all turned
// together about the vertical axis.
Node {
    id: scene

    property bool licensed: false
    // Degrees about the vertical axis.
    property real turn: 30
    readonly property alias points: points

    // The ring is the same in every style.
    readonly property color ringColor: Qt.rgba(0.5, 0.5, 0.5, 1)

    eulerRotation.y: turn

    // One material for the listener, as smooth as can be.
    PrincipledMaterial {
        id: skin
        metalness: 0
        roughness: 0
    }

    Node {
        visible: !scene.licensed

        Model {
            geometry: BinauralMesh { shape: BinauralMesh.Head }
            materials: [skin]
        }
        Model {
            geometry: BinauralMesh { shape: BinauralMesh.Headphones }
            materials: [skin]
        }
    }

    Node {
        visible: scene.licensed

        Model {
            geometry: BinauralMesh { shape: BinauralMesh.CharacterHead }
            materials: [skin]
        }
        Model {
            geometry: BinauralMesh { shape: BinauralMesh.CharacterHeadphones }
            materials: [skin]
        }
        Model {
            geometry: BinauralMesh { shape: BinauralMesh.CharacterBody }
            materials: [skin]
        }
    }

    Model {
        geometry: BinauralMesh { shape: BinauralMesh.Ring }
        castsShadows: false
        receivesShadows: false
        opacity: 0.6
        materials: DefaultMaterial {
            lighting: DefaultMaterial.NoLighting
            diffuseColor: scene.ringColor
        }
    }

    Repeater3D {
        id: points
        model: BinauralLocations.values()

        delegate: SoundPoint {
            required property int modelData
            location: modelData
        }
    }
}
