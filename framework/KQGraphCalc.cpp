/*
 * Keeps the value range and pixel length of two axes and derives grid lines, labels and sample
 * positions from them. The setters push each change into the matching axis and then announce it,
 * with graphScaleChanged as the common signal for anything that moves points on the canvas. Grid
 * requests first choose the values, either linear steps or leading digits per decade, and then
 * turn each into a canvas position and a label. An axis that is not usable gives empty results
 * rather than an error.
 */
#include "KQGraphCalc.h"

#include <QJSValue>

#include <climits>
#include <cmath>

namespace {

// Exact comparison on purpose: a NaN never equals the stored value, so it is always taken.
bool sameValue(double a, double b)
{
    return a == b;
}

} // namespace

KQGraphCalc::KQGraphCalc(QObject *parent) : QObject(parent) {}

// Here min and max must be references: one of them is the same member as bound, so setRange() sees
// the new value after the assignment. Passed by value, they would hand the old bound to the axis.
bool KQGraphCalc::storeBound(double &bound, double value, kq::GraphAxis &axis, const double &min,
                             const double &max)
{
    if (sameValue(value, bound))
        return false;
    // The bound is kept even when the axis rejects the pair, so that a later call can complete it.
    bound = value;
    axis.setRange(min, max);
    return true;
}

void KQGraphCalc::setGraphXMin(double value)
{
    // An unchanged value ends here without signals, which keeps two properties bound to each other
    // from notifying in circles.
    if (!storeBound(m_graphXMin, value, m_x, m_graphXMin, m_graphXMax))
        return;
    emit graphXMinChanged();
    emit graphScaleChanged();
}

void KQGraphCalc::setGraphXMax(double value)
{
    if (!storeBound(m_graphXMax, value, m_x, m_graphXMin, m_graphXMax))
        return;
    emit graphXMaxChanged();
    emit graphScaleChanged();
}

void KQGraphCalc::setGraphYMin(double value)
{
    if (!storeBound(m_graphYMin, value, m_y, m_graphYMin, m_graphYMax))
        return;
    emit graphYMinChanged();
    emit graphScaleChanged();
}

void KQGraphCalc::setGraphYMax(double value)
{
    if (!storeBound(m_graphYMax, value, m_y, m_graphYMin, m_graphYMax))
        return;
    emit graphYMaxChanged();
    emit graphScaleChanged();
}

void KQGraphCalc::setCanvasWidth(double width)
{
    if (sameValue(width, m_x.length()))
        return;
    // The axis itself holds the canvas size, so it is updated before the signals and handlers
    // already read the new width.
    m_x.setLength(width);
    emit canvasWidthChanged();
    emit graphScaleChanged();
}

void KQGraphCalc::setCanvasHeight(double height)
{
    if (sameValue(height, m_y.length()))
        return;
    m_y.setLength(height);
    emit canvasHeightChanged();
    emit graphScaleChanged();
}

void KQGraphCalc::setXMapType(int mapType)
{
    // An unknown type leaves the axis as it was. There is no comparison with the current type, so
    // the signal goes out on every call.
    if (mapType == Linear || mapType == Logarithmic)
        m_x.setMapType(mapType, false);
    emit graphScaleChanged();
}

void KQGraphCalc::setYMapType(int mapType)
{
    // Canvas y grows downwards, so the Y axis is always drawn inverted.
    if (mapType == Linear || mapType == Logarithmic)
        m_y.setMapType(mapType, true);
    emit graphScaleChanged();
}

QVariantList KQGraphCalc::xScaleLines(const QVariant &interval, bool dispMinus, bool dispPlus,
                                      bool useUnitPrefix) const
{
    return scaleLines(m_x, interval, dispMinus, dispPlus, useUnitPrefix);
}

QVariantList KQGraphCalc::yScaleLines(const QVariant &interval, bool dispMinus, bool dispPlus,
                                      bool useUnitPrefix) const
{
    return scaleLines(m_y, interval, dispMinus, dispPlus, useUnitPrefix);
}

QVariantList KQGraphCalc::scaleLines(const kq::GraphAxis &axis, const QVariant &interval, bool dispMinus,
                                     bool dispPlus, bool useUnitPrefix)
{
    QVector<double> values;
    // The type of the interval selects the kind of grid. Anything that is neither one of these
    // numbers nor a list, such as a string, leaves the values empty and gives no lines.
    switch (interval.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
        values = linearSteps(axis, interval.toDouble());
        break;
    default:
        // A script array arrives as a script value or, converted, as a list.
        if (interval.metaType() == QMetaType::fromType<QJSValue>()
            || interval.typeId() == QMetaType::QVariantList)
            values = leadingDigits(axis, interval.toList());
        break;
    }

    QVariantList lines;
    lines.reserve(values.size());
    for (double value : std::as_const(values)) {
        lines.append(QVariantMap{
            {QStringLiteral("pos"), axis.toCanvas(value)},
            {QStringLiteral("label"), formatLabel(value, dispMinus, dispPlus, useUnitPrefix)},
        });
    }
    return lines;
}

// Returns the multiples of step inside the range, not steps counted from its lower end. For -20 to
// 20 with step 6, first is -18, the last multiple is 18 and span is 6, so seven values result.
QVector<double> KQGraphCalc::linearSteps(const kq::GraphAxis &axis, double step)
{
    QVector<double> values;
    if (!axis.isUsable())
        return values;
    const double first = std::ceil(axis.min() / step) * step;
    // Counted in steps, and checked as a double before the cast because an out-of-range conversion
    // to int is undefined. For 1 to 5 with step 10, first is 10 and the last multiple is 0, so
    // span is -1 and nothing is returned.
    const double span = (std::floor(axis.max() / step) * step - first) / step;
    // A step of zero or one that does not fit the range gives no sensible count.
    if (!std::isfinite(span) || span < 0 || span >= double(INT_MAX))
        return values;
    const int count = int(span) + 1;
    values.reserve(count);
    // Each value is computed from first, so rounding errors do not add up along the axis.
    for (int i = 0; i < count; ++i)
        values.append(first + i * step);
    return values;
}

// Walks the decades upwards and keeps the values whose leading digit was asked for. With digits 1,
// 2 and 5 on 20 to 20000, it starts at exponent 1 and digit 2 and yields 20, 50, 100, 200, 500 and
// so on up to 20000.
QVector<double> KQGraphCalc::leadingDigits(const kq::GraphAxis &axis, const QVariantList &digits)
{
    // Flags make the order and repetition of the digits irrelevant. Entries that do not convert
    // become 0 and are dropped along with other values outside 1 to 9.
    bool wanted[10] = {};
    for (const QVariant &digit : digits) {
        const int d = digit.toInt();
        if (d >= 1 && d <= 9)
            wanted[d] = true;
    }

    QVector<double> values;
    if (!axis.isUsable())
        return values;
    // A logarithm needs a positive argument, so a range that begins at zero or below starts its
    // grid at 0.01.
    const double start = axis.min() <= 0 ? 0.01 : axis.min();
    int exponent = int(std::floor(std::log10(start)));
    int digit = int(std::floor(start / std::pow(10.0, exponent)));
    // The only way out is a value above the maximum. That test comes before the digit filter, so
    // the loop ends even when no digit is wanted.
    for (;;) {
        const double decade = std::pow(10.0, exponent);
        for (; digit <= 9; ++digit) {
            const double value = digit * decade;
            if (value > axis.max())
                return values;
            if (wanted[digit])
                values.append(value);
        }
        // Only the first decade may begin part-way; later ones start at 1.
        digit = 1;
        ++exponent;
    }
}

// Formats the magnitude first and adds a sign last, so -6 reads "6" unless dispMinus is set. With
// prefixes, 20000 becomes "20k" and 0.005 becomes "5m", while values from 1 to below 1000 keep up
// to six significant digits.
QString KQGraphCalc::formatLabel(double value, bool dispMinus, bool dispPlus, bool useUnitPrefix)
{
    const double a = std::fabs(value);
    auto general = [](double v) { return QString::number(v, 'g', 6); };
    // Large units divide and small ones multiply, so that exact multiples never truncate one
    // below (0.0000005 is 500n, not 499n).
    auto prefixed = [](double scaled, const char *prefix) {
        return QString::number(static_cast<long long>(scaled)) + QLatin1String(prefix);
    };

    QString text;
    if (!useUnitPrefix)
        text = general(a);
    else if (a == 0)
        text = QStringLiteral("0");
    else if (a >= 1e6)
        text = prefixed(a / 1e6, "M");
    else if (a >= 1e3)
        text = prefixed(a / 1e3, "k");
    else if (a >= 1)
        text = general(a);
    else if (a >= 1e-3)
        text = prefixed(a * 1e3, "m");
    else if (a >= 1e-6)
        text = prefixed(a * 1e6, "u");
    else if (a >= 1e-9)
        text = prefixed(a * 1e9, "n");
    else
        text = prefixed(a * 1e12, "p");

    // Zero passes neither test and never carries a sign.
    if (dispMinus && value < 0)
        text.prepend(QLatin1Char('-'));
    else if (dispPlus && value > 0)
        text.prepend(QLatin1Char('+'));
    return text;
}

// Must agree with the loop in xSamples(): a width of 100.5 gives 101 samples, at pixels 0 to 100.
int KQGraphCalc::xSampleCount() const
{
    return m_x.isUsable() ? int(std::floor(m_x.length())) + 1 : 0;
}

QVector<double> KQGraphCalc::xSamples() const
{
    QVector<double> samples;
    if (!m_x.isUsable())
        return samples;
    const double length = m_x.length();
    samples.reserve(xSampleCount());
    for (double t = 0; t <= length; t = std::trunc(t + 1))
        samples.append(m_x.fromCanvas(t));
    return samples;
}
