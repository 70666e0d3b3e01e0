#include "svgscene/nodes/tyxSvgPathStrokeNode.h"

#include "svg/painting.h"

#include <utility>

namespace {

constexpr qreal kCurveThreshold = 0.1;

QPainterPath strokeOutline(const QPainterPath& path, const QPen& pen)
{
    // The stroker counts dashes in widths.
    const qreal width = pen.widthF() != 0 ? pen.widthF() : 1;
    QPainterPathStroker stroker(
        tyxsvg::withBoundedDashes(withDashesScaled(pen, 1 / width), tyxsvg::controlPolygonLength(path)));
    stroker.setCurveThreshold(kCurveThreshold);
    return stroker.createStroke(path);
}

bool differInBrushOnly(QPen a, const QPen& b)
{
    a.setBrush(b.brush());
    return a == b;
}

} // namespace

QPen withDashesScaled(QPen pen, qreal factor)
{
    QVector<qreal> pattern = pen.dashPattern();
    if (pattern.isEmpty())
        return pen;
    for (qreal& length : pattern)
        length *= factor;
    pen.setDashPattern(pattern);
    pen.setDashOffset(pen.dashOffset() * factor);
    return pen;
}

tyxSvgPathStrokeNode::tyxSvgPathStrokeNode(tyxSvgCache* cache) : tyxSvgPathNode(cache)
{
    // A pen that happens to equal the default one is never pending, and must draw all the same.
    tyxSvgPathNode::setBrush(m_pen.brush());
}

bool tyxSvgPathStrokeNode::isSubtreeBlocked() const
{
    return m_pen.style() == Qt::NoPen || m_pen.brush().style() == Qt::NoBrush ||
           tyxSvgPathNode::isSubtreeBlocked();
}

void tyxSvgPathStrokeNode::setPainterPath(const QPainterPath& path)
{
    m_sourcePath = path;
    tyxSvgPathNode::setPainterPath(strokeOutline(path, m_pen));
}

void tyxSvgPathStrokeNode::update()
{
    if (m_pendingPen != m_pen) {
        const QPen previous = std::exchange(m_pen, m_pendingPen);
        setBrush(m_pen.brush());
        if (!differInBrushOnly(previous, m_pen))
            setPainterPath(m_sourcePath);
    }
    tyxSvgPathNode::update();
}

void tyxSvgPathStrokeNode::setPen(const QPen& pen)
{
    if (pen != m_pen)
        m_pendingPen = pen;
}
