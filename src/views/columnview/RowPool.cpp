#include "views/columnview/RowPool.h"

#include "utils/tyxQuickUtils.h"
#include "views/columnview/tyxQuickColumnViewRow.h"

#include <algorithm>

namespace tyxColumnView {

RowPool::Row* RowPool::withIndex(int index) const
{
    const auto found = std::find_if(m_visible.cbegin(), m_visible.cend(),
                                    [index](const Row* row) { return row->index() == index; });
    return found == m_visible.cend() ? nullptr : *found;
}

RowPool::Row* RowPool::startingAbove(double y) const
{
    const auto below =
        std::upper_bound(m_visible.cbegin(), m_visible.cend(), y, tyxQuickUtils::yPositionBiggerThan<Row*>);
    return below == m_visible.cbegin() ? nullptr : *std::prev(below);
}

RowPool::Row* RowPool::takeOneOutside(int lowest, int highest)
{
    if (m_visible.isEmpty())
        return nullptr;
    if (m_visible.constFirst()->index() < lowest)
        return m_visible.takeFirst();
    if (m_visible.constLast()->index() > highest)
        return m_visible.takeLast();
    return nullptr;
}

} // namespace tyxColumnView
