pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import com.korvan.kqframework
import view.common.style

// The shape choice of an outer band of the four-band EQ: a titled pair of exclusive buttons,
// bell and shelf, over the band's shape parameter (0 bell, 1 shelf). The chosen button follows
// the parameter, whoever changes it.
Item {
    id: root

    property string title: ""
    property alias paramID: accessor.paramID
    property alias channelNo: accessor.channelNo
    // The low band's shelf is drawn mirrored.
    property bool lowShelf: false
    // Either button is held down (the band's handle is highlighted meanwhile).
    readonly property bool pressed: bell.pressed || shelf.pressed
    readonly property int shape: accessor.active ? accessor.currentValue : 0

    width: 100
    height: 78

    KQParameterAccessor {
        id: accessor
    }

    GmText {
        width: root.width
        height: 24
        horizontalAlignment: Text.AlignHCenter
        state: GmText.Bold12p
        text: root.title
        color: root.enabled ? Style.current.eqButtonTextColor : Style.current.eqDisabledTextColor
    }

    ButtonGroup {
        buttons: [bell, shelf]
    }

    component ShapeButton: Button {
        id: button

        property int shapeValue: 0
        property int kind: EqShapeIcon.Bell

        y: 30
        width: 46
        height: 46
        checkable: true
        checked: root.shape === shapeValue
        opacity: enabled ? 1 : 0.5

        Accessible.role: Accessible.RadioButton
        Accessible.name: root.title + " " + text

        // The parameter decides: a click writes it, and the check mark follows what it holds.
        onClicked: {
            if (accessor.active && accessor.currentValue !== shapeValue)
                accessor.setValue(shapeValue)
            checked = Qt.binding(() => root.shape === button.shapeValue)
        }

        contentItem: Item {
            EqShapeIcon {
                anchors.centerIn: parent
                kind: button.kind
                mirrored: root.lowShelf && button.kind === EqShapeIcon.Shelf
                color: button.checked ? Style.current.venderColor : Style.current.eqShapeOffColor
            }
        }
        background: Rectangle {
            radius: 10
            color: button.down ? Style.current.eqButtonPressedColor : Style.current.eqButtonColor
            border.width: button.visualFocus ? 1 : 0
            border.color: Style.current.venderColor
        }
    }

    ShapeButton {
        id: bell
        objectName: "bellButton"
        x: 0
        text: "Bell"
        shapeValue: 0
        kind: EqShapeIcon.Bell
    }
    ShapeButton {
        id: shelf
        objectName: "shelfButton"
        x: root.width - width
        text: "Shelf"
        shapeValue: 1
        kind: EqShapeIcon.Shelf
    }
}
