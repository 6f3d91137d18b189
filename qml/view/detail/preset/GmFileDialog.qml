import QtQuick
import QtQuick.Dialogs
import QtCore

// The platform's file dialog for choosing preset files to import. Hosts set `fileMode` (several
// files), `title` and `currentFolder` (the last import folder) as their view asks.
FileDialog {
    title: "Please choose a Preset file"
    currentFolder: StandardPaths.writableLocation(StandardPaths.HomeLocation)
    nameFilters: ["Preset files (*.pxpreset)"]
}
