/*
 * Keeps the tree of rows: parents own their children, and each child points back to its parent.
 * Rows enter through adoptChildren(), which sets that pointer, and leave through takeChildren(),
 * which does not clear it, so whoever takes rows must have them adopted or delete them. What shows
 * is worked out from the collapsed flags alone.
 */
#include "views/treeview/tyxQuickTreeItem.h"

#include "views/treeview/TreeItemWalk.h"
#include "views/treeview/tyxQuickTreeViewModelItem.h"

#include <algorithm>
#include <utility>
#include <vector>

tyxQuickTreeItem::tyxQuickTreeItem(tyxQuickTreeItem* parentItem, tyxQuickTreeViewModelItem* modelItem,
                                   const QModelIndex& modelIndex)
    : m_parentItem(parentItem), m_modelItem(modelItem), m_modelIndex(modelIndex)
{}

tyxQuickTreeItem::~tyxQuickTreeItem()
{
    deleteChildren();
}

// When this returns false, the child still belongs to the caller.
bool tyxQuickTreeItem::insertChild(int row, tyxQuickTreeItem* child)
{
    if (!child)
        return false;
    if (!child->m_modelIndex.isValid()) {
        qWarning("Failed to insert child with invalid QModelIndex");
        return false;
    }
    // Both the model item and the index must match, since two model items may show the same row of
    // one model.
    const auto hasItsIndex = treeItemHasModelIndex(child->modelIndex());
    for (const tyxQuickTreeItem* sibling : std::as_const(m_children)) {
        if (sibling->m_modelItem == child->m_modelItem && hasItsIndex(sibling))
            return false;
    }
    adoptChildren(row, {child});
    return true;
}

void tyxQuickTreeItem::adoptChildren(int row, const List& children)
{
    for (tyxQuickTreeItem* child : children)
        child->m_parentItem = this;
    const int oldCount = numChildren();
    m_children += children;
    // The new rows are added at the end and then rotated into place: X put at row 1 of A B C goes
    // from A B C X to A X B C. A negative row means the front, and a row past the end leaves them
    // last.
    if (row < oldCount)
        std::rotate(m_children.begin() + std::max(row, 0), m_children.begin() + oldCount, m_children.end());
}

tyxQuickTreeItem::List tyxQuickTreeItem::takeChildren(int first, int count)
{
    const List taken = m_children.mid(first, count);
    // mid() stops at the end of the list, so the number of rows actually taken decides how many
    // are erased.
    if (!taken.isEmpty())
        m_children.erase(m_children.begin() + first, m_children.begin() + first + taken.size());
    return taken;
}

void tyxQuickTreeItem::moveChild(int from, int to)
{
    // `to` counts the rows before the child is taken out, so a move down lands one lower. Moving B
    // from 1 to 3 in A B C D leaves A C D, and row 2 of that puts B before D. A `from` that does
    // not exist changes nothing.
    if (child(from))
        adoptChildren(to > from ? to - 1 : to, takeChildren(from, 1));
}

void tyxQuickTreeItem::deleteChildren()
{
    // Each item hands its children to this list before it goes, so that no destructor deletes any: one that
    // did would take room on the stack for each level below it.
    std::vector<tyxQuickTreeItem*> doomed(m_children.begin(), m_children.end());
    m_children.clear();
    while (!doomed.empty()) {
        tyxQuickTreeItem* item = doomed.back();
        doomed.pop_back();
        doomed.insert(doomed.end(), item->m_children.begin(), item->m_children.end());
        item->m_children.clear();
        delete item;
    }
}

// Compares item by item, so the cost grows with the size of the branch.
tyxQuickTreeItem* tyxQuickTreeItem::childWithModelIndex(const QModelIndex& modelIndex)
{
    if (m_modelIndex == modelIndex)
        return this;
    for (TreeItemWalk walk(this); tyxQuickTreeItem* item = walk.next();) {
        if (item->m_modelIndex == modelIndex)
            return item;
    }
    return nullptr;
}

void tyxQuickTreeItem::updateLevel(unsigned int parentLevel)
{
    m_level = parentLevel + 1;
    for (TreeItemWalk walk(this); tyxQuickTreeItem* item = walk.next();)
        item->m_level = m_level + walk.depth();
}

tyxQuickTreeItem::List tyxQuickTreeItem::getOpenedChildren()
{
    List rows;
    appendOpenedChildrenTo(rows);
    return rows;
}

void tyxQuickTreeItem::appendOpenedChildrenTo(List& rows)
{
    // An item without a valid index is not listed itself, yet its children are.
    if (m_modelIndex.isValid())
        rows << this;
    if (m_collapsed)
        return;
    for (TreeItemWalk walk(this); tyxQuickTreeItem* item = walk.next();) {
        if (item->m_modelIndex.isValid())
            rows << item;
        if (item->m_collapsed)
            walk.skipChildren();
    }
}

QString tyxQuickTreeItem::allData() const
{
    // The index still looks valid but the model item has lost its model, so the index is not read.
    if (m_modelItem && m_modelIndex.isValid() && !m_modelItem->model())
        return {};
    return allDataByMI(m_modelItem ? modelIndex() : QModelIndex());
}

QString allDataByMI(const QModelIndex& index)
{
    if (!index.isValid())
        return QStringLiteral("-----invalid-----");
    QStringList values;
    // The roles come from a hash, so the order of the values is not fixed.
    for (int role : index.model()->roleNames().keys())
        values << index.data(role).toString();
    return values.join(QLatin1Char(','));
}
