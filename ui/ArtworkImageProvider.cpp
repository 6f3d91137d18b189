/*
 * Maps an image id to a resource path, has ArtworkTextureFactory draw it, and returns a factory
 * that starts out holding those pixels.
 */
#include "ArtworkImageProvider.h"

#include "ArtworkTextureFactory.h"

ArtworkImageProvider::ArtworkImageProvider()
    : QQuickImageProvider(QQmlImageProviderBase::Texture, QQmlImageProviderBase::ForceAsynchronousImageLoading)
{
}

QQuickTextureFactory *ArtworkImageProvider::requestTexture(const QString &id, QSize *size, const QSize &requestedSize)
{
    const QString path = QStringLiteral(":/") + id;
    const QImage picture = ArtworkTextureFactory::render(path, requestedSize);
    if (picture.isNull())
        return nullptr;
    // Reports the size actually drawn, which may differ from the requested one.
    if (size)
        *size = picture.size();
    return new ArtworkTextureFactory(path, picture);
}
