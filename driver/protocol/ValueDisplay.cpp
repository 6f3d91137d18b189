/*
 * Translates between a parameter's stored integer and the text shown for it, in both directions
 * and as its display kind demands. Linear values go through offset and scale, while list values
 * are indexes into the entries. Going back from text is lenient: spaces around it and letter case
 * in names do not matter, and numbers are brought to the nearest permitted value. Text that cannot
 * be understood gives no value, and records are not handled here at all.
 */
#include "ValueDisplay.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace px::protocol {

namespace {

std::string trimmed(const std::string &text)
{
    const auto notSpace = [](unsigned char c) { return !std::isspace(c); };
    const auto first = std::find_if(text.begin(), text.end(), notSpace);
    const auto last = std::find_if(text.rbegin(), text.rend(), notSpace).base();
    // In blank text the forward search ends at the end and the backward one at the beginning, so
    // first is not below last and the result is empty.
    return first < last ? std::string(first, last) : std::string();
}

// A whole text as a finite number, in the C locale whatever the process's locale is.
std::optional<double> parseNumber(const std::string &text)
{
    std::string digits = trimmed(text);
    // from_chars does not accept a leading plus sign, so it is removed first.
    if (!digits.empty() && digits.front() == '+')
        digits.erase(0, 1);
    if (digits.empty())
        return std::nullopt;
    double number = 0.0;
    const char *end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, number);
    // Anything left after the number, as in "5 dB", rejects the text. from_chars also reads "inf"
    // and "nan", which the last test turns away.
    if (error != std::errc() || stop != end || !std::isfinite(number))
        return std::nullopt;
    return number;
}

bool equalNames(const std::string &a, const char *b)
{
    const std::size_t length = std::char_traits<char>::length(b);
    if (a.size() != length)
        return false;
    for (std::size_t i = 0; i < length; ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

std::int32_t clamped(const ParameterSpec &spec, double raw)
{
    // Limited while still a double, because converting a number beyond the 32-bit range to an
    // integer would be undefined.
    const double limited = std::clamp(std::round(raw), double(spec.minimum), double(spec.maximum));
    return std::int32_t(limited);
}

// The entry of a number list nearest to a number, within the parameter's range. The lists are
// geometric (frequencies, Q, ratios), so nearness is measured on a log scale.
std::int32_t nearestEntry(const ParameterSpec &spec, double number)
{
    std::int32_t best = spec.minimum;
    double bestDistance = INFINITY;
    for (std::int32_t i = spec.minimum; i <= spec.maximum; ++i) {
        const double entry = std::strtod(spec.entries[i], nullptr);
        // Between entries 100 and 200, the number 145 goes to 200: the log distances are about
        // 0.37 and 0.32, although 100 is closer by plain difference. Logarithms need positive
        // numbers, so otherwise the plain difference serves.
        const double distance = (number > 0.0 && entry > 0.0) ? std::fabs(std::log(number / entry))
                                                              : std::fabs(number - entry);
        // Strictly less, so of two equally near entries the earlier one wins.
        if (distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    return best;
}

} // namespace

std::string ValueDisplay::text(const ParameterSpec &spec, std::int32_t value)
{
    if (value < spec.minimum || value > spec.maximum)
        return {};
    switch (spec.display) {
    case Display::Linear: {
        // With offset -60 and scale 0.5, value 20 shows as -50. With one decimal the limit below
        // is 0.05, so -0.04 becomes 0.
        double shown = spec.offset + value * spec.scale;
        // No "-0.0": a level that rounds to zero reads as zero.
        if (std::fabs(shown) < 0.5 * std::pow(10.0, -spec.decimals))
            shown = 0.0;
        // Locale-independent: the application runs with the user's locale, the texts never do.
        char buffer[64];
        const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, shown, std::chars_format::fixed,
                                                int(spec.decimals));
        return error == std::errc() ? std::string(buffer, end) : std::string();
    }
    case Display::NumberList:
    case Display::NameList:
        return value < spec.entryCount ? spec.entries[value] : std::string();
    case Display::Record:
        break;
    }
    return {};
}

std::optional<std::int32_t> ValueDisplay::value(const ParameterSpec &spec, const std::string &text)
{
    switch (spec.display) {
    case Display::Linear: {
        const auto number = parseNumber(text);
        if (!number)
            return std::nullopt;
        // Reverses the formula in text, so the scale must not be zero. With offset -60 and scale
        // 0.5, "-49.8" gives 20.4 and is stored as 20.
        return clamped(spec, (*number - spec.offset) / spec.scale);
    }
    case Display::NumberList: {
        const auto number = parseNumber(text);
        if (!number)
            return std::nullopt;
        return nearestEntry(spec, *number);
    }
    case Display::NameList: {
        const std::string name = trimmed(text);
        // Names are tried before positions, so an entry that is itself a number, such as "2", is
        // matched by its name and not taken as index 2.
        for (std::int32_t i = spec.minimum; i <= spec.maximum && i < spec.entryCount; ++i) {
            if (equalNames(name, spec.entries[i]))
                return i;
        }
        // An entry's position is accepted too.
        std::int32_t index = 0;
        const char *end = name.data() + name.size();
        const auto [stop, error] = std::from_chars(name.data(), end, index);
        // Unlike a linear number, a position outside the range is refused and not clamped.
        if (error == std::errc() && stop == end && !name.empty() && index >= spec.minimum
            && index <= spec.maximum)
            return index;
        return std::nullopt;
    }
    case Display::Record:
        break;
    }
    return std::nullopt;
}

} // namespace px::protocol
