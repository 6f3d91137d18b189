/*
 * Works through the two callbacks alone and keeps no values between calls. The tags set decide
 * which of the three EQs are carried over, and an EQ with no older tag among them is left alone.
 * Mic and monitor bands are copied one to one. The game EQ's bands are first summed into a gain
 * change for each of the ten bands, and these are written only after the last older band has been
 * seen.
 */
#include "EqCurveCopy.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>

namespace {

// Every EQ gain of the table runs from -18 dB (raw 0) to +18 dB (raw 72) in half decibels.
constexpr std::int32_t kFlat = 36;
constexpr std::int32_t kMaxGain = 2 * kFlat;
constexpr int kTenBands = 10;

// The underscore after the band is part of the match: mic_eq_lo_g counts, but mic_eq_name and
// mic_eq_v2_1_G do not, so a V2 tag alone starts no copy.
bool namesAnyOf(const QStringList &tags, const QString &prefix, const QStringList &bands)
{
    return std::any_of(tags.cbegin(), tags.cend(), [&](const QString &tag) {
        return std::any_of(bands.cbegin(), bands.cend(), [&](const QString &band) {
            return !band.isEmpty() && tag.startsWith(prefix + band + QLatin1Char('_'));
        });
    });
}

} // namespace

void EqCurveCopy::apply(const QStringList &tagsSet, const Read &read, const Write &write)
{
    // The mic EQ has no high-mid band: V2 band 3 stays flat.
    const QStringList micBands = {QStringLiteral("lo"), QStringLiteral("md"), QString(),
                                  QStringLiteral("hi")};
    if (namesAnyOf(tagsSet, QStringLiteral("mic_eq_"), micBands))
        copyFourBands(QStringLiteral("mic_eq_"), QStringLiteral("mic_eq_v2_"), QStringLiteral("on"), micBands,
                      read, write);
    const QStringList monitorBands = {QStringLiteral("lo"), QStringLiteral("ml"), QStringLiteral("mh"),
                                      QStringLiteral("hi")};
    if (namesAnyOf(tagsSet, QStringLiteral("mon_eq_"), monitorBands))
        copyFourBands(QStringLiteral("mon_eq_"), QStringLiteral("monitor_eq_v2_"), QStringLiteral("onf"),
                      monitorBands, read, write);
    // A single tag under the prefix is enough here, even the switch gam_eq_m_onf, while the mic
    // and monitor EQs need the tag of a band.
    if (std::any_of(tagsSet.cbegin(), tagsSet.cend(),
                    [](const QString &tag) { return tag.startsWith(QLatin1String("gam_eq_m_")); }))
        spreadOverTenBands(read, write);
}

void EqCurveCopy::copyFourBands(const QString &from, const QString &to, const QString &onName,
                                const QStringList &bands, const Read &read, const Write &write)
{
    // The place in the list gives the V2 band number, so a gap has to stay in the list: the mic's
    // hi is at index 3 and goes to mic_eq_v2_4_.
    for (int i = 0; i < bands.size(); ++i) {
        if (bands[i].isEmpty())
            continue;
        const QString source = from + bands[i] + QLatin1Char('_');
        const QString target = to + QString::number(i + 1) + QLatin1Char('_');
        write(target + QStringLiteral("ONF"), read(source + onName));
        // Only the outer bands have a shape; the V2 middle bands keep theirs (a peak).
        if (i == 0 || i == bands.size() - 1)
            write(target + QStringLiteral("SHAPE"), read(source + QStringLiteral("sh")));
        write(target + QStringLiteral("G"), read(source + QStringLiteral("g")));
        write(target + QStringLiteral("F"), read(source + QStringLiteral("f")));
        write(target + QStringLiteral("Q"), read(source + QStringLiteral("q")));
    }
}

void EqCurveCopy::spreadOverTenBands(const Read &read, const Write &write)
{
    const QString from = QStringLiteral("gam_eq_m_");
    const auto band = [](int index, const char *kind) {
        return QStringLiteral("game_eq_v2_%1_%2").arg(index + 1).arg(QLatin1String(kind));
    };
    write(QStringLiteral("gam_eq_t_onf"), read(from + QStringLiteral("onf")));

    std::array<std::int32_t, kTenBands> frequency{};
    for (int k = 0; k < kTenBands; ++k)
        frequency[std::size_t(k)] = read(band(k, "F"));
    // Changes are summed unclamped, so that a boost and a cut on one band offset each other before
    // the limit applies: 60 with +20 and -10 ends at 70, where clamping after each step would give
    // 62.
    std::array<std::int32_t, kTenBands> delta{};
    std::array<std::optional<std::int32_t>, kTenBands> q{};
    for (const QLatin1String name :
         {QLatin1String("lo"), QLatin1String("ml"), QLatin1String("mh"), QLatin1String("hi")}) {
        const QString source = from + name + QLatin1Char('_');
        // Signed steps around flat: raw 48 becomes +12 (+6 dB), raw 30 becomes -6 (-3 dB).
        const std::int32_t gain = read(source + QStringLiteral("g")) - kFlat;
        if (read(source + QStringLiteral("on")) == 0 || gain == 0)
            continue;
        // Frequencies step by the same fraction of an octave everywhere, so the raw distance is
        // the distance on the graph; a tie goes to the lower band.
        const std::int32_t at = read(source + QStringLiteral("f"));
        std::size_t nearest = 0;
        for (std::size_t k = 1; k < frequency.size(); ++k) {
            if (std::abs(frequency[k] - at) < std::abs(frequency[nearest] - at))
                nearest = k;
        }
        const bool low = name == QLatin1String("lo");
        const bool shelf = (low || name == QLatin1String("hi")) && read(source + QStringLiteral("sh")) == 1;
        if (!shelf) {
            delta[nearest] += gain;
            // When two peaks land on one band their gains add up, but the later one in the order
            // lo, ml, mh, hi sets the Q.
            q[nearest] = read(source + QStringLiteral("q"));
            continue;
        }
        // The division rounds toward zero, so a shelf of +5 puts +2 here. A lo shelf of +8 nearest
        // the third band gives bands 1 and 2 +8, band 3 +4 and the rest nothing.
        delta[nearest] += gain / 2;
        for (std::size_t k = 0; k < delta.size(); ++k) {
            if (low ? k < nearest : k > nearest)
                delta[k] += gain;
        }
    }
    for (int k = 0; k < kTenBands; ++k) {
        const auto i = std::size_t(k);
        if (delta[i] != 0)
            write(band(k, "G"), std::clamp(read(band(k, "G")) + delta[i], std::int32_t(0), kMaxGain));
        // Kept apart from the gain: peaks that cancel out leave G unwritten but still set the Q.
        if (q[i])
            write(band(k, "Q"), *q[i]);
    }
}
