pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Shapes
import com.korvan.kqframework
import com.korvan.pxui
import view.common.style

// The edit screen of a four- or ten-band parametric EQ: the response graph with one handle per
// band, a strip of controls per band, the shape choice of the outer bands (four bands), RESET,
// and the notice that ends an edit cut short from outside. Every control writes the unit
// live; the graph is always drawn from what the unit holds. CANCEL puts back every value the
// screen changed since it opened. If the unit goes away, the screen closes without writing.
GmBasePopup {
    id: root

    // 4 or 10.
    property int bandNums: 4
    property int eqOnID: KQParamID.PARAM_INDEX_MAX
    property int param1OnfID: KQParamID.PARAM_INDEX_MAX
    property int param2OnfID: KQParamID.PARAM_INDEX_MAX
    property int param3OnfID: KQParamID.PARAM_INDEX_MAX
    property int param4OnfID: KQParamID.PARAM_INDEX_MAX
    property int param5OnfID: KQParamID.PARAM_INDEX_MAX
    property int param6OnfID: KQParamID.PARAM_INDEX_MAX
    property int param7OnfID: KQParamID.PARAM_INDEX_MAX
    property int param8OnfID: KQParamID.PARAM_INDEX_MAX
    property int param9OnfID: KQParamID.PARAM_INDEX_MAX
    property int param10OnfID: KQParamID.PARAM_INDEX_MAX
    property int param1ShapeID: KQParamID.PARAM_INDEX_MAX
    property int param2ShapeID: KQParamID.PARAM_INDEX_MAX
    property int param3ShapeID: KQParamID.PARAM_INDEX_MAX
    property int param4ShapeID: KQParamID.PARAM_INDEX_MAX
    property int param5ShapeID: KQParamID.PARAM_INDEX_MAX
    property int param6ShapeID: KQParamID.PARAM_INDEX_MAX
    property int param7ShapeID: KQParamID.PARAM_INDEX_MAX
    property int param8ShapeID: KQParamID.PARAM_INDEX_MAX
    property int param9ShapeID: KQParamID.PARAM_INDEX_MAX
    property int param10ShapeID: KQParamID.PARAM_INDEX_MAX
    property int param1QID: KQParamID.PARAM_INDEX_MAX
    property int param2QID: KQParamID.PARAM_INDEX_MAX
    property int param3QID: KQParamID.PARAM_INDEX_MAX
    property int param4QID: KQParamID.PARAM_INDEX_MAX
    property int param5QID: KQParamID.PARAM_INDEX_MAX
    property int param6QID: KQParamID.PARAM_INDEX_MAX
    property int param7QID: KQParamID.PARAM_INDEX_MAX
    property int param8QID: KQParamID.PARAM_INDEX_MAX
    property int param9QID: KQParamID.PARAM_INDEX_MAX
    property int param10QID: KQParamID.PARAM_INDEX_MAX
    property int param1FID: KQParamID.PARAM_INDEX_MAX
    property int param2FID: KQParamID.PARAM_INDEX_MAX
    property int param3FID: KQParamID.PARAM_INDEX_MAX
    property int param4FID: KQParamID.PARAM_INDEX_MAX
    property int param5FID: KQParamID.PARAM_INDEX_MAX
    property int param6FID: KQParamID.PARAM_INDEX_MAX
    property int param7FID: KQParamID.PARAM_INDEX_MAX
    property int param8FID: KQParamID.PARAM_INDEX_MAX
    property int param9FID: KQParamID.PARAM_INDEX_MAX
    property int param10FID: KQParamID.PARAM_INDEX_MAX
    property int param1GID: KQParamID.PARAM_INDEX_MAX
    property int param2GID: KQParamID.PARAM_INDEX_MAX
    property int param3GID: KQParamID.PARAM_INDEX_MAX
    property int param4GID: KQParamID.PARAM_INDEX_MAX
    property int param5GID: KQParamID.PARAM_INDEX_MAX
    property int param6GID: KQParamID.PARAM_INDEX_MAX
    property int param7GID: KQParamID.PARAM_INDEX_MAX
    property int param8GID: KQParamID.PARAM_INDEX_MAX
    property int param9GID: KQParamID.PARAM_INDEX_MAX
    property int param10GID: KQParamID.PARAM_INDEX_MAX
    property int channelNo: 0
    // The selected band (0 … bandNums − 1), −1 for none.
    property int currentBandIndex: -1
    // For the owners: the screen edits a preset that is not stored yet.
    property bool newPreset: false
    // The text of the termination notice.
    property string messageId: qsTr("15300007")
    // Inverted when the termination notice is closed.
    property bool termination: false
    // For the owners: the preset to send back when the edit is cut short.
    property string path: ""

    // The band whose own curve is shown (0 … 9), −1 for none.
    property int shownBand: -1
    // The all-band curve and the shown band's curve, in graph pixels, as the calculator gave them.
    property var mainPath: []
    property var bandPath: []
    readonly property bool eqOn: eqOnAccessor.active && eqOnAccessor.currentValue !== 0
    readonly property alias calculator: calc
    readonly property alias eqOnAccessor: eqOnAccessor
    readonly property alias resetPopup: resetPopup
    readonly property alias terminationPopup: terminationPopup

    readonly property var onfIDs: [param1OnfID, param2OnfID, param3OnfID, param4OnfID, param5OnfID,
                                   param6OnfID, param7OnfID, param8OnfID, param9OnfID, param10OnfID]
    readonly property var shapeIDs: [param1ShapeID, param2ShapeID, param3ShapeID, param4ShapeID, param5ShapeID,
                                     param6ShapeID, param7ShapeID, param8ShapeID, param9ShapeID, param10ShapeID]
    readonly property var qIDs: [param1QID, param2QID, param3QID, param4QID, param5QID,
                                 param6QID, param7QID, param8QID, param9QID, param10QID]
    readonly property var fIDs: [param1FID, param2FID, param3FID, param4FID, param5FID,
                                 param6FID, param7FID, param8FID, param9FID, param10FID]
    readonly property var gIDs: [param1GID, param2GID, param3GID, param4GID, param5GID,
                                 param6GID, param7GID, param8GID, param9GID, param10GID]
    // The first highlighted band (hovered, dragged, or its strip or shape buttons in use).
    readonly property int firstHighlighted: {
        const count = bands.count
        for (let i = 0; i < count; ++i) {
            const band = bands.itemAt(i)
            if (band && band.highlighted)
                return i
        }
        return -1
    }

    // What the unit holds of every parameter the screen edits, taken when it opens.
    property var snapshot: []

    function band(index) {
        return bands.itemAt(index) as EqBand
    }

    function allAccessors() {
        const list = [eqOnAccessor]
        for (let i = 0; i < bands.count; ++i) {
            const item = band(i)
            if (item)
                list.push(...item.accessors)
        }
        return list
    }

    function takeSnapshot() {
        snapshot = allAccessors().map(accessor => accessor.active ? accessor.value() : null)
    }

    // Writes back what differs from the snapshot; the snapshot is used once.
    function restoreSnapshot() {
        const taken = snapshot
        snapshot = []
        const list = allAccessors()
        for (let i = 0; i < list.length && i < taken.length; ++i) {
            const accessor = list[i]
            if (taken[i] !== null && accessor.active && accessor.value() !== taken[i])
                accessor.setValue(taken[i])
        }
    }

    // The unit left: nothing of this edit may reach whichever unit comes next.
    function dropEdit() {
        snapshot = []
        localDirty = false
        resetPopup.close()
        terminationPopup.close()
        close()
    }

    function markEdited() {
        if (visible)
            localDirty = true
    }

    function initialize() {
        localDirty = false
        calc.setBandOnOff(KQEQGraphCalc.BandAll, true)
        for (let i = 0; i < bands.count; ++i) {
            const item = band(i)
            if (item)
                calc.setBandOnOff(i, item.bandOn)
        }
    }

    function refresh() {
        calc.setBandOnOff(KQEQGraphCalc.BandAll, true)
        for (let i = 0; i < bands.count; ++i) {
            const item = band(i)
            if (item)
                item.feed()
        }
        updateBandPosition()
        redrawMainGraph()
    }

    function redrawGraph(bandId: int, type: int, value: real) {
        calc.setBandFilterParam(bandId, type, value)
        redrawMainGraph()
        updateBandPosition()
    }

    function redrawMainGraph() {
        if (!visible)
            return
        mainPath = calc.generateGraphPath(KQEQGraphCalc.BandAll)
        bandPath = shownBand >= 0 ? calc.generateGraphPath(shownBand) : []
    }

    function updateBandPosition() {
        for (let i = 0; i < bands.count; ++i) {
            const item = band(i)
            if (item)
                item.place()
        }
    }

    // A burst of changes (a drag, a wheel storm) is drawn once.
    function scheduleRefresh() {
        pending.full = true
        pending.start()
    }
    function scheduleRedraw() {
        pending.start()
    }
    function redraw() {
        redrawMainGraph()
        updateBandPosition()
    }

    function resetAllParameter() {
        for (let i = 0; i < bands.count; ++i) {
            const item = band(i)
            if (!item)
                continue
            for (const accessor of [item.shapeAccessor, item.qAccessor, item.fAccessor, item.gAccessor]) {
                if (accessor.active)
                    accessor.setValue(accessor.initialValue)
            }
        }
        const first = band(0)
        if (!first || !first.onAccessor.active)
            return
        const on = first.onAccessor.initialValue
        for (let i = 0; i < bands.count; ++i) {
            const item = band(i)
            if (item && item.onAccessor.active)
                item.onAccessor.setValue(on)
        }
    }

    function openTerminationMessage() {
        terminationPopup.open()
    }
    function closeTerminationMessage() {
        terminationPopup.close()
    }

    confirmationOpened: alertPopup.visible || discardPopup.visible || resetPopup.visible || terminationPopup.visible

    onCurrentBandIndexChanged: {
        shownBand = currentBandIndex
        scheduleRefresh()
    }
    onFirstHighlightedChanged: {
        shownBand = firstHighlighted
        scheduleRedraw()
    }
    onCancelChanged: restoreSnapshot()

    Connections {
        target: root
        function onAboutToShow() {
            root.takeSnapshot()
            root.refresh()
        }
        function onAboutToHide() {
            root.resetPopup.close()
            root.terminationPopup.close()
        }
    }

    Timer {
        id: pending

        property bool full: false

        interval: 0
        onTriggered: {
            if (full) {
                full = false
                root.refresh()
            } else {
                root.redraw()
            }
        }
    }

    KQEQGraphCalc {
        id: calc
        freqMin: 20
        freqMax: 20000
        gainMin: -20
        gainMax: 20
        canvasWidth: graphArea.width
        canvasHeight: graphArea.height
        onGraphScaleChanged: {
            grid.update()
            root.scheduleRefresh()
        }
    }

    KQParameterAccessor {
        id: eqOnAccessor
        paramID: root.eqOnID
        channelNo: root.channelNo
        onActiveChanged: {
            if (!eqOnAccessor.active && root.visible)
                root.dropEdit()
            else
                root.scheduleRefresh()
        }
        onValueChanged: {
            root.markEdited()
            root.scheduleRefresh()
        }
    }

    // The panel behind graph and strips.
    Rectangle {
        id: frame
        x: 93
        y: 68
        width: 784
        height: 440
        radius: 6
        color: Style.current.functionBackColor
        border.width: 1
        border.color: Style.current.functionBorderColor

        // The graph's ground: artwork, or in the licensed edition a plain band with its logo.
        Image {
            x: 1
            y: 1
            width: 782
            height: 132
            visible: !Style.current.collabo
            source: "qrc:/images/back_eq.svg"
            sourceSize.width: width * root.scaleFactor
            sourceSize.height: height * root.scaleFactor
        }
        Item {
            x: 1
            y: 1
            width: 782
            height: 132
            visible: Style.current.collabo

            Rectangle {
                anchors.fill: parent
                radius: frame.radius
                color: Style.current.eqBackColor
            }
            // Square lower corners.
            Rectangle {
                y: parent.height - frame.radius
                width: parent.width
                height: frame.radius
                color: Style.current.eqBackColor
            }
            Image {
                x: 184
                y: 18
                width: 415
                height: 91
                source: "qrc:/images/Vega_svg/logo_Orbis.svg"
                sourceSize.width: width * root.scaleFactor
                sourceSize.height: height * root.scaleFactor
            }
        }
        Rectangle {
            x: 1
            y: 133
            width: 782
            height: 1
            color: Style.current.functionBorderColor
        }

        // Scale labels: frequencies under the graph, gains to its left.
        Repeater {
            model: grid.xLines
            delegate: Text {
                required property var modelData
                x: 32 + modelData.pos - width / 2
                y: 116
                text: modelData.label
                color: Style.current.eqGridColor
                opacity: 0.5
                font.family: "Arial"
                font.pixelSize: 12
            }
        }
        Repeater {
            model: grid.yLabels
            delegate: Text {
                required property var modelData
                x: 26 - width
                y: 15 + modelData.pos - height / 2
                text: modelData.label
                color: Style.current.eqGridColor
                opacity: 0.5
                font.family: "Arial"
                font.pixelSize: 12
            }
        }
    }

    // The graph: grid, curves, outline and handles, in the calculator's pixels.
    Item {
        id: graphArea
        objectName: "graphArea"
        x: 127
        y: 81
        width: 699
        height: 96

        QtObject {
            id: grid

            property var xLines: []
            property var yLines: []
            property var yLabels: []

            function update() {
                xLines = calc.xScaleLines([1, 2, 5])
                yLines = calc.yScaleLines(10)
                yLabels = calc.yScaleLines(10, true, true)
            }

            Component.onCompleted: update()
        }

        Repeater {
            model: grid.xLines
            delegate: Rectangle {
                required property var modelData
                x: Math.min(Math.round(modelData.pos), graphArea.width - 1)
                width: 1
                height: graphArea.height
                color: Style.current.eqGridColor
                opacity: EqGraphRules.gridOpacity(true, calc.freqFromCanvasX(modelData.pos))
            }
        }
        Repeater {
            model: grid.yLines
            delegate: Rectangle {
                required property var modelData
                y: Math.min(Math.round(modelData.pos), graphArea.height - 1)
                width: graphArea.width
                height: 1
                color: Style.current.eqGridColor
                opacity: EqGraphRules.gridOpacity(false, calc.gainFromCanvasY(modelData.pos))
            }
        }

        // All bands: the curve, and its area down (or up) to the 0 dB line.
        Shape {
            id: allCurve
            objectName: "allCurve"

            readonly property var points: root.mainPath
            readonly property bool drawn: points.length >= 2
            readonly property color lineColor: root.eqOn ? Style.current.handleOnColor : Style.current.eqCurveOffColor
            readonly property color areaColor: root.eqOn ? Qt.rgba(Style.current.eqFillColor.r, Style.current.eqFillColor.g,
                                                                   Style.current.eqFillColor.b, 0.2)
                                                         : Style.current.eqFillOffColor

            anchors.fill: parent
            visible: drawn

            ShapePath {
                strokeColor: "transparent"
                strokeWidth: -1
                fillColor: allCurve.areaColor
                PathPolyline {
                    path: allCurve.points
                }
                PathLine {
                    x: graphArea.width
                    y: graphArea.height / 2
                }
                PathLine {
                    x: 0
                    y: graphArea.height / 2
                }
            }
            ShapePath {
                strokeColor: allCurve.lineColor
                strokeWidth: 2
                fillColor: "transparent"
                joinStyle: ShapePath.RoundJoin
                capStyle: ShapePath.RoundCap
                PathPolyline {
                    path: allCurve.points
                }
            }
        }

        // The shown band alone.
        Shape {
            id: bandCurve
            objectName: "bandCurve"

            readonly property var points: root.bandPath

            anchors.fill: parent
            visible: points.length >= 2

            ShapePath {
                strokeColor: Style.current.eqBandCurveColor
                strokeWidth: 1
                fillColor: "transparent"
                PathPolyline {
                    path: bandCurve.points
                }
            }
        }

        Rectangle {
            x: -1
            y: -1
            width: parent.width + 2
            height: parent.height + 2
            color: "transparent"
            border.width: 1
            border.color: Style.current.eqGraphBorderColor
        }

        Item {
            id: handleLayer
            objectName: "handleLayer"
            anchors.fill: parent
        }
    }

    EQResetButton {
        id: resetButton
        objectName: "resetButton"
        x: 828
        y: 79
        width: 43
        height: 100
        onClicked: resetPopup.open()
    }

    // The row captions between grey guide lines.
    Repeater {
        model: [
            { "text": "Q", "x": 480, "y": 246 },
            { "text": "Frequency", "x": 453, "y": 299 },
            { "text": "Gain", "x": 471, "y": 352 }
        ]
        delegate: Item {
            id: caption

            required property var modelData

            GmText {
                id: captionText
                x: caption.modelData.x
                y: caption.modelData.y
                state: GmText.Bold12p
                text: caption.modelData.text
            }
            Rectangle {
                x: strips.x
                y: captionText.y + captionText.height / 2
                width: Math.max(0, captionText.x - 8 - x)
                height: 1
                color: Style.current.eqGuideLineColor
            }
            Rectangle {
                x: captionText.x + captionText.width + 8
                y: captionText.y + captionText.height / 2
                width: Math.max(0, strips.x + strips.width - x)
                height: 1
                color: Style.current.eqGuideLineColor
            }
        }
    }

    Row {
        id: strips
        x: root.bandNums > 4 ? 99 : 281
        y: 208
        spacing: root.bandNums > 4 ? 8 : 44

        Repeater {
            id: bands
            model: root.bandNums
            delegate: EqBand {
                objectName: "band" + (index + 1)
                bandCount: root.bandNums
                onfID: root.onfIDs[index]
                shapeID: root.shapeIDs[index]
                qID: root.qIDs[index]
                fID: root.fIDs[index]
                gID: root.gIDs[index]
                channelNo: root.channelNo
                calculator: calc
                handleLayer: handleLayer
                selected: root.currentBandIndex === index
                shapeHeld: root.bandNums === 4 && (index === 0 ? lowShape.pressed : index === 3 ? highShape.pressed : false)
                onSelectRequested: root.currentBandIndex = index
                onEdited: root.markEdited()
                onRefreshRequested: root.scheduleRefresh()
                onRedrawRequested: root.scheduleRedraw()
            }
        }
    }

    EQShelfButtons {
        id: lowShape
        objectName: "lowShape"
        x: 155
        y: 242
        visible: root.bandNums === 4
        enabled: bands.count > 0 && root.band(0).bandOn
        title: "Low Shape"
        lowShelf: true
        paramID: root.param1ShapeID
        channelNo: root.channelNo
    }
    EQShelfButtons {
        id: highShape
        objectName: "highShape"
        x: 736
        y: 242
        visible: root.bandNums === 4
        enabled: bands.count > 3 && root.band(3).bandOn
        title: "High Shape"
        paramID: root.param4ShapeID
        channelNo: root.channelNo
    }

    SaveMessagePopup {
        id: resetPopup
        objectName: "resetPopup"
        specified: SaveMessagePopup.Warn
        buttons: 1
        centerButtonText: "OK"
        rightButtonText: "CANCEL"
        upperText: qsTr("15300017")
        lowerText: qsTr("15100000")
        lowerTextVisible: true
        onClickedCbuttonChanged: root.resetAllParameter()
    }

    // Only CLOSE ends it: the edit is gone, and the screen must not stay open on it.
    SaveMessagePopup {
        id: terminationPopup
        objectName: "terminationPopup"
        specified: SaveMessagePopup.Warn
        buttons: 0
        rightButtonText: "CLOSE"
        upperText: root.messageId
        closePolicy: Popup.NoAutoClose
        onClickedRbuttonChanged: {
            root.snapshot = []
            root.close()
            root.termination = !root.termination
        }
    }
}
