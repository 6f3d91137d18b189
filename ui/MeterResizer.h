#pragma once

#include <QObject>
#include <QSize>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

/// The meter window's resize grip: the width follows the pointer's horizontal travel since the
/// press, the height follows the width at the window's aspect, neither below the minimum size.
/// At most one size change per interval (100 ms), so that a fast drag does not flood the
/// window manager; the last position of a drag is never lost.
class MeterResizer : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int minimumWidth READ minimumWidth WRITE setMinimumWidth NOTIFY minimumChanged)
    Q_PROPERTY(int minimumHeight READ minimumHeight WRITE setMinimumHeight NOTIFY minimumChanged)
    Q_PROPERTY(int interval READ interval WRITE setInterval NOTIFY intervalChanged)
    Q_PROPERTY(bool dragging READ dragging NOTIFY draggingChanged)

public:
    explicit MeterResizer(QObject *parent = nullptr);

    int minimumWidth() const { return m_minimum.width(); }
    void setMinimumWidth(int width);
    int minimumHeight() const { return m_minimum.height(); }
    void setMinimumHeight(int height);
    int interval() const { return m_timer.interval(); }
    void setInterval(int interval);
    bool dragging() const { return m_dragging; }

    /// The size for a width: never below the minimum, the height at the minimum size's aspect
    /// (rounded down), never below the minimum height.
    Q_INVOKABLE QSize sizeFor(int width) const;
    static QSize sizeFor(int width, QSize minimum);

    /// The grip is pressed with the pointer at `pointerX` (screen coordinates) on a window of
    /// that width.
    Q_INVOKABLE void begin(qreal pointerX, int width);
    /// The pointer moved.
    Q_INVOKABLE void drag(qreal pointerX);
    /// The grip is released: a change still held back is applied now.
    Q_INVOKABLE void end();

signals:
    void minimumChanged();
    void intervalChanged();
    void draggingChanged();
    /// The window is to take this size.
    void resizeRequested(int width, int height);

private:
    void apply();

    QSize m_minimum{102, 118};
    QTimer m_timer;
    bool m_dragging = false;
    qreal m_startX = 0;
    int m_startWidth = 0;
    bool m_pending = false;
    int m_pendingWidth = 0;
    QSize m_last;
};
