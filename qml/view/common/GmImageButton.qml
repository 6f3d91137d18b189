pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Controls.impl
import view.common.style

// A button showing one icon, tinted in the highlight colour while checked. The icons are white
// on transparent, so the tint is their only colour.
Button {
    id: root

    // The icon's path, and its size inside the button.
    property url source
    property real imageWidth: 24
    property real imageHeight: 24
    property real radius: 10

    implicitWidth: 46
    implicitHeight: 46

    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.checkable: checkable
    Accessible.checked: checked

    contentItem: Item {
        ColorImage {
            anchors.centerIn: parent
            width: root.imageWidth
            height: root.imageHeight
            sourceSize.width: width
            sourceSize.height: height
            source: root.source
            color: root.checked ? Style.current.venderColor : Style.current.btnIconOffColor
        }
    }

    background: Rectangle {
        radius: root.radius
        color: root.down ? Style.current.imageButtonPressedColor : Style.current.imageButtonColor
    }
}
