#pragma once

#include <QCoreApplication>
#include <QKeyEvent>
#include <QQuickItem>
#include <QQuickWindow>

/// Input that Qt Quick Test cannot send: the auto-repeated key events of a held key.
class InputHelper : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    /// Sends an auto-repeated press or release of `key` to the window of `item`, as the platform
    /// does while a key is held.
    Q_INVOKABLE bool repeatKey(QQuickItem *item, int key, bool press)
    {
        if (!item || !item->window())
            return false;
        QKeyEvent event(press ? QEvent::KeyPress : QEvent::KeyRelease, key, Qt::NoModifier, QString(),
                        /*autorep=*/true);
        return QCoreApplication::sendEvent(item->window(), &event);
    }
};
