/*
 * Answers questions about a fixed table of listening positions and does the angle arithmetic for
 * them. A value is the enum number, an entry the row in the table, which is also the menu order;
 * entryOf() and valueAt() convert between them. Positions are computed from a row's two angles,
 * and facing() is derived from the position. The two turn functions stand apart from the table and
 * keep an angle from 0 up to, but not including, 360 degrees.
 */
#include "BinauralLocations.h"

#include <array>
#include <cmath>

namespace {

// `theta` lifts the point towards +z, the front; `phi` turns it from +x, the left, over +y, the
// top, to -x, the right.
struct Offered
{
    int value;
    const char *text;
    double theta; // degrees
    double phi;   // degrees
};

// In menu order.
constexpr std::array<Offered, 11> kOffered{{
    {BinauralLocations::Front_Mid_Center, "Front Mid Center", 90.0, 0.0},
    {BinauralLocations::Front_High_Center, "Front High Center", 45.0, 90.0},
    {BinauralLocations::Front_Mid_Left, "Front Mid Left", 45.0, 0.0},
    {BinauralLocations::Front_High_Left, "Front High Left", 30.0, 55.0},
    {BinauralLocations::Back_Mid_Left, "Back Mid Left", -45.0, 0.0},
    {BinauralLocations::Back_High_Left, "Back High Left", -30.0, 55.0},
    {BinauralLocations::Back_Mid_Right, "Back Mid Right", -45.0, 180.0},
    {BinauralLocations::Back_High_Right, "Back High Right", -30.0, 125.0},
    {BinauralLocations::Front_Mid_Right, "Front Mid Right", 45.0, 180.0},
    {BinauralLocations::Front_High_Right, "Front High Right", 30.0, 125.0},
    {BinauralLocations::Top, "Top", 0.0, 90.0},
}};

constexpr double kPi = 3.14159265358979323846;

double radians(double degrees)
{
    return degrees * kPi / 180.0;
}

// Rounding noise below this is dropped so that axis-aligned points are exact (cos 90° is not 0
// in floating point).
float clean(double v)
{
    return std::abs(v) < 1e-9 ? 0.0f : float(v);
}

} // namespace

BinauralLocations::BinauralLocations(QObject *parent) : QObject(parent) {}

int BinauralLocations::count()
{
    return int(kOffered.size());
}

QList<int> BinauralLocations::values()
{
    QList<int> list;
    for (const Offered &o : kOffered)
        list.append(o.value);
    return list;
}

QStringList BinauralLocations::menuTexts()
{
    QStringList list;
    for (const Offered &o : kOffered)
        list.append(QString::fromLatin1(o.text));
    return list;
}

// An unknown value also gives 0, the entry of Front Mid Center, so the methods here check
// isOffered() before they rely on the result.
int BinauralLocations::entryOf(int value)
{
    for (int i = 0; i < count(); ++i) {
        if (kOffered[i].value == value)
            return i;
    }
    return 0;
}

int BinauralLocations::valueAt(int entry)
{
    if (entry < 0 || entry >= count())
        return -1;
    return kOffered[entry].value;
}

bool BinauralLocations::isOffered(int value)
{
    for (const Offered &o : kOffered) {
        if (o.value == value)
            return true;
    }
    return false;
}

QString BinauralLocations::menuText(int value)
{
    if (!isOffered(value))
        return {};
    return QString::fromLatin1(kOffered[entryOf(value)].text);
}

QVector3D BinauralLocations::position(int value)
{
    if (!isOffered(value))
        return {};
    return positionAt(entryOf(value));
}

QVector3D BinauralLocations::positionAt(int entry)
{
    if (entry < 0 || entry >= count())
        return {};
    // Front High Left, with theta 30 and phi 55, lies at about (0.497, 0.709, 0.5) times kRadius.
    const double theta = radians(kOffered[entry].theta);
    const double phi = radians(kOffered[entry].phi);
    return QVector3D(clean(kRadius * std::cos(theta) * std::cos(phi)),
                     clean(kRadius * std::cos(theta) * std::sin(phi)),
                     clean(kRadius * std::sin(theta)));
}

QQuaternion BinauralLocations::facing(int value)
{
    if (!isOffered(value))
        return {};
    // Unit length makes the 0.99 test below independent of kRadius. At Top the usual up vector
    // would be parallel to the direction and leave the roll undefined.
    const QVector3D outwards = position(value).normalized();
    // Straight above the head "up" is the face's forward direction instead.
    const QVector3D up = std::abs(outwards.y()) > 0.99f ? QVector3D(0, 0, 1) : QVector3D(0, 1, 0);
    return QQuaternion::fromDirection(outwards, up);
}

double BinauralLocations::normalizedTurn(double degrees)
{
    if (!std::isfinite(degrees))
        return 0.0;
    // fmod keeps the sign, hence the correction: 725 gives 5, while -90 stays -90 and becomes 270.
    double turn = std::fmod(degrees, 360.0);
    if (turn < 0.0)
        turn += 360.0;
    // fmod of a tiny negative number plus 360 rounds to 360 itself.
    if (turn >= 360.0)
        turn = 0.0;
    return turn;
}

double BinauralLocations::turnAfterDrag(double startTurn, double pixels)
{
    if (!std::isfinite(pixels))
        return normalizedTurn(startTurn);
    // `pixels` is the whole distance since startTurn was taken, not the step since the last move.
    return normalizedTurn(startTurn + pixels * kDegreesPerPixel);
}
