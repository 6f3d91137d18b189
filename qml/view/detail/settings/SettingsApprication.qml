import QtQuick
import view.common
import view.common.style

// The APPLICATION page of the settings view: tips, language, background, display scale and
// application initialisation. The settings view gives the menus and their selections and acts
// on the choices.
Item {
    id: root

    property bool toolTipOn: true
    property var languageMenu: []
    property var backgroundMenu: []
    property var scaleMenu: []
    readonly property alias languageList: languageList
    readonly property alias backgroundList: backgroundList
    readonly property alias scaleList: scaleList

    signal tipsChosen(bool on)
    signal languageChosen(int index)
    signal backgroundChosen(int index)
    signal scaleChosen(int index)
    // `modifier`: Ctrl+Shift were held on INITIALIZE.
    signal initialize(bool modifier)

    function closeMenus() {
        for (const list of [languageList, backgroundList, scaleList])
            list.popup.close()
    }

    width: 785
    height: 376

    // TIPS above LANGUAGE in one frame.
    FunctionFrameMini {
        x: 18
        y: 23
        width: 368
        height: 158
        borderOnly: true

        GmToolTipText {
            x: 28
            y: 20
            height: 30
            state: GmText.Bold18p
            text: "TIPS"
            toolTipOn: root.toolTipOn
            toolTipText: qsTranslate("SettingsView", "71300000")
        }
        SettingsSwitch {
            objectName: "tipsSwitch"
            x: 218
            y: 20
            checked: root.toolTipOn
            onToggled: on => root.tipsChosen(on)
        }
        Rectangle {
            x: 1
            y: 77
            width: parent.width - 2
            height: 1
            color: Style.current.functionBorderColor
        }
        GmToolTipText {
            x: 28
            y: 102
            height: 30
            state: GmText.Bold18p
            text: "LANGUAGE"
            toolTipOn: root.toolTipOn
            toolTipText: qsTranslate("SettingsView", "71100000")
        }
        GmDropdownList {
            id: languageList
            objectName: "languageMenu"
            x: 218
            y: 102
            model: root.languageMenu
            onActivated: index => root.languageChosen(index)
        }
    }

    FunctionFrameMini {
        x: 399
        y: 23
        width: 368
        height: 68
        borderOnly: true
        title: "BACKGROUND IMAGE"
        toolTipOn: root.toolTipOn
        toolTipText: qsTranslate("SettingsView", "71200000")

        GmDropdownList {
            id: backgroundList
            objectName: "backgroundMenu"
            x: 218
            y: 19
            model: root.backgroundMenu
            onActivated: index => root.backgroundChosen(index)
        }
    }

    FunctionFrameMini {
        x: 399
        y: 113
        width: 368
        height: 68
        borderOnly: true
        title: "SCALE"
        toolTipOn: root.toolTipOn
        toolTipText: qsTranslate("SettingsView", "71400000")

        GmDropdownList {
            id: scaleList
            objectName: "scaleMenu"
            x: 218
            y: 19
            model: root.scaleMenu
            onActivated: index => root.scaleChosen(index)
        }
    }

    FunctionFrameMini {
        x: 399
        y: 287
        width: 368
        height: 68
        borderOnly: true
        title: "INITIALIZATION"
        toolTipOn: root.toolTipOn
        toolTipText: qsTranslate("SettingsView", "71500000")

        GmModifierButton {
            id: initialize
            objectName: "appInitializeButton"
            x: 264
            y: 11
            text: "INITIALIZE"
            onReleasedChanged: root.initialize(initialize.modifierPressed)
        }
    }
}
