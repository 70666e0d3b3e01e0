/*
 * Turns an outline and a brush into one quad, textured with a distance field from the cache. The
 * setters store values and raise flags; update() then fetches the field, feeds the materials and
 * reports whether the node is blocked. That order matters, because the materials are built around
 * the field and blocking depends on it. The node's two materials, the normal and the opaque one,
 * are of the same kind and are fed the same values.
 */
#include "svgscene/nodes/tyxSvgPathNode.h"

#include "svgscene/materials/tyxSvgGradientMaterial.h"
#include "utils/properties.h"

#include <utility>

namespace {

constexpr QRectF kUnitSquare(0, 0, 1, 1);

bool isGradient(Qt::BrushStyle style)
{
    return style == Qt::LinearGradientPattern || style == Qt::RadialGradientPattern;
}

} // namespace

tyxSvgPathNode::tyxSvgPathNode(tyxSvgCache* cache)
    : m_cache(cache), m_geometry(QSGGeometry::defaultAttributes_TexturedPoint2D(), 4)
{
    QSGGeometry::updateTexturedRectGeometry(&m_geometry, kUnitSquare, kUnitSquare);
    setGeometry(&m_geometry);
    // The geometry is a member, so OwnsGeometry must stay unset or the node would delete it. The
    // materials are on the heap and go with the node.
    setFlags(OwnsMaterial | OwnsOpaqueMaterial);
    // With no field and m_materialStyle still Qt::NoBrush, both start as plain colour materials.
    setMaterial(createMaterial());
    setOpaqueMaterial(createMaterial());
}

bool tyxSvgPathNode::isSubtreeBlocked() const
{
    return !m_pathTexture || !(m_brush.style() == Qt::SolidPattern || isGradient(m_brush.style()));
}

void tyxSvgPathNode::setPainterPath(const QPainterPath& path)
{
    if (!tyxUtils::assign(m_path, path))
        return;
    m_bounds = path.boundingRect();
    m_textureDirty = true;
    // A gradient may be laid out over the bounds, and a new field needs new materials.
    m_materialDirty = true;
}

void tyxSvgPathNode::setBrush(const QBrush& brush)
{
    if (isGradient(brush.style()))
        m_gradientBrush = brush;
    m_brush = brush;
    m_materialDirty = true;
    reportBlocking();
    markDirty(DirtyMaterial);
}

void tyxSvgPathNode::setOpacity(float opacity)
{
    m_materialDirty |= tyxUtils::assign(m_opacity, opacity);
}

void tyxSvgPathNode::update()
{
    const QRectF quad = m_cache->fieldLayout().coveredSquare(m_bounds);
    if (std::exchange(m_textureDirty, false))
        fetchTexture(quad);
    updateMaterial(quad, m_bounds);
    reportBlocking();
}

void tyxSvgPathNode::updateMaterial(const QRectF& quad, const QRectF& bounds)
{
    if (!std::exchange(m_materialDirty, false))
        return;

    // Without a field the style counts as Qt::NoBrush, so no ramp is requested for a shape that
    // can't be drawn.
    const bool styleChanged =
        tyxUtils::assign(m_materialStyle, m_pathTexture ? m_brush.style() : Qt::NoBrush);
    // A material's field is fixed when it is made, so another field means another material. With
    // the same field and style, the present ones are fed again.
    if (styleChanged || static_cast<tyxSvgMaterial*>(material())->pathTexture() != m_pathTexture) {
        // The renderer looks at the material whenever one is set, so the node must never be without.
        setMaterial(createMaterial());
        setOpaqueMaterial(createMaterial());
    }
    feed(material(), quad, bounds);
    feed(opaqueMaterial(), quad, bounds);
    markDirty(DirtyMaterial);
}

QMatrix4x4 tyxSvgPathNode::calcFullTransform(QSGNode* node)
{
    QMatrix4x4 product;
    for (; node; node = node->parent()) {
        // The walk goes upwards, so each parent's matrix is put on the left. A node with matrix A
        // under a parent with matrix B gives B * A, which applies A first. A null node gives the
        // identity.
        if (node->type() == TransformNodeType)
            product = static_cast<QSGTransformNode*>(node)->matrix() * product;
    }
    return product;
}

void tyxSvgPathNode::fetchTexture(const QRectF& quad)
{
    // Cleared first, so an outline that the layout can't hold leaves the node blocked instead of
    // showing its previous field.
    m_pathTexture = nullptr;
    if (!m_cache->fieldLayout().canHold(m_bounds))
        return;

    // A field that was asked for without an OpenGL context has no place in any atlas.
    QSGTexture* texture = m_cache->get(m_path);
    if (!texture->normalizedTextureSubRect().isEmpty())
        m_pathTexture = texture;
    QSGGeometry::updateTexturedRectGeometry(&m_geometry, quad, kUnitSquare);
    markDirty(DirtyGeometry);
}

tyxSvgMaterial* tyxSvgPathNode::createMaterial() const
{
    switch (m_materialStyle) {
    case Qt::LinearGradientPattern:
        // The material takes its ramp over, so each of the node's two materials asks the cache
        // separately.
        return new tyxSvgLinearGradientMaterial(m_pathTexture, m_cache->getGradient(m_brush));
    case Qt::RadialGradientPattern:
        return new tyxSvgRadialGradientMaterial(m_pathTexture, m_cache->getGradient(m_brush));
    default:
        return new tyxSvgSolidColorMaterial(m_pathTexture);
    }
}

void tyxSvgPathNode::feed(QSGMaterial* material, const QRectF& quad, const QRectF& bounds) const
{
    // m_materialStyle names the class that createMaterial() chose, which the unchecked casts rely
    // on. The gradient versions of setBrush() are not virtual and take other arguments, so the
    // cast also selects the right one.
    switch (m_materialStyle) {
    case Qt::LinearGradientPattern:
        static_cast<tyxSvgLinearGradientMaterial*>(material)->setBrush(m_brush, quad, bounds);
        break;
    case Qt::RadialGradientPattern:
        static_cast<tyxSvgRadialGradientMaterial*>(material)->setBrush(m_brush, quad, bounds.size());
        break;
    default:
        static_cast<tyxSvgMaterial*>(material)->setBrush(m_brush);
    }
    static_cast<tyxSvgMaterial*>(material)->setOpacity(m_opacity);
}

/// The renderer keeps no record of a blocked node, and crashes on one that was unblocked behind its back.
void tyxSvgPathNode::reportBlocking()
{
    // m_reportedBlocked starts as true because a new node has no field. isSubtreeBlocked() is
    // virtual, so a stroke's pen counts here too.
    if (tyxUtils::assign(m_reportedBlocked, isSubtreeBlocked()))
        markDirty(DirtySubtreeBlocked);
}
