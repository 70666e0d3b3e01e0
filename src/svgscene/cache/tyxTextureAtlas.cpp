/*
 * Packs images into a copy in main memory and lets each OpenGL context draw from a texture of its
 * own. _addImage() picks a place, copies the pixels and marks that area stale in every context's
 * texture; internalBindAtlas() finds or creates the current context's texture and hands it the
 * copy. The mutex covers the copy and the textures, but the shelf position is read without it in
 * hasSpaceFor(), which therefore belongs to the thread that adds images.
 */
#include "svgscene/cache/tyxTextureAtlas.h"

#include "svgscene/cache/tyxSubTexture.h"

#include <QCoreApplication>

#include <cstring>

namespace {

/// Texels left free to the right of every image and below every shelf.
constexpr int kPadding = 16;
constexpr int kBytesPerPixel = 4;

int texelsPerPixel(tyxTextureAtlas::Format format)
{
    return format == tyxTextureAtlas::Alpha ? kBytesPerPixel : 1;
}

} // namespace

tyxTextureAtlas::tyxTextureAtlas(const QSize& size, Format format) : m_size(size), m_format(format)
{
    // The collector leaves the deletion to the atlas's thread. The render thread may be gone by then, and
    // any thread but the main one could meet a window that is just destroying its context.
    if (const QCoreApplication* application = QCoreApplication::instance())
        moveToThread(application->thread());
    // Without a current context this does nothing, and a later call that has one makes the image.
    ensureImage();
}

tyxTextureAtlas* tyxTextureAtlas::fromImage(const QImage& image, Format format)
{
    auto* atlas = new tyxTextureAtlas(texelSize(image.size(), format), format);
    atlas->_addImage(image);
    return atlas;
}

QSize tyxTextureAtlas::texelSize(const QSize& imageSize, Format format)
{
    return {imageSize.width() * texelsPerPixel(format), imageSize.height()};
}

// The result shares its pixels until one side changes them. A later _addImage() detaches first, so
// the caller's image stays as it was.
QImage tyxTextureAtlas::image() const
{
    const std::lock_guard lock(m_mutex);
    return m_image;
}

// An image goes on the current shelf or on a new one below. In an atlas of 1024 x 1024, fields of
// 128 start at 0, 144 and so on up to 864, as 1008 + 128 is too much. That makes seven per shelf
// and seven shelves.
bool tyxTextureAtlas::hasSpaceFor(const QSize& imageSize) const
{
    const QSize texels = texelSize(imageSize, m_format);
    if (texels.width() > m_size.width() || m_y + texels.height() > m_size.height())
        return false;
    return m_x + texels.width() <= m_size.width() ||
           m_y + m_rowHeight + kPadding + texels.height() <= m_size.height();
}

QRect tyxTextureAtlas::_addImage(const QImage& image)
{
    const std::lock_guard lock(m_mutex);
    if (!ensureImage())
        return {};
    // qFatal() ends the program, so callers have to ask hasSpaceFor() first, as the pool does.
    if (!hasSpaceFor(image.size()))
        qFatal("ERRRRROR");

    const QSize texels = texelSize(image.size(), m_format);
    if (m_x + texels.width() > m_size.width()) {
        m_x = 0;
        m_y += m_rowHeight + kPadding;
    }
    if (m_y + texels.height() > m_size.height())
        qFatal("ERRRROROROROROOR 2");

    const QRect place(QPoint(m_x, m_y), texels);
    // The height carries over to the next shelf, so a shelf counts as no lower than those above
    // it.
    m_rowHeight = qMax(m_rowHeight, texels.height());
    m_x += texels.width() + kPadding;

    // In an Alpha atlas a texel is a byte, so x = 144 starts at byte 144; in an Rgba atlas it
    // starts at byte 576.
    const int firstByte = place.x() * kBytesPerPixel / texelsPerPixel(m_format);
    for (int row = 0; row < image.height(); ++row) {
        std::memcpy(m_image.scanLine(place.y() + row) + firstByte, image.constScanLine(row),
                    size_t(image.width()) * kBytesPerPixel);
    }
    // Done under the same lock as the copying, so no thread can bind between the two.
    for (ContextTexture& texture : m_textures)
        texture.markStale(place);
    return place;
}

QSGTexture* tyxTextureAtlas::addImage(const QImage& image)
{
    return createTextureForPosition(_addImage(image));
}

QSGTexture* tyxTextureAtlas::createTextureForPosition(QRect rectangle)
{
    return new tyxSubTexture(this, rectangle);
}

uint tyxTextureAtlas::textureName()
{
    const std::lock_guard lock(m_mutex);
    const ContextTexture* texture = currentTexture();
    return texture ? texture->name() : 0;
}

void tyxTextureAtlas::internalBindAtlas()
{
    const std::lock_guard lock(m_mutex);
    // The lock is held during the bind, so that no image is added while the copy is in use.
    if (ContextTexture* texture = currentTexture())
        texture->bind(m_image);
}

/// Makes the copy in main memory if it is missing. False if no context is current or there can be no copy.
bool tyxTextureAtlas::ensureImage()
{
    if (!QOpenGLContext::currentContext())
        return false;
    if (m_image.isNull()) {
        const int texels = texelsPerPixel(m_format);
        // Rounds up to whole pixels: 1022 Alpha texels need 256 pixels.
        m_image = QImage((m_size.width() + texels - 1) / texels, m_size.height(), QImage::Format_ARGB32);
        m_image.fill(Qt::transparent);
    }
    return !m_image.isNull();
}

// The caller must hold the mutex, also while it uses the pointer, since another thread's call may
// remove entries from the list.
ContextTexture* tyxTextureAtlas::currentTexture()
{
    if (!ensureImage())
        return nullptr;
    const QOpenGLContext* context = QOpenGLContext::currentContext();
    for (ContextTexture& texture : m_textures) {
        if (texture.context() == context)
            return &texture;
    }

    // Entries that no longer report a context are dropped before one is added for the current
    // context.
    m_textures.remove_if([](const ContextTexture& texture) { return !texture.context(); });
    return m_format == Alpha ? &m_textures.emplace_back(m_size, GL_ALPHA, GL_LINEAR)
                             : &m_textures.emplace_back(m_size, GL_RGBA, GL_NEAREST);
}
