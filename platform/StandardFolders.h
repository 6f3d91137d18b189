#pragma once

#include <QString>

namespace px::platform {

/// The folders the controller keeps its files in on this system. Paths are absolute, with
/// forward slashes.
class StandardFolders
{
public:
    /// The user's documents folder.
    static QString documents();
    /// The shared, system-wide data folder that holds `content` (a relative path): the first of the
    /// XDG data directories in which it exists, else the data folder of the installation the
    /// executable belongs to. Empty when none holds it.
    static QString commonApplicationData(const QString &content);
    /// The folder of the running executable.
    static QString applicationFolder();
    /// The folder of the model plug-in and its version file: $PX_PLUGIN_DIR when set, else the
    /// executable's folder (the build tree) or the installed private library folder.
    static QString pluginFolder();
    /// The controller's own QML modules: `qml` beside bin/ (the build tree) or the installed
    /// private folder's `qml`.
    static QString qmlModules();
    /// The starter presets that the first start copies into the user's folder: `Presets` beside
    /// the executable (the build tree) or in the installed data folder.
    static QString starterPresets();
};

} // namespace px::platform
