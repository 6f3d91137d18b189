/*
 * Turns a chosen shape into geometry that Qt Quick 3D can draw. Setting a new shape rebuilds at
 * once: a BinauralShapes function fills a local MeshBuilder, whose buffers, layout and bounds are
 * then handed to the base class.
 */
#include "BinauralMesh.h"

#include "BinauralShapes.h"
#include "MeshBuilder.h"

BinauralMesh::BinauralMesh(QQuick3DObject *parent) : QQuick3DGeometry(parent) {}

void BinauralMesh::setShape(Shape shape)
{
    // Setting the current shape again costs no rebuild and emits no signal.
    if (shape == m_shape)
        return;
    m_shape = shape;
    rebuild();
    emit shapeChanged();
}

void BinauralMesh::rebuild()
{
    MeshBuilder mesh;
    switch (m_shape) {
    case None:
        break;
    case Head:
        BinauralShapes::head(mesh);
        break;
    case Headphones:
        BinauralShapes::headphones(mesh);
        break;
    case CharacterHead:
        BinauralShapes::characterHead(mesh);
        break;
    case CharacterHeadphones:
        BinauralShapes::characterHeadphones(mesh);
        break;
    case CharacterBody:
        BinauralShapes::characterBody(mesh);
        break;
    case Point:
        BinauralShapes::point(mesh);
        break;
    case Ring:
        BinauralShapes::ring(mesh);
        break;
    }

    // Drops the previous shape's buffers and attributes, which would otherwise pile up. For None
    // nothing follows, so the geometry stays empty.
    clear();
    m_vertexCount = mesh.vertexCount();
    if (m_vertexCount > 0) {
        setPrimitiveType(PrimitiveType::Triangles);
        setStride(MeshBuilder::kStride);
        addAttribute(Attribute::PositionSemantic, 0, Attribute::F32Type);
        // Normals follow the three position floats, 12 bytes into each vertex.
        addAttribute(Attribute::NormalSemantic, 3 * int(sizeof(float)), Attribute::F32Type);
        addAttribute(Attribute::IndexSemantic, 0, Attribute::U32Type);
        setVertexData(mesh.vertexData());
        setIndexData(mesh.indexData());
        setBounds(mesh.minimum(), mesh.maximum());
    }
    update();
}
