/*
 * Works out a size and position for the meter window from stored or current values that may no
 * longer fit the screens. keptSize() settles the size; the position methods choose a wanted place
 * and an available area, then leave the fitting to WindowPlacement::aligned(). areaFor() supplies
 * that area and falls back to the primary screen. No state is kept, so each call reads the screens
 * as they are then.
 */
#include "MeterWindowRules.h"

#include "MeterResizer.h"
#include "WindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace {

bool finite(const QRectF &rect)
{
    return std::isfinite(rect.x()) && std::isfinite(rect.y()) && std::isfinite(rect.width())
           && std::isfinite(rect.height());
}

QRectF primaryArea()
{
    const QScreen *primary = QGuiApplication::primaryScreen();
    return primary ? QRectF(primary->availableGeometry()) : QRectF(0, 0, 1024, 768);
}

} // namespace

MeterWindowRules::MeterWindowRules(QObject *parent) : QObject(parent) {}

QSize MeterWindowRules::keptSize(qreal width, QSize minimum, const QRectF &area)
{
    minimum = minimum.expandedTo(QSize(1, 1));
    double w = std::isfinite(width) ? std::floor(width) : minimum.width();
    // With a minimum of 102 × 118 and an area of 1920 × 1080, the height allows floor(1080 * 102 /
    // 118) = 933, and sizeFor() then gives 933 × 1079. An empty or non-finite area sets no limit.
    if (finite(area) && !area.isEmpty()) {
        // The largest width whose height (at the aspect) still fits.
        const double fitting = std::min(area.width(), std::floor(area.height() * minimum.width() / minimum.height()));
        w = std::min(w, fitting);
    }
    // Applied after the area limit, so the minimum wins on a screen too small for it; the upper
    // bound keeps the conversion to int in range.
    w = std::clamp(w, double(minimum.width()), 1e6);
    return MeterResizer::sizeFor(int(w), minimum);
}

QRectF MeterWindowRules::areaFor(const QRectF &frame, const QRectF &fallback)
{
    const QScreen *best = nullptr;
    double bestArea = 0;
    if (finite(frame)) {
        for (const QScreen *screen : QGuiApplication::screens()) {
            const QRectF common = frame.intersected(screen->geometry());
            const double area = common.width() * common.height();
            // Strictly greater, so a screen without overlap is not chosen and the first of two
            // equal screens stays. Overlap is measured on the full geometry, while the result
            // leaves out reserved areas such as a taskbar.
            if (area > bestArea) {
                bestArea = area;
                best = screen;
            }
        }
    }
    if (best)
        return best->availableGeometry();
    return finite(fallback) && !fallback.isEmpty() ? fallback : primaryArea();
}

QPointF MeterWindowRules::firstPosition(const QRectF &mainGeometry, const QSizeF &size)
{
    return {std::floor(mainGeometry.x() + mainGeometry.width() / 2 - size.width() / 2),
            std::floor(mainGeometry.y() + mainGeometry.height() / 2 - size.height() / 2)};
}

QPointF MeterWindowRules::restoredPosition(const QString &screenKey, qreal storedX, qreal storedY,
                                           const QSizeF &size, const QRectF &mainGeometry)
{
    const QScreen *stored = WindowPlacement::findScreen(screenKey);
    const QRectF mainArea = areaFor(mainGeometry, QRectF());
    // Position and area switch together: stored coordinates are not combined with the main
    // window's screen, nor the main window's corner with the stored one.
    const bool usable = stored && std::isfinite(storedX) && std::isfinite(storedY);
    const QRectF area = usable ? QRectF(stored->availableGeometry()) : mainArea;
    const QPointF position = usable ? QPointF(storedX, storedY) : mainGeometry.topLeft();
    return WindowPlacement::aligned(QRectF(position, size), area);
}

QPointF MeterWindowRules::keptInside(qreal x, qreal y, const QSizeF &size, const QRectF &mainGeometry)
{
    const QRectF mainArea = areaFor(mainGeometry, QRectF());
    if (!std::isfinite(x) || !std::isfinite(y))
        return WindowPlacement::aligned(QRectF(mainGeometry.topLeft(), size), mainArea);
    const QRectF frame(x, y, size.width(), size.height());
    // The main window's area counts only when the frame touches no screen at all.
    return WindowPlacement::aligned(frame, areaFor(frame, mainArea));
}
