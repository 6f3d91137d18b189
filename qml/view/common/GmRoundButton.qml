import QtQuick
import QtQuick.Controls.impl
import com.korvan.kqframework
import com.korvan.pxui
import view.common.style

// A round on/off button with a text or an image, over a parameter or (offline) a local flag.
// Latching by default; momentary with `onRelease` (on while held), and with `withTimer` a short
// tap keeps it on for a second.
Item {
    id: root

    property alias paramID: accessor.paramID
    property alias channelNo: accessor.channelNo
    property bool offline: false
    // The on state: the parameter's, or the local flag when offline.
    property bool onValue
    property bool onRelease: false
    property bool withTimer: false
    property string text: ""
    property url source: ""
    property real imageWidth: 32
    property real imageHeight: 32
    property bool toolTipOn: false
    property string toolTipText: ""
    property bool changingValue: logic.pressed
    readonly property bool pressed: logic.pressed
    // A minimum on-time is running.
    readonly property bool holding: logic.holding

    // The user switched it (offline owners act on this).
    signal userSwitched(bool on)

    function value() {
        return offline ? (onValue ? 1 : 0) : accessor.currentValue
    }
    function setValue() {
        setValue2(1)
    }
    function setValue2(v) {
        if (offline)
            onValue = v !== 0
        else
            accessor.setValue(v)
    }

    width: 66
    height: 66
    opacity: enabled ? 1 : 0.3
    activeFocusOnTab: true

    Accessible.role: onRelease ? Accessible.Button : Accessible.CheckBox
    Accessible.checkable: !onRelease
    Accessible.checked: onValue
    Accessible.name: text !== "" ? text : toolTipText
    Accessible.onPressAction: { logic.press(); logic.release() }

    Binding on onValue {
        when: !root.offline
        value: accessor.currentValue !== 0
    }

    KQParameterAccessor {
        id: accessor
    }

    RoundButtonLogic {
        id: logic
        mode: !root.onRelease ? RoundButtonLogic.Latching
                              : root.withTimer ? RoundButtonLogic.MomentaryMinimumOnTime : RoundButtonLogic.Momentary
        on: root.onValue
        onSwitchTo: on => {
            root.setValue2(on ? 1 : 0)
            root.userSwitched(on)
        }
    }

    Keys.onPressed: event => {
        if (event.key !== Qt.Key_Space)
            return
        event.accepted = true
        // A held Space key repeats; only the first press counts, so a momentary effect stays on.
        if (!event.isAutoRepeat)
            logic.press()
    }
    Keys.onReleased: event => {
        if (event.key !== Qt.Key_Space)
            return
        event.accepted = true
        if (!event.isAutoRepeat)
            logic.release()
    }

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: logic.pressed ? Style.current.btnPressedBackColor : Style.current.btnBackColor
        border.width: 2
        border.color: root.activeFocus ? Style.current.venderColor : Style.current.btnBorderColor
    }

    GmText {
        visible: root.text !== ""
        anchors.centerIn: parent
        width: parent.width - 8
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideNone
        state: GmText.Bold20p
        fontSizeMode: Text.HorizontalFit
        minimumPointSize: 6
        text: root.text
        color: root.onValue ? Style.current.btnOnTextColor : Style.current.btnOfTextColor
    }

    ColorImage {
        source: root.source
        sourceSize.width: root.imageWidth * 2
        sourceSize.height: root.imageHeight * 2
        width: root.imageWidth
        height: root.imageHeight
        anchors.centerIn: parent
        color: root.onValue ? Style.current.btnOnTextColor : Style.current.btnIconOffColor
    }

    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        onPressed: {
            root.forceActiveFocus()
            logic.press()
        }
        onReleased: logic.release()
        onCanceled: logic.cancel()
        // Leaving the button while pressing it cancels the press.
        onContainsMouseChanged: {
            if (pressed && !containsMouse)
                logic.cancel()
        }
    }

    GmToolTipText {
        anchors.fill: parent
        text: ""
        toolTipOn: root.toolTipOn
        toolTipText: root.toolTipText
        buttonType: true
    }
}
