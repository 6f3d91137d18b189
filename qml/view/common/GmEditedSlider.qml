import QtQuick
import com.korvan.kqframework
import com.korvan.pxui
import view.common.style

// A fader over a parameter with its value box: horizontal or vertical, normal or centred (pan).
// It writes the moment the user moves it and is always drawn from the parameter's value.
Item {
    id: root

    property alias paramID: accessor.paramID
    property alias channelNo: accessor.channelNo
    property real sliderX: 0
    property real sliderY: 0
    property real sliderWidth: 205
    property real sliderHeight: 24
    property real handleWidth: 24
    property bool verticalType: false
    // false: normal; true: pan (centred)
    property bool sliderType: false
    property bool lineOn: false
    property bool visibleEdit: true
    property bool visibleIndex: false
    property string unitName: ""
    property string unitString: ""
    // Number entry instead of passing the typed text to the parameter.
    property bool textType: false
    property bool specifiedScale: false
    property real minimumValue: 0
    property real maxmumValue: 100
    property bool levelSlider: false
    property bool defaultZero: false
    property bool highlightKnob: false
    property bool enableFlag: true
    property real labelX: verticalType ? sliderX + (sliderWidth - 70) / 2 : sliderX + sliderWidth + 36
    property real labelY: verticalType ? sliderY + sliderHeight + 8 : sliderY - 3
    property var myValidator: /^[0-9]{0,3}$/

    // Events, reported by inverting the flag.
    property bool valueChanged: false
    property bool localDirty: false
    // Levels.
    property bool changingValue: area.pressed || edit.activeFocus
    readonly property bool inOperation: verticalType && (area.containsMouse || area.pressed) || edit.activeFocus

    readonly property real trackLength: (verticalType ? sliderHeight : sliderWidth) - handleWidth
    readonly property int zeroPoint: accessor.active && levelSlider ? accessor.zeroDBValue(defaultZero) : -1
    readonly property bool atZero: zeroPoint >= 0 && accessor.currentValue === zeroPoint
    // Read through stepLength so that the mark moves when the range or the track changes.
    readonly property real zeroPosition: fader.stepLength >= 0 && zeroPoint >= 0 ? fader.positionOf(zeroPoint) : 0
    readonly property bool knobLit: highlightKnob && verticalType && (area.containsMouse || area.pressed)

    function write(value) {
        accessor.setValue(value)
        valueChanged = !valueChanged
        localDirty = !localDirty
    }
    function commitEntry() {
        const typed = edit.text
        let entry = typed
        if (specifiedScale)
            entry = fader.entryValue(typed)
        else if (textType)
            entry = ValueText.integerEntry(typed)
        if (entry !== undefined)
            write(entry)
    }

    width: verticalType ? Math.max(sliderX + sliderWidth, labelX + 70) : labelX + 62
    height: verticalType ? labelY + 18 : sliderY + sliderHeight + (visibleIndex ? 22 : 0)
    enabled: enableFlag
    activeFocusOnTab: true

    Accessible.role: Accessible.Slider
    Accessible.name: display.text
    Accessible.onIncreaseAction: write(accessor.currentValue + 1)
    Accessible.onDecreaseAction: write(accessor.currentValue - 1)

    Keys.onPressed: event => {
        switch (event.key) {
        case Qt.Key_Left:
        case Qt.Key_Down:
            root.write(accessor.currentValue - 1)
            break
        case Qt.Key_Right:
        case Qt.Key_Up:
            root.write(accessor.currentValue + 1)
            break
        case Qt.Key_Escape:
            root.focus = false
            break
        default:
            return
        }
        event.accepted = true
    }

    KQParameterAccessor {
        id: accessor
    }
    WheelStepper {
        id: wheel
    }
    SliderScale {
        id: fader
        minimum: accessor.minimumValue
        maximum: accessor.maximumValue
        value: accessor.currentValue
        trackLength: root.trackLength
        vertical: root.verticalType
        specified: root.specifiedScale
        displayMinimum: root.minimumValue
        displayMaximum: root.maxmumValue
    }

    Item {
        id: track
        x: root.sliderX
        y: root.sliderY
        width: root.sliderWidth
        height: root.sliderHeight

        // The vertical fader draws its own groove; a horizontal one sits on its panel's.
        Rectangle {
            visible: root.verticalType
            anchors.horizontalCenter: parent.horizontalCenter
            y: root.handleWidth / 2
            width: 4
            height: root.trackLength
            radius: 2
            color: Style.current.faderBackColor
        }
        Rectangle {
            visible: root.verticalType && root.sliderType
            anchors.centerIn: parent
            width: 12
            height: 2
            color: Style.current.faderBackColor
        }

        // The value line, from the start (or the centre for pan) to the handle.
        Rectangle {
            readonly property real from: root.sliderType ? root.trackLength / 2 : (root.verticalType ? root.trackLength : 0)
            readonly property real to: fader.handlePosition
            visible: root.lineOn
            color: "#cacaca"
            radius: root.sliderType ? 0 : 2
            x: root.verticalType ? (parent.width - 4) / 2 : root.handleWidth / 2 + Math.min(from, to)
            y: root.verticalType ? root.handleWidth / 2 + Math.min(from, to) : (parent.height - 4) / 2
            width: root.verticalType ? 4 : Math.abs(to - from)
            height: root.verticalType ? Math.abs(to - from) : 4
        }

        // The 0 dB mark: two dots above and below the track, just clear of the handle.
        Rectangle {
            visible: root.levelSlider && !root.verticalType && !root.sliderType && root.zeroPoint >= 0
            x: root.handleWidth / 2 + root.zeroPosition - 3
            y: (track.height - root.handleWidth) / 2 - 7
            width: 6
            height: 6
            radius: 3
            color: "#666666"
        }
        Rectangle {
            visible: root.levelSlider && !root.verticalType && !root.sliderType && root.zeroPoint >= 0
            x: root.handleWidth / 2 + root.zeroPosition - 3
            y: (track.height + root.handleWidth) / 2 + 1
            width: 6
            height: 6
            radius: 3
            color: "#666666"
        }

        Rectangle {
            id: handle
            objectName: "handle"
            width: root.handleWidth
            height: root.handleWidth
            radius: width / 2
            x: root.verticalType ? (track.width - width) / 2 : fader.handlePosition
            y: root.verticalType ? fader.handlePosition : (track.height - height) / 2
            color: !root.enabled ? Qt.rgba(26 / 255, 26 / 255, 26 / 255, 0.5)
                 : root.atZero ? "transparent"
                 : root.knobLit ? Qt.rgba(0, 207 / 255, 1, 0.5)
                 : Qt.rgba(228 / 255, 228 / 255, 228 / 255, 0.5)
            border.width: root.atZero && root.enabled ? 1.5 : root.activeFocus ? 1 : 0
            border.color: root.atZero ? Qt.rgba(1, 1, 1, 0.7) : Style.current.venderColor

            Rectangle {
                visible: !root.atZero || !root.enabled
                anchors.centerIn: parent
                width: 16
                height: 16
                radius: 8
                color: !root.enabled ? "#4d4d4d" : root.knobLit ? "#00cfff" : "white"
            }
        }

        MouseArea {
            id: area

            property real pressAt: 0
            property real startPosition: 0
            property bool dragging: false

            function along(mouse) {
                return root.verticalType ? mouse.y : mouse.x
            }

            anchors.fill: parent
            hoverEnabled: true
            preventStealing: true
            onPressed: mouse => {
                root.forceActiveFocus()
                dragging = false
                if (mouse.modifiers & Qt.ControlModifier) {
                    root.write(accessor.initialValue)
                    return
                }
                const onHandle = along(mouse) >= fader.handlePosition && along(mouse) <= fader.handlePosition + root.handleWidth
                if (!onHandle)
                    root.write(fader.valueAtClick(along(mouse), root.handleWidth))
                pressAt = along(mouse)
                startPosition = fader.handlePosition
                dragging = true
            }
            onPositionChanged: mouse => {
                if (!pressed || !dragging)
                    return
                const position = fader.draggedPosition(startPosition, along(mouse) - pressAt)
                const value = fader.valueAtPosition(position)
                if (value !== accessor.currentValue)
                    root.write(value)
            }
            onReleased: dragging = false
            onCanceled: dragging = false
            onWheel: event => {
                root.forceActiveFocus()
                const steps = wheel.take(event.angleDelta.y !== 0 ? event.angleDelta.y : event.angleDelta.x)
                if (steps !== 0)
                    root.write(accessor.currentValue + steps)
            }
        }
    }

    // Range labels under the track ends, and "0" under the centre of a pan fader.
    GmText {
        visible: root.visibleIndex && !root.verticalType
        x: root.sliderX
        y: root.sliderY + root.sliderHeight + 2
        state: GmText.Regular10p
        color: "#cccccc"
        text: accessor.active ? accessor.minimum(KQParameterAccessor.STRING) + root.unitName : ""
    }
    GmText {
        visible: root.visibleIndex && !root.verticalType && root.sliderType
        x: root.sliderX + root.sliderWidth / 2 - width / 2
        y: root.sliderY + root.sliderHeight + 2
        state: GmText.Regular10p
        color: "#cccccc"
        text: "0"
    }
    GmText {
        visible: root.visibleIndex && !root.verticalType
        x: root.sliderX + root.sliderWidth - width
        y: root.sliderY + root.sliderHeight + 2
        state: GmText.Regular10p
        color: "#cccccc"
        text: accessor.active ? accessor.maximuim(KQParameterAccessor.STRING) + root.unitName : ""
    }

    // The value box: shows the value with its unit; typing edits it.
    Rectangle {
        id: box
        visible: root.visibleEdit
        x: root.labelX
        y: root.labelY
        width: root.verticalType ? 70 : 62
        height: root.verticalType ? 18 : 30
        radius: 20
        color: root.verticalType ? Style.current.textBoxBackColor : "transparent"
        border.width: edit.activeFocus ? 1 : 0
        border.color: Style.current.venderColor

        GmText {
            id: display
            objectName: "display"
            anchors.fill: parent
            visible: !edit.activeFocus
            horizontalAlignment: Text.AlignHCenter
            state: GmText.Regular12p
            color: root.enabled ? "white" : "#808080"
            text: !accessor.active ? ""
                 : ValueText.withUnit(root.specifiedScale ? fader.displayText : accessor.currentText, root.unitString)
        }

        GmTextInput {
            id: edit
            objectName: "edit"

            property bool escaped: false

            anchors.fill: parent
            anchors.leftMargin: 4
            anchors.rightMargin: 4
            opacity: activeFocus ? 1 : 0
            horizontalAlignment: TextInput.AlignHCenter
            state: GmTextInput.Regular12p
            validator: RegularExpressionValidator {
                regularExpression: root.myValidator
            }
            onActiveFocusChanged: {
                if (activeFocus) {
                    escaped = false
                    text = root.specifiedScale ? fader.displayText : accessor.currentText
                    selectAll()
                    root.valueChanged = !root.valueChanged
                } else if (!escaped) {
                    root.commitEntry()
                }
            }
            Keys.onReturnPressed: root.forceActiveFocus()
            Keys.onEnterPressed: root.forceActiveFocus()
            Keys.onEscapePressed: {
                escaped = true
                root.forceActiveFocus()
            }
        }

        MouseArea {
            anchors.fill: parent
            enabled: !edit.activeFocus
            onClicked: edit.forceActiveFocus()
            onWheel: event => {
                const steps = editWheel.take(event.angleDelta.y !== 0 ? event.angleDelta.y : event.angleDelta.x)
                if (steps !== 0)
                    root.write(accessor.currentValue + steps)
            }
        }
        // The text box keeps a wheel sum of its own.
        WheelStepper {
            id: editWheel
        }
    }
}
