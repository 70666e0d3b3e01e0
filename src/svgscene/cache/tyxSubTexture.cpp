/*
 * Shows one rectangle of a shared atlas to the scene graph, passing name and binding on to the
 * atlas.
 */
#include "svgscene/cache/tyxSubTexture.h"

tyxSubTexture::tyxSubTexture(tyxTextureAtlas* atlas, const QRect& rectangle)
    : m_atlas(atlas), m_rectangle(rectangle)
{
    setHorizontalWrapMode(ClampToEdge);
    setVerticalWrapMode(ClampToEdge);
    setFiltering(Nearest);
    setMipmapFiltering(Nearest);
}

QRectF tyxSubTexture::normalizedTextureSubRect() const
{
    // Texels become fractions of the atlas: x = 144 in a width of 1024 gives 0.140625.
    const auto sx = float(1.0 / m_atlas->size().width());
    const auto sy = float(1.0 / m_atlas->size().height());
    return {m_rectangle.x() * sx, m_rectangle.y() * sy, m_rectangle.width() * sx, m_rectangle.height() * sy};
}
