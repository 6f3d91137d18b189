import QtQuick
import QtQuick3D
import com.korvan.pxui
import com.korvan.pxui3d
import view.common.style

// One place the chat partner can be heard from: a small sphere on the scene's sphere of
// locations, turned to face the head. Lit, it glows in the highlight colour and shines a
// spotlight onto the head.
Node {
    id: point

    // The unit's location value this point stands for.
    required property int location
    property bool lit: false
    readonly property color highlightColor: Style.current.px3dPointHighlightColor

    position: BinauralLocations.position(location)
    rotation: BinauralLocations.facing(location)

    Model {
        geometry: BinauralMesh { shape: BinauralMesh.Point }
        // Lit, it is drawn over the plain sphere in the same place: a hair larger wins the
        // depth test.
        scale: point.lit ? Qt.vector3d(0.052, 0.052, 0.052) : Qt.vector3d(0.05, 0.05, 0.05)
        castsShadows: false
        receivesShadows: false
        materials: PrincipledMaterial {
            baseColor: Style.current.px3dPointColor
            metalness: 0
            roughness: 0.3
            emissiveFactor: point.lit ? Qt.vector3d(point.highlightColor.r, point.highlightColor.g, point.highlightColor.b)
                                      : Qt.vector3d(0, 0, 0)
        }
    }

    // A tenth of the way in towards the head, shining at it.
    SpotLight {
        visible: point.lit
        position: Qt.vector3d(0, 0, -BinauralLocations.radius / 10)
        color: point.highlightColor
        brightness: 1
        coneAngle: 30
        innerConeAngle: 15
        castsShadow: true
        shadowMapQuality: Light.ShadowMapQualityMedium
        constantFade: 1
        linearFade: 0
        quadraticFade: 1
    }
}
