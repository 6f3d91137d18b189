/*
 * Keeps a drawn picture until createTexture() first takes it; after that, createTexture() and
 * image() draw it again from the stored path and size. The mutex guards only the picture, as path
 * and size stay fixed after construction.
 */
#include "ArtworkTextureFactory.h"

#include <QImageReader>
#include <QMutexLocker>
#include <QQuickWindow>

#include <utility>

ArtworkTextureFactory::ArtworkTextureFactory(const QString &path, const QImage &picture)
    : m_path(path), m_size(picture.size()), m_picture(picture)
{
}

QSGTexture *ArtworkTextureFactory::createTexture(QQuickWindow *window) const
{
    QImage picture;
    {
        QMutexLocker lock(&m_mutex);
        // Leaves a null image behind, so the next call draws afresh. The lock ends here, before
        // the slow drawing and texture creation.
        picture = std::exchange(m_picture, QImage());
    }
    if (picture.isNull())
        picture = render(m_path, m_size);
    return window->createTextureFromImage(picture);
}

QSize ArtworkTextureFactory::textureSize() const
{
    return m_size;
}

int ArtworkTextureFactory::textureByteCount() const
{
    // Counts four bytes a pixel: 1000 x 600 gives 2400000.
    return m_size.width() * m_size.height() * 4;
}

QImage ArtworkTextureFactory::image() const
{
    {
        QMutexLocker lock(&m_mutex);
        if (!m_picture.isNull())
            return m_picture;
    }
    return render(m_path, m_size);
}

QImage ArtworkTextureFactory::render(const QString &path, const QSize &requested)
{
    QImageReader reader(path);
    const QSize own = reader.size();
    QSize size = requested;
    // A 400 x 200 picture requested at width 100 becomes 100 x 50.
    if (!own.isEmpty() && size.width() > 0 && size.height() <= 0)
        size.setHeight(qRound(qreal(own.height()) * size.width() / own.width()));
    else if (!own.isEmpty() && size.height() > 0 && size.width() <= 0)
        size.setWidth(qRound(qreal(own.width()) * size.height() / own.height()));
    if (size.width() > 0 && size.height() > 0)
        reader.setScaledSize(size);
    return reader.read();
}
