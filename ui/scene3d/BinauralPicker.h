#pragma once

#include <QObject>
#include <QVector3D>
#include <QtQml/qqmlregistration.h>

#include <vector>

/// Which location point of the chat space a ray from the camera meets first, with the listener
/// (head, headphones, character) hiding what is behind it.
///
/// Worked out from the scene's own description on the GUI thread: Qt Quick 3D's picking reads the
/// renderer's mesh store, which the threaded render loop is using at the same moment.
class BinauralPicker : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool licensed READ licensed WRITE setLicensed NOTIFY licensedChanged)
    Q_PROPERTY(double turn READ turn WRITE setTurn NOTIFY turnChanged)

public:
    /// The points' spheres: the built-in sphere (radius 50) scaled to 0.05.
    static constexpr float kPointRadius = 2.5f;

    explicit BinauralPicker(QObject *parent = nullptr);

    bool licensed() const { return m_licensed; }
    void setLicensed(bool licensed);
    /// The scene's turn about the vertical axis, in degrees.
    double turn() const { return m_turn; }
    void setTurn(double degrees);

    /// The location value of the point a ray (in the scene's frame before the turn, i.e. the
    /// camera's world) meets first, or -1 when it meets none or the listener first.
    Q_INVOKABLE int pick(const QVector3D &origin, const QVector3D &direction) const;

signals:
    void licensedChanged();
    void turnChanged();

private:
    const std::vector<QVector3D> &listener() const;

    bool m_licensed = false;
    double m_turn = 30.0;
};
