import QtQuick
import QtQuick.Window

// A main document that cannot be loaded: the window is never closed off.
Window {
    title: "Korvan PX Controller"
    visible: true
