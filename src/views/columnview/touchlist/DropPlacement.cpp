/*
 * Turns a height within a row into a drop type, and that type into the rectangle to highlight.
 */
#include "views/columnview/touchlist/DropPlacement.h"

#include <algorithm>

using List = tyxQuickTouchList;

namespace tyxColumnView {

List::DropType dropTypeAt(double y, double rowHeight, List::DropTypes accepted, double neighbourThreshold)
{
    double edge = neighbourThreshold;
    if (accepted == List::Above || accepted == List::Below)
        edge = rowHeight;
    else if (!accepted.testFlag(List::Inside))
        edge = rowHeight / 2;

    // Above is tried first and so wins a tie: with Above and Below accepted on a row 40 high, the
    // edge is 20, so y = 20 gives Above and y = 21 gives Below.
    if (accepted.testFlag(List::Above) && y <= edge)
        return List::Above;
    if (accepted.testFlag(List::Below) && y >= rowHeight - edge)
        return List::Below;
    return accepted.testFlag(List::Inside) ? List::Inside : List::None;
}

QRectF dropIndicatorRect(List::DropType type, const QRectF& row, double rowSpacing)
{
    const double thickness = std::max(rowSpacing, 1.0);
    if (type == List::Above)
        return {row.x(), std::max<double>(row.top() - thickness, 0), row.width(), thickness};
    if (type == List::Below)
        return {row.x(), row.bottom(), row.width(), thickness};
    return row;
}

} // namespace tyxColumnView
