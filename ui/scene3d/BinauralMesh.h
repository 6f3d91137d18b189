#pragma once

#include <QQuick3DGeometry>
#include <QtQml/qqmlregistration.h>

/// One model of the 3-D chat space as Qt Quick 3D geometry, generated when its shape is set
/// (see BinauralShapes): positions and smooth normals, indexed triangles.
class BinauralMesh : public QQuick3DGeometry
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Shape shape READ shape WRITE setShape NOTIFY shapeChanged)
    Q_PROPERTY(int vertexCount READ vertexCount NOTIFY shapeChanged)

public:
    enum Shape {
        None,
        Head,
        Headphones,
        CharacterHead,
        CharacterHeadphones,
        CharacterBody,
        Point,
        Ring,
    };
    Q_ENUM(Shape)

    explicit BinauralMesh(QQuick3DObject *parent = nullptr);

    Shape shape() const { return m_shape; }
    void setShape(Shape shape);
    int vertexCount() const { return m_vertexCount; }

signals:
    void shapeChanged();

private:
    void rebuild();

    Shape m_shape = None;
    int m_vertexCount = 0;
};
