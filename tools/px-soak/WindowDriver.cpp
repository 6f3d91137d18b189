/*
 * Plays mouse and key input into the main window through Qt Test. Keys depend on the focus, so
 * key() and keySequence() call activate() first, while click() sends straight to the item's own
 * window. dismissPopups() builds on key() and calls a popup's close() only when the key had no
 * effect.
 */
#include "WindowDriver.h"

#include "AppProbe.h"

#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

bool WindowDriver::activate()
{
    // isActive() also holds while a transient child (the meter window) has the focus.
    QQuickWindow *window = m_probe.window();
    if (QGuiApplication::focusWindow() == window)
        return true;
    window->raise();
    window->requestActivate();
    // Activation is only a request to the window system, so the focus has to be waited for.
    return QTest::qWaitFor([window] { return QGuiApplication::focusWindow() == window; }, 10000);
}

bool WindowDriver::clickable(QObject *object)
{
    // The cast gives null for a null object or one that is no item. Visibility and enabled state
    // include the item's parents; opacity and size are its own.
    auto *item = qobject_cast<QQuickItem *>(object);
    return item && item->window() && item->isVisible() && item->isEnabled() && item->width() > 0 && item->height() > 0
           && item->opacity() > 0;
}

bool WindowDriver::click(QObject *object)
{
    if (!clickable(object))
        return false;
    auto *item = static_cast<QQuickItem *>(object);
    // An unscaled 100 x 40 item at (20, 30) in the scene is clicked at (70, 50).
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(item->window(), Qt::LeftButton, Qt::NoModifier, centre.toPoint());
    return true;
}

void WindowDriver::key(int key, Qt::KeyboardModifiers modifiers)
{
    if (!activate())
        qWarning("px-soak: the main window is not active; a key goes to it anyway");
    QTest::keyClick(m_probe.window(), Qt::Key(key), modifiers);
}

void WindowDriver::keySequence(const QKeySequence &sequence)
{
    if (!activate())
        qWarning("px-soak: the main window is not active; a key goes to it anyway");
    QTest::keySequence(m_probe.window(), sequence);
}

QStringList WindowDriver::dismissPopups()
{
    QStringList notes;
    // The list is fetched anew each round, since closing one popup may change it. The limit ends
    // the loop when a popup never closes.
    for (int round = 0; round < 8; ++round) {
        const QList<QObject *> open = m_probe.openPopups();
        if (open.isEmpty())
            break;
        QObject *popup = open.last();
        const QString name = popup->objectName().isEmpty() ? QString::fromLatin1(popup->metaObject()->className())
                                                           : popup->objectName();
        const bool question = name == QLatin1String("streamingMonitorQuestion") || name == QLatin1String("listEditQuestion");
        key(question ? Qt::Key_Return : Qt::Key_Escape);
        if (QTest::qWaitFor([popup] { return !popup->property("visible").toBool(); }, 3000))
            continue;
        QMetaObject::invokeMethod(popup, "close");
        if (QTest::qWaitFor([popup] { return !popup->property("visible").toBool(); }, 3000))
            notes << name + QStringLiteral(" (closed directly)");
        else
            notes << name + QStringLiteral(" (stays open)");
    }
    return notes;
}
