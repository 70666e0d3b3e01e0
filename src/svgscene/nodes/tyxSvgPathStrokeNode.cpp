/*
 * Draws a stroke by cutting its outline from a path and a pen, and letting the base class fill
 * that with the pen's brush. setPen() only stores a pen; update() puts it in use and cuts again if
 * more than the brush differs. setPainterPath() cuts at once with the pen in use, and settles the
 * dash count that nodes may share.
 */
#include "svgscene/nodes/tyxSvgPathStrokeNode.h"

#include "svg/painting.h"

#include <utility>

namespace {

constexpr qreal kCurveThreshold = 0.1;

QPainterPath strokeOutline(const QPainterPath& path, const QPen& pen, qreal* dashesLeft)
{
    // The stroker counts dashes in widths.
    const qreal width = pen.widthF() != 0 ? pen.widthF() : 1;
    // With a width of 2, dashes of 6 and 4 in path units become 3 and 2. A width of 0 counts as 1,
    // which avoids dividing by zero.
    QPen cut = withDashesScaled(pen, 1 / width);
    // The outline is cut whether or not the pen paints it, so its dashes count either way.
    cut.setBrush(Qt::SolidPattern);
    QPainterPathStroker stroker(
        tyxsvg::withBoundedDashes(cut, tyxsvg::controlPolygonLength(path), QTransform(), dashesLeft));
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
    // This makes the pen a Qt::CustomDashLine, so a built-in dash style also ends up with explicit
    // lengths.
    pen.setDashPattern(pattern);
    pen.setDashOffset(pen.dashOffset() * factor);
    return pen;
}

tyxSvgPathStrokeNode::tyxSvgPathStrokeNode(tyxSvgCache* cache, DashesLeft dashesLeft)
    : tyxSvgPathNode(cache), m_dashesLeft(std::move(dashesLeft))
{
    // A pen that happens to equal the default one is never pending, and must draw all the same.
    tyxSvgPathNode::setBrush(m_pen.brush());
}

tyxSvgPathStrokeNode::~tyxSvgPathStrokeNode()
{
    if (m_dashesLeft)
        *m_dashesLeft += m_dashesHeld;
}

bool tyxSvgPathStrokeNode::isSubtreeBlocked() const
{
    return m_pen.style() == Qt::NoPen || m_pen.brush().style() == Qt::NoBrush ||
           tyxSvgPathNode::isSubtreeBlocked();
}

void tyxSvgPathStrokeNode::setPainterPath(const QPainterPath& path)
{
    m_sourcePath = path;
    if (!m_dashesLeft) {
        tyxSvgPathNode::setPainterPath(strokeOutline(path, m_pen, nullptr));
        return;
    }
    *m_dashesLeft += std::exchange(m_dashesHeld, 0);
    // The old outline's dashes are already back in the shared count, so they are available to the
    // new one. If the count then falls from 100 to 70, this node holds 30.
    const qreal before = *m_dashesLeft;
    const QPainterPath outline = strokeOutline(path, m_pen, m_dashesLeft.get());
    m_dashesHeld = before - *m_dashesLeft;
    tyxSvgPathNode::setPainterPath(outline);
}

void tyxSvgPathStrokeNode::update()
{
    if (m_pendingPen != m_pen) {
        // m_pen must change before setPainterPath() runs, as the outline is cut with it.
        const QPen previous = std::exchange(m_pen, m_pendingPen);
        setBrush(m_pen.brush());
        // A change of colour alone keeps the outline and its field; a new width, dash, cap or join
        // cuts again from the stored path.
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
