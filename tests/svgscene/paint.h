#pragma once

#include <QPainter>
#include <QPainterPath>

// Short ways to say with QPainter what a drawing should look like.

inline QPainterPath box(qreal x, qreal y, qreal width, qreal height)
{
    QPainterPath path;
    path.addRect(x, y, width, height);
    return path;
}

inline QPainterPath disc(qreal x, qreal y, qreal radius)
{
    QPainterPath path;
    path.addEllipse({x, y}, radius, radius);
    return path;
}

inline QPainterPath polyline(const QPolygonF& points)
{
    QPainterPath path;
    path.addPolygon(points);
    return path;
}

/// With the defaults of SVG, and its dashes in user units.
inline QPen svgPen(const QBrush& brush, qreal width, QVector<qreal> dashes = {}, qreal dashOffset = 0)
{
    QPen pen(brush, width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    pen.setMiterLimit(4);
    for (qreal& dash : dashes)
        dash /= width;
    pen.setDashPattern(dashes);
    pen.setDashOffset(dashOffset / width);
    return pen;
}

/// The stops of redToBlue(), and the end of the gradient's start tag.
#define RED_TO_BLUE "><stop stop-color='red'/><stop offset='1' stop-color='blue'/>"

inline QBrush redToBlue(QGradient gradient, QGradient::CoordinateMode mode = QGradient::LogicalMode,
                        QGradient::Spread spread = QGradient::PadSpread, const QTransform& transform = {})
{
    gradient.setStops({{0, Qt::red}, {1, Qt::blue}});
    gradient.setCoordinateMode(mode);
    gradient.setSpread(spread);
    QBrush brush(gradient);
    brush.setTransform(transform);
    return brush;
}
