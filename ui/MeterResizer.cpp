/*
 * Turns pointer movement into throttled resize requests. begin() records the press, drag() works
 * out a width from that fixed start, and apply() turns it into a size, emits it and starts the
 * timer. While the timer runs, drag() only replaces the pending width, which the timeout or end()
 * then sends.
 */
#include "MeterResizer.h"

#include <algorithm>
#include <cmath>
#include <limits>

MeterResizer::MeterResizer(QObject *parent) : QObject(parent)
{
    m_timer.setSingleShot(true);
    m_timer.setInterval(100);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        if (m_pending)
            apply();
    });
}

void MeterResizer::setMinimumWidth(int width)
{
    width = std::max(1, width);
    if (width == m_minimum.width())
        return;
    m_minimum.setWidth(width);
    emit minimumChanged();
}

void MeterResizer::setMinimumHeight(int height)
{
    height = std::max(1, height);
    if (height == m_minimum.height())
        return;
    m_minimum.setHeight(height);
    emit minimumChanged();
}

void MeterResizer::setInterval(int interval)
{
    interval = std::max(0, interval);
    if (interval == m_timer.interval())
        return;
    m_timer.setInterval(interval);
    emit intervalChanged();
}

QSize MeterResizer::sizeFor(int width) const
{
    return sizeFor(width, m_minimum);
}

QSize MeterResizer::sizeFor(int width, QSize minimum)
{
    const int w = std::max(width, minimum.width());
    // The 64-bit product keeps a large width from overflowing; width 200 at a minimum of 102 × 118
    // gives 23600 / 102 = 231. The minimum width must not be zero here, which the setters ensure
    // for m_minimum.
    const auto h = qint64(w) * minimum.height() / minimum.width();
    return {w, int(std::clamp<qint64>(h, minimum.height(), std::numeric_limits<int>::max()))};
}

void MeterResizer::begin(qreal pointerX, int width)
{
    m_timer.stop();
    m_pending = false;
    m_startX = std::isfinite(pointerX) ? pointerX : 0;
    m_startWidth = width;
    // An invalid size equals no result of sizeFor(), so the first move of a drag is emitted even
    // at an unchanged size.
    m_last = QSize();
    if (!m_dragging) {
        m_dragging = true;
        emit draggingChanged();
    }
}

void MeterResizer::drag(qreal pointerX)
{
    if (!m_dragging || !std::isfinite(pointerX))
        return;
    const double travel = std::clamp(pointerX - m_startX, -1e6, 1e6);
    m_pendingWidth = int(std::clamp(std::floor(m_startWidth + travel), -1e6, 1e6));
    m_pending = true;
    if (!m_timer.isActive())
        apply();
}

void MeterResizer::end()
{
    if (!m_dragging)
        return;
    m_timer.stop();
    if (m_pending)
        apply();
    m_dragging = false;
    emit draggingChanged();
}

void MeterResizer::apply()
{
    m_pending = false;
    const QSize size = sizeFor(m_pendingWidth);
    // Returning before the timer starts lets the next move that does change the size go out at
    // once.
    if (size == m_last)
        return;
    m_last = size;
    m_timer.start();
    emit resizeRequested(size.width(), size.height());
}
