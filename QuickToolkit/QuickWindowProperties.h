/*
 * Lets QML read a window's geometry and frame margins through a small object that points at the
 * window. Setting the target moves the change signals over to the new window; the getters keep no
 * copy and ask the window at each call.
 */
#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickWindow>
#include <QRect>
#include <QtQml/qqmlregistration.h>

namespace QuickToolkit {

/// The geometry and frame of a window, which QML's Window type does not expose.
class QuickWindowProperties : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickWindow *target READ target WRITE setTarget NOTIFY targetChanged)
    Q_PROPERTY(QRect geometry READ geometry NOTIFY geometryChanged)
    // The frame follows the window but is read at the moment of use, hence constant.
    Q_PROPERTY(QRect frameGeometry READ frameGeometry CONSTANT)
    Q_PROPERTY(double leftFrameMargin READ leftFrameMargin CONSTANT)
    Q_PROPERTY(double rightFrameMargin READ rightFrameMargin CONSTANT)
    Q_PROPERTY(double topFrameMargin READ topFrameMargin CONSTANT)
    Q_PROPERTY(double bottomFrameMargin READ bottomFrameMargin CONSTANT)

public:
    explicit QuickWindowProperties(QObject *parent = nullptr) : QObject(parent) {}

    QQuickWindow *target() const { return m_target; }
    void setTarget(QQuickWindow *target);

    // Without a target the rectangles are null and the margins below are 0, so bindings can be
    // evaluated before a window is set.
    QRect geometry() const { return m_target ? m_target->geometry() : QRect(); }
    QRect frameGeometry() const { return m_target ? m_target->frameGeometry() : QRect(); }
    double leftFrameMargin() const { return m_target ? m_target->frameMargins().left() : 0; }
    double rightFrameMargin() const { return m_target ? m_target->frameMargins().right() : 0; }
    double topFrameMargin() const { return m_target ? m_target->frameMargins().top() : 0; }
    double bottomFrameMargin() const { return m_target ? m_target->frameMargins().bottom() : 0; }

signals:
    void targetChanged();
    void geometryChanged();

private:
    // Does not own the window. It turns null when the window is destroyed, which the getters'
    // checks rely on.
    QPointer<QQuickWindow> m_target;
};

} // namespace QuickToolkit
