/*
 * Converts between three views of one fader: the raw step value, the handle's pixel offset and the
 * number shown. The setters all go through assign, and the results are computed from the fields at
 * each read, so one changed signal covers every property. Clicks, drags and typed numbers come
 * back as raw values limited by clamped; the caller applies them with setValue.
 */
#include "SliderScale.h"

#include "ValueText.h"

#include <algorithm>
#include <cmath>

namespace {

// Positions are computed in floating point; a position that sits on a step boundary must not
// fall into the step below it through rounding.
constexpr double kTolerance = 1e-9;

} // namespace

SliderScale::SliderScale(QObject *parent) : QObject(parent) {}

template <typename T> void SliderScale::assign(T &field, T value)
{
    // Writing an equal value emits nothing, which keeps bindings that write back from looping.
    if (field == value)
        return;
    field = value;
    emit changed();
}

void SliderScale::setMinimum(int minimum) { assign(m_minimum, minimum); }
void SliderScale::setMaximum(int maximum) { assign(m_maximum, maximum); }
void SliderScale::setValue(int value) { assign(m_value, value); }
void SliderScale::setTrackLength(qreal length) { assign(m_trackLength, std::max<qreal>(0, length)); }
void SliderScale::setVertical(bool vertical) { assign(m_vertical, vertical); }
void SliderScale::setSpecified(bool specified) { assign(m_specified, specified); }
void SliderScale::setDisplayMinimum(qreal minimum) { assign(m_displayMinimum, minimum); }
void SliderScale::setDisplayMaximum(qreal maximum) { assign(m_displayMaximum, maximum); }

int SliderScale::span() const
{
    // At least 1, because the other conversions divide by it or by a step length made from it.
    return std::max(1, m_maximum - m_minimum);
}

qreal SliderScale::displaySpan() const
{
    const qreal span = m_displayMaximum - m_displayMinimum;
    // Only an exact zero is replaced; a negative span is kept, so a display scale may run
    // downwards.
    return span == 0 ? 1 : span;
}

qreal SliderScale::stepLength() const
{
    return m_trackLength / span();
}

int SliderScale::clamped(double value) const
{
    // The upper bound is raised to the minimum because std::clamp needs ordered bounds. Limiting
    // happens before the cast, so a huge number never overflows int.
    return int(std::clamp(value, double(m_minimum), double(std::max(m_minimum, m_maximum))));
}

qreal SliderScale::positionOf(int value) const
{
    const double offset = std::clamp(double(value) - m_minimum, 0.0, double(span())) * stepLength();
    return m_vertical ? m_trackLength - offset : offset;
}

int SliderScale::valueAtClick(qreal click, qreal handleWidth) const
{
    if (m_trackLength <= 0)
        return m_value;
    const qreal handle = handlePosition();
    const qreal pointer = click - handleWidth / 2;
    // Travel is counted from the current handle, upwards being positive on a vertical fader. For 0
    // to 10 on a 100 pixel track at value 3, a click at 65 with a 20 pixel handle puts the pointer
    // at 55: 2.5 steps from 30, floored to value 5.
    const double travelSteps = (m_vertical ? handle - pointer : pointer - handle) / stepLength();
    const double offset = std::clamp(double(m_value) - m_minimum, 0.0, double(span()));
    return clamped(std::floor(offset + travelSteps + kTolerance) + m_minimum);
}

qreal SliderScale::draggedPosition(qreal start, qreal travel) const
{
    qreal position = start + travel;
    const double steps = position / stepLength();
    // With 10 pixel steps, 30 plus a travel of 4 gives 35, while a travel of 10 lands on a step
    // and stays at 40.
    if (travel != 0 && std::fabs(steps - std::round(steps)) > kTolerance)
        position += travel > 0 ? 1 : -1;
    return std::clamp<qreal>(position, 0, m_trackLength);
}

int SliderScale::valueAtPosition(qreal position) const
{
    if (m_trackLength <= 0)
        return m_value;
    const qreal offset = m_vertical ? m_trackLength - position : position;
    return clamped(std::floor(offset / stepLength() + kTolerance) + m_minimum);
}

QString SliderScale::displayText() const
{
    const double shown = (double(m_value) - m_minimum) * displaySpan() / span() + m_displayMinimum;
    return ValueText::number(shown);
}

QVariant SliderScale::entryValue(const QString &typed) const
{
    const QVariant number = ValueText::parseNumber(typed);
    if (!number.isValid())
        return {};
    // Measured from the display scale's own minimum, so that a scale that does not start at 0
    // still maps its minimum onto the parameter's.
    const double raw = (number.toDouble() - m_displayMinimum) * span() / displaySpan() + m_minimum;
    // Rounds to the nearest step, unlike the pointer paths, which floor: raw 0 to 100 shown as -50
    // to 50 turns a typed 10.4 into 60.
    return clamped(std::round(raw));
}
