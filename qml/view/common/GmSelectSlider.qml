import QtQuick
import QtQuick.Controls.Basic
import com.korvan.kqframework
import view.common.style

// A three-position slider (0, 1, 2) over a parameter; it snaps to the positions and writes as it
// moves.
Slider {
    id: root

    property alias paramID: accessor.paramID
    property alias channelNo: accessor.channelNo
    property bool changingValue: pressed

    width: 200
    height: 24
    from: 0
    to: 2
    stepSize: 1
    snapMode: Slider.SnapAlways
    live: true
    focusPolicy: Qt.StrongFocus
    wheelEnabled: false

    Accessible.name: "0/1/2"

    onMoved: accessor.setValue(Math.round(value))

    // Re-asserted on every change of the parameter, also after the slider moved itself.
    Binding on value {
        value: accessor.currentValue
    }

    Keys.onUpPressed: accessor.setValue(accessor.currentValue + 1)
    Keys.onDownPressed: accessor.setValue(accessor.currentValue - 1)

    KQParameterAccessor {
        id: accessor
    }

    // One step per wheel event, up or down.
    WheelHandler {
        onWheel: event => {
            root.forceActiveFocus()
            const delta = event.angleDelta.y !== 0 ? event.angleDelta.y : event.angleDelta.x
            if (delta !== 0)
                accessor.setValue(accessor.currentValue + (delta > 0 ? 1 : -1))
        }
    }

    background: Item {
        x: root.leftPadding
        y: root.topPadding + root.availableHeight / 2 - height / 2
        width: root.availableWidth
        height: 16

        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            x: 8
            width: parent.width - 16
            height: 4
            radius: 2
            color: Style.current.faderBackColor
        }
        Repeater {
            model: 3
            Rectangle {
                required property int index
                x: index * (parent.width - 16) / 2
                width: 16
                height: 16
                radius: 8
                color: Style.current.faderBackColor
            }
        }
    }

    handle: Rectangle {
        x: root.leftPadding + root.visualPosition * (root.availableWidth - width)
        y: root.topPadding + root.availableHeight / 2 - height / 2
        width: 24
        height: 24
        radius: 12
        color: root.enabled ? Qt.rgba(228 / 255, 228 / 255, 228 / 255, 0.5) : Qt.rgba(26 / 255, 26 / 255, 26 / 255, 0.5)
        border.color: root.activeFocus ? Style.current.venderColor : "transparent"

        Rectangle {
            anchors.centerIn: parent
            width: 16
            height: 16
            radius: 8
            color: root.enabled ? "white" : "#4d4d4d"
        }
    }
}
