#include "WindowPlacement.h"

#include <QGuiApplication>
#include <QJSEngine>
#include <QScreen>

#include <algorithm>
#include <cmath>

WindowPlacement::WindowPlacement(QObject *parent) : QObject(parent) {}

QString WindowPlacement::screenKey(QScreen *screen)
{
    return screen ? screen->name() + QLatin1Char(':') + screen->serialNumber() : QString();
}

QScreen *WindowPlacement::findScreen(const QString &key)
{
    if (key.isEmpty())
        return nullptr;
    const QList<QScreen *> screens = QGuiApplication::screens();
    const auto found = std::find_if(screens.begin(), screens.end(),
                                    [&key](QScreen *screen) { return screenKey(screen) == key; });
    if (found == screens.end())
        return nullptr;
    // A screen has no parent: handed to a script as it is, the script engine would take it over
    // and destroy it when collecting garbage.
    QJSEngine::setObjectOwnership(*found, QJSEngine::CppOwnership);
    return *found;
}

QPointF WindowPlacement::centred(const QRectF &area, const QSizeF &size)
{
    return {std::floor(area.x() + (area.width() - size.width()) / 2),
            std::floor(area.y() + (area.height() - size.height()) / 2)};
}

QPointF WindowPlacement::aligned(const QRectF &frame, const QRectF &area)
{
    // The right and bottom edges first, then the left and top: a window larger than the area
    // keeps its top-left corner visible.
    const qreal x = std::max(area.x(), std::min(frame.x(), area.x() + area.width() - frame.width()));
    const qreal y = std::max(area.y(), std::min(frame.y(), area.y() + area.height() - frame.height()));
    return {x, y};
}

int WindowPlacement::offeredScales(const QVariantList &scales, qreal screenWidth, qreal screenHeight)
{
    int firstTooLarge = int(scales.size());
    for (int i = 0; i < scales.size(); ++i) {
        const double scale = scales.at(i).toDouble();
        if (kBaseWidth * scale > screenWidth || kBaseHeight * scale > screenHeight) {
            firstTooLarge = i;
            break;
        }
    }
    return std::max(1, firstTooLarge - 1);
}

bool WindowPlacement::isValidScale(qreal scale, const QVariantList &scales, qreal screenWidth, qreal screenHeight)
{
    const int offered = std::min(offeredScales(scales, screenWidth, screenHeight), int(scales.size()));
    for (int i = 0; i < offered; ++i) {
        if (std::fabs(scales.at(i).toDouble() - scale) < 1e-6)
            return true;
    }
    return false;
}
