// Random text as typed into a value box or a preset name field: the entry readers must never
// give a number that the text did not hold, nor a value outside the parameter's range.

#include "SliderScale.h"
#include "ValueText.h"

#include <cmath>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString typed = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));

    const QVariant integer = ValueText::integerEntry(typed);
    const QVariant number = ValueText::parseNumber(typed);
    // A number is read only from plain decimal text, and its whole part is what is committed.
    if (integer.isValid() && (!number.isValid() || int(std::trunc(number.toDouble())) != integer.toInt()))
        std::abort();
    if (number.isValid() && !std::isfinite(number.toDouble()))
        std::abort();
    if (typed.contains(QLatin1Char(',')) && number.isValid())
        std::abort();

    ValueText::withUnit(typed, QStringLiteral("Hz"));
    if (ValueText::presetNameFits(typed) != (typed.toUtf8().size() <= ValueText::kPresetNameBytes))
        std::abort();

    SliderScale scale;
    scale.setMinimum(-36);
    scale.setMaximum(36);
    scale.setSpecified(true);
    scale.setDisplayMinimum(-18);
    scale.setDisplayMaximum(18);
    const QVariant raw = scale.entryValue(typed);
    if (raw.isValid() && (raw.toInt() < -36 || raw.toInt() > 36))
        std::abort();
    return 0;
}
