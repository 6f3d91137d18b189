#include "BinauralShapes.h"

#include "MeshBuilder.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kPi = float(M_PI);

// 0 at `from`, 1 at `to` (either order), smooth in between.
float ramp(float from, float to, float x)
{
    const float t = std::clamp((x - from) / (to - from), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

// A bump of height 1 at (cx, cy), falling off over sx and sy.
float bump(float x, float y, float cx, float cy, float sx, float sy)
{
    const float dx = (x - cx) / sx;
    const float dy = (y - cy) / sy;
    return std::exp(-(dx * dx + dy * dy));
}

QVector3D unitSphere(float u, float v)
{
    const float around = 2.0f * kPi * u; // 0 faces forwards (+z), growing towards +x
    const float down = kPi * v;          // 0 at the top
    return QVector3D(std::sin(down) * std::sin(around), std::cos(down), std::sin(down) * std::cos(around));
}

QMatrix4x4 placed(const QVector3D &at, float rx = 0, float ry = 0, float rz = 0)
{
    QMatrix4x4 m;
    m.translate(at);
    m.rotate(ry, 0, 1, 0);
    m.rotate(rx, 1, 0, 0);
    m.rotate(rz, 0, 0, 1);
    return m;
}

// Over-ear headphones for a head of the given half-width at ear height and height of the crown:
// two cups with cushions on the x axis, a band over the top ending in sliders in the cups.
struct HeadphoneFit
{
    float halfWidth;  // head surface at the ears
    float crown;      // top of the head (with hair)
    float earY;       // height of the cups' centre
    float earZ;       // depth of the cups' centre
    float cupRadius;  // of the shell
    float cupDepth;   // of the shell, outwards
};

void buildHeadphones(MeshBuilder &mesh, const HeadphoneFit &fit)
{
    const float cushionMinor = fit.cupRadius * 0.25f;
    const float cushionMajor = fit.cupRadius * 0.72f;
    const float cushionX = fit.halfWidth + cushionMinor * 0.95f;
    const float shellX = cushionX + cushionMinor * 0.6f;
    const float r = fit.cupRadius;
    const float d = fit.cupDepth;
    // Shell profile (radius, height along the cup's axis), closed on both faces.
    const QList<QVector2D> shell{
        {0.0f, 0.0f}, {0.92f * r, 0.0f}, {0.99f * r, 0.08f * d}, {1.0f * r, 0.3f * d},
        {0.97f * r, 0.55f * d}, {0.86f * r, 0.78f * d}, {0.62f * r, 0.94f * d}, {0.3f * r, 1.0f * d},
        {0.0f, 1.0f * d},
    };
    for (const float side : {1.0f, -1.0f}) {
        // Cup axes point outwards along x: turn the y axis of a lathe onto ±x.
        QMatrix4x4 cup;
        cup.translate(side * shellX, fit.earY, fit.earZ);
        cup.rotate(-90.0f * side, 0, 0, 1);
        mesh.addLathe(shell, 32, cup);
        // A trim ring on the outer face.
        QMatrix4x4 trim = cup;
        trim.translate(0, d * 0.97f, 0);
        mesh.addTorus(0.55f * r, 0.06f * r, 32, 6, trim);
        QMatrix4x4 cushion;
        cushion.translate(side * cushionX, fit.earY, fit.earZ);
        cushion.rotate(90.0f, 0, 0, 1);
        mesh.addTorus(cushionMajor, cushionMinor, 32, 10, cushion);
    }

    // The band: up out of one cup, over the crown, down into the other.
    const float bandX = shellX + 0.45f * d;
    const float shoulder = fit.earY + 0.95f * r;
    const float clearance = fit.crown + 1.3f;
    const float rise = clearance - shoulder;
    const float stubBottom = fit.earY + 0.55f * r;
    const auto band = [=](float t) {
        constexpr float stub = 0.08f;
        if (t < stub)
            return QVector3D(bandX, stubBottom + (shoulder - stubBottom) * t / stub, fit.earZ);
        if (t > 1.0f - stub)
            return QVector3D(-bandX, stubBottom + (shoulder - stubBottom) * (1.0f - t) / stub, fit.earZ);
        const float a = kPi * (t - stub) / (1.0f - 2.0f * stub);
        return QVector3D(bandX * std::cos(a), shoulder + rise * std::sin(a), fit.earZ);
    };
    mesh.addSweep(band, QVector3D(0, 0, 1), 0.3f * r, 0.11f * r, 4.0f, nullptr, 16, 72);
    // The padding under the band's top.
    const auto pad = [=](float t) {
        const float a = kPi * (0.22f + 0.56f * t);
        return QVector3D((bandX - 0.5f) * std::cos(a), shoulder + (rise - 0.5f) * std::sin(a), fit.earZ);
    };
    mesh.addSweep(pad, QVector3D(0, 0, 1), 0.22f * r, 0.12f * r, 2.5f,
                  [](float t) { return std::sqrt(std::max(0.0f, std::sin(kPi * t))) * 0.9f + 0.1f; }, 12, 32);
}

// The standard head: a stylised sculpture head on a short neck.
QVector3D headSurface(float u, float v)
{
    const QVector3D d = unitSphere(u, v);
    const float low = ramp(0.05f, -0.85f, d.y()); // 0 over the cheekbones, 1 at the chin
    float rx = 7.6f * (1.0f - 0.30f * low);
    float ry = 10.2f;
    float rz = d.z() < 0.0f ? 9.0f * (1.06f - 0.34f * low) : 9.0f * (1.0f - 0.08f * low);
    QVector3D p(d.x() * rx, d.y() * ry, d.z() * rz);

    // Features on the face, pushed along +z where the surface faces forwards.
    const float front = ramp(0.25f, 0.75f, d.z());
    if (front > 0.0f) {
        const float x = p.x();
        const float y = p.y();
        const float ax = std::abs(x);
        // Nose: a ridge from the bridge to the tip, falling away under the tip.
        const float along = ramp(2.0f, -2.4f, y);
        const float under = ramp(-3.4f, -2.4f, y);
        const float width = 0.55f + 0.65f * along;
        const float nose = (0.3f + 2.1f * along) * under * std::exp(-std::pow(ax / width, 2.2f));
        const float eyes = -0.9f * bump(ax, y, 2.8f, 1.3f, 1.3f, 0.9f);
        const float brow = 0.55f * bump(ax, y, 2.7f, 2.9f, 1.9f, 0.55f);
        const float cheeks = 0.45f * bump(ax, y, 4.0f, -1.6f, 1.6f, 1.4f);
        const float lips = 0.35f * (bump(ax, y, 0.0f, -4.6f, 1.9f, 0.35f) + bump(ax, y, 0.0f, -5.5f, 1.6f, 0.35f));
        const float mouth = -0.3f * bump(ax, y, 0.0f, -5.05f, 2.2f, 0.18f);
        const float chin = 0.45f * bump(ax, y, 0.0f, -7.6f, 1.9f, 1.0f);
        p.setZ(p.z() + front * (nose + eyes + brow + cheeks + lips + mouth + chin));
    }
    return p;
}

// The licensed edition's character: a round head with a hair cap, a fringe and one curling wisp.
QVector3D characterHeadSurface(float u, float v)
{
    const QVector3D d = unitSphere(u, v);
    const float low = ramp(0.0f, -0.9f, d.y());
    QVector3D p(d.x() * 9.2f * (1.0f - 0.18f * low), d.y() * 8.6f, d.z() * 8.8f * (1.0f - 0.08f * low));

    // Hair: a cap over the top and back, ending in a fringe of strands over the forehead.
    const float strands = 0.6f * std::cos(p.x() * 1.5f);
    const float fringe = d.z() > 0.0f ? 2.6f + strands - 2.0f * (1.0f - d.z()) : -3.5f + 1.5f * d.z();
    const float hair = 0.9f * ramp(fringe - 0.6f, fringe + 0.4f, p.y());
    p += d * hair;

    const float front = ramp(0.3f, 0.8f, d.z());
    if (front > 0.0f) {
        const float ax = std::abs(p.x());
        const float y = p.y();
        const float nose = 0.6f * bump(ax, y, 0.0f, -1.6f, 0.8f, 0.7f);
        const float cheeks = 0.5f * bump(ax, y, 3.6f, -2.6f, 1.5f, 1.1f);
        const float mouth = -0.25f * bump(ax, y, 0.0f, -4.2f, 1.3f, 0.2f);
        p.setZ(p.z() + front * (nose + cheeks + mouth));
    }
    return p;
}

// The listeners are modelled at about life size (a head some 20 units high) and shown larger,
// so that they fill the middle of the ring.
constexpr float kHeadScale = 1.5f;
constexpr float kCharacterScale = 1.35f;

QMatrix4x4 scaled(float factor)
{
    QMatrix4x4 m;
    m.scale(factor);
    return m;
}

} // namespace

namespace BinauralShapes {

void head(MeshBuilder &mesh)
{
    mesh.setPlacement(scaled(kHeadScale));
    mesh.addSurface(108, 84, headSurface, true);
    // Ears, tilted back a little.
    for (const float side : {1.0f, -1.0f}) {
        mesh.addEllipsoid(QVector3D(0.9f, 2.7f, 1.7f), 20, 12,
                          placed(QVector3D(side * 7.2f, 0.2f, -0.9f), -12.0f, side * 14.0f));
        mesh.addEllipsoid(QVector3D(0.6f, 0.9f, 0.8f), 10, 8,
                          placed(QVector3D(side * 7.4f, -2.2f, -0.6f)));
    }
    // Neck on a short plinth, behind the face's centre.
    const QList<QVector2D> neck{
        {0.0f, -19.0f}, {5.0f, -19.0f}, {5.5f, -18.7f}, {5.6f, -18.2f}, {5.2f, -17.6f},
        {4.5f, -16.6f}, {4.0f, -14.5f}, {3.85f, -11.0f}, {3.85f, -6.0f}, {0.0f, -4.0f},
    };
    mesh.addLathe(neck, 32, placed(QVector3D(0.0f, 0.0f, -1.4f)));
}

void headphones(MeshBuilder &mesh)
{
    mesh.setPlacement(scaled(kHeadScale));
    buildHeadphones(mesh, {7.6f, 10.2f, -0.3f, -0.6f, 4.0f, 2.6f});
}

void characterHead(MeshBuilder &mesh)
{
    mesh.setPlacement(scaled(kCharacterScale));
    mesh.addSurface(108, 84, characterHeadSurface, true);
    for (const float side : {1.0f, -1.0f}) {
        // Eyes, set into the face.
        mesh.addEllipsoid(QVector3D(1.0f, 1.45f, 0.7f), 16, 12,
                          placed(QVector3D(side * 3.1f, 0.2f, 7.9f), 0.0f, side * 20.0f));
        mesh.addEllipsoid(QVector3D(0.8f, 2.0f, 1.3f), 16, 10,
                          placed(QVector3D(side * 8.7f, -0.6f, -0.6f), -10.0f, side * 12.0f));
    }
    // The wisp: a tapering strand rising from the crown and curling forwards.
    const auto wisp = [](float t) {
        const float turn = kPi * (0.15f + 1.45f * t);
        const float radius = 3.0f * (1.0f - 0.55f * t);
        return QVector3D(0.0f, 12.0f - radius * std::cos(turn), 0.9f + radius * std::sin(turn) - 1.2f);
    };
    mesh.addSweep(wisp, QVector3D(1, 0, 0), 0.95f, 0.6f, 2.0f,
                  [](float t) { return std::pow(1.0f - t, 0.7f) * std::min(1.0f, 0.35f + t * 6.0f); }, 12, 40);
}

void characterHeadphones(MeshBuilder &mesh)
{
    mesh.setPlacement(scaled(kCharacterScale));
    buildHeadphones(mesh, {9.2f, 9.5f, -0.6f, -0.6f, 4.3f, 3.0f});
}

void characterBody(MeshBuilder &mesh)
{
    mesh.setPlacement(scaled(kCharacterScale));
    // Neck and a rounded torso, wider than deep.
    const QList<QVector2D> neck{{0.0f, -11.0f}, {2.7f, -11.0f}, {2.6f, -8.0f}, {0.0f, -6.5f}};
    mesh.addLathe(neck, 24, placed(QVector3D(0.0f, 0.0f, -0.8f)));
    QList<QVector2D> torso;
    torso << QVector2D(0.0f, -9.8f);
    constexpr int steps = 24;
    for (int k = 0; k <= steps; ++k) {
        const float t = float(k) / float(steps);
        const float y = -10.0f - 17.0f * t;
        // Shoulders round out quickly, the waist narrows a little, the bottom rounds off.
        const float shoulders = std::sqrt(std::min(1.0f, t * 6.0f));
        const float bottom = std::sqrt(std::max(0.0f, 1.0f - std::pow(std::max(0.0f, t - 0.8f) / 0.2f, 2.0f)));
        const float radius = 6.4f * shoulders * bottom * (1.0f - 0.1f * std::sin(kPi * t));
        torso << QVector2D(std::max(radius, 0.0f), y);
    }
    QMatrix4x4 oval;
    oval.translate(0.0f, 0.0f, -0.8f);
    oval.scale(1.2f, 1.0f, 0.8f);
    mesh.addLathe(torso, 32, oval);
    // Arms hanging a little away from the body, hands at their ends.
    for (const float side : {1.0f, -1.0f}) {
        const auto arm = [side](float t) {
            return QVector3D(side * (7.0f + 2.3f * t + 0.6f * std::sin(kPi * t)), -12.0f - 10.5f * t,
                             -0.8f + 0.8f * std::sin(kPi * t));
        };
        mesh.addSweep(arm, QVector3D(0, 0, 1), 1.7f, 1.7f, 2.0f,
                      [](float t) { return 1.0f - 0.15f * t; }, 12, 16);
        mesh.addEllipsoid(QVector3D(1.6f, 1.9f, 1.6f), 12, 10, placed(QVector3D(side * 9.3f, -22.8f, -0.8f)));
    }
}

void point(MeshBuilder &mesh)
{
    // As large as Qt Quick 3D's built-in sphere (radius 50), which the scene scales down, but
    // with a few hundred faces instead of thousands: eleven of them are drawn every frame.
    mesh.addEllipsoid(QVector3D(50.0f, 50.0f, 50.0f), 20, 14);
}

void ring(MeshBuilder &mesh)
{
    mesh.addTorus(40.0f, 0.2f, 192, 4);
}

} // namespace BinauralShapes
