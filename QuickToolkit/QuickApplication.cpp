/*
 * Passes on QGuiApplication's screen list and signals a change on each added or removed screen;
 * needs the application object to exist first.
 */
#include "QuickApplication.h"

#include <QGuiApplication>

namespace QuickToolkit {

QuickApplication::QuickApplication(QObject *parent) : QObject(parent)
{
    connect(qGuiApp, &QGuiApplication::screenAdded, this, &QuickApplication::screensChanged);
    connect(qGuiApp, &QGuiApplication::screenRemoved, this, &QuickApplication::screensChanged);
}

QList<QScreen *> QuickApplication::screens() const
{
    return QGuiApplication::screens();
}

} // namespace QuickToolkit
