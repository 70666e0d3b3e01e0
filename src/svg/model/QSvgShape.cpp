/*
 * Measures and paints the basic shapes from two things a subclass supplies, its outline and its
 * way to paint. draw() applies the node's style, then makes a fill pass without a pen and a stroke
 * pass without a brush, and finally puts back the pen, brush and opacity it found before the style
 * is reverted.
 */
#include "svg/model/QSvgShape.h"

#include "svg/model/styleScopes.h"
#include "svg/painting.h"
#include "svg/ranges.h"

#include <QPainter>

namespace tyxsvg {

QRectF strokedPathBounds(QPainter* painter, const QPainterPath& outline, qreal width)
{
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    // The stroke is mapped first and boxed afterwards, which gives a tighter box under a rotation
    // than mapping the box would.
    return painter->transform().map(stroker.createStroke(outline)).boundingRect();
}

QRectF QSvgShape::bounds(QPainter* painter, QSvgExtraStates&) const
{
    const qreal width = strokeWidth(painter);
    const QRectF result = qFuzzyIsNull(width) ? painter->transform().map(geometry()).boundingRect()
                                              : strokedPathBounds(painter, geometry(), width);
    return isWithin(result, kLargestNumber) ? result : QRectF();
}

void QSvgShape::draw(QPainter* painter, QSvgExtraStates& states)
{
    const OwnStyleScope style(this, painter, states);
    const qreal opacity = painter->opacity();
    const QBrush brush = painter->brush();
    const QPen pen = painter->pen();
    const QRectF extent = geometry().controlPointRect();

    painter->setPen(Qt::NoPen);
    // The opacities multiply: 0.5 on the painter and 0.5 for the fill paint at 0.25.
    painter->setOpacity(opacity * states.fillOpacity);
    if (isPaintable(painter, extent))
        paintFill(painter, states.fillRule);

    // Qt paints a pen of width 0 as a one-pixel line, so that width has to be skipped here.
    if (pen.widthF() != 0 && pen.brush().style() != Qt::NoBrush) {
        painter->setPen(withBoundedDashes(pen, controlPolygonLength(geometry()), painter->transform(),
                                          &states.left.dashes));
        painter->setBrush(Qt::NoBrush);
        painter->setOpacity(opacity * states.strokeOpacity);
        if (isPaintable(painter, extent))
            paint(painter);
        painter->setBrush(brush);
    }
    painter->setPen(pen);
    painter->setOpacity(opacity);
}

} // namespace tyxsvg
