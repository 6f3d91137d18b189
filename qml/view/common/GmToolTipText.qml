import QtQuick
import QtQuick.Controls.Basic
import com.korvan.kqframework
import view.common.style

// A text with a tip, shown after 500 ms of hovering while tips are on. Presses go through to the
// controls below.
GmText {
    id: root

    property bool toolTipOn: true
    property string toolTipText: ""
    // Tips of buttons are one pixel narrower.
    property bool buttonType: false
    // Moves a tip that would start far left of the text to a fixed place further left.
    property bool adjustX: false

    readonly property real tipMaximumWidth: buttonType ? 269 : 270
    readonly property real tipPointSize: KQScreen.optimizePointSize(12, 72)

    HoverHandler {
        id: hover
        onHoveredChanged: if (hovered) tipLoader.hoveredOnce = true
    }

    // The tip is made on the first hover: the interface holds some eighty of these texts.
    Loader {
        id: tipLoader

        property bool hoveredOnce: false

        active: hoveredOnce && root.toolTipOn && root.toolTipText !== ""

        sourceComponent: ToolTip {
            id: tip
            objectName: "toolTip"
            parent: root
            visible: root.toolTipOn && root.toolTipText !== "" && hover.hovered
            delay: 500
            text: root.toolTipText
            width: Math.min(implicitWidth, root.tipMaximumWidth)
            // A tip at the width limit starts at the text's left edge; otherwise it is centred.
            x: {
                const centred = (root.width - width) / 2
                if (width >= root.tipMaximumWidth)
                    return 0
                return root.adjustX && centred < -140 ? -233 : centred
            }
            y: -height - 4
            contentItem: Text {
                text: tip.text
                wrapMode: Text.Wrap
                color: Style.current.toolTipTextColor
                font.family: root.font.family
                font.pointSize: root.tipPointSize
            }
            background: Rectangle {
                color: Style.current.toolTipBackColor
                border.color: Style.current.toolTipBorderColor
                radius: 4
            }
        }
    }
}
