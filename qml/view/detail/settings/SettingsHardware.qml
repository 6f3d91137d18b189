import QtQuick
import com.korvan.kqframework
import view.common

// The HARDWARE page of the settings view: the unit's HDMI input options (PX01), LED brightness,
// backup and restore, firmware update, the user guide and factory reset. The page only lays
// the controls out; the settings view acts on its requests.
Item {
    id: root

    property bool toolTipOn: true
    property bool px02: false
    // The versions shown beside INSTALL.
    property string driverVersion: ""
    property string firmwareVersion: ""

    readonly property real leftX: 18
    readonly property real rightX: 399
    readonly property var rows: [23, 113, 199, 287]

    signal showHdmi()
    signal openGuide()
    signal restore()
    signal backup()
    // `modifier`: Ctrl+Shift were held on INSTALL or the application's INITIALIZE.
    signal install(bool modifier)
    signal initialize()

    function closeMenus() {
        for (const list of [hdcp1, fourK1, hdcp2, fourK2, led])
            list.popup.close()
    }

    width: 785
    height: 376

    // HDMI input options, one row per input.
    FunctionFrameMini {
        objectName: "hdmiFrame"
        visible: !root.px02
        x: root.leftX
        y: root.rows[0]
        width: 368
        height: 158
        borderOnly: true
        toolTipOn: root.toolTipOn

        GmText {
            x: 28
            y: 8
            height: 28
            state: GmText.Bold18p
            text: "HDMI"
        }
        GmToolTipText {
            x: 68
            y: 40
            width: 132
            height: 24
            horizontalAlignment: Text.AlignHCenter
            state: GmText.Bold12p
            text: "HDCP Version"
            toolTipOn: root.toolTipOn
            toolTipText: qsTranslate("SettingsView", "72600000")
        }
        GmToolTipText {
            x: 218
            y: 40
            width: 132
            height: 24
            horizontalAlignment: Text.AlignHCenter
            state: GmText.Bold12p
            text: "4K MODE"
            toolTipOn: root.toolTipOn
            toolTipText: qsTranslate("SettingsView", "72610000")
        }
        GmText {
            x: 28
            y: 70
            height: 30
            state: GmText.Bold12p
            text: "IN 1"
        }
        SettingsParameterMenu {
            id: hdcp1
            objectName: "hdcpMenu1"
            x: 68
            y: 70
            paramID: KQParamID.PARAM_HDMI_HDCP_VERSION1
            entries: ["AUTO", "1.4"]
        }
        SettingsParameterMenu {
            id: fourK1
            objectName: "fourKMenu1"
            x: 218
            y: 70
            paramID: KQParamID.PARAM_HDMI1_4K_MODE
            entries: ["MODE 1", "MODE 2"]
        }
        GmText {
            x: 28
            y: 112
            height: 30
            state: GmText.Bold12p
            text: "IN 2"
        }
        SettingsParameterMenu {
            id: hdcp2
            objectName: "hdcpMenu2"
            x: 68
            y: 112
            paramID: KQParamID.PARAM_HDMI_HDCP_VERSION2
            entries: ["AUTO", "1.4"]
        }
        SettingsParameterMenu {
            id: fourK2
            objectName: "fourKMenu2"
            x: 218
            y: 112
            paramID: KQParamID.PARAM_HDMI2_4K_MODE
            entries: ["MODE 1", "MODE 2"]
        }
    }

    FunctionFrameMini {
        visible: !root.px02
        x: root.rightX
        y: root.rows[0]
        width: 368
        height: 68
        borderOnly: true
        title: "HDMI SIGNAL INFO"
        toolTipOn: root.toolTipOn
        toolTipText: qsTranslate("SettingsView", "72620000")

        GmPushButton {
            objectName: "hdmiShow"
            x: 264
            y: 11
            text: "SHOW"
            onClicked: root.showHdmi()
        }
    }

    FunctionFrameMini {
        x: root.px02 ? root.leftX : root.rightX
        y: root.rows[1]
        width: 368
        height: 68
        borderOnly: true
        title: "LED DIMMER"
        toolTipOn: root.toolTipOn
        toolTipText: qsTranslate("SettingsView", "72200000")

        SettingsParameterMenu {
            id: led
            objectName: "ledMenu"
            x: 218
            y: 19
            paramID: KQParamID.PARAM_LED_BRIGHTNESS
            entries: ["LOW", "HIGH"]
        }
    }

    FunctionFrameMini {
        x: root.leftX
        y: root.px02 ? root.rows[0] : root.rows[2]
        width: 368
        height: 68
        borderOnly: true
        title: "USER GUIDE"
        toolTipOn: root.toolTipOn
        toolTipText: qsTranslate("SettingsView", "72500000")

        GmPushButton {
            objectName: "guideOpen"
            x: 264
            y: 11
            text: "OPEN"
            onClicked: root.openGuide()
        }
    }

    FunctionFrameMini {
        x: root.px02 ? root.leftX : root.rightX
        y: root.rows[2]
        width: 368
        height: 68
        borderOnly: true
        title: "BACKUP"
        toolTipOn: root.toolTipOn
        toolTipText: qsTranslate("SettingsView", "72100000")

        GmPushButton {
            objectName: "restoreButton"
            x: 167
            y: 11
            text: "RESTORE"
            onClicked: root.restore()
        }
        GmPushButton {
            objectName: "backupButton"
            x: 264
            y: 11
            text: "BACKUP\nNOW"
            onClicked: root.backup()
        }
    }

    FunctionFrameMini {
        x: root.leftX
        y: root.rows[3]
        width: 368
        height: 68
        borderOnly: true
        title: "FIRMWARE"
        toolTipOn: root.toolTipOn
        toolTipText: qsTranslate("SettingsView", "72400000")

        Column {
            x: 134
            width: 124
            anchors.verticalCenter: parent.verticalCenter
            GmText {
                objectName: "firmwareLine"
                width: parent.width
                state: GmText.Regular10p
                elide: Text.ElideRight
                text: "Firmware : " + root.firmwareVersion
            }
            GmText {
                objectName: "driverLine"
                width: parent.width
                state: GmText.Regular10p
                elide: Text.ElideRight
                text: "Driver ver. " + root.driverVersion
            }
        }
        GmModifierButton {
            id: install
            objectName: "installButton"
            x: 264
            y: 11
            text: "INSTALL"
            onReleasedChanged: root.install(install.modifierPressed)
        }
    }

    FunctionFrameMini {
        x: root.rightX
        y: root.rows[3]
        width: 368
        height: 68
        borderOnly: true
        title: "INITIALIZATION"
        toolTipOn: root.toolTipOn
        toolTipText: qsTranslate("SettingsView", "72300000")

        GmPushButton {
            objectName: "factoryResetButton"
            x: 264
            y: 11
            text: "INITIALIZE"
            onClicked: root.initialize()
        }
    }
}
