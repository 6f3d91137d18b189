#pragma once

#include <QImage>
#include <QMutex>
#include <QQuickTextureFactory>
#include <QSize>
#include <QString>

/// A picture from the resources that lets its pixels go once they are a texture. Qt's own image
/// cache keeps every shown picture's pixels beside its texture; for a window-sized background
/// that is 2 MB at 100 % and 8 MB at 200 %. Should the scene graph ask again (a new window, a
/// lost graphics context), the picture is drawn afresh from the resource.
class ArtworkTextureFactory : public QQuickTextureFactory
{
public:
    /// `picture` is `path` drawn at `size`, as render() gives it.
    ArtworkTextureFactory(const QString &path, const QImage &picture);

    QSGTexture *createTexture(QQuickWindow *window) const override;
    QSize textureSize() const override;
    int textureByteCount() const override;
    QImage image() const override;

    /// Draws a resource picture: at `requested` when both sides are given, scaled to the one side
    /// given with its proportions kept, else at its own size. Null when it cannot be read.
    static QImage render(const QString &path, const QSize &requested);

private:
    QString m_path;
    QSize m_size;
    // Held until the first texture is made; the scene graph and the image cache may ask from
    // different threads.
    mutable QMutex m_mutex;
    mutable QImage m_picture;
};
