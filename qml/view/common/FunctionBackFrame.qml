pragma ComponentBehavior: Bound
import QtQuick
import view.common.style

// The titled panel behind one row of controls. It can draw the groove for the slider in front
// of it: the gate or compressor scale with its marks, a plain groove, or the pan groove with
// its centre tick; any groove comes with the box behind the slider's value.
Rectangle {
    id: root

    // What the panel draws behind its slider.
    enum Groove { NoGroove, GateScale, CompressorScale, Plain, Pan }

    property string title: ""
    property bool toolTipOn: true
    property string toolTipText: ""
    property bool borderOnly: false
    property int groove: FunctionBackFrame.NoGroove
    // The plain groove's place and length.
    property real grooveX: 319
    property real grooveY: 32
    property real grooveWidth: 205

    readonly property bool scaleGroove: groove === FunctionBackFrame.GateScale
                                        || groove === FunctionBackFrame.CompressorScale
    readonly property var scaleLabels: groove === FunctionBackFrame.GateScale ? ["-50", "-36", "-14"]
                                                                              : ["-16", "-27", "-43"]
    readonly property var scaleMarks: [54, 94, 156]

    implicitWidth: 648
    implicitHeight: 70
    radius: 10
    color: borderOnly ? "transparent" : Style.current.functionBackColor
    border.width: 1
    border.color: Style.current.functionBorderColor

    Accessible.role: Accessible.Grouping
    Accessible.name: title

    GmToolTipText {
        x: 31
        y: 21
        state: GmText.Bold18p
        text: root.title
        color: root.enabled ? "#e6e6e6" : "grey"
        toolTipOn: root.toolTipOn
        toolTipText: root.toolTipText
    }

    // The gate and compressor scales: a groove with three labelled marks.
    Item {
        x: 319
        y: 32
        width: 205
        height: 4
        visible: root.scaleGroove

        Rectangle {
            anchors.fill: parent
            radius: 2
            color: Style.current.faderBackColor
        }
        Repeater {
            model: root.scaleMarks.length
            delegate: Item {
                id: mark
                required property int index
                x: root.scaleMarks[index] - 8
                y: -6
                width: 16
                height: 16

                Rectangle {
                    anchors.fill: parent
                    radius: 8
                    color: Style.current.faderBackColor
                }
                GmText {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: parent.height + 4
                    state: GmText.Regular10p
                    text: root.scaleLabels[mark.index]
                    color: root.enabled ? "#e6e6e6" : "grey"
                }
            }
        }
    }

    Rectangle {
        x: root.grooveX
        y: root.grooveY
        width: root.grooveWidth
        height: 4
        radius: 2
        color: Style.current.faderBackColor
        visible: root.groove === FunctionBackFrame.Plain
    }

    // The pan groove, with a tick at its centre.
    Rectangle {
        x: 217
        y: 32
        width: 296
        height: 4
        radius: 2
        color: Style.current.faderBackColor
        visible: root.groove === FunctionBackFrame.Pan

        Rectangle {
            x: 364 - parent.x - width / 2
            y: -6
            width: 2
            height: 16
            color: Style.current.faderBackColor
        }
    }

    // The box behind the slider's value text.
    Rectangle {
        x: 560
        y: 19
        width: 62
        height: 30
        radius: 20
        color: Style.current.textBoxBackColor
        visible: root.groove !== FunctionBackFrame.NoGroove
    }
}
