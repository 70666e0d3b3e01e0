#pragma once

#include <QPainterPath>

namespace tyxsvg {

/// Appends an elliptical arc as cubic curves of at most a quarter turn. Radii that do not reach from start to
/// end are scaled up, and a radius of 0 makes the arc a straight line. Appends nothing if the ends coincide
/// or the numbers are out of all range.
void appendArcSegments(QPainterPath& path, qreal rx, qreal ry, qreal degrees, int largeArc, int sweep,
                       const QPointF& end, const QPointF& start);

} // namespace tyxsvg
