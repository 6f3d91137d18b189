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
    /// XDG data directories in which it exists. Empty when none holds it.
    static QString commonApplicationData(const QString &content);
    /// The folder of the running executable.
    static QString applicationFolder();
};

} // namespace px::platform
