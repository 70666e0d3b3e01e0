#pragma once

#include <QtGlobal>

namespace tyxColumnView {

/// Where the rows lie, in content coordinates. All are equally tall, except perhaps the current one.
struct RowGeometry
{
    int count = 0;
    /// Where row 0 starts: the bottom of the header.
    double top = 0;
    double rowHeight = 0;
    double spacing = 0;
    int currentRow = -1;
    /// How much taller than the others the current row is; 0 without a current row.
    double extra = 0;

    double pitch() const { return rowHeight + spacing; }
    bool isEmpty() const { return count <= 0 || !(rowHeight > 0 && pitch() > 0); }

    double heightOf(int row) const { return row == currentRow ? rowHeight + extra : rowHeight; }
    double yOf(int row) const { return top + pitch() * row + (row > currentRow ? extra : 0); }
    double contentHeight() const { return top + pitch() * count + extra; }

    /// The row at `y`, to which the gap below it belongs; -1 outside the rows.
    int rowAt(double y) const;
    /// The same, but the first or last row outside the rows, and 0 if there are none.
    int nearestRow(double y) const;
};

} // namespace tyxColumnView
