#include "views/columnview/ColumnLayout.h"

#include "utils/tyxQuickUtils.h"
#include "views/columnview/tyxQuickColumnViewColumn.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace tyxColumnView {

void ColumnLayout::insert(int position, Column* column)
{
    position = std::clamp(position, 0, m_columns.size());
    Columns order = inDisplayOrder();
    order.insert(position, column);
    m_columns.insert(position, column);
    renumber(order);
}

void ColumnLayout::remove(Column* column)
{
    m_columns.removeOne(column);
    renumber(inDisplayOrder());
}

ColumnLayout::Columns ColumnLayout::takeAll()
{
    m_visibleIndices.clear();
    return std::exchange(m_columns, {});
}

bool ColumnLayout::move(int from, int to)
{
    if (std::min(from, to) < 0 || std::max(from, to) >= m_columns.size())
        return false;
    Columns order = inDisplayOrder();
    order.move(from, to);
    renumber(order);
    return true;
}

ColumnLayout::Columns ColumnLayout::gatherVisibleColumns() const
{
    Columns visible;
    std::copy_if(m_columns.cbegin(), m_columns.cend(), std::back_inserter(visible),
                 [](const Column* column) { return column->visible(); });
    return visible;
}

QList<int> ColumnLayout::gatherVisibleIndices() const
{
    QList<int> indices;
    for (Column* column : inDisplayOrder()) {
        if (column->visible())
            indices.append(m_columns.indexOf(column));
    }
    return indices;
}

double ColumnLayout::xPositionOf(const Column* column, double spacing) const
{
    double x = 0;
    for (int place = 0; place < m_visibleIndices.size() && visibleAt(place) != column; ++place)
        x += visibleAt(place)->width() + spacing;
    return x;
}

double ColumnLayout::rightEdge() const
{
    if (m_visibleIndices.isEmpty())
        return 0;
    const Column* last = m_columns.at(m_visibleIndices.last());
    return last->xPosition() + last->width();
}

void ColumnLayout::place(double spacing)
{
    for (int place = 0; place < m_visibleIndices.size(); ++place)
        visibleAt(place)->setXPosition(xPositionOf(visibleAt(place), spacing));
}

void ColumnLayout::markOnViewport(double left, double right)
{
    for (int place = 0; place < m_visibleIndices.size(); ++place) {
        Column* column = visibleAt(place);
        const double x = std::trunc(column->xPosition());
        column->setIsOnViewport(std::trunc(x + column->width()) >= left && x <= right);
    }
}

ColumnLayout::Columns ColumnLayout::inDisplayOrder() const
{
    Columns order = m_columns;
    std::stable_sort(order.begin(), order.end(), tyxQuickUtils::sortByIndex<Column*>);
    return order;
}

void ColumnLayout::renumber(const Columns& displayOrder)
{
    regather();
    for (int index = 0; index < displayOrder.size(); ++index) {
        if (m_columns.contains(displayOrder.at(index)))
            displayOrder.at(index)->setIndex(index);
    }
    regather();
}

} // namespace tyxColumnView
