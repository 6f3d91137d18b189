/*
 * Converts between a band's values and its handle's corner, and confines drags to a rectangle. The
 * calculator, the radius and the ranges all feed updateLimits, which rebuilds that rectangle
 * whenever one of them changes. Drags are clamped to the stored rectangle, while conversions ask
 * the calculator each time. The corner lies one radius left of and above the centre, so the radius
 * is subtracted on the way to a position and added on the way back.
 */
#include "EqHandleGeometry.h"

#include "KQEQGraphCalc.h"

#include <algorithm>
#include <cmath>

EqHandleGeometry::EqHandleGeometry(QObject *parent) : QObject(parent) {}

QObject *EqHandleGeometry::calculator() const
{
    return m_calculator.data();
}

void EqHandleGeometry::setCalculator(QObject *calculator)
{
    // The cast gives null for an object of another type, which then counts as having no
    // calculator.
    auto *calc = qobject_cast<KQEQGraphCalc *>(calculator);
    if (calc == m_calculator)
        return;
    // Without this the former calculator would go on triggering updateLimits.
    if (m_calculator)
        m_calculator->disconnect(this);
    m_calculator = calc;
    // A new canvas size or range moves every position.
    if (calc)
        connect(calc, &KQGraphCalc::graphScaleChanged, this, &EqHandleGeometry::updateLimits);
    emit calculatorChanged();
    updateLimits();
}

void EqHandleGeometry::setRadius(qreal radius)
{
    if (radius == m_radius || !std::isfinite(radius) || radius < 0)
        return;
    m_radius = radius;
    emit radiusChanged();
    updateLimits();
}

void EqHandleGeometry::setRanges(double frequencyMinimum, double frequencyMaximum, double gainMinimum,
                                 double gainMaximum)
{
    const bool usable = std::isfinite(frequencyMinimum) && std::isfinite(frequencyMaximum)
        && std::isfinite(gainMinimum) && std::isfinite(gainMaximum) && frequencyMinimum > 0
        && frequencyMinimum <= frequencyMaximum && gainMinimum <= gainMaximum;
    // Unusable ranges clear the flag, so updateLimits empties the rectangle and dragTo holds the
    // handle at its start. The former numbers stay stored but are not read.
    m_hasRanges = usable;
    if (usable) {
        m_frequencyMinimum = frequencyMinimum;
        m_frequencyMaximum = frequencyMaximum;
        m_gainMinimum = gainMinimum;
        m_gainMaximum = gainMaximum;
    }
    updateLimits();
}

void EqHandleGeometry::updateLimits()
{
    QRectF limits;
    bool valid = false;
    if (m_calculator && m_hasRanges) {
        // If the lowest frequency maps to x = 20 and the radius is 13.5, the left limit is 6.5,
        // which puts the handle's centre exactly on 20.
        const double left = m_calculator->canvasXFromFreq(m_frequencyMinimum) - m_radius;
        const double right = m_calculator->canvasXFromFreq(m_frequencyMaximum) - m_radius;
        // The canvas y grows downwards: the highest gain is the top limit.
        const double top = m_calculator->canvasYFromGain(m_gainMaximum) - m_radius;
        const double bottom = m_calculator->canvasYFromGain(m_gainMinimum) - m_radius;
        valid = std::isfinite(left) && std::isfinite(right) && std::isfinite(top) && std::isfinite(bottom);
        if (valid)
            limits = QRectF(QPointF(std::min(left, right), std::min(top, bottom)),
                            QPointF(std::max(left, right), std::max(top, bottom)));
    }
    // Validity is compared too, because a valid rectangle of zero size at the origin equals the
    // empty default.
    if (limits == m_limits && valid == m_limitsValid)
        return;
    m_limits = limits;
    m_limitsValid = valid;
    emit limitsChanged();
}

QPointF EqHandleGeometry::positionFor(double frequency, double gain) const
{
    if (!m_calculator)
        return {};
    return {m_calculator->canvasXFromFreq(frequency) - m_radius, m_calculator->canvasYFromGain(gain) - m_radius};
}

QPointF EqHandleGeometry::dragTo(const QPointF &start, const QPointF &travel) const
{
    const auto finite = [](const QPointF &p) { return std::isfinite(p.x()) && std::isfinite(p.y()); };
    // No limits yet (the parameters are not bound): the handle stays where it is.
    if (!m_limitsValid)
        return finite(start) ? start : QPointF();
    // A travel that is not finite counts as none. If the start is not finite either, the limits'
    // top-left corner stands in, so that the clamp below gets real numbers.
    QPointF wanted = finite(travel) ? start + travel : start;
    if (!finite(wanted))
        wanted = m_limits.topLeft();
    return {std::clamp(wanted.x(), m_limits.left(), m_limits.right()),
            std::clamp(wanted.y(), m_limits.top(), m_limits.bottom())};
}

QPointF EqHandleGeometry::valuesAt(const QPointF &position) const
{
    if (!m_calculator)
        return {};
    return {m_calculator->freqFromCanvasX(position.x() + m_radius),
            m_calculator->gainFromCanvasY(position.y() + m_radius)};
}

int EqHandleGeometry::draggedQ(int startQ, qreal dx, qreal dy, int minimum, int maximum)
{
    if (minimum > maximum)
        std::swap(minimum, maximum);
    double q = startQ;
    // From 10, a travel of (3, 5) is mostly vertical and gives 15, while (-4, 2) is mostly
    // horizontal and gives 14. Equal travel counts as horizontal.
    if (std::isfinite(dx) && std::isfinite(dy))
        q = std::fabs(dy) > std::fabs(dx) ? startQ + dy : startQ - dx;
    // Whole steps, towards the start (a pixel's fraction is no step).
    q = std::trunc(std::clamp(q, double(minimum), double(maximum)));
    return int(q);
}

bool EqHandleGeometry::contains(const QPointF &point) const
{
    // The disc's centre is at (radius, radius) in the handle's own coordinates. With a radius of
    // 13.5, the corner (0, 0) gives 364.5 against 182.25 and is outside.
    const double dx = point.x() - m_radius;
    const double dy = point.y() - m_radius;
    return dx * dx + dy * dy <= m_radius * m_radius;
}
