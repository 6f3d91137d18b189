import QtQuick
import view.common

// One numbered note of the operation guide: a green disc with the number, set on the control it
// explains, and beside it a white box with the text. The item's x and y are the disc's centre,
// so that a note is placed by the point it points at; the box goes to the chosen side.
Item {
    id: root

    enum Side { Right, Left, Above, Below }

    property int number: 0
    // Empty: the disc alone.
    property string text: ""
    property int side: GuideLabel.Right
    // A longer text wraps at this width.
    property real textWidth: 240

    readonly property real discSize: 24
    readonly property real gap: 4

    objectName: "guideLabel"
    Accessible.role: Accessible.StaticText
    Accessible.name: text !== "" ? number + " " + text : String(number)

    Rectangle {
        id: disc
        x: -width / 2
        y: -height / 2
        width: root.discSize
        height: root.discSize
        radius: width / 2
        color: "#7ac943"

        GmText {
            anchors.fill: parent
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideNone
            state: GmText.Bold12p
            text: root.number
            Accessible.ignored: true
        }
    }

    Rectangle {
        id: box
        objectName: "box"
        visible: root.text !== ""
        // Hugs the laid-out lines: a wrapping text's implicit width ignores its line breaks.
        width: Math.ceil(caption.contentWidth) + 16
        height: Math.max(root.discSize, Math.ceil(caption.contentHeight) + 8)
        radius: 6
        color: "white"
        x: root.side === GuideLabel.Right ? disc.x + disc.width + root.gap
         : root.side === GuideLabel.Left ? disc.x - root.gap - width
         : -width / 2
        y: root.side === GuideLabel.Above ? disc.y - root.gap - height
         : root.side === GuideLabel.Below ? disc.y + disc.height + root.gap
         : -height / 2

        GmText {
            id: caption
            x: 8
            anchors.verticalCenter: parent.verticalCenter
            width: root.textWidth
            wrapMode: Text.WordWrap
            elide: Text.ElideNone
            state: GmText.Regular12p
            color: "black"
            text: root.text
            Accessible.ignored: true
        }
    }
}
