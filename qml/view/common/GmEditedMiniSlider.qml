import QtQuick
import com.korvan.kqframework
import com.korvan.pxui
import view.common.style

// A 70 × 27 value box with a small bar under the value: a frequency mark on the twelfth-octave
// table, or (width type) two marks spreading from the middle. Dragging the box moves the value,
// a click edits it as text, the wheel steps it.
Item {
    id: root

    property alias paramID: accessor.paramID
    property alias channelNo: accessor.channelNo
    // false: frequency; true: width
    property bool sliderType: false
    property alias panReverse: marks.panReverse
    property string unitName: ""
    property bool highlightKnob: false
    property var myValidator: /^[0-9]{0,3}$/

    property bool valueChanged: false
    property bool localDirty: false
    property bool changingValue: area.pressed || edit.activeFocus
    readonly property bool inOperation: area.containsMouse || area.pressed || edit.activeFocus

    readonly property color markColor: !enabled ? "#4d4d4d"
                                     : highlightKnob && (area.containsMouse || edit.activeFocus) ? Style.current.venderColor
                                     : "white"

    function write(value) {
        accessor.setValue(value)
        valueChanged = !valueChanged
        localDirty = !localDirty
    }
    function writeFrequency(hertz) {
        if (hertz === accessor.realValue())
            return
        accessor.setRealValue(hertz)
        valueChanged = !valueChanged
        localDirty = !localDirty
    }

    width: 70
    height: 27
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
    MiniSliderScale {
        id: marks
        objectName: "marks"
        widthType: root.sliderType
        barLength: 62
        // Frequencies in hertz from the display texts; widths in raw steps.
        minimum: root.sliderType ? accessor.minimumValue : (accessor.active ? accessor.realMinimum() : 16)
        maximum: root.sliderType ? accessor.maximumValue : (accessor.active ? accessor.realMaximuim() : 20000)
        value: root.sliderType ? accessor.currentValue : Number(accessor.currentText)
    }

    // Rounded at the top only: a rounded box with its lower half squared off.
    Rectangle {
        anchors.fill: parent
        radius: 6
        color: Style.current.textBoxBackColor
        border.width: root.activeFocus || edit.activeFocus ? 1 : 0
        border.color: Style.current.venderColor
    }
    Rectangle {
        x: 0
        y: parent.height / 2
        width: parent.width
        height: parent.height / 2
        color: Style.current.textBoxBackColor
    }

    GmText {
        id: display
        objectName: "display"
        visible: !edit.activeFocus
        x: 0
        y: 1
        width: parent.width
        height: 17
        horizontalAlignment: Text.AlignHCenter
        state: GmText.Regular12p
        color: root.enabled ? "white" : "#808080"
        text: accessor.active ? ValueText.withUnit(accessor.currentText, root.unitName) : ""
    }

    GmTextInput {
        id: edit
        objectName: "edit"

        property bool escaped: false

        x: 2
        y: 1
        width: parent.width - 4
        height: 17
        opacity: activeFocus ? 1 : 0
        horizontalAlignment: TextInput.AlignHCenter
        state: GmTextInput.Regular12p
        validator: RegularExpressionValidator {
            regularExpression: root.myValidator
        }
        onActiveFocusChanged: {
            if (activeFocus) {
                escaped = false
                text = accessor.currentText
                selectAll()
                root.valueChanged = !root.valueChanged
            } else if (!escaped) {
                accessor.setValue(text)
                root.localDirty = !root.localDirty
            }
        }
        Keys.onReturnPressed: root.forceActiveFocus()
        Keys.onEnterPressed: root.forceActiveFocus()
        Keys.onEscapePressed: {
            escaped = true
            root.forceActiveFocus()
        }
    }

    // The bar: a thin fill with the marks.
    Item {
        id: bar
        x: 4
        y: 19
        width: 62
        height: 7

        Rectangle {
            x: root.sliderType ? marks.lowMark : 0
            width: root.sliderType ? marks.highMark - marks.lowMark : marks.lowMark
            anchors.verticalCenter: parent.verticalCenter
            height: 3
            color: "#808080"
        }
        Rectangle {
            x: Math.max(0, Math.min(bar.width - width, marks.lowMark - 1))
            width: 2
            height: 7
            color: root.markColor
        }
        Rectangle {
            visible: root.sliderType
            x: Math.max(0, Math.min(bar.width - width, marks.highMark - 1))
            width: 2
            height: 7
            color: root.markColor
        }
    }

    MouseArea {
        id: area

        property real pressAt: 0
        property real startValue: 0
        property bool moved: false

        anchors.fill: parent
        enabled: !edit.activeFocus
        hoverEnabled: true
        preventStealing: true
        onPressed: mouse => {
            root.forceActiveFocus()
            moved = false
            pressAt = mouse.x
            if (mouse.modifiers & Qt.ControlModifier) {
                root.write(accessor.initialValue)
                moved = true
                return
            }
            startValue = root.sliderType ? accessor.currentValue : marks.value
        }
        onPositionChanged: mouse => {
            if (!pressed || mouse.modifiers & Qt.ControlModifier)
                return
            const travel = mouse.x - pressAt
            if (travel === 0)
                return
            moved = true
            const value = marks.draggedValue(startValue, travel)
            if (root.sliderType) {
                if (value !== accessor.currentValue)
                    root.write(value)
            } else {
                root.writeFrequency(value)
            }
        }
        // A click without a drag edits the value as text.
        onReleased: {
            if (!moved)
                edit.forceActiveFocus()
        }
        onWheel: event => {
            root.forceActiveFocus()
            const steps = wheel.take(event.angleDelta.y !== 0 ? event.angleDelta.y : event.angleDelta.x)
            if (steps !== 0)
                root.write(accessor.currentValue + steps)
        }
    }
}
