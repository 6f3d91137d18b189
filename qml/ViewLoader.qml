import QtQuick

// One view of the main window, made when its stage comes. The view's document is named by URL,
// so the main window's own document does not compile it (nor the modules it imports) before the
// first frame; the window's state reaches the view through the bindings here.
Loader {
    id: host

    // The view's document and its place in the side menu.
    required property url document
    required property int index
    required property Window window
    // The home view stays hidden behind the splash.
    property bool shown: window.viewIndex === index && (index > 0 || window.splashComplete)

    // Made hidden unless it is the one shown, as it would be in place.
    Component.onCompleted: setSource(document, { "visible": shown })

    Binding { target: host.item; property: "visible"; value: host.shown; when: host.item !== null }
    Binding {
        target: host.item
        property: "backImage"
        value: host.window.backgroundPlan.viewBackImages[host.index] ?? ""
        when: host.item !== null
    }
    Binding { target: host.item; property: "toolTipOn"; value: host.window.toolTipOn; when: host.item !== null }
    Binding { target: host.item; property: "xScale"; value: host.window.scaleSize; when: host.item !== null }
    Binding { target: host.item; property: "yScale"; value: host.window.scaleSize; when: host.item !== null }
    Binding { target: host.item; property: "deActive"; value: !host.window.active; when: host.item !== null }

    Connections {
        target: host.item
        ignoreUnknownSignals: true
        function onBusySaveTo() { host.window.setBusy(true) }
        // The editing views ask the window to close what their edit screens left open.
        function onOpenSaveToPopup_Setting() { host.window.closeAfterEditScreen() }
    }
}
