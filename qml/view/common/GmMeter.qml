import QtQuick
import com.korvan.kqframework
import com.korvan.pxui
import view.common.style

// A horizontal level bar. Type 0 lights three fixed zones (low, OK, over) as the level rises;
// type 1 (streaming mix) lights one colour that shows whether the channel's effect routing is on.
// Redrawn by its view's meter tick (updateMeter) and whenever the accessor reports.
Item {
    id: root

    property alias paramID: accessor.paramID
    property alias channelNo: accessor.channelNo
    property alias peekMeter: accessor.peekMeter
    property int type: 0
    property bool fxOn: false
    // Zone layout along the bar (defaults for a 460-pixel bar).
    property real mLowWidth: 149
    property real okMeterX: 144
    property real mMidWidth: 271
    property real overMeterX: 409
    property real mHiWidth: 52

    // The level last read, in tenths of a decibel.
    property alias level: law.level
    readonly property alias barWidth: law.barWidth

    function updateMeter() {
        level = accessor.value()
    }

    width: 460
    height: 4

    Accessible.role: Accessible.Indicator
    Accessible.name: qsTr("Level")

    MeterLaw {
        id: law
        length: root.width
        active: accessor.active
        lowWidth: root.mLowWidth
        okStart: root.okMeterX
        okWidth: root.mMidWidth
        overStart: root.overMeterX - 1
        overWidth: root.mHiWidth
    }

    KQMeterDataAccessor {
        id: accessor
        onValueChanged: root.updateMeter()
    }

    Rectangle {
        anchors.fill: parent
        radius: 10
        color: Style.current.ofMeterColor
    }

    Item {
        id: lit
        objectName: "lit"
        width: root.barWidth
        height: root.height

        Rectangle {
            visible: root.type === 0 && width > 0
            width: law.lowLit
            height: root.height
            radius: 10
            color: Style.current.lowMeterColor
        }
        Rectangle {
            visible: root.type === 0 && width > 0
            x: root.okMeterX
            width: law.okLit
            height: root.height
            color: Style.current.okMeterColor
        }
        Rectangle {
            visible: root.type === 0 && width > 0
            x: root.overMeterX - 1
            width: law.overLit
            height: root.height
            radius: 10
            color: Style.current.overMeterColor
        }
        Rectangle {
            objectName: "single"
            visible: root.type === 1
            width: root.barWidth
            height: root.height
            radius: 10
            color: root.fxOn ? Style.current.okStrmMeterColor : Style.current.disableStrmMeterColor
        }
    }
}
