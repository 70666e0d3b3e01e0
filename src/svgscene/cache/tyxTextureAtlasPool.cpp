/*
 * Puts each image into the current atlas, and starts another when that one is full.
 */
#include "svgscene/cache/tyxTextureAtlasPool.h"

tyxTextureAtlasPool::tyxTextureAtlasPool(QSize size, tyxTextureAtlas::Format format)
    : m_size(size), m_format(format)
{}

QSGTexture* tyxTextureAtlasPool::addImage(const QImage& image)
{
    const QSize texels = tyxTextureAtlas::texelSize(image.size(), m_format);
    // Turned down here, because even an empty atlas would end the program over such an image.
    if (texels.width() > m_size.width() || texels.height() > m_size.height())
        return nullptr;
    if (!m_currentAtlas || !m_currentAtlas->hasSpaceFor(image.size()))
        m_currentAtlas = new tyxTextureAtlas(m_size, m_format);
    return m_currentAtlas->addImage(image);
}
