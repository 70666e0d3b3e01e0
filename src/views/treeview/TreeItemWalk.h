#pragma once

#include "views/treeview/tyxQuickTreeItem.h"

#include <tuple>
#include <utility>
#include <vector>

/// The items below a tree item, in pre-order: each before its children, and those in order.
///
/// A model may be as deep as it is long, so the walk keeps the rows still to visit on a list of its own
/// instead of on the stack. It reads an item's children only once the caller has moved on from it, and they
/// must not change in between. `Item` is tyxQuickTreeItem, or const tyxQuickTreeItem.
template <typename Item>
class TreeItemWalk
{
public:
    explicit TreeItemWalk(Item* top) : m_last(top) {}

    /// The next item, or null at the end.
    Item* next()
    {
        if (m_last && !std::exchange(m_skipsChildren, false)) {
            for (int row = m_last->numChildren() - 1; row >= 0; --row)
                m_pending.emplace_back(m_last->child(row), m_depth + 1);
        }
        if (m_pending.empty())
            return m_last = nullptr;
        std::tie(m_last, m_depth) = m_pending.back();
        m_pending.pop_back();
        return m_last;
    }

    /// Leaves out what lies below the item that next() gave last.
    void skipChildren() { m_skipsChildren = true; }
    /// How far below the top the item that next() gave last is: 1 for a child.
    unsigned int depth() const { return m_depth; }

private:
    std::vector<std::pair<Item*, unsigned int>> m_pending;
    Item* m_last;
    unsigned int m_depth = 0;
    bool m_skipsChildren = false;
};
