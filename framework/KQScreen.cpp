/*
 * Tracks one window's orientation and safe-area margins and signals when they change. The margin
 * getters ask the platform window afresh on each call, while m_margins only remembers what was
 * last announced, so that refreshMargins can signal just the sides that differ. Within this class
 * a refresh follows a change of orientation or, once followObjectCreation has been called, the
 * creation of an object by the engine.
 */
#include "KQScreen.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlEngine>
#include <QScreen>
#include <qpa/qplatformwindow.h>

#include <algorithm>

KQScreen::KQScreen(QObject *parent) : QObject(parent) {}

KQScreen *KQScreen::forEngine(QQmlEngine *engine)
{
    if (auto *existing = engine->findChild<KQScreen *>(QString(), Qt::FindDirectChildrenOnly))
        return existing;
    return new KQScreen(engine);
}

KQScreen *KQScreen::create(QQmlEngine *qmlEngine, QJSEngine *)
{
    KQScreen *screen = forEngine(qmlEngine);
    // The engine is already the parent; it must not also collect the object as a script value.
    QJSEngine::setObjectOwnership(screen, QJSEngine::CppOwnership);
    return screen;
}

void KQScreen::followObjectCreation(QObject *engine, const QUrl &mainDocument)
{
    auto *applicationEngine = qobject_cast<QQmlApplicationEngine *>(engine);
    if (!applicationEngine)
        return;
    // Queued, so the handler runs from the event loop after creation has returned; the object
    // pointer is only tested for null.
    connect(applicationEngine, &QQmlApplicationEngine::objectCreated, this,
            [this, mainDocument](QObject *object, const QUrl &url) {
                if (!object && url == mainDocument)
                    return;
                refreshMargins();
            },
            Qt::QueuedConnection);
}

void KQScreen::setWindow(QQuickWindow *window)
{
    if (window == m_window)
        return;
    // Otherwise the previous window's width changes would still drive the orientation.
    disconnect(m_widthConnection);
    m_window = window;
    if (window) {
        updateOrientation();
        m_widthConnection = connect(window, &QWindow::widthChanged, this, &KQScreen::updateOrientation);
    }
    emit windowChanged();
}

QMargins KQScreen::currentMargins() const
{
    // The platform window may not exist yet, and the QPointer clears itself when the window is
    // destroyed; both cases read as zero margins.
    if (!m_window || !m_window->handle())
        return {};
    return m_window->handle()->safeAreaMargins();
}

int KQScreen::safeAreaTopMargin() const
{
    return currentMargins().top();
}

int KQScreen::safeAreaLeftMargin() const
{
    return currentMargins().left();
}

int KQScreen::safeAreaBottomMargin() const
{
    return currentMargins().bottom();
}

int KQScreen::safeAreaRightMargin() const
{
    return currentMargins().right();
}

void KQScreen::refreshMargins()
{
    const QMargins now = currentMargins();
    if (now.top() != m_margins.top()) {
        m_margins.setTop(now.top());
        emit safeAreaTopMarginChanged();
    }
    if (now.left() != m_margins.left()) {
        m_margins.setLeft(now.left());
        emit safeAreaLeftMarginChanged();
    }
    if (now.bottom() != m_margins.bottom()) {
        m_margins.setBottom(now.bottom());
        emit safeAreaBottomMarginChanged();
    }
    if (now.right() != m_margins.right()) {
        m_margins.setRight(now.right());
        emit safeAreaRightMarginChanged();
    }
}

void KQScreen::updateOrientation()
{
    if (!m_window)
        return;
    // A square window counts as landscape.
    const Orientation now = m_window->width() >= m_window->height() ? Landscape : Portrait;
    if (now == m_orientation)
        return;
    m_orientation = now;
    // The new orientation is already stored, so handlers of the margin signals see it;
    // orientationChanged follows last.
    refreshMargins();
    emit orientationChanged();
}

double KQScreen::optimizePointSize(double pointSize, int baseDpi) const
{
    const QScreen *primary = QGuiApplication::primaryScreen();
    const double dpi = primary ? primary->logicalDotsPerInch() : 96.0;
    // At 96 dpi and a base of 72, 12 points become 72 / 96 * 12 = 9; tiny results are raised to 1.
    return std::max(1.0, baseDpi / dpi * pointSize);
}
