#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// The pointer on the 3-D chat space: a click on a point selects it, a drag that starts on empty
/// space turns the scene about the vertical axis (a tenth of a degree per pixel to the right).
/// The cursor shows an arrow over a point, an open hand over empty space and a closed hand while
/// turning. The owner says which point is under the pointer (a location value, or -1 for none)
/// with every event.
class BinauralPointer : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double turn READ turn WRITE setTurn NOTIFY turnChanged)
    Q_PROPERTY(bool turning READ turning NOTIFY stateChanged)
    Q_PROPERTY(bool overPoint READ overPoint NOTIFY stateChanged)
    Q_PROPERTY(int cursorShape READ cursorShape NOTIFY stateChanged)

public:
    explicit BinauralPointer(QObject *parent = nullptr);

    double turn() const { return m_turn; }
    /// Any angle; kept in [0, 360).
    void setTurn(double degrees);
    bool turning() const { return m_turning; }
    bool overPoint() const { return m_overPoint; }
    /// A Qt::CursorShape.
    int cursorShape() const;

    Q_INVOKABLE void press(double x, int location);
    Q_INVOKABLE void move(double x, int location);
    Q_INVOKABLE void release(double x, int location);
    /// The press was taken away (another item grabbed the pointer, the window lost it).
    Q_INVOKABLE void cancel();
    /// The pointer left the scene without a button held.
    Q_INVOKABLE void leave();

signals:
    void turnChanged();
    void stateChanged();
    /// A press and release on the same point.
    void clicked(int location);

private:
    void setState(bool turning, bool overPoint);

    double m_turn;
    bool m_turning = false;
    bool m_overPoint = false;
    int m_pressedLocation = -1;
    double m_startX = 0.0;
    double m_startTurn = 0.0;
};
