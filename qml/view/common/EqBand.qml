import QtQuick
import com.korvan.kqframework
import com.korvan.pxui
import view.common.style

// One band of an EQ edit screen: its five parameters, its handle on the graph (placed in the
// graph's handle layer) and its strip of controls (on/off, Q, frequency, gain). It tells the
// calculator what the unit holds for the band; the screen repaints when asked.
Item {
    id: root

    required property int index
    property int bandCount: 4
    property int onfID: KQParamID.PARAM_INDEX_MAX
    property int shapeID: KQParamID.PARAM_INDEX_MAX
    property int qID: KQParamID.PARAM_INDEX_MAX
    property int fID: KQParamID.PARAM_INDEX_MAX
    property int gID: KQParamID.PARAM_INDEX_MAX
    property int channelNo: 0
    property KQEQGraphCalc calculator
    property Item handleLayer
    property bool selected: false
    // A shape button of this band is held.
    property bool shapeHeld: false

    readonly property bool bandOn: onAccessor.active && onAccessor.currentValue !== 0
    readonly property bool shelf: shapeAccessor.active && shapeAccessor.currentValue !== 0
    readonly property bool highlighted: handle.highlighted
    readonly property alias handle: handle
    readonly property alias onAccessor: onAccessor
    readonly property alias shapeAccessor: shapeAccessor
    readonly property alias qAccessor: qAccessor
    readonly property alias fAccessor: fAccessor
    readonly property alias gAccessor: gAccessor
    readonly property var accessors: [onAccessor, shapeAccessor, qAccessor, fAccessor, gAccessor]

    signal selectRequested()
    // A parameter of the band changed (the screen counts it as an edit).
    signal edited()
    // The band needs a full refresh of the screen, or only a repaint.
    signal refreshRequested()
    signal redrawRequested()

    // Tells the calculator the band's state and the geometry its ranges.
    function feed() {
        const calc = calculator
        if (!calc)
            return
        calc.setBandOnOff(index, bandOn)
        if (qAccessor.active)
            calc.setBandFilterParam(index, KQEQGraphCalc.Q, qAccessor.realValue())
        if (fAccessor.active)
            calc.setBandFilterParam(index, KQEQGraphCalc.F, fAccessor.realValue())
        if (gAccessor.active)
            calc.setBandFilterParam(index, KQEQGraphCalc.G, gAccessor.realValue())
        // An unbound shape reads as a bell.
        calc.setBandFilterType(index, EqGraphRules.filterType(index, bandCount, shapeAccessor.active ? shapeAccessor.value() : 0))
        if (fAccessor.active && gAccessor.active)
            geometry.setRanges(fAccessor.realMinimum(), fAccessor.realMaximuim(), gAccessor.realMinimum(),
                               gAccessor.realMaximuim())
    }

    // Puts the handle's centre on the band's frequency and gain.
    function place() {
        if (!fAccessor.active || !gAccessor.active)
            return
        const at = geometry.positionFor(fAccessor.realValue(), gAccessor.realValue())
        handle.x = at.x
        handle.y = at.y
    }

    function paramChanged(type, accessor) {
        edited()
        if (calculator && accessor.active)
            calculator.setBandFilterParam(index, type, accessor.realValue())
        redrawRequested()
    }

    width: 70
    height: 292

    KQParameterAccessor {
        id: onAccessor
        paramID: root.onfID
        channelNo: root.channelNo
        onActiveChanged: root.refreshRequested()
        onValueChanged: {
            root.edited()
            if (root.calculator)
                root.calculator.setBandOnOff(root.index, root.bandOn)
            root.refreshRequested()
        }
    }
    KQParameterAccessor {
        id: shapeAccessor
        paramID: root.shapeID
        channelNo: root.channelNo
        onActiveChanged: root.refreshRequested()
        onValueChanged: {
            root.edited()
            root.refreshRequested()
        }
    }
    KQParameterAccessor {
        id: qAccessor
        paramID: root.qID
        channelNo: root.channelNo
        onActiveChanged: root.refreshRequested()
        onValueChanged: root.paramChanged(KQEQGraphCalc.Q, qAccessor)
    }
    KQParameterAccessor {
        id: fAccessor
        paramID: root.fID
        channelNo: root.channelNo
        onActiveChanged: root.refreshRequested()
        onValueChanged: root.paramChanged(KQEQGraphCalc.F, fAccessor)
    }
    KQParameterAccessor {
        id: gAccessor
        paramID: root.gID
        channelNo: root.channelNo
        onActiveChanged: root.refreshRequested()
        onValueChanged: root.paramChanged(KQEQGraphCalc.G, gAccessor)
    }

    EqHandleGeometry {
        id: geometry
        calculator: root.calculator
    }

    EqHandle {
        id: handle
        objectName: "handle" + (root.index + 1)
        parent: root.handleLayer
        band: root.index
        geometry: geometry
        visible: root.bandOn
        selected: root.selected
        bellShape: !root.shelf
        qValue: qAccessor.currentValue
        qMinimum: qAccessor.minimumValue
        qMaximum: qAccessor.maximumValue
        externalHighlight: root.shapeHeld || qBox.inOperation || freqBox.inOperation || gainFader.inOperation
                           || onButton.pressed
        onSelectRequested: root.selectRequested()
        onFrequencyRequested: frequency => fAccessor.setRealValue(frequency)
        onGainRequested: gain => gAccessor.setRealValue(gain)
        onQRequested: value => qAccessor.setValue(value)
        onGainStepsRequested: steps => gAccessor.setValue(gAccessor.value() + steps)
    }

    // The strip.
    GmButton {
        id: onButton
        objectName: "onButton"
        width: 70
        height: 30
        paramID: root.onfID
        channelNo: root.channelNo
        text: String(root.index + 1)
        inOperation: handle.inOperation
        onPressedChanged: {
            if (pressed)
                root.selectRequested()
        }
    }

    GmEditedMiniSlider {
        id: qBox
        objectName: "qBox"
        y: 56
        paramID: root.qID
        channelNo: root.channelNo
        sliderType: true
        highlightKnob: true
        enabled: root.bandOn
        // Ten bands: the outer bands are fixed shelves with no Q. Four bands: a shelf has none.
        visible: root.bandCount > 4 ? root.index !== 0 && root.index !== 9
                                    : !((root.index === 0 || root.index === 3) && root.shelf)
        myValidator: /^\d{1,2}([.]?\d{1,2})$/
        onValueChangedChanged: root.selectRequested()
    }

    // The fixed shelf of an outer band of ten, on a light plate so that the black mark reads in
    // every style.
    Rectangle {
        objectName: "shelfMark"
        x: (root.width - width) / 2
        y: 56
        width: 27
        height: 27
        radius: 6
        color: Style.current.handleOfColor
        visible: root.bandCount > 4 && (root.index === 0 || root.index === 9)

        EqShapeIcon {
            anchors.centerIn: parent
            width: 21
            height: 21
            kind: EqShapeIcon.Shelf
            mirrored: root.index === 0
            color: Style.current.eqShelfMarkColor
        }
    }

    GmEditedMiniSlider {
        id: freqBox
        objectName: "freqBox"
        y: 110
        paramID: root.fID
        channelNo: root.channelNo
        unitName: "Hz"
        highlightKnob: true
        enabled: root.bandOn
        myValidator: /^\d{1,5}([.]?\d{1})$/
        onValueChangedChanged: root.selectRequested()
    }

    GmEditedSlider {
        id: gainFader
        objectName: "gainFader"
        y: 164
        paramID: root.gID
        channelNo: root.channelNo
        verticalType: true
        sliderType: true
        sliderX: (root.width - sliderWidth) / 2
        sliderWidth: 24
        sliderHeight: 100
        unitString: "dB"
        highlightKnob: true
        enableFlag: root.bandOn
        myValidator: /^[-]?\d{1,2}([.]?\d{1})$/
        onValueChangedChanged: root.selectRequested()
    }
}
