#pragma once

#include "svgscene/cache/tyxTextureAtlas.h"
#include "utils/refptr.h"

#include <QSGTexture>

/// One rectangle of an atlas, as the scene graph sees it. It keeps the atlas alive.
class tyxSubTexture : public QSGTexture
{
public:
    tyxSubTexture(tyxTextureAtlas* atlas, const QRect& rectangle);

    tyxTextureAtlas* atlas() const { return m_atlas.get(); }
    /// In texels; null if the texture stands for nothing.
    QRect rectangle() const { return m_rectangle; }

    int textureId() const override { return int(m_atlas->textureName()); }
    /// That of the whole atlas.
    QSize textureSize() const override { return m_atlas->size(); }
    bool hasAlphaChannel() const override { return true; }
    bool hasMipmaps() const override { return false; }
    QRectF normalizedTextureSubRect() const override;
    bool isAtlasTexture() const override { return true; }
    QSGTexture* removedFromAtlas() const override { return nullptr; }
    void bind() override { m_atlas->internalBindAtlas(); }

private:
    const tyx::refptr<tyxTextureAtlas> m_atlas;
    const QRect m_rectangle;
};
