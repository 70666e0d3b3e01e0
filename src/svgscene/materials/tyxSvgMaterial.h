#pragma once

#include <QBrush>
#include <QMatrix4x4>
#include <QSGMaterial>

class QSGTexture;

/// Draws a quad as the shape whose distance field it is given.
class tyxSvgMaterial : public QSGMaterial
{
public:
    /// The field belongs to the cache, and may be null.
    explicit tyxSvgMaterial(QSGTexture* pathTexture);

    QSGTexture* pathTexture() const { return m_pathTexture; }
    /// Maps the quad's texture coordinates, 0 to 1, to the field's rectangle in its atlas.
    const QMatrix4x4& textureMatrix() const { return m_textureMatrix; }

    QBrush brush() const { return m_brush; }
    void setBrush(const QBrush& brush) { m_brush = brush; }

    float opacity() const { return m_opacity; }
    void setOpacity(float opacity) { m_opacity = opacity; }

private:
    QSGTexture* const m_pathTexture;
    QMatrix4x4 m_textureMatrix;
    float m_opacity = 1;
    QBrush m_brush;
};

/// Paints the shape in its brush's colour.
class tyxSvgSolidColorMaterial : public tyxSvgMaterial
{
public:
    using tyxSvgMaterial::tyxSvgMaterial;

    QSGMaterialType* type() const override;
    QSGMaterialShader* createShader() const override;
};
