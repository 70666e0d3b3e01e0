#pragma once

#include <QPen>

class QPainter;
class QPainterPath;

/// What stands between a file's numbers and QPainter, which hangs or overflows on absurd geometry.
namespace tyxsvg {

/// QPen refuses a greater width.
constexpr qreal kWidestPen = 32767;

/// The pen of a drawing that says nothing about strokes: it paints nothing.
QPen defaultPen();

/// Whether the painter can cope with something that covers `extent` in user space, with its transform, pen
/// and brush as they are.
bool isPaintable(const QPainter* painter, const QRectF& extent);

/// An upper bound of the outline's length that is cheap to find.
qreal controlPolygonLength(const QPainterPath& outline);

/// The pen, made solid if its pattern is unusable or would cut an outline of that length into more dashes
/// than anyone could see. `transform` leads to the device, where a cosmetic pen measures its dashes.
/// The dashes are taken out of `dashesLeft`, if given; the pen is made solid too if there are not enough.
QPen withBoundedDashes(QPen pen, qreal outlineLength, const QTransform& transform = QTransform(),
                       qreal* dashesLeft = nullptr);

} // namespace tyxsvg
