#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// The level meters' law: how much of a bar of a given length a level (tenths of a decibel)
/// lights. About nothing at -60 dB, the whole bar at 0 dB, full above it. One per meter, so
/// that a level change recomputes one width through plain properties; with zones laid out along
/// the bar (low, OK, over) it also gives how much of each zone is lit, so that the meter draws
/// three plain rectangles and needs no clipping.
class MeterLaw : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int level READ level WRITE setLevel NOTIFY levelChanged)
    Q_PROPERTY(int length READ length WRITE setLength NOTIFY lengthChanged)
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged)
    Q_PROPERTY(int barWidth READ barWidth NOTIFY barWidthChanged)
    Q_PROPERTY(qreal lowWidth MEMBER m_lowWidth NOTIFY zonesChanged)
    Q_PROPERTY(qreal okStart MEMBER m_okStart NOTIFY zonesChanged)
    Q_PROPERTY(qreal okWidth MEMBER m_okWidth NOTIFY zonesChanged)
    Q_PROPERTY(qreal overStart MEMBER m_overStart NOTIFY zonesChanged)
    Q_PROPERTY(qreal overWidth MEMBER m_overWidth NOTIFY zonesChanged)
    Q_PROPERTY(qreal lowLit READ lowLit NOTIFY barWidthChanged)
    Q_PROPERTY(qreal okLit READ okLit NOTIFY barWidthChanged)
    Q_PROPERTY(qreal overLit READ overLit NOTIFY barWidthChanged)

public:
    static constexpr int kFloor = -600;

    explicit MeterLaw(QObject *parent = nullptr);

    int level() const { return m_level; }
    void setLevel(int level);
    int length() const { return m_length; }
    void setLength(int length);
    bool active() const { return m_active; }
    void setActive(bool active);
    int barWidth() const { return m_barWidth; }
    /// The lit part of each zone (0 … its width).
    qreal lowLit() const { return lit(0, m_lowWidth); }
    qreal okLit() const { return lit(m_okStart, m_okWidth); }
    qreal overLit() const { return lit(m_overStart, m_overWidth); }

    /// The lit width in whole pixels, 0 … length; 0 while the meter has no active device.
    static int barWidth(int level, int length, bool active = true);

signals:
    void levelChanged();
    void lengthChanged();
    void activeChanged();
    void barWidthChanged();
    void zonesChanged();

private:
    void update();
    qreal lit(qreal start, qreal width) const;

    int m_level = kFloor;
    int m_length = 0;
    bool m_active = false;
    int m_barWidth = 0;
    qreal m_lowWidth = 0;
    qreal m_okStart = 0;
    qreal m_okWidth = 0;
    qreal m_overStart = 0;
    qreal m_overWidth = 0;
};
