import QtQuick
import QtQuick.Controls.impl
import com.korvan.kqframework
import view.common.style

// A rectangular on/off button over a parameter: releasing it writes the opposite of its state.
Item {
    id: root

    property alias paramID: accessor.paramID
    property alias channelNo: accessor.channelNo
    property string text: ""
    property url onSource: ""
    property url offSource: ""
    property real imageWidth: 24
    property real imageHeight: 24
    property bool inOperation: false
    property bool toolTipOn: false
    property string toolTipText: ""
    readonly property bool isOn: accessor.currentValue !== 0
    readonly property bool pressed: area.pressed

    function setValue(v) {
        accessor.setValue(v)
    }
    function toggle() {
        accessor.setValue(isOn ? 0 : 1)
    }

    width: 80
    height: 46
    activeFocusOnTab: true

    Accessible.role: Accessible.CheckBox
    Accessible.checkable: true
    Accessible.checked: isOn
    Accessible.name: text !== "" ? text : toolTipText
    Accessible.onToggleAction: toggle()
    Accessible.onPressAction: toggle()

    Keys.onPressed: event => {
        if (event.key === Qt.Key_Space || event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
            event.accepted = true
            if (!event.isAutoRepeat)
                root.toggle()
        }
    }

    KQParameterAccessor {
        id: accessor
    }

    Rectangle {
        anchors.fill: parent
        radius: 10
        color: area.pressed ? Style.current.btnPressedBackColor : Style.current.btnBackColor
        border.width: 1
        border.color: root.inOperation || root.activeFocus ? Style.current.venderColor : Style.current.btnBorderColor
        opacity: root.enabled ? 1 : 0.5
    }

    ColorImage {
        source: root.isOn ? root.onSource : root.offSource
        sourceSize.width: root.imageWidth * 2
        sourceSize.height: root.imageHeight * 2
        width: root.imageWidth
        height: root.imageHeight
        anchors.centerIn: parent
        color: root.isOn ? Style.current.btnOnTextColor : Style.current.btnIconOffColor
    }

    GmToolTipText {
        anchors.fill: parent
        visible: root.text !== ""
        horizontalAlignment: Text.AlignHCenter
        state: GmText.Bold12p
        text: root.text
        color: root.isOn ? Style.current.venderColor : root.enabled ? Style.current.btnOffCaptionColor : Style.current.btnDisableTextColor
        toolTipOn: root.toolTipOn
        toolTipText: root.toolTipText
        buttonType: true
    }

    MouseArea {
        id: area
        anchors.fill: parent
        onPressed: root.forceActiveFocus()
        onReleased: mouse => {
            if (containsMouse)
                root.toggle()
        }
    }
}
