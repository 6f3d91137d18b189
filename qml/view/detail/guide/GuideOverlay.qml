import QtQuick
import com.korvan.kpx
import view.common

// The operation guide over the whole window: the window darkened, a green title bar and the
// numbered notes of the shown view. It follows its button: checked opens it, unchecked closes
// it, and a click anywhere on it unchecks the button. It fades in, and on closing it shrinks
// into the button while fading out, so the user sees where to find it again.
Item {
    id: root

    // The shown view (0 … 6; the settings view has no guide) and the model, whose notes differ.
    property int viewIndex: 0
    property int productID: ProductID.PID_PX01
    // The button it follows, beside it in the same parent: the closing shrinks towards its centre.
    property GuideButton button: null

    // The guide of each view index; only the shown one is made.
    readonly property list<Component> guides: [homeGuide, micSettingGuide, micFxGuide, gameFxGuide,
                                               headPhoneMonitorGuide, streamOutputMixerGuide]
    readonly property bool open: button !== null && button.checked
    // "Operation Guide:" and the shown view's guide title; empty where there is no guide.
    readonly property string title: page ? page.title : ""
    readonly property GuidePage page: guide.item as GuidePage

    width: 960
    height: 540

    Item {
        id: content
        objectName: "content"

        // 1 while open; the closing shrinks it to 0 about the button's centre.
        property real size: 0

        anchors.fill: parent
        opacity: 0
        visible: opacity > 0
        transform: Scale {
            origin.x: root.button ? root.button.x + root.button.width / 2 : 935
            origin.y: root.button ? root.button.y + root.button.height / 2 : 25
            xScale: content.size
            yScale: content.size
        }

        Accessible.role: Accessible.Pane
        Accessible.name: root.title

        Rectangle {
            anchors.fill: parent
            color: Qt.rgba(0, 0, 0, 0.4)
        }

        // Where the views have their title bar; rounded below only.
        Item {
            objectName: "titleBar"
            x: 161
            y: 1
            width: 648
            height: 48

            Rectangle {
                anchors.fill: parent
                radius: 10
                color: "#7ac943"
            }
            Rectangle {
                width: parent.width
                height: parent.height / 2
                color: "#7ac943"
            }
            GmText {
                objectName: "titleText"
                x: 37
                y: 10
                width: parent.width - 2 * x
                height: 28
                state: GmText.Bold18p
                text: root.title
            }
        }

        Loader {
            id: guide
            anchors.fill: parent
            sourceComponent: root.viewIndex >= 0 && root.viewIndex < root.guides.length ? root.guides[root.viewIndex] : null
        }
        Binding {
            target: root.page
            property: "productID"
            value: root.productID
            when: root.page !== null
        }

        // Takes every press, hover and wheel turn, so nothing below reacts while the guide is up.
        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.AllButtons
            hoverEnabled: true
            onClicked: root.close()
            onWheel: wheel => wheel.accepted = true

            Accessible.role: Accessible.Button
            Accessible.name: root.title
            Accessible.onPressAction: root.close()
        }
    }

    function close() {
        if (button)
            button.checked = false
    }

    Component {
        id: homeGuide
        HomeGuide {}
    }
    Component {
        id: micSettingGuide
        MicSettingGuide {}
    }
    Component {
        id: micFxGuide
        MicFxGuide {}
    }
    Component {
        id: gameFxGuide
        GameFxGuide {}
    }
    Component {
        id: headPhoneMonitorGuide
        HeadPhoneMonitorGuide {}
    }
    Component {
        id: streamOutputMixerGuide
        StreamOutputMixerGuide {}
    }

    states: State {
        name: "open"
        when: root.open
        PropertyChanges {
            target: content
            opacity: 1
            size: 1
        }
    }

    transitions: [
        Transition {
            to: "open"
            SequentialAnimation {
                PropertyAction {
                    target: content
                    property: "size"
                }
                NumberAnimation {
                    target: content
                    property: "opacity"
                    duration: 200
                    easing.type: Easing.InCubic
                }
            }
        },
        Transition {
            from: "open"
            ParallelAnimation {
                NumberAnimation {
                    target: content
                    property: "size"
                    duration: 400
                    easing.type: Easing.InBack
                    easing.overshoot: 1.5
                }
                NumberAnimation {
                    target: content
                    property: "opacity"
                    duration: 400
                    easing.type: Easing.OutQuad
                }
            }
        }
    ]
}
