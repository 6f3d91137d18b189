/*
 * Splits version texts into three integers and compares them. Both public methods go through
 * parts(), which cuts the text at its separators and has number() check each piece. One bad piece
 * rejects the whole text, and isNewer is then false.
 */
#include "FirmwareUpdateCheck.h"

#include <array>
#include <optional>

namespace {

std::optional<int> number(QStringView text)
{
    // Nine digits reach at most 999999999, which fits a 32-bit int, so the sum below cannot
    // overflow.
    if (text.isEmpty() || text.size() > 9)
        return std::nullopt;
    int value = 0;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + (c.unicode() - u'0');
    }
    return value;
}

std::optional<std::array<int, 3>> parts(const QString &whole)
{
    // The version is the first word; the report may follow it with the build.
    const QString text = whole.trimmed().section(QLatin1Char(' '), 0, 0);
    const qsizetype point = text.indexOf(QLatin1Char('.'));
    if (text.size() < 2 || point < 0)
        return std::nullopt;
    const QStringView view(text);
    const QStringView major = view.mid(1, point - 1);
    QStringView minor;
    // Stands when the text has no third part: "V1.50" gives 1, 50, 0.
    QStringView revision = u"0";
    qsizetype letter = text.indexOf(QLatin1Char('a'), 1);
    if (letter < 0)
        letter = text.indexOf(QLatin1Char('b'), 1);
    const qsizetype second = text.indexOf(QLatin1Char('.'), point + 1);
    // A letter takes precedence over a second point: "V1.50a3" gives 1, 50, 3. The letter itself
    // is not kept, so a and b rank the same.
    if (letter >= 0) {
        if (letter < point)
            return std::nullopt;
        minor = view.mid(point + 1, letter - point - 1);
        revision = view.mid(letter + 1);
    } else if (second >= 0) {
        minor = view.mid(point + 1, second - point - 1);
        revision = view.mid(second + 1);
    } else {
        minor = view.mid(point + 1);
    }
    const auto a = number(major);
    const auto b = number(minor);
    const auto c = number(revision);
    if (!a || !b || !c)
        return std::nullopt;
    return std::array<int, 3>{*a, *b, *c};
}

} // namespace

FirmwareUpdateCheck::FirmwareUpdateCheck(QObject *parent) : QObject(parent) {}

QVariantList FirmwareUpdateCheck::versionParts(const QString &text)
{
    const auto found = parts(text);
    if (!found)
        return {};
    return {(*found)[0], (*found)[1], (*found)[2]};
}

bool FirmwareUpdateCheck::isNewer(const QString &fileVersion, const QString &unitVersion)
{
    const auto file = parts(fileVersion);
    const auto unit = parts(unitVersion);
    // Arrays compare element by element, so 1.50.0 is greater than 1.49.9.
    return file && unit && *file > *unit;
}
