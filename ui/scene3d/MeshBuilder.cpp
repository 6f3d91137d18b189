/*
 * Turns parametric surfaces into shared vertex and index buffers. The ellipsoid, torus, lathe and
 * sweep methods each describe their shape as a function of u and v and leave the rest to
 * addSurface(). That samples a grid, merges collapsed rows, makes triangles, turns them outwards,
 * derives normals and appends the result. The order matters: normals follow the final winding, and
 * indices are shifted by the vertices already stored.
 */
#include "MeshBuilder.h"

#include <QtMath>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr float kTwoPi = float(2.0 * M_PI);

// Positions closer than this count as one point (a pole of a sphere, a tip).
constexpr float kSamePoint = 1e-4f;

// A negative base with a fractional exponent would give NaN, so the sign is put back afterwards:
// -0.25 to the power 0.5 gives -0.5.
float signedPower(float value, float exponent)
{
    return std::copysign(std::pow(std::abs(value), exponent), value);
}

} // namespace

void MeshBuilder::addSurface(int uSteps, int vSteps, const Surface &surface, bool wrapU, bool wrapV,
                             const QMatrix4x4 &transform)
{
    // A closed loop needs three steps to enclose an area, and at least one step keeps the
    // divisions below valid.
    uSteps = std::max(uSteps, wrapU ? 3 : 1);
    vSteps = std::max(vSteps, wrapV ? 3 : 1);
    // A wrapped direction drops its last sample, which would repeat the first: 4 steps give 4
    // columns when wrapped, 5 when not.
    const int columns = wrapU ? uSteps : uSteps + 1;
    const int rows = wrapV ? vSteps : vSteps + 1;

    // The part's own transform acts first, then the placement.
    const QMatrix4x4 placement = m_placement * transform;

    // The part's own points; a row that collapses to one point gets one vertex.
    QList<QVector3D> points;
    // Maps each grid cell to its vertex; the cells of a collapsed row share one index.
    QList<int> grid(columns * rows);
    QList<QVector3D> row(columns);
    for (int j = 0; j < rows; ++j) {
        const float v = float(j) / float(vSteps);
        bool collapsed = true;
        for (int i = 0; i < columns; ++i) {
            // Sampled after placement, so kSamePoint is measured in final units.
            row[i] = placement.map(surface(float(i) / float(uSteps), v));
            if ((row[i] - row[0]).length() > kSamePoint)
                collapsed = false;
        }
        if (collapsed && columns > 1) {
            const int index = int(points.size());
            points.append(row[0]);
            for (int i = 0; i < columns; ++i)
                grid[j * columns + i] = index;
        } else {
            for (int i = 0; i < columns; ++i) {
                grid[j * columns + i] = int(points.size());
                points.append(row[i]);
            }
        }
    }

    QList<quint32> triangles;
    // Quads touching a pole lose one of their triangles here, because two of its corners are the
    // same vertex.
    const auto add = [&](int a, int b, int c) {
        if (a == b || b == c || a == c)
            return;
        const QVector3D area = QVector3D::crossProduct(points[b] - points[a], points[c] - points[a]);
        if (area.lengthSquared() < 1e-14f)
            return;
        triangles << quint32(a) << quint32(b) << quint32(c);
    };
    for (int j = 0; j < vSteps; ++j) {
        // The modulo takes effect only when wrapping: with 4 wrapped columns, column 3 joins
        // column 0.
        const int j1 = (j + 1) % rows;
        for (int i = 0; i < uSteps; ++i) {
            const int i1 = (i + 1) % columns;
            const int a = grid[j * columns + i];
            const int b = grid[j * columns + i1];
            const int c = grid[j1 * columns + i];
            const int d = grid[j1 * columns + i1];
            // Both halves share the diagonal b–c and wind the same way, so one flip for the whole
            // part is enough later.
            add(a, c, b);
            add(b, c, d);
        }
    }

    // Outwards: the volume enclosed, measured from the part's centre, is positive.
    QVector3D centre;
    for (const QVector3D &p : points)
        centre += p;
    centre /= float(std::max<qsizetype>(points.size(), 1));
    double volume = 0.0;
    for (qsizetype t = 0; t < triangles.size(); t += 3) {
        const QVector3D p0 = points[triangles[t]] - centre;
        const QVector3D p1 = points[triangles[t + 1]] - centre;
        const QVector3D p2 = points[triangles[t + 2]] - centre;
        // Six times the signed volume; only its sign is used, so it is not divided.
        volume += double(QVector3D::dotProduct(p0, QVector3D::crossProduct(p1, p2)));
    }
    // Swapping two corners reverses a face. This also covers mirroring transforms, which turn the
    // winding round.
    if (volume < 0.0) {
        for (qsizetype t = 0; t < triangles.size(); t += 3)
            std::swap(triangles[t + 1], triangles[t + 2]);
    }

    QList<QVector3D> normals(points.size());
    for (qsizetype t = 0; t < triangles.size(); t += 3) {
        const QVector3D &p0 = points[triangles[t]];
        // Left unnormalised: its length is twice the face's area, which gives large faces more
        // weight.
        const QVector3D face = QVector3D::crossProduct(points[triangles[t + 1]] - p0, points[triangles[t + 2]] - p0);
        for (int k = 0; k < 3; ++k)
            normals[triangles[t + k]] += face;
    }

    const quint32 offset = quint32(vertexCount());
    // Starting from a real point keeps the origin out of the bounds of a mesh that lies elsewhere.
    if (m_vertices.isEmpty() && !points.isEmpty())
        m_min = m_max = points.first();
    for (qsizetype k = 0; k < points.size(); ++k) {
        const QVector3D &p = points[k];
        QVector3D n = normals[k].normalized();
        // A vertex without faces, or whose faces cancel out, takes the direction away from the
        // part's centre.
        if (n.isNull())
            n = (p - centre).normalized();
        m_vertices << p.x() << p.y() << p.z() << n.x() << n.y() << n.z();
        m_min = QVector3D(std::min(m_min.x(), p.x()), std::min(m_min.y(), p.y()), std::min(m_min.z(), p.z()));
        m_max = QVector3D(std::max(m_max.x(), p.x()), std::max(m_max.y(), p.y()), std::max(m_max.z(), p.z()));
    }
    for (quint32 index : triangles)
        m_indices << offset + index;
}

void MeshBuilder::addEllipsoid(const QVector3D &radii, int uSteps, int vSteps, const QMatrix4x4 &transform)
{
    // v runs from the +y pole to the -y pole, and u = 0 faces +z. The first and last rows
    // collapse, leaving uSteps × (vSteps - 1) + 2 vertices.
    addSurface(uSteps, vSteps, [radii](float u, float v) {
        const float around = kTwoPi * u;
        const float down = float(M_PI) * v;
        return QVector3D(radii.x() * std::sin(down) * std::sin(around), radii.y() * std::cos(down),
                         radii.z() * std::sin(down) * std::cos(around));
    }, true, false, transform);
}

void MeshBuilder::addTorus(float major, float minor, int uSteps, int vSteps, const QMatrix4x4 &transform)
{
    addSurface(uSteps, vSteps, [major, minor](float u, float v) {
        const float around = kTwoPi * u;
        const float tube = kTwoPi * v;
        const float r = major + minor * std::cos(tube);
        return QVector3D(r * std::sin(around), minor * std::sin(tube), r * std::cos(around));
    }, true, true, transform);
}

void MeshBuilder::addLathe(const QList<QVector2D> &profile, int uSteps, const QMatrix4x4 &transform)
{
    if (profile.size() < 2)
        return;
    const int last = int(profile.size()) - 1;
    addSurface(uSteps, last, [&profile, last](float u, float v) {
        // Each row lands on one profile point. Rounding matters because v × last may fall just
        // below a whole number, and truncating would repeat the previous point.
        const int k = std::clamp(int(std::lround(v * float(last))), 0, last);
        const QVector2D p = profile[k];
        const float around = kTwoPi * u;
        return QVector3D(p.x() * std::sin(around), p.y(), p.x() * std::cos(around));
    }, true, false, transform);
}

void MeshBuilder::addSweep(const Path &path, const QVector3D &reference, float side, float normal,
                           float roundness, const std::function<float(float)> &taper, int uSteps,
                           int vSteps, const QMatrix4x4 &transform)
{
    // Roundness 2 gives exponent 1, an ellipse. Roundness 4 gives 0.5, so at 45° the factor is
    // 0.84 instead of 0.71 and the corners fill out.
    const float exponent = 2.0f / std::max(roundness, 0.1f);
    const float h = 0.5f / float(std::max(vSteps, 1));
    addSurface(uSteps, vSteps, [&, exponent, h](float u, float t) {
        const QVector3D centre = path(t);
        // A central difference over one row step, one-sided at the ends so that the path is never
        // asked for t outside 0 to 1.
        const QVector3D tangent = (path(std::min(t + h, 1.0f)) - path(std::max(t - h, 0.0f))).normalized();
        // Removes the part of the reference along the path. If nothing remained, the cross-section
        // would shrink to a point.
        const QVector3D across = (reference - QVector3D::dotProduct(reference, tangent) * tangent).normalized();
        const QVector3D up = QVector3D::crossProduct(tangent, across);
        const float angle = kTwoPi * u;
        // A taper of 0 at an end collapses that row and closes the tube; otherwise the end stays
        // open.
        const float scale = taper ? taper(t) : 1.0f;
        return centre + scale * (side * signedPower(std::cos(angle), exponent) * across
                                 + normal * signedPower(std::sin(angle), exponent) * up);
    }, true, false, transform);
}

QByteArray MeshBuilder::vertexData() const
{
    return QByteArray(reinterpret_cast<const char *>(m_vertices.constData()),
                      qsizetype(m_vertices.size() * sizeof(float)));
}

QByteArray MeshBuilder::indexData() const
{
    return QByteArray(reinterpret_cast<const char *>(m_indices.constData()),
                      qsizetype(m_indices.size() * sizeof(quint32)));
}
