#pragma once

#include <QList>

#include <utility>

class tyxQuickColumnViewRow;

namespace tyxColumnView {

/// The row items of a view: those that show a model row, in ascending order, and the spare ones.
class RowPool
{
public:
    using Row = tyxQuickColumnViewRow;
    using Rows = QList<Row*>;

    const Rows& visible() const { return m_visible; }
    /// Null if that model row is not shown.
    Row* withIndex(int index) const;
    /// The last visible row that starts at or above `y`, or null.
    Row* startingAbove(double y) const;

    void prepend(Row* row) { m_visible.prepend(row); }
    void append(Row* row) { m_visible.append(row); }
    Rows takeAllVisible() { return std::exchange(m_visible, {}); }
    /// Takes a visible row from either end that lies outside the range; null once there is none.
    Row* takeOneOutside(int lowest, int highest);
    void removeVisible(Row* row) { m_visible.removeOne(row); }

    void addSpare(Row* row) { m_spare.append(row); }
    /// The row that was added last, or null.
    Row* takeSpare() { return m_spare.isEmpty() ? nullptr : m_spare.takeLast(); }
    Rows takeAllSpare() { return std::exchange(m_spare, {}); }

private:
    Rows m_visible;
    Rows m_spare;
};

} // namespace tyxColumnView
