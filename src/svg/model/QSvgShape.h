#pragma once

#include "svg/model/QSvgNode.h"

#include <QPainterPath>

namespace tyxsvg {

/// The bounds of the outline's stroke, under the painter's transform.
QRectF strokedPathBounds(QPainter* painter, const QPainterPath& outline, qreal width);

/// What the basic shapes share: the rule for their bounds, and painting the fill first and the stroke on top,
/// each with its own opacity.
class QSvgShape : public QSvgNode
{
public:
    void draw(QPainter* painter, QSvgExtraStates& states) override;
    QRectF bounds(QPainter* painter, QSvgExtraStates& states) const override;

protected:
    using QSvgNode::QSvgNode;

    /// The outline as far as bounds go.
    virtual QPainterPath geometry() const = 0;
    /// Paints with the painter's brush and pen as they are.
    virtual void paint(QPainter* painter) const = 0;
    /// Called with no pen. For the shapes whose fill is not just paint().
    virtual void paintFill(QPainter* painter, Qt::FillRule) { paint(painter); }
};

} // namespace tyxsvg
