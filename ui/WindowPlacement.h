#pragma once

#include <QObject>
#include <QRect>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <QScreen>

/// Where the main window goes: the start position on a screen, the screen it was on last time
/// (by name and serial number), pulling a window back inside a screen, and which display scales
/// the screen can hold.
class WindowPlacement : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit WindowPlacement(QObject *parent = nullptr);

    /// "name:serial" of a screen, as the settings keep it.
    Q_INVOKABLE static QString screenKey(QScreen *screen);
    /// The attached screen with that key, or null.
    Q_INVOKABLE static QScreen *findScreen(const QString &key);
    /// The top-left of a window of `size` centred in `area`.
    Q_INVOKABLE static QPointF centred(const QRectF &area, const QSizeF &size);
    /// The top-left that keeps a window whose frame is `frame` inside `area` (the frame's own
    /// position where it already fits).
    Q_INVOKABLE static QPointF aligned(const QRectF &frame, const QRectF &area);
    /// How many of `scales` (ascending) the scale menu offers on a screen of that size: those
    /// before the first one the window does not fit at, less the last that fits, at least one.
    Q_INVOKABLE static int offeredScales(const QVariantList &scales, qreal screenWidth, qreal screenHeight);
    Q_INVOKABLE static bool isValidScale(qreal scale, const QVariantList &scales, qreal screenWidth,
                                         qreal screenHeight);

    static constexpr int kBaseWidth = 960;
    static constexpr int kBaseHeight = 540;
};
