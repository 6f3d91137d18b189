/*
 * Feeds meter frames into a RippleModel and draws its live discs in the Qt Quick scene graph.
 * advance() and clear() change the model and request a repaint; the scene graph answers with
 * updatePaintNode(), which rebuilds the drawing from the model as triangles or, on the software
 * renderer, as an image. m_shown carries the outcome of one drawing to the next frame, so the
 * frame in which the last disc vanishes is still painted and later silent ones are not. Both
 * drawing paths share segmentsFor() and inside().
 */
#include "RippleMeter.h"

#include <QImage>
#include <QPainter>
#include <QQuickWindow>
#include <QSGGeometryNode>
#include <QSGImageNode>
#include <QSGRendererInterface>
#include <QSGTexture>
#include <QSGVertexColorMaterial>

#include <algorithm>
#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int kMinSegments = 8;
// At most 14 discs of 1 + 2 * 96 = 193 vertices make 2702 in all, well within the 16-bit indices
// of fillGeometry().
constexpr int kMaxSegments = 96;

// Enough corners that no edge of a disc is longer than about three pixels on screen.
int segmentsFor(double radiusPixels)
{
    // A radius of 20 pixels gives 41.9, so 42 segments. Below about 3.8 pixels the lower bound
    // takes over, above about 46 the upper one.
    return std::clamp(int(std::ceil(2 * kPi * radiusPixels / 3)), kMinSegments, kMaxSegments);
}

// A point of a disc's outline, pulled onto the meter's rim when it lies outside the meter.
QPointF inside(QPointF point, QPointF centre, double radius)
{
    const QPointF offset = point - centre;
    const double distance = std::hypot(offset.x(), offset.y());
    if (distance <= radius || distance == 0)
        return point;
    // Shortens the offset along its ray from the centre: with radius 50, an offset of (60, 80) has
    // length 100 and becomes (30, 40).
    return centre + offset * (radius / distance);
}

} // namespace

RippleMeter::RippleMeter(QQuickItem *parent) : QQuickItem(parent)
{
    // Without this flag the scene graph never calls updatePaintNode().
    setFlag(ItemHasContents, true);
    m_colors[RippleModel::Low] = QColor(0x33, 0xb2, 0xe5);
    m_colors[RippleModel::Ok] = QColor(0x33, 0xb2, 0xe5);
    m_colors[RippleModel::Over] = QColor(0xff, 0x00, 0xff);
}

void RippleMeter::setColor(RippleModel::Zone zone, const QColor &color)
{
    if (m_colors[zone] == color)
        return;
    m_colors[zone] = color;
    emit colorsChanged();
    redraw();
}

QList<int> RippleMeter::meterChannels() const
{
    QList<int> channels;
    for (int i = 0; i < RippleModel::kChannels; ++i)
        channels.append(RippleModel::meterChannel(i));
    return channels;
}

QList<qreal> RippleMeter::levels() const
{
    QList<qreal> levels;
    for (int i = 0; i < RippleModel::kChannels; ++i)
        levels.append(m_model.channel(i).level);
    return levels;
}

void RippleMeter::advance(int frame, const QList<int> &values, bool active)
{
    std::array<int, RippleModel::kChannels> meterValues;
    meterValues.fill(RippleModel::kFloor);
    // Positions without a value keep kFloor, which the model turns into level 0; values past the
    // seventh are ignored.
    for (int i = 0; i < RippleModel::kChannels && i < values.size(); ++i)
        meterValues[std::size_t(i)] = values.at(i);
    m_frame = frame;
    m_model.advanceValues(frame, meterValues, active);
    // Silence leaves nothing to draw: the window is not asked for a frame.
    if (m_shown || m_model.anyVisible())
        redraw();
    // Emitted even when nothing is redrawn, because the frame number and the levels can change
    // without a visible disc.
    emit framed();
}

void RippleMeter::clear()
{
    // Drops the ripples but leaves the channel levels and m_frame as they were. m_shown stays set
    // until the next drawing finds nothing visible.
    m_model.clear();
    if (m_shown)
        redraw();
    emit framed();
}

QVariantList RippleMeter::ripples() const
{
    QVariantList list;
    for (int i = 0; i < RippleModel::kChannels; ++i) {
        const RippleModel::Channel &channel = m_model.channel(i);
        // Discs of radius 0, such as one just born, are listed too, although both drawing paths
        // skip them.
        for (int k = 0; k < channel.count; ++k) {
            const RippleModel::Ripple &ripple = channel.ripples[std::size_t(k)];
            const QPointF centre = m_model.centre(i, ripple);
            list.append(QVariantMap{{QStringLiteral("channel"), i},
                                    {QStringLiteral("x"), centre.x()},
                                    {QStringLiteral("y"), centre.y()},
                                    {QStringLiteral("radius"), m_model.radius(ripple)},
                                    {QStringLiteral("alpha"), ripple.alpha},
                                    {QStringLiteral("zone"), int(RippleModel::zone(ripple.birthLevel))}});
        }
    }
    return list;
}

void RippleMeter::redraw()
{
    // An item that is not shown would still make its window draw a frame.
    if (isVisible())
        update();
}

void RippleMeter::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // The meter spans the shorter side and sits in the top-left corner: a 200 by 100 item gets a
    // circle of diameter 100 centred on (50, 50).
    m_model.setWidth(std::min(newGeometry.width(), newGeometry.height()));
    if (newGeometry.size() != oldGeometry.size())
        redraw();
}

void RippleMeter::itemChange(ItemChange change, const ItemChangeData &value)
{
    QQuickItem::itemChange(change, value);
    // redraw() drops requests while the item is hidden, so becoming visible has to ask for the
    // drawing that was missed.
    if (change == ItemVisibleHasChanged && value.boolValue)
        update();
}

qreal RippleMeter::pixelsPerUnit() const
{
    const QRectF unit = mapRectToScene(QRectF(0, 0, 1, 1));
    const qreal ratio = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    // An item scaled by 2 on a display of ratio 1.5 gives 3. The lower bound keeps the 1 / pixels
    // in fillGeometry() finite when the item is scaled to nothing.
    return std::max({unit.width(), unit.height(), qreal(0.01)}) * ratio;
}

QSGNode *RippleMeter::updatePaintNode(QSGNode *old, UpdatePaintNodeData *)
{
    // The GUI thread is blocked during this call, so the model can be read and m_shown written
    // without a lock.
    m_shown = m_model.anyVisible();
    if (!m_shown || width() <= 0 || height() <= 0) {
        delete old;
        return nullptr;
    }
    // The static casts in both helpers rely on this choice staying the same for as long as a node
    // lives.
    const bool software = window()->rendererInterface()->graphicsApi() == QSGRendererInterface::Software;
    return software ? imageNode(old) : geometryNode(old);
}

QSGNode *RippleMeter::geometryNode(QSGNode *old)
{
    auto *node = static_cast<QSGGeometryNode *>(old);
    if (!node) {
        node = new QSGGeometryNode;
        auto *geometry = new QSGGeometry(QSGGeometry::defaultAttributes_ColoredPoint2D(), 0, 0,
                                         QSGGeometry::UnsignedShortType);
        geometry->setDrawingMode(QSGGeometry::DrawTriangles);
        node->setGeometry(geometry);
        // The ownership flags make deleting the node in updatePaintNode() free the geometry and
        // the material as well.
        node->setFlag(QSGNode::OwnsGeometry);
        node->setMaterial(new QSGVertexColorMaterial);
        node->setFlag(QSGNode::OwnsMaterial);
    }

    fillGeometry(node->geometry(), pixelsPerUnit());
    // The vertices are rewritten in place, which the renderer does not notice unless told.
    node->markDirty(QSGNode::DirtyGeometry);
    return node;
}

void RippleMeter::fillGeometry(QSGGeometry *geometry, qreal pixels) const
{
    const double meterRadius = m_model.width() / 2;
    const QPointF meterCentre(meterRadius, meterRadius);
    // A soft edge one screen pixel wide: an outer ring that fades to nothing.
    const double fringe = 1.0 / pixels;

    int vertexCount = 0;
    int indexCount = 0;
    for (int i = 0; i < RippleModel::kChannels; ++i) {
        const RippleModel::Channel &channel = m_model.channel(i);
        for (int k = 0; k < channel.count; ++k) {
            const RippleModel::Ripple &ripple = channel.ripples[std::size_t(k)];
            // This test and the segment count must match those of the filling loop below, or it
            // would write a different number of vertices than was allocated.
            if (ripple.growth <= 0 || ripple.alpha <= 0)
                continue;
            const int segments = segmentsFor(m_model.radius(ripple) * pixels);
            // One centre plus an inner and an outer point per segment, and three triangles per
            // segment: 42 segments take 85 vertices and 378 indices.
            vertexCount += 1 + 2 * segments;
            indexCount += 9 * segments;
        }
    }

    if (geometry->vertexCount() != vertexCount || geometry->indexCount() != indexCount)
        geometry->allocate(vertexCount, indexCount);
    QSGGeometry::ColoredPoint2D *vertices = geometry->vertexDataAsColoredPoint2D();
    quint16 *indices = geometry->indexDataAsUShort();

    int v = 0;
    int n = 0;
    for (int i = 0; i < RippleModel::kChannels; ++i) {
        const RippleModel::Channel &channel = m_model.channel(i);
        for (int k = 0; k < channel.count; ++k) {
            const RippleModel::Ripple &ripple = channel.ripples[std::size_t(k)];
            if (ripple.growth <= 0 || ripple.alpha <= 0)
                continue;
            // The zone comes from the level at birth, so a disc keeps its zone while it fades.
            const QColor &color = m_colors[RippleModel::zone(ripple.birthLevel)];
            // The material takes premultiplied colours.
            const float alpha = float(std::clamp(ripple.alpha * color.alphaF(), 0.0, 1.0));
            // Full magenta at alpha 0.4 becomes (102, 0, 102, 102).
            const auto r = uchar(std::lround(color.redF() * alpha * 255));
            const auto g = uchar(std::lround(color.greenF() * alpha * 255));
            const auto b = uchar(std::lround(color.blueF() * alpha * 255));
            const auto a = uchar(std::lround(alpha * 255));
            const QPointF centre = m_model.centre(i, ripple);
            const double radius = m_model.radius(ripple);
            const int segments = segmentsFor(radius * pixels);

            const int first = v;
            vertices[v++].set(float(centre.x()), float(centre.y()), r, g, b, a);
            for (int s = 0; s < segments; ++s) {
                const double turn = 2 * kPi * s / segments;
                const QPointF direction(std::cos(turn), std::sin(turn));
                const QPointF edge = inside(centre + direction * radius, meterCentre, meterRadius);
                // Pulled in like the inner point, so the fringe narrows at the rim instead of
                // reaching past it.
                const QPointF outer = inside(centre + direction * (radius + fringe), meterCentre, meterRadius);
                vertices[v++].set(float(edge.x()), float(edge.y()), r, g, b, a);
                vertices[v++].set(float(outer.x()), float(outer.y()), 0, 0, 0, 0);
            }
            for (int s = 0; s < segments; ++s) {
                const int edge = first + 1 + 2 * s;
                // The modulo joins the last segment to the first: with 8 segments, s = 7 leads
                // from first + 15 back to first + 1.
                const int next = first + 1 + 2 * ((s + 1) % segments);
                // A wedge from the centre to the inner edge, then two triangles for the strip
                // between the inner and outer rings.
                indices[n++] = quint16(first);
                indices[n++] = quint16(edge);
                indices[n++] = quint16(next);
                indices[n++] = quint16(edge);
                indices[n++] = quint16(edge + 1);
                indices[n++] = quint16(next);
                indices[n++] = quint16(next);
                indices[n++] = quint16(edge + 1);
                indices[n++] = quint16(next + 1);
            }
        }
    }
}

QSGNode *RippleMeter::imageNode(QSGNode *old)
{
    auto *node = static_cast<QSGImageNode *>(old);
    if (!node)
        node = window()->createImageNode();

    const qreal pixels = pixelsPerUnit();
    // Rounded up to whole device pixels and at least 1, so the image is never null: 85 units at
    // 1.5 pixels each give 128.
    const QSize size(std::max(1, int(std::ceil(width() * pixels))), std::max(1, int(std::ceil(height() * pixels))));
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        // The painter lives in its own block so that it has finished with the image before the
        // texture is made from it.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.scale(pixels, pixels);
        const double meterRadius = m_model.width() / 2;
        const QPointF meterCentre(meterRadius, meterRadius);
        QPolygonF outline;
        for (int i = 0; i < RippleModel::kChannels; ++i) {
            const RippleModel::Channel &channel = m_model.channel(i);
            for (int k = 0; k < channel.count; ++k) {
                const RippleModel::Ripple &ripple = channel.ripples[std::size_t(k)];
                if (ripple.growth <= 0 || ripple.alpha <= 0)
                    continue;
                QColor color = m_colors[RippleModel::zone(ripple.birthLevel)];
                // QPainter takes plain colours and premultiplies them itself, so only the alpha
                // changes here.
                color.setAlphaF(float(std::clamp(ripple.alpha * color.alphaF(), 0.0, 1.0)));
                const QPointF centre = m_model.centre(i, ripple);
                const double radius = m_model.radius(ripple);
                const int segments = segmentsFor(radius * pixels);
                outline.resize(segments);
                for (int s = 0; s < segments; ++s) {
                    const double turn = 2 * kPi * s / segments;
                    outline[s] = inside(centre + QPointF(std::cos(turn), std::sin(turn)) * radius, meterCentre,
                                        meterRadius);
                }
                painter.setBrush(color);
                painter.drawPolygon(outline);
            }
        }
    }
    node->setTexture(window()->createTextureFromImage(image));
    // Each drawing makes a new texture; owning it lets the node free it, where they would
    // otherwise pile up.
    node->setOwnsTexture(true);
    node->setRect(QRectF(0, 0, width(), height()));
    node->setFiltering(QSGTexture::Linear);
    return node;
}
