#pragma once

#include "RippleModel.h"

#include <QColor>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

class QSGGeometry;

/// The round ripple meter as a scene-graph item: every live disc of the seven channels in one
/// node of coloured triangles (one draw call), each disc limited to the meter's inscribed circle
/// by pulling its outline onto the rim, so nothing is drawn outside the meter. Redraws only when
/// a frame leaves something to see or takes it away. On Qt Quick's software renderer the same
/// outlines are painted into one small image instead.
class RippleMeter : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor lowColor READ lowColor WRITE setLowColor NOTIFY colorsChanged)
    Q_PROPERTY(QColor okColor READ okColor WRITE setOkColor NOTIFY colorsChanged)
    Q_PROPERTY(QColor overColor READ overColor WRITE setOverColor NOTIFY colorsChanged)
    /// The unit's meter channel of each position on the circle, in position order.
    Q_PROPERTY(QList<int> meterChannels READ meterChannels CONSTANT)
    Q_PROPERTY(int rippleCount READ rippleCount NOTIFY framed)
    /// The seven levels (0 … 1) of the last frame, in position order.
    Q_PROPERTY(QList<qreal> levels READ levels NOTIFY framed)
    Q_PROPERTY(int frame READ frame NOTIFY framed)

public:
    explicit RippleMeter(QQuickItem *parent = nullptr);

    QColor lowColor() const { return m_colors[RippleModel::Low]; }
    void setLowColor(const QColor &color) { setColor(RippleModel::Low, color); }
    QColor okColor() const { return m_colors[RippleModel::Ok]; }
    void setOkColor(const QColor &color) { setColor(RippleModel::Ok, color); }
    QColor overColor() const { return m_colors[RippleModel::Over]; }
    void setOverColor(const QColor &color) { setColor(RippleModel::Over, color); }
    QList<int> meterChannels() const;
    int rippleCount() const { return m_model.rippleCount(); }
    QList<qreal> levels() const;
    int frame() const { return m_frame; }
    const RippleModel &model() const { return m_model; }

    /// One meter frame: `values` are the meter values (tenths of a decibel) of the unit's
    /// channels in position order; missing ones count as silence, and so do all while the unit
    /// is not active.
    Q_INVOKABLE void advance(int frame, const QList<int> &values, bool active);
    Q_INVOKABLE void clear();
    /// Every visible disc as coloured triangles (premultiplied), outlines pulled onto the rim,
    /// with a soft edge one screen pixel wide; `pixels` is screen pixels per item unit.
    void fillGeometry(QSGGeometry *geometry, qreal pixels) const;

    /// The live ripples as drawn: channel position, centre, radius, alpha and zone (0 low, 1 OK,
    /// 2 over), for tests and tools.
    Q_INVOKABLE QVariantList ripples() const;

signals:
    void colorsChanged();
    void framed();

protected:
    QSGNode *updatePaintNode(QSGNode *old, UpdatePaintNodeData *data) override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;

private:
    void setColor(RippleModel::Zone zone, const QColor &color);
    void redraw();
    /// Scene pixels per item unit, so that outlines stay round at any scale.
    qreal pixelsPerUnit() const;
    QSGNode *geometryNode(QSGNode *old);
    QSGNode *imageNode(QSGNode *old);

    RippleModel m_model;
    QColor m_colors[3];
    int m_frame = 0;
    bool m_shown = false; // whether the last drawing showed any disc
};
