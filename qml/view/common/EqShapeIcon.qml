import QtQuick
import QtQuick.Shapes

// The filter shape pictograms of the EQ screens, drawn as lines: a bell (a peak) or a high
// shelf; mirrored, the shelf is a low shelf.
Item {
    id: root

    enum Kind { Bell, Shelf }

    property int kind: EqShapeIcon.Bell
    property color color: "white"
    property bool mirrored: false

    implicitWidth: 24
    implicitHeight: 24

    Shape {
        // The pictogram is drawn on a 24 × 24 grid and scaled to the item.
        width: 24
        height: 24
        antialiasing: true
        transform: Scale {
            origin.x: 12
            xScale: (root.mirrored ? -1 : 1) * root.width / 24
            yScale: root.height / 24
        }

        ShapePath {
            strokeColor: root.color
            strokeWidth: 2
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap
            joinStyle: ShapePath.RoundJoin
            PathSvg {
                path: root.kind === EqShapeIcon.Bell
                      ? "M 2 18 L 6 18 C 9 18 9.5 6 12 6 C 14.5 6 15 18 18 18 L 22 18"
                      : "M 2 18 L 8 18 C 12 18 12 7 16 7 L 22 7"
            }
        }
    }
}
