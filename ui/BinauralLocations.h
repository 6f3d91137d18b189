#pragma once

#include <QList>
#include <QObject>
#include <QQuaternion>
#include <QStringList>
#include <QVector3D>
#include <QtQml/qqmlregistration.h>

/// Where the voice chat partner can be placed in the 3-D chat space: the unit's location values
/// (PARAM_BINAURAL_V_POSITION), the ones the position menu offers and in which order, the point
/// each stands for around the listener's head, and how a horizontal drag turns the scene.
///
/// Points are in the scene's frame: x to the listener's left (the viewer's right, as the head
/// faces the camera), y up, z forwards, 40 units from the centre of the head.
class BinauralLocations : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    /// The unit's enumeration of locations. Mid/High at the sides and at the back centre belong to
    /// it but are never offered.
    enum Location {
        Front_Mid_Center = 0,
        Front_High_Center = 1,
        Front_Mid_Left = 2,
        Front_High_Left = 3,
        Side_Mid_Left = 4,
        Side_High_Left = 5,
        Back_Mid_Left = 6,
        Back_High_Left = 7,
        Back_Mid_Center = 8,
        Back_High_Center = 9,
        Back_Mid_Right = 10,
        Back_High_Right = 11,
        Side_Mid_Right = 12,
        Side_High_Right = 13,
        Front_Mid_Right = 14,
        Front_High_Right = 15,
        Top = 16,
    };
    Q_ENUM(Location)

    static constexpr double kRadius = 40.0;
    static constexpr double kDegreesPerPixel = 0.1;
    /// The scene's turn when nothing has turned it, and after the chat-space screen's opening reset.
    static constexpr double kRestingTurn = 30.0;
    static constexpr double kOpeningTurn = 60.0;

    Q_PROPERTY(double radius READ radius CONSTANT)
    Q_PROPERTY(double degreesPerPixel READ degreesPerPixel CONSTANT)
    Q_PROPERTY(double restingTurn READ restingTurn CONSTANT)
    Q_PROPERTY(double openingTurn READ openingTurn CONSTANT)
    Q_PROPERTY(int count READ count CONSTANT)

    explicit BinauralLocations(QObject *parent = nullptr);

    static double radius() { return kRadius; }
    static double degreesPerPixel() { return kDegreesPerPixel; }
    static double restingTurn() { return kRestingTurn; }
    static double openingTurn() { return kOpeningTurn; }
    /// How many locations the menu offers (11).
    static int count();

    /// The offered location values in menu order.
    Q_INVOKABLE static QList<int> values();
    /// The menu's texts, in menu order ("Front Mid Center", ..., "Top").
    Q_INVOKABLE static QStringList menuTexts();
    /// The menu entry of a location value; 0 for a value the menu does not offer.
    Q_INVOKABLE static int entryOf(int value);
    /// The location value of a menu entry, or -1 outside the menu.
    Q_INVOKABLE static int valueAt(int entry);
    /// Whether the menu offers the value (and the scene has a point for it).
    Q_INVOKABLE static bool isOffered(int value);
    /// The menu text of a location value; empty for a value the menu does not offer.
    Q_INVOKABLE static QString menuText(int value);
    /// The point of an offered location value in the scene's frame; the origin for any other.
    Q_INVOKABLE static QVector3D position(int value);
    /// The point of a menu entry; the origin outside the menu.
    Q_INVOKABLE static QVector3D positionAt(int entry);

    /// The rotation that turns a node at the point of an offered location value to face the
    /// head: its forward axis (-z) towards the centre. The identity for any other value.
    Q_INVOKABLE static QQuaternion facing(int value);

    /// A turn in degrees brought into [0, 360).
    Q_INVOKABLE static double normalizedTurn(double degrees);
    /// The scene's turn after the pointer travelled `pixels` horizontally (right is positive) from
    /// where a drag started at `startTurn`.
    Q_INVOKABLE static double turnAfterDrag(double startTurn, double pixels);
};
