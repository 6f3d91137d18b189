#pragma once

#include <QQuickImageProvider>

/// Serves "image://artwork/<path>": the resource ":/<path>", drawn at the image's source size, whose
/// pixels are let go once they are a texture (ArtworkTextureFactory). For the large pictures, such
/// as the window's background; small icons gain nothing from it. Only resources are served.
class ArtworkImageProvider : public QQuickImageProvider
{
public:
    static constexpr char kName[] = "artwork";

    ArtworkImageProvider();

    QQuickTextureFactory *requestTexture(const QString &id, QSize *size, const QSize &requestedSize) override;
};
