/*
 * Holds two stateless lookups for drawing an EQ graph: a band's filter type and a grid line's
 * opacity.
 */
#include "EqGraphRules.h"

#include "KQEQGraphCalc.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

EqGraphRules::EqGraphRules(QObject *parent) : QObject(parent) {}

int EqGraphRules::filterType(int band, int bandCount, int shape)
{
    // Any count above four follows the ten-band rules.
    const bool tenBands = bandCount > 4;
    switch (band) {
    case 0:
        return tenBands || shape != 0 ? KQEQGraphCalc::LowShelf : KQEQGraphCalc::PEQ;
    case 3:
        if (tenBands)
            return KQEQGraphCalc::PEQ;
        return shape != 0 ? KQEQGraphCalc::HighShelf : KQEQGraphCalc::PEQ;
    case 9:
        return KQEQGraphCalc::HighShelf;
    default:
        return shape;
    }
}

double EqGraphRules::gridOpacity(bool vertical, double value)
{
    constexpr double faint = 0.2;
    constexpr double strong = 0.5;
    // Grid positions come back through the canvas mapping: compare with a relative tolerance.
    const auto near = [value](double wanted) {
        // The tolerance is a millionth of the wanted value, so 0.001 at 1000. The floor of 1.0
        // keeps it from shrinking to nothing at 0, where a purely relative test would demand an
        // exact match.
        return std::fabs(value - wanted) <= 1e-6 * std::max(1.0, std::fabs(wanted));
    };
    if (vertical) {
        for (const double hertz : {20.0, 100.0, 1000.0, 10000.0, 20000.0}) {
            if (near(hertz))
                return strong;
        }
        return faint;
    }
    if (near(0.0))
        return 1.0;
    if (near(20.0) || near(-20.0))
        return strong;
    return faint;
}
