#pragma once

#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

/// The geometry of a fader over a parameter's raw steps: where the handle sits for a value, and
/// which value a click, a drag or a typed number stands for. Positions are the handle's offset
/// along the track (its left edge, or for a vertical fader its top edge), 0 … trackLength; a
/// vertical fader has its maximum at the top. With a specified scale the fader shows a display
/// range of its own (displayMinimum … displayMaximum) over the same raw steps.
class SliderScale : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int minimum READ minimum WRITE setMinimum NOTIFY changed)
    Q_PROPERTY(int maximum READ maximum WRITE setMaximum NOTIFY changed)
    Q_PROPERTY(int value READ value WRITE setValue NOTIFY changed)
    Q_PROPERTY(qreal trackLength READ trackLength WRITE setTrackLength NOTIFY changed)
    Q_PROPERTY(bool vertical READ vertical WRITE setVertical NOTIFY changed)
    Q_PROPERTY(bool specified READ specified WRITE setSpecified NOTIFY changed)
    Q_PROPERTY(qreal displayMinimum READ displayMinimum WRITE setDisplayMinimum NOTIFY changed)
    Q_PROPERTY(qreal displayMaximum READ displayMaximum WRITE setDisplayMaximum NOTIFY changed)
    Q_PROPERTY(qreal handlePosition READ handlePosition NOTIFY changed)
    Q_PROPERTY(qreal stepLength READ stepLength NOTIFY changed)
    Q_PROPERTY(QString displayText READ displayText NOTIFY changed)

public:
    explicit SliderScale(QObject *parent = nullptr);

    int minimum() const { return m_minimum; }
    void setMinimum(int minimum);
    int maximum() const { return m_maximum; }
    void setMaximum(int maximum);
    int value() const { return m_value; }
    void setValue(int value);
    qreal trackLength() const { return m_trackLength; }
    void setTrackLength(qreal length);
    bool vertical() const { return m_vertical; }
    void setVertical(bool vertical);
    bool specified() const { return m_specified; }
    void setSpecified(bool specified);
    qreal displayMinimum() const { return m_displayMinimum; }
    void setDisplayMinimum(qreal minimum);
    qreal displayMaximum() const { return m_displayMaximum; }
    void setDisplayMaximum(qreal maximum);

    /// The handle's offset for the current value, clamped to the track.
    qreal handlePosition() const { return positionOf(m_value); }
    /// Pixels per raw step.
    qreal stepLength() const;
    /// The current value on the specified display scale.
    QString displayText() const;

    Q_INVOKABLE qreal positionOf(int value) const;
    /// The value a plain click at `click` (pointer offset along the track) asks for: the handle,
    /// centred on the pointer, moves there in whole steps.
    Q_INVOKABLE int valueAtClick(qreal click, qreal handleWidth) const;
    /// Where a handle pressed at `start` goes after the pointer travelled `travel`: one pixel
    /// further in the direction of travel when it falls between two steps, within the track.
    Q_INVOKABLE qreal draggedPosition(qreal start, qreal travel) const;
    /// The value for a handle at `position`.
    Q_INVOKABLE int valueAtPosition(qreal position) const;
    /// The raw value for a number typed on the specified display scale, or undefined when the
    /// text is no number.
    Q_INVOKABLE QVariant entryValue(const QString &typed) const;

signals:
    void changed();

private:
    int span() const;
    qreal displaySpan() const;
    int clamped(double value) const;
    template <typename T> void assign(T &field, T value);

    int m_minimum = 0;
    int m_maximum = 1;
    int m_value = 0;
    qreal m_trackLength = 181;
    bool m_vertical = false;
    bool m_specified = false;
    qreal m_displayMinimum = 0;
    qreal m_displayMaximum = 1;
};
