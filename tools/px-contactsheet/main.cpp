// px-contactsheet: renders every SVG image of the application's artwork into one PNG, so that the
// whole set can be reviewed at a glance.
//
//   px-contactsheet --output FILE.png [--root DIR]
//
// By default the images are taken from the resources (":/images"); --root renders a folder of
// sources instead. Each tile shows an image at its own size on a checkerboard (so that white icons
// and transparency show), large images scaled down to fit, small ones also enlarged beside it, and
// the image's path and size as the caption.

#include <QCommandLineParser>
#include <QDirIterator>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTextStream>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

constexpr int kSheetWidth = 1920;
constexpr int kMargin = 16;
constexpr int kGap = 12;
constexpr int kPadding = 8;
constexpr int kCaptionHeight = 36;
// Images larger than this in either direction are scaled down into it.
constexpr QSize kLargeArea(440, 248);
// Images whose both edges are at most this are also shown enlarged.
constexpr int kSmallEdge = 48;
constexpr int kEnlargement = 3;
constexpr int kSmallTileWidth = 226;

struct Tile
{
    QString caption;
    QSize nativeSize;
    QSize shownSize;    // the image as drawn (native, or scaled down)
    QSize enlargedSize; // empty when not enlarged
    QSize size;         // the tile, caption included
    bool large = false; // backgrounds, panels, logos: laid out first, in wide tiles
    QSvgRenderer *renderer = nullptr;
};

void drawCheckerboard(QPainter &painter, const QRect &area)
{
    constexpr int square = 8;
    painter.save();
    painter.setClipRect(area);
    painter.fillRect(area, QColor(0x70, 0x70, 0x70));
    for (int y = area.top(); y <= area.bottom(); y += square) {
        for (int x = area.left(); x <= area.right(); x += square) {
            if (((x - area.left()) / square + (y - area.top()) / square) % 2)
                painter.fillRect(QRect(x, y, square, square), QColor(0x5c, 0x5c, 0x5c));
        }
    }
    painter.restore();
}

Tile makeTile(const QString &caption, QSvgRenderer *renderer)
{
    Tile tile;
    tile.caption = caption;
    tile.renderer = renderer;
    tile.nativeSize = renderer->defaultSize();
    tile.shownSize = tile.nativeSize;
    if (tile.nativeSize.width() > kLargeArea.width() || tile.nativeSize.height() > kLargeArea.height())
        tile.shownSize = tile.nativeSize.scaled(kLargeArea, Qt::KeepAspectRatio);
    int imageWidth = tile.shownSize.width();
    int imageHeight = tile.shownSize.height();
    if (tile.nativeSize.width() <= kSmallEdge && tile.nativeSize.height() <= kSmallEdge) {
        tile.enlargedSize = tile.nativeSize * kEnlargement;
        imageWidth += kPadding + tile.enlargedSize.width();
        imageHeight = std::max(imageHeight, tile.enlargedSize.height());
    }
    tile.large = tile.shownSize.width() + 2 * kPadding > kSmallTileWidth;
    const int width = tile.large ? kLargeArea.width() + 2 * kPadding
                                 : std::max(kSmallTileWidth, imageWidth + 2 * kPadding);
    tile.size = QSize(width, imageHeight + 2 * kPadding + kCaptionHeight);
    return tile;
}

void drawTile(QPainter &painter, const Tile &tile, const QPoint &origin, const QFont &font, const QFont &small)
{
    const QRect frame(origin, tile.size);
    painter.fillRect(frame, QColor(0x2a, 0x2a, 0x2a));
    const int imageAreaHeight = tile.size.height() - kCaptionHeight - 2 * kPadding;

    QRect shown(QPoint(origin.x() + kPadding, origin.y() + kPadding + (imageAreaHeight - tile.shownSize.height()) / 2),
                tile.shownSize);
    // An image may draw beyond its view box (a planet's rim, a glow); only the view box counts.
    painter.save();
    drawCheckerboard(painter, shown);
    painter.setClipRect(shown);
    tile.renderer->render(&painter, QRectF(shown));
    painter.restore();
    if (!tile.enlargedSize.isEmpty()) {
        const QRect enlarged(QPoint(shown.right() + 1 + kPadding,
                                    origin.y() + kPadding + (imageAreaHeight - tile.enlargedSize.height()) / 2),
                             tile.enlargedSize);
        painter.save();
        drawCheckerboard(painter, enlarged);
        painter.setClipRect(enlarged);
        tile.renderer->render(&painter, QRectF(enlarged));
        painter.restore();
    }

    const QRect captionArea(origin.x() + kPadding, frame.bottom() + 1 - kCaptionHeight - kPadding / 2,
                            tile.size.width() - 2 * kPadding, kCaptionHeight);
    painter.setPen(QColor(0xe6, 0xe6, 0xe6));
    painter.setFont(font);
    const QFontMetrics metrics(font);
    painter.drawText(captionArea, Qt::AlignLeft | Qt::AlignTop,
                     metrics.elidedText(tile.caption, Qt::ElideMiddle, captionArea.width()));
    painter.setPen(QColor(0x99, 0x99, 0x99));
    painter.setFont(small);
    QString size = QStringLiteral("%1 × %2").arg(tile.nativeSize.width()).arg(tile.nativeSize.height());
    if (tile.shownSize != tile.nativeSize)
        size += QStringLiteral("  (shown at %1 %)").arg(100 * tile.shownSize.width() / tile.nativeSize.width());
    painter.drawText(captionArea, Qt::AlignLeft | Qt::AlignBottom, size);
}

} // namespace

int main(int argc, char *argv[])
{
    // A command-line tool: it needs fonts and a painter, never a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Renders the application's artwork into one PNG contact sheet."));
    parser.addHelpOption();
    const QCommandLineOption outputOption(QStringLiteral("output"), QStringLiteral("The PNG file to write."),
                                          QStringLiteral("file"));
    const QCommandLineOption rootOption(QStringLiteral("root"),
                                        QStringLiteral("Folder of images to render (default: the resources)."),
                                        QStringLiteral("folder"), QStringLiteral(":/images"));
    parser.addOption(outputOption);
    parser.addOption(rootOption);
    parser.process(app);
    QTextStream err(stderr);
    if (!parser.isSet(outputOption)) {
        err << "px-contactsheet: --output is required\n";
        return 2;
    }

    const QString root = parser.value(rootOption);
    QStringList paths;
    QDirIterator it(root, {QStringLiteral("*.svg")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        paths << it.next();
    if (paths.isEmpty()) {
        err << "px-contactsheet: no SVG images under " << root << '\n';
        return 1;
    }

    std::vector<std::unique_ptr<QSvgRenderer>> renderers;
    std::vector<Tile> tiles;
    bool allValid = true;
    for (const QString &path : paths) {
        auto renderer = std::make_unique<QSvgRenderer>(path);
        if (!renderer->isValid()) {
            err << "px-contactsheet: cannot render " << path << '\n';
            allValid = false;
            continue;
        }
        tiles.push_back(makeTile(path.mid(root.size() + (root.endsWith(QLatin1Char('/')) ? 0 : 1)), renderer.get()));
        renderers.push_back(std::move(renderer));
    }
    // Backgrounds and panels first, then the rest, each group by path.
    std::stable_sort(tiles.begin(), tiles.end(), [](const Tile &a, const Tile &b) {
        if (a.large != b.large)
            return a.large;
        return a.caption.compare(b.caption, Qt::CaseInsensitive) < 0;
    });

    // Rows filled from the left; a row is as high as its highest tile.
    std::vector<QPoint> origins;
    int x = kMargin;
    int y = kMargin;
    int rowHeight = 0;
    for (const Tile &tile : tiles) {
        if (x > kMargin && x + tile.size.width() > kSheetWidth - kMargin) {
            x = kMargin;
            y += rowHeight + kGap;
            rowHeight = 0;
        }
        origins.emplace_back(x, y);
        x += tile.size.width() + kGap;
        rowHeight = std::max(rowHeight, tile.size.height());
    }

    QImage sheet(kSheetWidth, y + rowHeight + kMargin, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(QColor(0x18, 0x18, 0x18));
    QPainter painter(&sheet);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    QFont font = app.font();
    font.setPixelSize(12);
    QFont small = font;
    small.setPixelSize(11);
    for (std::size_t i = 0; i < tiles.size(); ++i)
        drawTile(painter, tiles[i], origins[i], font, small);
    painter.end();

    const QString output = parser.value(outputOption);
    if (!sheet.save(output, "PNG")) {
        err << "px-contactsheet: cannot write " << output << '\n';
        return 1;
    }
    QTextStream(stdout) << tiles.size() << " images -> " << output << '\n';
    return allValid ? 0 : 1;
}
