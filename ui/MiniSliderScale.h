#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <vector>

/// The small bar under a value box. Frequency type: one mark placed on the twelfth-octave
/// frequency table between the parameter's minimum and maximum (values in hertz); dragging moves
/// by whole table entries. Width type: two marks spreading from the middle as the value leaves
/// its centre value (the maximum with panReverse, else the minimum), as an EQ band's Q does.
class MiniSliderScale : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool widthType READ widthType WRITE setWidthType NOTIFY changed)
    Q_PROPERTY(bool panReverse READ panReverse WRITE setPanReverse NOTIFY changed)
    Q_PROPERTY(qreal barLength READ barLength WRITE setBarLength NOTIFY changed)
    Q_PROPERTY(double minimum READ minimum WRITE setMinimum NOTIFY changed)
    Q_PROPERTY(double maximum READ maximum WRITE setMaximum NOTIFY changed)
    Q_PROPERTY(double value READ value WRITE setValue NOTIFY changed)
    Q_PROPERTY(qreal lowMark READ lowMark NOTIFY changed)
    Q_PROPERTY(qreal highMark READ highMark NOTIFY changed)

public:
    explicit MiniSliderScale(QObject *parent = nullptr);

    bool widthType() const { return m_widthType; }
    void setWidthType(bool widthType);
    bool panReverse() const { return m_panReverse; }
    void setPanReverse(bool reverse);
    qreal barLength() const { return m_barLength; }
    void setBarLength(qreal length);
    double minimum() const { return m_minimum; }
    void setMinimum(double minimum);
    double maximum() const { return m_maximum; }
    void setMaximum(double maximum);
    double value() const { return m_value; }
    void setValue(double value);

    /// Mark positions along the bar, 0 … barLength; the same for the frequency type.
    qreal lowMark() const;
    qreal highMark() const;

    /// The value a drag that started at `start` asks for after the pointer travelled `travel`
    /// pixels, within the parameter's range.
    Q_INVOKABLE double draggedValue(double start, qreal travel) const;

    /// The frequency table, 16 Hz … 20 kHz.
    static const std::vector<double> &frequencies();
    /// The index of the first entry at or above a frequency (a value between two entries counts
    /// as the upper one).
    static int entryAtOrAbove(double hertz);
    /// The index of the last entry at or below a frequency.
    static int entryAtOrBelow(double hertz);

signals:
    void changed();

private:
    qreal frequencyMark() const;
    qreal widthHalf() const;
    template <typename T> void assign(T &field, T value);

    bool m_widthType = false;
    bool m_panReverse = true;
    qreal m_barLength = 62;
    double m_minimum = 16;
    double m_maximum = 20000;
    double m_value = 1000;
};
