/*
 * Casts a ray against the location points' spheres and then against the listener's triangles, so a
 * point counts only where the listener leaves it in view. pick() turns the ray back into the
 * unturned scene, keeps the nearest sphere and gives it up if a triangle lies nearer. The
 * triangles come from the BinauralShapes generators. The setters store state that the next pick()
 * reads.
 */
#include "BinauralPicker.h"

#include "BinauralLocations.h"
#include "BinauralShapes.h"
#include "MeshBuilder.h"

#include <QMatrix4x4>

#include <cmath>
#include <limits>

namespace {

// The listener's triangles, three corners each, built once per style.
std::vector<QVector3D> triangles(bool licensed)
{
    MeshBuilder mesh;
    if (licensed) {
        BinauralShapes::characterHead(mesh);
        BinauralShapes::characterHeadphones(mesh);
        BinauralShapes::characterBody(mesh);
    } else {
        BinauralShapes::head(mesh);
        BinauralShapes::headphones(mesh);
    }
    std::vector<QVector3D> corners;
    corners.reserve(size_t(mesh.indexCount()));
    const float *v = mesh.vertices().constData();
    // Indices are expanded into plain corners and the normals skipped: index 10 starts at float
    // 60, and its position is floats 60 to 62.
    for (quint32 index : mesh.indices()) {
        const float *p = v + index * MeshBuilder::kFloatsPerVertex;
        corners.emplace_back(p[0], p[1], p[2]);
    }
    return corners;
}

// Distance along the ray to the sphere, or infinity.
float hitSphere(const QVector3D &origin, const QVector3D &direction, const QVector3D &centre, float radius)
{
    const QVector3D towards = origin - centre;
    // Solves t² + 2bt + c = 0, which holds only for a unit direction. From (0, 0, 10) along -z to
    // a sphere of radius 2.5 at the origin, b = -10, c = 93.75 and t = 7.5.
    const float b = QVector3D::dotProduct(towards, direction);
    const float c = towards.lengthSquared() - radius * radius;
    const float discriminant = b * b - c;
    if (discriminant < 0.0f)
        return std::numeric_limits<float>::infinity();
    const float root = std::sqrt(discriminant);
    // A negative near root means the origin is inside the sphere or past it; the far root tells
    // which.
    const float t = -b - root >= 0.0f ? -b - root : -b + root;
    return t >= 0.0f ? t : std::numeric_limits<float>::infinity();
}

// Möller–Trumbore: distance along the ray to the triangle, or infinity.
float hitTriangle(const QVector3D &origin, const QVector3D &direction, const QVector3D &a, const QVector3D &b,
                  const QVector3D &c)
{
    constexpr float kNone = std::numeric_limits<float>::infinity();
    const QVector3D ab = b - a;
    const QVector3D ac = c - a;
    const QVector3D p = QVector3D::crossProduct(direction, ac);
    const float determinant = QVector3D::dotProduct(ab, p);
    // The ray runs parallel to the triangle's plane, or the triangle has no area. Taking the
    // absolute value lets both sides of a face hide a point.
    if (std::abs(determinant) < 1e-9f)
        return kNone;
    const float inverse = 1.0f / determinant;
    const QVector3D s = origin - a;
    const float u = QVector3D::dotProduct(s, p) * inverse;
    if (u < 0.0f || u > 1.0f)
        return kNone;
    const QVector3D q = QVector3D::crossProduct(s, ab);
    const float v = QVector3D::dotProduct(direction, q) * inverse;
    if (v < 0.0f || u + v > 1.0f)
        return kNone;
    const float t = QVector3D::dotProduct(ac, q) * inverse;
    return t >= 0.0f ? t : kNone;
}

} // namespace

BinauralPicker::BinauralPicker(QObject *parent) : QObject(parent) {}

void BinauralPicker::setLicensed(bool licensed)
{
    if (licensed == m_licensed)
        return;
    m_licensed = licensed;
    emit licensedChanged();
}

void BinauralPicker::setTurn(double degrees)
{
    if (degrees == m_turn)
        return;
    m_turn = degrees;
    emit turnChanged();
}

const std::vector<QVector3D> &BinauralPicker::listener() const
{
    // Both styles are built on the first call and shared by all pickers, so the returned reference
    // stays valid.
    static const std::vector<QVector3D> standard = triangles(false);
    static const std::vector<QVector3D> character = triangles(true);
    return m_licensed ? character : standard;
}

int BinauralPicker::pick(const QVector3D &origin, const QVector3D &direction) const
{
    if (direction.isNull() || !std::isfinite(origin.lengthSquared()) || !std::isfinite(direction.lengthSquared()))
        return -1;
    // Into the scene's own frame: undo the turn.
    QMatrix4x4 unturn;
    unturn.rotate(float(-m_turn), 0, 1, 0);
    const QVector3D o = unturn.map(origin);
    // Unit length makes sphere and triangle distances comparable.
    const QVector3D d = unturn.mapVector(direction).normalized();

    int nearest = -1;
    float nearestT = std::numeric_limits<float>::infinity();
    for (int value : BinauralLocations::values()) {
        const float t = hitSphere(o, d, BinauralLocations::position(value), kPointRadius);
        if (t < nearestT) {
            nearestT = t;
            nearest = value;
        }
    }
    if (nearest < 0)
        return -1;
    // Only now is the listener worth testing: is it in front of the point?
    const std::vector<QVector3D> &corners = listener();
    // One nearer triangle is enough, so the order does not matter; a miss is infinity and never
    // hides the point.
    for (size_t k = 0; k + 2 < corners.size(); k += 3) {
        if (hitTriangle(o, d, corners[k], corners[k + 1], corners[k + 2]) < nearestT)
            return -1;
    }
    return nearest;
}
