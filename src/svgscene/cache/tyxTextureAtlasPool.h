#pragma once

#include "svgscene/cache/tyxTextureAtlas.h"
#include "utils/refptr.h"

/// Fills atlases of one size and format, one after the other. A full one lives on through its sub-textures.
class tyxTextureAtlasPool : public tyx::refcounted
{
public:
    tyxTextureAtlasPool(QSize size, tyxTextureAtlas::Format format);

    /// A tyxSubTexture that the caller owns; null if the image is larger than an atlas.
    QSGTexture* addImage(const QImage& image);

private:
    tyx::refptr<tyxTextureAtlas> m_currentAtlas;
    const QSize m_size;
    const tyxTextureAtlas::Format m_format;
};
