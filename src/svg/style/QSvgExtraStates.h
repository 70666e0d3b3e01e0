#pragma once

#include <Qt>

#include <limits>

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
    /// How many more dashes may be painted. Only a document's draw() sets a limit; no style restores it.
    qreal dashesLeft = std::numeric_limits<qreal>::infinity();
};

} // namespace tyxsvg
