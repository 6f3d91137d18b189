/*
 * Checks the mesh builder on solids with known volumes, then the generated models, and last the Qt
 * Quick 3D geometry that carries them. The static helpers read positions and normals straight from
 * the interleaved vertex buffer and measure volume, winding and bounds. The model tests call the
 * BinauralShapes generators directly and compare extents in scene units, after each model's own
 * scaling. Most expectations are geometric limits instead of stored meshes, so a model may be
 * reshaped within them.
 */
#include "BinauralMesh.h"
#include "BinauralPicker.h"
#include "BinauralShapes.h"
#include "MeshBuilder.h"

#include <QtTest>

#include <functional>

// The chat space's generated models: the builder's surfaces are closed, outward and smooth, and
// the shapes sit where the scene expects them.
class tst_BinauralMesh : public QObject
{
    Q_OBJECT

    static QVector3D position(const MeshBuilder &mesh, quint32 index)
    {
        const float *v = mesh.vertices().constData() + index * MeshBuilder::kFloatsPerVertex;
        return QVector3D(v[0], v[1], v[2]);
    }
    static QVector3D normal(const MeshBuilder &mesh, int index)
    {
        // The normal follows the three position floats, hence the + 3.
        const float *v = mesh.vertices().constData() + index * MeshBuilder::kFloatsPerVertex + 3;
        return QVector3D(v[0], v[1], v[2]);
    }

    // Enclosed volume by the divergence theorem: positive when the faces point outwards.
    static double volume(const MeshBuilder &mesh)
    {
        double sum = 0.0;
        const QList<quint32> &ix = mesh.indices();
        for (qsizetype t = 0; t < ix.size(); t += 3) {
            // Each face adds six times the signed volume of the tetrahedron it forms with the
            // origin. For a closed mesh the sum does not depend on where the origin lies.
            sum += double(QVector3D::dotProduct(position(mesh, ix[t]),
                                                QVector3D::crossProduct(position(mesh, ix[t + 1]),
                                                                        position(mesh, ix[t + 2]))));
        }
        return sum / 6.0;
    }

    // Every face's winding agrees with the normals of its corners.
    static double facesAgreeingWithNormals(const MeshBuilder &mesh)
    {
        const QList<quint32> &ix = mesh.indices();
        int agree = 0;
        for (qsizetype t = 0; t < ix.size(); t += 3) {
            const QVector3D p0 = position(mesh, ix[t]);
            const QVector3D face = QVector3D::crossProduct(position(mesh, ix[t + 1]) - p0, position(mesh, ix[t + 2]) - p0);
            // The sum stands in for the average, since only the sign of the dot product counts.
            const QVector3D n = normal(mesh, int(ix[t])) + normal(mesh, int(ix[t + 1])) + normal(mesh, int(ix[t + 2]));
            if (QVector3D::dotProduct(face, n) > 0.0f)
                ++agree;
        }
        // A share instead of a yes or no, so that callers can choose how strict to be.
        return double(agree) / double(ix.size() / 3);
    }

    // A failing check returns from this helper alone: the test is marked as failed, but its caller
    // carries on.
    static void checkWellFormed(const MeshBuilder &mesh)
    {
        QVERIFY(mesh.vertexCount() > 0);
        QCOMPARE(mesh.indexCount() % 3, 0);
        for (quint32 index : mesh.indices())
            QVERIFY(index < quint32(mesh.vertexCount()));
        for (int k = 0; k < mesh.vertexCount(); ++k) {
            // Also catches null normals, whose length is 0.
            QVERIFY(qAbs(normal(mesh, k).length() - 1.0f) < 1e-3f);
            const QVector3D p = position(mesh, k);
            // No tolerance is needed, as the bounds are taken from the same floats as the
            // vertices.
            QVERIFY(p.x() >= mesh.minimum().x() && p.x() <= mesh.maximum().x());
            QVERIFY(p.y() >= mesh.minimum().y() && p.y() <= mesh.maximum().y());
            QVERIFY(p.z() >= mesh.minimum().z() && p.z() <= mesh.maximum().z());
        }
    }

    // The vertex nearest a point.
    static QVector3D nearest(const MeshBuilder &mesh, const QVector3D &to, QVector3D *normalOut = nullptr)
    {
        // Starts at vertex 0, so the mesh must not be empty; on a tie the earlier vertex stays.
        int best = 0;
        for (int k = 1; k < mesh.vertexCount(); ++k) {
            if ((position(mesh, k) - to).lengthSquared() < (position(mesh, best) - to).lengthSquared())
                best = k;
        }
        if (normalOut)
            *normalOut = normal(mesh, best);
        return position(mesh, best);
    }

private slots:
    void solidsAreClosedAndFaceOutwards_data()
    {
        // Each row gives a function that fills a builder, the exact volume of the smooth solid and
        // the vertex count that shows which rows and seams were merged.
        QTest::addColumn<std::function<void(MeshBuilder &)>>("make");
        QTest::addColumn<double>("expected");
        QTest::addColumn<int>("vertices");
        // 48 steps give 49 rows. The two at the poles collapse, leaving 47 rows of 64 vertices and
        // 2 single ones, 3010 in all.
        QTest::newRow("sphere") << std::function<void(MeshBuilder &)>([](MeshBuilder &m) {
            m.addEllipsoid(QVector3D(2, 2, 2), 64, 48);
        }) << 4.0 / 3.0 * M_PI * 8.0 << 64 * 47 + 2; // one vertex per pole
        // Moving and turning keep the volume at 8π, about 25.1. The solid lies away from the
        // origin, so its faces must be oriented about its own centre.
        QTest::newRow("ellipsoid turned") << std::function<void(MeshBuilder &)>([](MeshBuilder &m) {
            QMatrix4x4 t;
            t.translate(5, -3, 2);
            t.rotate(40, 1, 1, 0);
            m.addEllipsoid(QVector3D(1, 2, 3), 64, 48, t);
        }) << 4.0 / 3.0 * M_PI * 6.0 << 64 * 47 + 2;
        // The volume is 2π² × 5 × 1², about 98.7. Both directions wrap, so no row or column is
        // repeated.
        QTest::newRow("torus") << std::function<void(MeshBuilder &)>([](MeshBuilder &m) {
            m.addTorus(5, 1, 96, 32);
        }) << 2.0 * M_PI * M_PI * 5.0 << 96 * 32; // no seam in either direction
        // The profile's end points have radius 0 and become one vertex each; the two rims of 128
        // are shared by the caps and the wall, giving 258.
        QTest::newRow("lathe cylinder") << std::function<void(MeshBuilder &)>([](MeshBuilder &m) {
            m.addLathe({{0, 0}, {3, 0}, {3, 4}, {0, 4}}, 128);
        }) << M_PI * 9.0 * 4.0 << 2 * 128 + 2;
        // A negative scale reverses every face, so this passes only if the builder turns them
        // back.
        QTest::newRow("mirrored") << std::function<void(MeshBuilder &)>([](MeshBuilder &m) {
            QMatrix4x4 t;
            t.scale(-1, 1, 1);
            m.addEllipsoid(QVector3D(2, 2, 2), 64, 48, t);
        }) << 4.0 / 3.0 * M_PI * 8.0 << 64 * 47 + 2;
    }
    void solidsAreClosedAndFaceOutwards()
    {
        QFETCH(std::function<void(MeshBuilder &)>, make);
        QFETCH(double, expected);
        QFETCH(int, vertices);
        MeshBuilder mesh;
        make(mesh);
        checkWellFormed(mesh);
        QCOMPARE(mesh.vertexCount(), vertices);
        const double v = volume(mesh);
        // The flat faces cut slightly inside curved surfaces, so the volume is compared within 1
        // percent.
        QVERIFY2(qAbs(v - expected) / expected < 0.01, qPrintable(QStringLiteral("%1 vs %2").arg(v).arg(expected)));
        QCOMPARE(facesAgreeingWithNormals(mesh), 1.0);
    }

    void sweepFollowsItsPath()
    {
        // A round tube of radius 1 along the x axis from 0 to 10.
        MeshBuilder mesh;
        // The reference +z is at right angles to the path, as a sweep needs. No taper is given, so
        // the radius stays 1 throughout.
        mesh.addSweep([](float t) { return QVector3D(10 * t, 0, 0); }, QVector3D(0, 0, 1), 1, 1, 2, nullptr, 64, 10);
        checkWellFormed(mesh);
        QVERIFY(qAbs(mesh.minimum().x()) < 1e-4f && qAbs(mesh.maximum().x() - 10) < 1e-4f);
        // 64 steps divide by four, so vertices fall on the y and z axes and reach the full radius.
        QVERIFY(qAbs(mesh.maximum().y() - 1) < 1e-3f && qAbs(mesh.maximum().z() - 1) < 1e-3f);
        QVector3D n;
        // Row 5 of 10 lies at x = 5, so the nearest vertex is (5, 0, 1), where the tube faces +z.
        nearest(mesh, QVector3D(5, 0, 2), &n);
        QVERIFY(QVector3D::dotProduct(n, QVector3D(0, 0, 1)) > 0.99f);
        // A tapered tip closes in one vertex.
        MeshBuilder tip;
        tip.addSweep([](float t) { return QVector3D(10 * t, 0, 0); }, QVector3D(0, 0, 1), 1, 1, 2,
                     [](float t) { return 1 - t; }, 32, 10);
        // Of the 11 rows, the last has scale 0 and becomes one vertex: 320 + 1. The open start
        // keeps its 32.
        QCOMPARE(tip.vertexCount(), 32 * 10 + 1);
    }

    void buildsNothingFromNothing()
    {
        MeshBuilder mesh;
        // A single profile point spans no surface, so the builder has to stay empty without
        // failing.
        mesh.addLathe({{1, 0}}, 16);
        QCOMPARE(mesh.vertexCount(), 0);
        QVERIFY(mesh.vertexData().isEmpty());
    }

    void shapesAreWellFormed_data()
    {
        QTest::addColumn<int>("shape");
        QTest::newRow("head") << int(BinauralMesh::Head);
        QTest::newRow("headphones") << int(BinauralMesh::Headphones);
        QTest::newRow("character head") << int(BinauralMesh::CharacterHead);
        QTest::newRow("character headphones") << int(BinauralMesh::CharacterHeadphones);
        QTest::newRow("character body") << int(BinauralMesh::CharacterBody);
        QTest::newRow("point") << int(BinauralMesh::Point);
        QTest::newRow("ring") << int(BinauralMesh::Ring);
    }
    void shapesAreWellFormed()
    {
        QFETCH(int, shape);
        MeshBuilder mesh;
        // Fills a plain builder, because the checks need its indices and bounds. The ring falls to
        // the default case.
        switch (BinauralMesh::Shape(shape)) {
        case BinauralMesh::Head: BinauralShapes::head(mesh); break;
        case BinauralMesh::Headphones: BinauralShapes::headphones(mesh); break;
        case BinauralMesh::CharacterHead: BinauralShapes::characterHead(mesh); break;
        case BinauralMesh::CharacterHeadphones: BinauralShapes::characterHeadphones(mesh); break;
        case BinauralMesh::CharacterBody: BinauralShapes::characterBody(mesh); break;
        case BinauralMesh::Point: BinauralShapes::point(mesh); break;
        default: BinauralShapes::ring(mesh); break;
        }
        checkWellFormed(mesh);
        // Overlapping parts are counted more than once, so the total has no exact expected value
        // and just its sign is checked.
        QVERIFY(volume(mesh) > 0.0);
        // Leaves room for a few faces at sharp creases, where the averaged normals may lean away
        // from the face.
        QVERIFY(facesAgreeingWithNormals(mesh) > 0.999);
        // Left and right alike: every model is symmetric about the face's middle.
        QVERIFY(qAbs(mesh.minimum().x() + mesh.maximum().x()) < 0.05f);
    }

    void headFacesTheCamera()
    {
        MeshBuilder head;
        BinauralShapes::head(head);
        // The nose is the front-most point, in the middle of the face.
        int front = 0;
        for (int k = 1; k < head.vertexCount(); ++k) {
            if (position(head, k).z() > position(head, front).z())
                front = k;
        }
        const QVector3D tip = position(head, front);
        // The height includes the neck: from -19 to 10.2, times 1.5, is 43.8 units. The nose tip
        // may therefore lie up to about 6.6 below the centre.
        const float height = head.maximum().y() - head.minimum().y();
        QVERIFY2(qAbs(tip.x()) < 0.3f && tip.y() < 0.0f && tip.y() > -0.15f * height,
                 qPrintable(QStringLiteral("%1 %2 %3").arg(tip.x()).arg(tip.y()).arg(tip.z())));
        QVERIFY(tip.z() > 10.0f);
        // The widest points are the ears, at the sides, level with the eyes and behind the face.
        int widest = 0;
        for (int k = 1; k < head.vertexCount(); ++k) {
            if (position(head, k).x() > position(head, widest).x())
                widest = k;
        }
        const QVector3D ear = position(head, widest);
        // The ears are centred at y = 0.2 and z = -0.9 before scaling, so 0.3 and -1.35 here, well
        // within the limits.
        QVERIFY2(qAbs(ear.y()) < 0.1f * height && ear.z() < 0.0f,
                 qPrintable(QStringLiteral("%1 %2 %3").arg(ear.x()).arg(ear.y()).arg(ear.z())));
        // Lit from the front: the face's normal there points at the camera.
        QVector3D n;
        // The probe lies in front of the face above the nose, so the nearest vertex belongs to the
        // forehead area.
        nearest(head, QVector3D(0, 5, 20), &n);
        QVERIFY(n.z() > 0.5f);
    }

    void headphonesFitOverTheHead_data()
    {
        QTest::addColumn<bool>("character");
        QTest::newRow("standard") << false;
        QTest::newRow("character") << true;
    }
    void headphonesFitOverTheHead()
    {
        QFETCH(bool, character);
        MeshBuilder head;
        MeshBuilder phones;
        if (character) {
            BinauralShapes::characterHead(head);
            BinauralShapes::characterHeadphones(phones);
        } else {
            BinauralShapes::head(head);
            BinauralShapes::headphones(phones);
        }
        // Cups outside the ears, band above the crown (the character's wisp rises through it).
        QVERIFY(phones.maximum().x() > head.maximum().x() + 2.0f);
        // Both sides are checked, since a cup placed wrongly on one side would not show on the
        // other. The standard cups reach about 17.9, the ears about 12.3.
        QVERIFY(phones.minimum().x() < head.minimum().x() - 2.0f);
        // Over the crown, beside the middle: the band's underside clears the head.
        float crown = -100.0f;
        for (int k = 0; k < head.vertexCount(); ++k) {
            const QVector3D p = position(head, k);
            // Takes a narrow patch at x 2.4 to 3.6 under the band. The character's wisp rises at x
            // = 0 and stays outside it.
            if (qAbs(p.x() - 3.0f) < 0.6f && qAbs(p.z() + 0.9f) < 1.5f)
                crown = std::max(crown, p.y());
        }
        float underside = 100.0f;
        for (int k = 0; k < phones.vertexCount(); ++k) {
            const QVector3D p = position(phones, k);
            // The height limit keeps to the band and its padding; the lowest vertex found there is
            // the underside.
            if (qAbs(p.x() - 3.0f) < 0.6f && p.y() > 8.0f)
                underside = std::min(underside, p.y());
        }
        // Bounded on both sides: the band must not cut into the head, nor float 3 units or more
        // above it.
        QVERIFY2(underside > crown && underside < crown + 3.0f,
                 qPrintable(QStringLiteral("%1 %2").arg(underside).arg(crown)));
        // No part of the headphones comes near the face.
        QVERIFY(phones.maximum().z() < 0.5f * head.maximum().z());
    }

    void characterStandsBelowItsHead()
    {
        MeshBuilder head;
        MeshBuilder body;
        BinauralShapes::characterHead(head);
        BinauralShapes::characterBody(body);
        // The neck is the body's highest part, at -6.5 × 1.35, about -8.8.
        QVERIFY(body.maximum().y() < head.maximum().y() - 10.0f);
        // The torso ends at -27 × 1.35, about -36.5.
        QVERIFY(body.minimum().y() < -25.0f);
        QVERIFY(body.maximum().x() > 9.0f); // arms beside the torso
    }

    void ringCarriesThePoints()
    {
        MeshBuilder ring;
        BinauralShapes::ring(ring);
        // The outer edge is the ring's radius of 40 plus the tube's 0.2.
        QVERIFY(qAbs(ring.maximum().x() - 40.2f) < 0.05f && qAbs(ring.minimum().z() + 40.2f) < 0.05f);
        QVERIFY(ring.maximum().y() < 0.25f);
        // The points: the built-in sphere's size, drawn at 0.05 — what a click must meet.
        MeshBuilder point;
        BinauralShapes::point(point);
        // 50 × 0.05 = 2.5. This ties the drawn size to the radius the picker tests, so changing
        // one alone fails here.
        QVERIFY(qAbs(point.maximum().x() * 0.05f - BinauralPicker::kPointRadius) < 1e-3f);
        QVERIFY(qAbs(point.minimum().y() * 0.05f + BinauralPicker::kPointRadius) < 1e-3f);
    }

    void geometryCarriesTheMesh()
    {
        BinauralMesh geometry;
        QSignalSpy changed(&geometry, &BinauralMesh::shapeChanged);
        QCOMPARE(geometry.vertexCount(), 0);
        geometry.setShape(BinauralMesh::Head);
        QCOMPARE(changed.count(), 1);
        // The head's main surface alone has 108 × 83 + 2 = 8966 vertices.
        QVERIFY(geometry.vertexCount() > 5000);
        QCOMPARE(geometry.stride(), MeshBuilder::kStride);
        QCOMPARE(geometry.attributeCount(), 3);
        // Each vertex takes 6 floats, 24 bytes, so the buffer's size must match the reported
        // count.
        QCOMPARE(geometry.vertexData().size(), geometry.vertexCount() * MeshBuilder::kStride);
        QVERIFY(geometry.indexData().size() > 0);
        QVERIFY(geometry.boundsMax().z() > 10.0f);
        // Setting the same shape again must not signal a change.
        geometry.setShape(BinauralMesh::Head);
        QCOMPARE(changed.count(), 1);
        // Going back to None must empty the buffer as well as the count, or the old model would
        // remain.
        geometry.setShape(BinauralMesh::None);
        QCOMPARE(geometry.vertexCount(), 0);
        QVERIFY(geometry.vertexData().isEmpty());
    }
};

// Runs without a GUI application, as building geometry here needs no window.
QTEST_GUILESS_MAIN(tst_BinauralMesh)
#include "tst_binauralmesh.moc"
