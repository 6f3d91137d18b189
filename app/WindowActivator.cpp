/*
 * Searches the application's own top-level windows by title and brings the first match forward.
 */
#include "WindowActivator.h"

#include <QGuiApplication>
#include <QWindow>

namespace px::app {

bool WindowActivator::activate(const QString &title)
{
    if (title.isEmpty())
        return false;
    const auto windows = QGuiApplication::topLevelWindows();
    for (QWindow *window : windows) {
        if (window->title() != title)
            continue;
        const Qt::WindowStates states = window->windowStates();
        // Clears just the minimised bit, so a maximised window comes back maximised.
        if (states & Qt::WindowMinimized)
            window->setWindowStates(states & ~Qt::WindowMinimized);
        window->raise();
        window->requestActivate();
        return true;
    }
    return false;
}

} // namespace px::app
