import QtQuick
import com.korvan.kpx
import view.common
import view.common.style

// The meters' source switch: the source word and the switching arrows, stacked (the tab) or in
// a row (the window). A click asks for the other source.
Item {
    id: root

    property bool usb: true
    property bool horizontal: false
    readonly property string word: Style.current.productID === ProductID.PID_PX02 ? (usb ? "PC" : "CONSOLE")
                                                                                  : (usb ? "USB" : "HDMI")
    property real pixelScale: 1

    signal toggled()

    width: horizontal ? 100 : 32
    height: horizontal ? 15 : 32

    Accessible.role: Accessible.Button
    Accessible.name: "Source: " + word
    Accessible.onPressAction: root.toggled()

    GmText {
        objectName: "sourceWord"
        x: root.horizontal ? 14 : -20
        y: 0
        width: root.horizontal ? 86 : 72
        height: 15
        state: GmText.Regular12p
        color: Style.current.meterSourceTextColor
        elide: Text.ElideNone
        horizontalAlignment: root.horizontal ? Text.AlignLeft : Text.AlignHCenter
        text: root.word
    }
    Image {
        x: root.horizontal ? 0 : 11
        y: root.horizontal ? 0.5 : 17
        width: 10
        height: 14
        source: "qrc:/images/icon_switching.svg"
        sourceSize.width: Math.ceil(10 * root.pixelScale)
        sourceSize.height: Math.ceil(14 * root.pixelScale)
    }
    MouseArea {
        anchors.fill: parent
        onClicked: root.toggled()
    }
}
