#pragma once

#include <QKeySequence>
#include <QStringList>

class AppProbe;
class QObject;
class QQuickItem;

/// Real input on the main window: mouse clicks at an item's centre and key presses, delivered
/// through the window system interface as the platform delivers them.
class WindowDriver
{
public:
    explicit WindowDriver(AppProbe &probe) : m_probe(probe) {}

    /// Makes the main window the active one (keys and shortcuts go to it).
    bool activate();
    /// Clicks the middle of a shown item of the main window; false when it is not shown.
    bool click(QObject *item);
    static bool clickable(QObject *item);
    void key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void keySequence(const QKeySequence &sequence);
    /// Closes every open popup: OK on the main window's questions that hold a view change,
    /// Escape on the others. Returns those that only closed when asked directly (the key did
    /// nothing) as "name (closed directly)", and those that stayed open.
    QStringList dismissPopups();

private:
    AppProbe &m_probe;
};
