#pragma once

#include <QByteArray>
#include <QList>
#include <QMatrix4x4>
#include <QVector2D>
#include <QVector3D>

#include <functional>

/// Collects triangle meshes made of parametric surfaces (grids over u and v) into one vertex
/// buffer of positions and smooth normals and one 32-bit index buffer, as Qt Quick 3D takes them.
///
/// Every part is oriented on its own so that its faces point outwards (by the sign of its enclosed
/// volume) and its normals are area-weighted averages of its faces: a generator only describes
/// the shape. Rows that collapse to a point (a sphere's poles, a tapered tip) share one vertex, and
/// a surface that wraps around in u has no seam.
class MeshBuilder
{
public:
    /// A point of a surface for u and v in [0, 1].
    using Surface = std::function<QVector3D(float u, float v)>;
    /// A point of a path for t in [0, 1].
    using Path = std::function<QVector3D(float t)>;

    /// Floats per vertex: position (x, y, z) then normal (x, y, z).
    static constexpr int kFloatsPerVertex = 6;
    static constexpr int kStride = kFloatsPerVertex * int(sizeof(float));

    /// A grid of uSteps × vSteps quads; with `wrapU` (`wrapV`) the last column (row) joins the
    /// first.
    void addSurface(int uSteps, int vSteps, const Surface &surface, bool wrapU = true,
                    bool wrapV = false, const QMatrix4x4 &transform = QMatrix4x4());

    /// An ellipsoid with the given half-axes, centred at the origin before `transform`.
    void addEllipsoid(const QVector3D &radii, int uSteps, int vSteps,
                      const QMatrix4x4 &transform = QMatrix4x4());
    /// A ring about the y axis in the xz plane: `major` to the tube's centre, tube radius `minor`.
    void addTorus(float major, float minor, int uSteps, int vSteps,
                  const QMatrix4x4 &transform = QMatrix4x4());
    /// A profile of (radius, height) points turned about the y axis. A radius of 0 at either end
    /// closes the solid there.
    void addLathe(const QList<QVector2D> &profile, int uSteps,
                  const QMatrix4x4 &transform = QMatrix4x4());
    /// A tube along `path`, its cross-section a superellipse (`roundness` 2 is an ellipse, larger
    /// is boxier) with half-sizes `side` along `reference` and `normal` across it, both scaled by
    /// `taper(t)`. `reference` must never lie along the path.
    void addSweep(const Path &path, const QVector3D &reference, float side, float normal,
                  float roundness, const std::function<float(float)> &taper, int uSteps,
                  int vSteps, const QMatrix4x4 &transform = QMatrix4x4());

    /// A transform applied to every part added from now on, before the part's own.
    void setPlacement(const QMatrix4x4 &placement) { m_placement = placement; }

    int vertexCount() const { return int(m_vertices.size() / kFloatsPerVertex); }
    int indexCount() const { return int(m_indices.size()); }
    const QList<float> &vertices() const { return m_vertices; }
    const QList<quint32> &indices() const { return m_indices; }
    QVector3D minimum() const { return m_min; }
    QVector3D maximum() const { return m_max; }

    QByteArray vertexData() const;
    QByteArray indexData() const;

private:
    QList<float> m_vertices;
    QList<quint32> m_indices;
    QVector3D m_min;
    QVector3D m_max;
    QMatrix4x4 m_placement;
};
