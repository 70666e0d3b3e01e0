#pragma once

#include <Qt>

#include <algorithm>
#include <limits>

namespace tyxsvg {

class QSvgFont;

/// What one draw of a document may still spend, in the order of painting, whether in sight or not. Only a
/// document's draw() sets limits; no style restores them.
struct DrawAllowance
{
    /// Links multiply strokes that are each within their own limit.
    static constexpr qreal kMostDashes = 1'000'000;
    /// Laying out text costs far more than reading it, and a long word takes Qt quadratic time to wrap.
    static constexpr int kMostLetters = 100'000;

    qreal dashes = std::numeric_limits<qreal>::infinity();
    qreal letters = std::numeric_limits<qreal>::infinity();
    bool textLeftOut = false; ///< A text has been left out for want of letters, and a warning has said so.

    /// As much of this as one draw may spend.
    DrawAllowance forOneDraw() const
    {
        return {std::min(dashes, kMostDashes), std::min(letters, qreal(kMostLetters)), textLeftOut};
    }
};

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
    DrawAllowance left;
};

} // namespace tyxsvg
