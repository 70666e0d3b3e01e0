#pragma once

#include "svgscene/cache/ContextTexture.h"
#include "utils/refcounted.h"

#include <QImage>
#include <QObject>

#include <list>
#include <mutex>

class QSGTexture;

/// A large texture into which small images are packed, shelf by shelf.
///
/// The atlas itself is a copy in main memory. Every OpenGL context that draws with it gets a texture of its
/// own, filled from that copy when it is bound. Images are added by one thread at a time, while any number
/// of render threads bind the atlas.
class tyxTextureAtlas : public QObject, public tyx::refcounted
{
public:
    enum Format {
        Alpha, ///< One byte per texel, so four texels in each 32-bit pixel of an image. Sampled linearly.
        Rgba
    };

    tyxTextureAtlas(const QSize& size, Format format);

    /// A new atlas that the image fills exactly. The caller takes the first reference.
    static tyxTextureAtlas* fromImage(const QImage& image, Format format);

    /// How many texels an image of this size covers.
    static QSize texelSize(const QSize& imageSize, Format format);

    /// In texels.
    QSize size() const { return m_size; }
    /// The copy in main memory; null while no OpenGL context has been current for the atlas.
    QImage image() const;

    /// The PNG that a full atlas was read from, which spares encoding it again. Empty for any other atlas.
    QByteArray png() const { return m_png; }
    void setPng(const QByteArray& png) { m_png = png; }

    bool hasSpaceFor(const QSize& imageSize) const;

    /// Places a 32-bit image, for which there must be space, and returns its texels.
    /// Without a current OpenGL context it places nothing and returns a null rectangle.
    QRect _addImage(const QImage& image);
    /// The same, with the result as a texture that the caller owns.
    QSGTexture* addImage(const QImage& image);
    /// A new tyxSubTexture that the caller owns.
    QSGTexture* createTextureForPosition(QRect rectangle);

    /// The name of the current context's texture; 0 if no context is current.
    uint textureName();
    void internalBindAtlas();

private:
    bool ensureImage();
    ContextTexture* currentTexture();

    const QSize m_size;
    const Format m_format;
    int m_rowHeight = 0;
    int m_x = 0;
    int m_y = 0;
    QByteArray m_png;

    mutable std::mutex m_mutex; // Guards what follows.
    QImage m_image;
    std::list<ContextTexture> m_textures;
};
