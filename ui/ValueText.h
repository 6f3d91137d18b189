#pragma once

#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

/// How the controls show values and read what the user typed: units (hertz from 1000 up as
/// kilohertz), locale-independent numbers, and the byte limit of preset names.
class ValueText : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    /// The longest preset name the unit stores, in UTF-8 bytes.
    static constexpr int kPresetNameBytes = 127;

    explicit ValueText(QObject *parent = nullptr);

    /// A display text followed by its unit; "1250" in "Hz" reads "1.25kHz".
    Q_INVOKABLE static QString withUnit(const QString &display, const QString &unit);
    /// The integer a number-type text box commits (the number's whole part), or undefined.
    Q_INVOKABLE static QVariant integerEntry(const QString &typed);
    Q_INVOKABLE static int utf8Length(const QString &text);
    Q_INVOKABLE static bool presetNameFits(const QString &name);

    /// A plain decimal number ("-12.5", "1000", "+3", ".5"), never a locale's form; invalid
    /// otherwise.
    static QVariant parseNumber(const QString &text);
    /// A number with at most two decimals and no trailing zeros.
    static QString number(double value);
};
