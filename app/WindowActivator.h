#pragma once

#include <QString>

namespace px::app {

/// Brings the application's own top-level window with a given title to the front.
class WindowActivator
{
public:
    /// Finds the first top-level window whose title equals `title` exactly; restores it when it is
    /// minimised, raises and activates it otherwise. Returns whether such a window was found.
    static bool activate(const QString &title);
};

} // namespace px::app
