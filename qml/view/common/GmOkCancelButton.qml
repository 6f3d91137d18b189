pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Controls.impl
import view.common.style

// The OK/CANCEL pair at the right end of a title bar, or BACK alone (`popupType` false). The two
// segments meet with square corners. Each click inverts `checkOk` or `checkCancel`.
Item {
    id: root

    // true: OK and CANCEL; false: the back arrow alone.
    property bool popupType: true
    // 40 instead of 46 high, for the edit-list menu.
    property bool smallType: false
    property string okText: "OK"
    property string cancelText: "CANCEL"
    property bool okVisible: true
    property bool okEnabled: true
    property bool checkOk: false
    property bool checkCancel: false

    readonly property real segmentWidth: 64
    readonly property real segmentRadius: 10

    implicitWidth: 2 * segmentWidth
    implicitHeight: smallType ? 40 : 46

    Accessible.role: Accessible.Grouping
    Accessible.name: popupType ? cancelText + " " + okText : "BACK"

    // A segment rounded on its outer side only: a wider rounded rectangle clipped at the
    // inner edge.
    component Segment: AbstractButton {
        id: segment

        required property bool outerLeft
        property color backColor
        property color textColor
        property real radius: 10

        background: Item {
            clip: true
            Rectangle {
                x: segment.outerLeft ? 0 : -segment.radius
                width: parent.width + segment.radius
                height: parent.height
                radius: segment.radius
                color: segment.backColor
            }
        }
        contentItem: GmText {
            state: GmText.Bold12p
            text: segment.text
            horizontalAlignment: Text.AlignHCenter
            color: segment.textColor
        }
    }

    Segment {
        id: cancelButton
        objectName: "cancelButton"
        x: 0
        width: root.segmentWidth
        height: root.height
        radius: root.segmentRadius
        outerLeft: true
        visible: root.popupType
        text: root.cancelText
        backColor: down ? Style.current.cancelPressedBackColor : Style.current.cancelBackColor
        textColor: down ? Style.current.cancelPressedTextColor : Style.current.cancelTextColor
        Accessible.role: Accessible.Button
        Accessible.name: text
        onClicked: root.checkCancel = !root.checkCancel
    }

    Segment {
        id: okButton
        objectName: "okButton"
        x: root.segmentWidth
        width: root.segmentWidth
        height: root.height
        radius: root.segmentRadius
        outerLeft: false
        visible: root.okVisible
        enabled: root.okEnabled
        text: root.popupType ? root.okText : ""
        backColor: !enabled ? Style.current.okDisabledBackColor : down ? Style.current.okPressedBackColor : Style.current.okBackColor
        textColor: down ? Style.current.okPressedTextColor : Style.current.okTextColor
        Accessible.role: Accessible.Button
        Accessible.name: root.popupType ? root.okText : "BACK"
        onClicked: root.checkOk = !root.checkOk

        ColorImage {
            anchors.centerIn: parent
            width: 24
            height: 24
            sourceSize.width: width
            sourceSize.height: height
            source: root.popupType ? "" : "qrc:/images/icon_back.svg"
            visible: !root.popupType
            color: okButton.textColor
        }
    }
}
