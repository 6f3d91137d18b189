#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickWindow>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

/// Follows the main window: its orientation and safe-area margins, and font sizes scaled to the
/// screen. One per QML engine.
class KQScreen : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QQuickWindow *window READ window WRITE setWindow NOTIFY windowChanged)
    Q_PROPERTY(int safeAreaTopMargin READ safeAreaTopMargin NOTIFY safeAreaTopMarginChanged)
    Q_PROPERTY(int safeAreaLeftMargin READ safeAreaLeftMargin NOTIFY safeAreaLeftMarginChanged)
    Q_PROPERTY(int safeAreaBottomMargin READ safeAreaBottomMargin NOTIFY safeAreaBottomMarginChanged)
    Q_PROPERTY(int safeAreaRightMargin READ safeAreaRightMargin NOTIFY safeAreaRightMarginChanged)
    Q_PROPERTY(Orientation orientation READ orientation NOTIFY orientationChanged)

public:
    enum Orientation { InvalidOrientation = -1, Uninitialized, Portrait, Landscape, NumberOFOrientaions };
    Q_ENUM(Orientation)

    /// The engine's screen object, made on first request with the engine as its parent.
    static KQScreen *forEngine(QQmlEngine *engine);
    static KQScreen *create(QQmlEngine *qmlEngine, QJSEngine *jsEngine);

    /// Refreshes the margins whenever the engine creates an object, except when the main document
    /// itself failed to load.
    void followObjectCreation(QObject *engine, const QUrl &mainDocument);

    QQuickWindow *window() const { return m_window; }
    void setWindow(QQuickWindow *window);

    int safeAreaTopMargin() const;
    int safeAreaLeftMargin() const;
    int safeAreaBottomMargin() const;
    int safeAreaRightMargin() const;
    Orientation orientation() const { return m_orientation; }

    /// The point size that keeps text at its size in the base layout on the primary screen.
    Q_INVOKABLE double optimizePointSize(double pointSize, int baseDpi = 72) const;

    void refreshMargins();

signals:
    void safeAreaTopMarginChanged();
    void safeAreaLeftMarginChanged();
    void safeAreaBottomMarginChanged();
    void safeAreaRightMarginChanged();
    void orientationChanged();
    void windowChanged();

private:
    explicit KQScreen(QObject *parent);
    QMargins currentMargins() const;
    void updateOrientation();

    QPointer<QQuickWindow> m_window;
    QMetaObject::Connection m_widthConnection;
    QMargins m_margins;
    Orientation m_orientation = Uninitialized;
};
