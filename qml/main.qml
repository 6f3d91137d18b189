import QtQuick
import QtQuick.Window

Window {
    id: mainWindow

    readonly property int baseWidth: 960
    readonly property int baseHeight: 540

    title: "Korvan PX Controller"
    color: "black"
    visible: true
    width: baseWidth
    height: baseHeight
    minimumWidth: baseWidth
    maximumWidth: baseWidth
    minimumHeight: baseHeight
    maximumHeight: baseHeight
}
