#pragma once

#include <Qt>

namespace tyxsvg {

class QSvgFont;

/// The inherited style that a QPainter cannot hold. It travels with the painter through a walk of the tree.
struct QSvgExtraStates
{
    qreal fillOpacity = 1;
    qreal strokeOpacity = 1;
    QSvgFont* svgFont = nullptr;
    Qt::Alignment textAnchor = Qt::AlignLeft;
    int fontWeight = 400; ///< On the SVG scale of 100 to 900.
    Qt::FillRule fillRule = Qt::WindingFill;
    qreal strokeDashOffset = 0; ///< In user units.
    bool vectorEffect = false;  ///< The stroke does not scale.
};

} // namespace tyxsvg
