/*
 * Sets up what the SVG materials share, blending and the field's place in its atlas, and supplies
 * the plain colour material's type and shader.
 */
#include "svgscene/materials/tyxSvgMaterial.h"

#include "svgscene/materials/tyxSvgShader.h"

#include <QSGTexture>

tyxSvgMaterial::tyxSvgMaterial(QSGTexture* pathTexture) : m_pathTexture(pathTexture)
{
    setFlag(Blending);
    if (pathTexture) {
        const QRectF place = pathTexture->normalizedTextureSubRect();
        // A point is scaled first, then moved: with x 0.5 and width 0.25, 1 goes to 0.75.
        m_textureMatrix.translate(float(place.x()), float(place.y()));
        m_textureMatrix.scale(float(place.width()), float(place.height()));
    }
}

QSGMaterialType* tyxSvgSolidColorMaterial::type() const
{
    static QSGMaterialType type;
    return &type;
}

QSGMaterialShader* tyxSvgSolidColorMaterial::createShader() const
{
    return new tyxSvgSolidColorShader;
}
