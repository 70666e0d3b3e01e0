#include "views/columnview/RowGeometry.h"

#include <algorithm>

namespace tyxColumnView {

int RowGeometry::rowAt(double y) const
{
    return !isEmpty() && y >= top && y < contentHeight() ? nearestRow(y) : -1;
}

int RowGeometry::nearestRow(double y) const
{
    if (isEmpty())
        return 0;
    double row = (y - top) / pitch();
    if (row >= currentRow)
        row = std::max<double>(currentRow, (y - top - extra) / pitch());
    // Bounded before the conversion, which is undefined for NaN and beyond the range of int.
    return row > 0 ? static_cast<int>(std::min<double>(row, count - 1)) : 0;
}

} // namespace tyxColumnView
