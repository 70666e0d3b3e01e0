#pragma once

#include <QList>

class tyxQuickColumnViewColumn;

namespace tyxColumnView {

/// The columns of a view, their display order, and where the visible ones lie.
///
/// Writing to a column runs handlers that may change the columns again, so every operation has the lists
/// in order before its first write and reads them afresh after each.
class ColumnLayout
{
public:
    using Column = tyxQuickColumnViewColumn;
    using Columns = QList<Column*>;

    /// In the order they were added.
    const Columns& columns() const { return m_columns; }
    /// Positions in columns(), in display order, as of the last change or regather().
    const QList<int>& visibleIndices() const { return m_visibleIndices; }

    /// `position` counts in the list and in the display order alike.
    void insert(int position, Column* column);
    /// Does not touch the column, which may be under destruction.
    void remove(Column* column);
    Columns takeAll();
    /// Changes the display order only. False if either place does not exist.
    bool move(int from, int to);

    Columns gatherVisibleColumns() const;
    QList<int> gatherVisibleIndices() const;
    void regather() { m_visibleIndices = gatherVisibleIndices(); }

    /// For a hidden column, where one more would start.
    double xPositionOf(const Column* column, double spacing) const;
    double rightEdge() const;
    void place(double spacing);
    void markOnViewport(double left, double right);

private:
    Column* visibleAt(int place) const { return m_columns.at(m_visibleIndices.at(place)); }
    Columns inDisplayOrder() const;
    void renumber(const Columns& displayOrder);

    Columns m_columns;
    QList<int> m_visibleIndices;
};

} // namespace tyxColumnView
