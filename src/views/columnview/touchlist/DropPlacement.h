#pragma once

#include "views/columnview/touchlist/tyxQuickTouchList.h"

#include <QRectF>

namespace tyxColumnView {

/// Where a drop at `y` within a row lands. The edges are `neighbourThreshold` deep on a row that takes drops
/// inside it; on any other row they share all of its height.
tyxQuickTouchList::DropType dropTypeAt(double y, double rowHeight, tyxQuickTouchList::DropTypes accepted,
                                       double neighbourThreshold);

/// The row itself, or the gap above or below it, which counts as one pixel at least.
QRectF dropIndicatorRect(tyxQuickTouchList::DropType type, const QRectF& row, double rowSpacing);

} // namespace tyxColumnView
