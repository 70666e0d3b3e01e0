// What shows of the mirror: expansion and the flattened list.

#include "views/treeview/TreeMirror.h"

#include "views/treeview/TreeItemWalk.h"

#include <algorithm>

bool TreeMirror::isBranchCollapsed(const tyxQuickTreeItem* item)
{
    while (item && !item->isCollapsed())
        item = item->parentItem();
    return item != nullptr;
}

bool TreeMirror::showsChildrenOf(const tyxQuickTreeItem* item) const
{
    // The same test as in retrieveVisibleTreeItems(), or the list could keep rows that are deleted.
    for (; item && item != &m_root; item = item->parentItem()) {
        if (item->isCollapsed() && !isHiddenRoot(item))
            return false;
    }
    return true;
}

void TreeMirror::setExpanded(tyxQuickTreeItem* item, bool expanded)
{
    expanded = expanded || !item->canCollapse() || isHiddenRoot(item);
    if (item->isCollapsed() != expanded)
        return;
    item->setCollapsed(!expanded);
    QSet<QPersistentModelIndex>& indexes = sectionOf(item->modelItem()).expanded;
    if (expanded)
        indexes.insert(item->modelIndex());
    else
        indexes.remove(item->modelIndex());
    updateVisibleTreeItems();
}

void TreeMirror::expandHiddenRoots()
{
    for (const Section& section : m_sections) {
        if (tyxQuickTreeItem* root = rootRow(section); root && isHiddenRoot(root))
            setExpanded(root, true);
    }
}

void TreeMirror::expandChildrenIf(tyxQuickTreeItem* parent, const QVariantList& values, int role)
{
    for (TreeItemWalk walk(parent); tyxQuickTreeItem* item = walk.next();) {
        if (item->hasChildren() && values.contains(item->data(role)))
            setExpanded(item, true);
    }
}

void TreeMirror::collapseChildrenOf(tyxQuickTreeItem* parent)
{
    for (TreeItemWalk walk(parent); tyxQuickTreeItem* item = walk.next();)
        setExpanded(item, false);
}

QVariantList TreeMirror::getExpandedEntries(const tyxQuickTreeItem* parent, int role)
{
    QVariantList entries;
    for (TreeItemWalk walk(parent); const tyxQuickTreeItem* item = walk.next();) {
        if (!item->isCollapsed())
            entries.append(item->data(role));
    }
    return entries;
}

QList<QPersistentModelIndex> TreeMirror::expandedIndexes(const ModelItem* modelItem) const
{
    return sectionOf(modelItem).expanded.values();
}

void TreeMirror::clearExpandedIndexes(const ModelItem* modelItem)
{
    sectionOf(modelItem).expanded.clear();
}

void TreeMirror::removeInvalidExpandedIndexes()
{
    for (Section& section : m_sections) {
        for (auto it = section.expanded.begin(); it != section.expanded.end();)
            it = it->isValid() ? std::next(it) : section.expanded.erase(it);
    }
}

void TreeMirror::updateVisibleTreeItems()
{
    m_flattened.clear();
    ++m_revision;
}

int TreeMirror::rowOf(const tyxQuickTreeItem* item) const
{
    const tyxQuickTreeItem::List& rows = visibleTreeItems();
    return item && rows.value(item->index()) == item ? item->index() : -1;
}

int TreeMirror::getIndex(const QModelIndex& index) const
{
    for (const Section& section : m_sections) {
        if (const int row = rowOf(find(section, index)); row >= 0)
            return row;
    }
    return -1;
}

int TreeMirror::indexForPosition(double y) const
{
    const tyxQuickTreeItem::List& rows = visibleTreeItems();
    const auto below = std::upper_bound(rows.begin(), rows.end(), y, treeItemPositionBiggerThan);
    return std::max(0, int(below - rows.begin()) - 1);
}

double TreeMirror::contentHeight() const
{
    const tyxQuickTreeItem* last = getVisibleTreeItem(rowCount() - 1);
    return last ? last->position() + last->height() : 0;
}

const tyxQuickTreeItem::List& TreeMirror::visibleTreeItems() const
{
    if (m_flattenedRevision != m_revision) {
        m_flattenedRevision = m_revision;
        m_flattened = retrieveVisibleTreeItems();
        int row = 0;
        double y = 0;
        for (tyxQuickTreeItem* item : m_flattened) {
            item->setIndex(row++);
            item->setPosition(y);
            y += item->height();
        }
    }
    return m_flattened;
}

tyxQuickTreeItem::List TreeMirror::retrieveVisibleTreeItems() const
{
    tyxQuickTreeItem::List rows;
    for (tyxQuickTreeItem* top : m_root.children()) {
        if (!isHiddenRoot(top)) {
            top->appendOpenedChildrenTo(rows);
            continue;
        }
        for (tyxQuickTreeItem* child : top->children())
            child->appendOpenedChildrenTo(rows);
    }
    return rows;
}
