import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import com.korvan.kpx
import view.common
import view.common.style

// The unit's HDMI signal in five lines. refresh() reads the texts again; the settings view calls
// it whenever the unit reports its HDMI signal, open or not.
Popup {
    id: root

    readonly property var lines: [videoLine.text, colorLine.text, hdrLine.text, audioLine.text, hdcpLine.text]

    function refresh() {
        videoLine.text = "VIDEO : " + GmHdmiInfo.resolution() + " " + GmHdmiInfo.refreshRate()
        colorLine.text = "COLOR : " + GmHdmiInfo.colorSpace() + " " + GmHdmiInfo.colormetry() + " "
                + GmHdmiInfo.colorDepth()
        hdrLine.text = "HDR   : " + GmHdmiInfo.hdrType()
        audioLine.text = "AUDIO : " + GmHdmiInfo.audioChannel() + " " + GmHdmiInfo.audioFs()
        hdcpLine.text = "HDCP  : " + GmHdmiInfo.hdcpStatus()
    }

    // Window coordinates, wherever the owner declares the popup.
    parent: T.Overlay.overlay
    x: 266
    y: 103
    width: 428
    height: 334
    padding: 0
    modal: true
    dim: false
    focus: true
    closePolicy: Popup.CloseOnEscape

    onOpened: closeButton.forceActiveFocus()
    Component.onCompleted: refresh()

    background: Rectangle {
        radius: 10
        color: Style.current.popupBackColor
        border.width: 1
        border.color: Style.current.popupBorderColor
    }

    Item {
        anchors.fill: parent

        Accessible.role: Accessible.Dialog
        Accessible.name: title.text

        GmText {
            id: title
            x: 50
            y: 20
            state: GmText.Bold24p
            text: "HDMI SIGNAL INFORMATION"
            color: Style.current.popupTextColor
        }

        Column {
            x: 50
            y: 70
            spacing: 8

            GmText {
                id: videoLine
                objectName: "videoLine"
                state: GmText.Regular18p
                color: Style.current.popupTextColor
            }
            GmText {
                id: colorLine
                objectName: "colorLine"
                state: GmText.Regular18p
                color: Style.current.popupTextColor
            }
            GmText {
                id: hdrLine
                objectName: "hdrLine"
                state: GmText.Regular18p
                color: Style.current.popupTextColor
            }
            GmText {
                id: audioLine
                objectName: "audioLine"
                state: GmText.Regular18p
                color: Style.current.popupTextColor
            }
            GmText {
                id: hdcpLine
                objectName: "hdcpLine"
                state: GmText.Regular18p
                color: Style.current.popupTextColor
            }
        }

        GmPushButton {
            id: closeButton
            objectName: "closeButton"
            x: (root.width - width) / 2
            y: root.height - height * 1.5
            width: 108
            height: 45
            radius: 10
            text: "CLOSE"
            onClicked: root.close()
        }
    }
}
