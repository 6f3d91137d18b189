pragma ComponentBehavior: Bound
import QtQuick
import com.korvan.kqframework
import view.common
import view.common.style

// The segmented selector of a stage's type: writes the type parameter and follows it. The chosen
// type reads in the highlight colour, or in the disabled text colour while its stage is off.
Rectangle {
    id: root

    property alias paramID: accessor.paramID
    property alias channelNo: accessor.channelNo
    property var types: []
    property bool stageOn: true
    readonly property int current: accessor.currentValue
    readonly property real segmentWidth: 120

    // The user chose a type.
    signal picked(int type)

    width: segmentWidth * types.length
    height: 45
    radius: 10
    color: Style.current.btnBackColor
    border.width: 1
    border.color: Style.current.btnBorderColor

    KQParameterAccessor {
        id: accessor
    }

    Row {
        Repeater {
            model: root.types
            delegate: Item {
                id: segment

                required property int index
                required property string modelData
                readonly property bool chosen: root.current === index

                objectName: "type" + index
                width: root.segmentWidth
                height: root.height

                Accessible.role: Accessible.RadioButton
                Accessible.name: modelData
                Accessible.checked: chosen
                Accessible.onPressAction: segment.pick()

                function pick() {
                    if (!root.enabled)
                        return
                    accessor.setValue(index)
                    root.picked(index)
                }

                // Dividers between the segments.
                Rectangle {
                    visible: segment.index > 0
                    width: 1
                    height: parent.height - 16
                    anchors.verticalCenter: parent.verticalCenter
                    color: Style.current.btnBorderColor
                }
                GmText {
                    anchors.fill: parent
                    horizontalAlignment: Text.AlignHCenter
                    state: GmText.Bold12p
                    text: segment.modelData
                    color: segment.chosen ? (root.stageOn ? Style.current.venderColor : Style.current.btnDisableTextColor)
                                          : root.stageOn ? Style.current.micFxTypeOffColor : Style.current.micFxTypeDisabledColor
                }
                TapHandler {
                    onTapped: segment.pick()
                }
            }
        }
    }
}
