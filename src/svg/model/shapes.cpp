/*
 * Turns stored geometry into QPainter calls and paths. paint() draws with the pen and brush in
 * force, paintFill() draws under a given fill rule where a shape overrides it, and geometry()
 * yields a path that may be plainer than the outline handed out by path().
 */
#include "svg/model/shapes.h"

#include <QPainter>

namespace tyxsvg {
namespace {

// The path is not closed: three points give two segments.
QPainterPath openPathThrough(const QPolygonF& points)
{
    QPainterPath path;
    path.addPolygon(points);
    return path;
}

} // namespace

void QSvgPath::paint(QPainter* painter) const
{
    painter->drawPath(m_path);
}

void QSvgPath::paintFill(QPainter* painter, Qt::FillRule rule)
{
    // drawPath takes its rule from the path itself, while drawPolygon takes it as an argument.
    m_path.setFillRule(rule);
    paint(painter);
}

QPainterPath* QSvgRect::path()
{
    // Started afresh, or each call would add one more rectangle. Changes made through an earlier
    // pointer are lost here.
    m_outline = QPainterPath();
    m_outline.addRoundedRect(m_rect, m_rx, m_ry, Qt::RelativeSize);
    return &m_outline;
}

QPainterPath QSvgRect::geometry() const
{
    // The corners are square here whatever the radii.
    QPainterPath path;
    path.addRect(m_rect);
    return path;
}

void QSvgRect::paint(QPainter* painter) const
{
    if (m_rx != 0 || m_ry != 0)
        painter->drawRoundedRect(m_rect, m_rx, m_ry, Qt::RelativeSize);
    else
        painter->drawRect(m_rect);
}

QSvgEllipse::QSvgEllipse(QSvgNode* parent, const QRectF& rect) : QSvgShape(parent), m_rect(rect)
{
    m_outline.addEllipse(m_rect);
}

void QSvgEllipse::paint(QPainter* painter) const
{
    painter->drawEllipse(m_rect);
}

QPainterPath QSvgLine::geometry() const
{
    return openPathThrough(QVector<QPointF>{m_line.p1(), m_line.p2()});
}

void QSvgLine::paint(QPainter* painter) const
{
    painter->drawLine(m_line);
}

QSvgPolygon::QSvgPolygon(QSvgNode* parent, const QPolygonF& points)
    : QSvgShape(parent), m_points(points), m_outline(openPathThrough(points))
{
    m_outline.closeSubpath();
}

QPainterPath QSvgPolygon::geometry() const
{
    return openPathThrough(m_points);
}

void QSvgPolygon::paint(QPainter* painter) const
{
    painter->drawPolygon(m_points);
}

void QSvgPolygon::paintFill(QPainter* painter, Qt::FillRule rule)
{
    painter->drawPolygon(m_points, rule);
}

QPainterPath QSvgPolyline::geometry() const
{
    return openPathThrough(m_points);
}

void QSvgPolyline::paint(QPainter* painter) const
{
    painter->drawPolyline(m_points);
}

void QSvgPolyline::paintFill(QPainter* painter, Qt::FillRule rule)
{
    // The painter joins the last point to the first to get a closed area. With a pen set, it would
    // stroke that edge as well.
    painter->drawPolygon(m_points, rule);
}

void QSvgArc::paint(QPainter* painter) const
{
    painter->drawPath(m_path);
}

} // namespace tyxsvg
