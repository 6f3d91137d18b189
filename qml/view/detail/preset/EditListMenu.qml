import QtQuick
import view.common
import view.common.style

// The "EDIT LIST" selector of a preset grid. A click while no mode is chosen opens the mode menu;
// the chosen mode (`selectIndex`) shows as the title with OK/EXIT beside it (EXIT alone in Sort,
// nothing in Import). OK and EXIT invert `ok` and `cancel`; the host runs the operation and ends
// the mode with closeEditList().
Rectangle {
    id: root

    enum EditMode { Copy_Mode, Import_Mode, Export_Mode, Sort_Mode, Delete_Mode }

    property alias selectIndex: modePopup.selectIndex
    property alias ok: buttons.checkOk
    property alias cancel: buttons.checkCancel
    property bool okCancelVisible: selectIndex === EditListMenu.Copy_Mode || selectIndex === EditListMenu.Export_Mode
                                   || selectIndex === EditListMenu.Sort_Mode || selectIndex === EditListMenu.Delete_Mode
    property alias okCancelEnable: buttons.okEnabled
    property string toolTipText: ""
    property bool toolTipOn: true
    readonly property alias menuOpened: modePopup.opened

    readonly property var titles: ["Copy", "Import", "Export", "Sort", "Delete"]
    readonly property string title: selectIndex >= 0 && selectIndex < titles.length ? titles[selectIndex] : "EDIT LIST"

    function closeEditList() {
        modePopup.close()
        selectIndex = -1
    }
    // Title and buttons follow `selectIndex` by themselves; kept for the hosts that ask.
    function updateEditList() {
        modePopup.selectIndex = selectIndex
    }

    x: 603
    y: 278
    width: 226
    height: 44
    radius: 10
    color: Style.current.editMenuOfColor

    Accessible.role: Accessible.ButtonMenu
    Accessible.name: title

    MouseArea {
        id: opener
        objectName: "editListOpener"
        anchors.fill: parent
        enabled: root.selectIndex < 0
        hoverEnabled: true
        cursorShape: enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
        onClicked: modePopup.open()
    }

    GmText {
        objectName: "editListTitle"
        x: 20
        height: parent.height
        state: GmText.Bold14p
        text: root.title
    }

    GmOkCancelButton {
        id: buttons
        objectName: "editListButtons"
        x: 94
        y: 2
        smallType: true
        popupType: true
        cancelText: "EXIT"
        visible: root.okCancelVisible
        okVisible: root.selectIndex !== EditListMenu.Sort_Mode
    }

    Image {
        objectName: "editListArrow"
        x: 202
        y: 20
        width: 12
        height: 7
        sourceSize.width: width
        sourceSize.height: height
        source: "qrc:/images/arrow_pulldown.svg"
        visible: !buttons.visible
    }

    // The tip of the menu, over its whole face; presses go through to the opener.
    GmToolTipText {
        objectName: "editListTip"
        anchors.fill: parent
        text: ""
        toolTipOn: root.toolTipOn && root.selectIndex < 0 && !modePopup.opened
        toolTipText: root.toolTipText
    }

    GmEditModePopup {
        id: modePopup
        objectName: "editModePopup"
        x: 0
        y: root.height + 1
        height: 205
    }
}
