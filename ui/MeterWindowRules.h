#pragma once

#include <QObject>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QtQml/qqmlregistration.h>

/// Where the meter window goes and how large it is: its first place (centred on the main
/// window), its place at start-up (on the screen it was on, by name and serial number, or where
/// the main window starts), and the rules that keep any stored placement usable: a screen that
/// is gone, a position outside every screen, a size below the minimum or larger than the
/// screen, or a damaged value all give a window that is whole and visible on a present screen.
class MeterWindowRules : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit MeterWindowRules(QObject *parent = nullptr);

    /// The size to open at for a stored width: at the minimum size's aspect (height rounded
    /// down), no larger than `area`, and never below the minimum.
    Q_INVOKABLE static QSize keptSize(qreal width, QSize minimum, const QRectF &area);
    /// The available area of the screen that holds the largest part of `frame`; `fallback` when
    /// it is on no screen (the primary screen's when `fallback` is empty).
    Q_INVOKABLE static QRectF areaFor(const QRectF &frame, const QRectF &fallback);
    /// The first place: centred on the main window.
    Q_INVOKABLE static QPointF firstPosition(const QRectF &mainGeometry, const QSizeF &size);
    /// The place at start-up: the stored position on the stored screen when that screen is
    /// present, else the main window's position on the main window's screen, pulled inside.
    Q_INVOKABLE static QPointF restoredPosition(const QString &screenKey, qreal storedX, qreal storedY,
                                                const QSizeF &size, const QRectF &mainGeometry);
    /// A window of `size` at `position` pulled inside the screen that holds most of it, or the
    /// main window's screen when it is on none.
    Q_INVOKABLE static QPointF keptInside(qreal x, qreal y, const QSizeF &size, const QRectF &mainGeometry);
};
