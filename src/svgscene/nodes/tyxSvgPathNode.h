#pragma once

#include "svgscene/cache/tyxSvgCache.h"

#include <QBrush>
#include <QSGGeometryNode>

class tyxSvgMaterial;

/// Fills an outline: one square quad, textured with the outline's distance field.
/// What is set takes effect with the next update(), which must come before the node is drawn.
class tyxSvgPathNode : public QSGGeometryNode
{
public:
    explicit tyxSvgPathNode(tyxSvgCache* cache);

    /// True without a field, and for a brush that is neither a colour nor a linear or radial gradient.
    bool isSubtreeBlocked() const override;

    virtual void setPainterPath(const QPainterPath& path);
    QRectF boundingBox() const { return m_bounds; }

    virtual void setBrush(const QBrush& brush);
    virtual QBrush brush() const { return m_brush; }
    /// The last gradient that was the node's brush; Qt::NoBrush if none ever was.
    QBrush gradientBrush() const { return m_gradientBrush; }

    void setOpacity(float opacity);

    virtual void update();
    /// Brings the materials in line with the field, the brush and the opacity.
    void updateMaterial(const QRectF& quad, const QRectF& bounds);

    /// The product of the matrices from the root down to `node`.
    static QMatrix4x4 calcFullTransform(QSGNode* node);

private:
    void fetchTexture(const QRectF& quad);
    tyxSvgMaterial* createMaterial() const;
    void feed(QSGMaterial* material, const QRectF& quad, const QRectF& bounds) const;
    void reportBlocking();

    const tyx::refptr<tyxSvgCache> m_cache;
    QSGGeometry m_geometry;

    QPainterPath m_path;
    QRectF m_bounds;
    QSGTexture* m_pathTexture = nullptr; // The cache's.
    bool m_textureDirty = false;

    QBrush m_brush;
    QBrush m_gradientBrush;
    float m_opacity = 1;
    Qt::BrushStyle m_materialStyle = Qt::NoBrush;
    bool m_materialDirty = false;
    bool m_reportedBlocked = true;
};
