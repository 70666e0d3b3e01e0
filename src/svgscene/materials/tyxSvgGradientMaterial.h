#pragma once

#include "svgscene/materials/tyxSvgMaterial.h"

#include <QSGTexture>

#include <memory>

/// Paints the shape from a ramp of colours. A gradient without extent is painted in its last colour.
class tyxSvgGradientMaterial : public tyxSvgMaterial
{
public:
    /// Takes the ramp over. Without one it draws nothing.
    tyxSvgGradientMaterial(QSGTexture* pathTexture, QSGTexture* gradientTexture);

    QSGTexture* gradientTexture() const { return m_gradientTexture.get(); }
    const QMatrix4x4& gradientMatrix() const { return m_gradientMatrix; }

protected:
    void setGradientMatrix(const QMatrix4x4& matrix);
    void setFlat();

private:
    const std::unique_ptr<QSGTexture> m_gradientTexture;
    QMatrix4x4 m_gradientMatrix;
};

/// Its matrix maps the quad's texture coordinates to a point whose y is the position in the ramp.
class tyxSvgLinearGradientMaterial : public tyxSvgGradientMaterial
{
public:
    using tyxSvgGradientMaterial::tyxSvgGradientMaterial;

    /// The brush must hold a QLinearGradient. `bounds` are those of the outline.
    void setBrush(const QBrush& brush, const QRectF& quad, const QRectF& bounds);

    QSGMaterialType* type() const override;
    QSGMaterialShader* createShader() const override;
};

/// Its matrix maps the quad's texture coordinates to a vector whose length is the position in the ramp.
/// The focal point and the brush's transform are not used, and a gradient in object coordinates is laid
/// over the quad, which is larger than the outline.
class tyxSvgRadialGradientMaterial : public tyxSvgGradientMaterial
{
public:
    using tyxSvgGradientMaterial::tyxSvgGradientMaterial;

    /// The brush must hold a QRadialGradient. `size` is that of the outline.
    void setBrush(const QBrush& brush, const QRectF& quad, const QSizeF& size);

    QSGMaterialType* type() const override;
    QSGMaterialShader* createShader() const override;
};
