#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

/// Carries a preset's EQ curve from the older band parameters, which descriptions set and stored
/// files and units still use, to the V2 bands that the EQ screens edit, so that a maker preset
/// shows its curve there too. Works on raw values: both kinds of band share one frequency, gain
/// and Q scale.
///
/// The four-band mic and monitor EQs take the older bands as they are, low to high (band 1 the
/// low band, 2 the (low-)mid, 3 the high-mid, 4 the high band). The ten-band game EQ has fixed
/// frequencies and no shapes: a peak goes onto the band nearest its frequency (with its Q); a
/// shelf onto every band beyond its corner, and half of it onto the band nearest the corner. Its
/// total switch follows the older EQ's switch.
class EqCurveCopy
{
public:
    using Read = std::function<std::int32_t(const QString &tag)>;
    using Write = std::function<void(const QString &tag, std::int32_t raw)>;

    /// Copies the curve of each EQ of which `tagsSet` names an older parameter.
    static void apply(const QStringList &tagsSet, const Read &read, const Write &write);

private:
    static void copyFourBands(const QString &from, const QString &to, const QString &onName,
                              const QStringList &bands, const Read &read, const Write &write);
    static void spreadOverTenBands(const Read &read, const Write &write);
};
