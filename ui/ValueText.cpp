/*
 * Converts between numbers and their text without using the locale; parseNumber decides what
 * counts as a number for both the unit display and typed entries.
 */
#include "ValueText.h"

#include <QRegularExpression>

#include <cmath>

ValueText::ValueText(QObject *parent) : QObject(parent) {}

QVariant ValueText::parseNumber(const QString &text)
{
    // Decimal point only: a decimal comma is refused rather than read as something else.
    static const QRegularExpression plain(QStringLiteral("^[+-]?(\\d+(\\.\\d*)?|\\.\\d+)$"));
    const QString trimmed = text.trimmed();
    if (!plain.match(trimmed).hasMatch())
        return {};
    bool ok = false;
    const double number = trimmed.toDouble(&ok);
    return ok && std::isfinite(number) ? QVariant(number) : QVariant();
}

QString ValueText::number(double value)
{
    QString text = QString::number(value, 'f', 2);
    // A finite value has two decimals here, so only zeros after the point can go: 1000.00 ends as
    // 1000, 12.50 as 12.5.
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    // -0.001 rounds to -0.00, which the steps above cut to -0.
    return text == QLatin1String("-0") ? QStringLiteral("0") : text;
}

QString ValueText::withUnit(const QString &display, const QString &unit)
{
    if (unit == QLatin1String("Hz")) {
        // Text that is not a number just gets its unit appended; 1234 shows as 1.23kHz.
        const QVariant hertz = parseNumber(display);
        if (hertz.isValid() && hertz.toDouble() >= 1000)
            return number(hertz.toDouble() / 1000) + QStringLiteral("kHz");
    }
    return display + unit;
}

QVariant ValueText::integerEntry(const QString &typed)
{
    const QVariant number = parseNumber(typed);
    // The range is checked before the cast, which would be undefined beyond int.
    if (!number.isValid() || std::fabs(number.toDouble()) > 2147483647.0)
        return {};
    return int(std::trunc(number.toDouble()));
}

int ValueText::utf8Length(const QString &text)
{
    // Bytes, not characters: an é typed as one character counts as two.
    return int(text.toUtf8().size());
}

bool ValueText::presetNameFits(const QString &name)
{
    return utf8Length(name) <= kPresetNameBytes;
}
