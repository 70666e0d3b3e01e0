#include "views/treeview/tyxQuickTreeItem.h"

#include "views/treeview/tyxQuickTreeViewModelItem.h"

#include <algorithm>
#include <utility>

tyxQuickTreeItem::tyxQuickTreeItem(tyxQuickTreeItem* parentItem, tyxQuickTreeViewModelItem* modelItem,
                                   const QModelIndex& modelIndex)
    : m_parentItem(parentItem), m_modelItem(modelItem), m_modelIndex(modelIndex)
{}

tyxQuickTreeItem::~tyxQuickTreeItem()
{
    deleteChildren();
}

bool tyxQuickTreeItem::insertChild(int row, tyxQuickTreeItem* child)
{
    if (!child)
        return false;
    if (!child->m_modelIndex.isValid()) {
        qWarning("Failed to insert child with invalid QModelIndex");
        return false;
    }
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
    if (row < oldCount)
        std::rotate(m_children.begin() + std::max(row, 0), m_children.begin() + oldCount, m_children.end());
}

tyxQuickTreeItem::List tyxQuickTreeItem::takeChildren(int first, int count)
{
    const List taken = m_children.mid(first, count);
    if (!taken.isEmpty())
        m_children.erase(m_children.begin() + first, m_children.begin() + first + taken.size());
    return taken;
}

void tyxQuickTreeItem::moveChild(int from, int to)
{
    if (child(from))
        adoptChildren(to > from ? to - 1 : to, takeChildren(from, 1));
}

void tyxQuickTreeItem::deleteChildren()
{
    qDeleteAll(std::exchange(m_children, {}));
}

tyxQuickTreeItem* tyxQuickTreeItem::childWithModelIndex(const QModelIndex& modelIndex)
{
    if (m_modelIndex == modelIndex)
        return this;
    for (tyxQuickTreeItem* child : std::as_const(m_children)) {
        if (tyxQuickTreeItem* found = child->childWithModelIndex(modelIndex))
            return found;
    }
    return nullptr;
}

void tyxQuickTreeItem::updateLevel(unsigned int parentLevel)
{
    m_level = parentLevel + 1;
    for (tyxQuickTreeItem* child : std::as_const(m_children))
        child->updateLevel(m_level);
}

tyxQuickTreeItem::List tyxQuickTreeItem::getOpenedChildren()
{
    List rows;
    appendOpenedChildrenTo(rows);
    return rows;
}

void tyxQuickTreeItem::appendOpenedChildrenTo(List& rows)
{
    if (m_modelIndex.isValid())
        rows << this;
    if (m_collapsed)
        return;
    for (tyxQuickTreeItem* child : std::as_const(m_children))
        child->appendOpenedChildrenTo(rows);
}

QString tyxQuickTreeItem::allData() const
{
    if (m_modelItem && m_modelIndex.isValid() && !m_modelItem->model())
        return {};
    return allDataByMI(m_modelItem ? modelIndex() : QModelIndex());
}

QString allDataByMI(const QModelIndex& index)
{
    if (!index.isValid())
        return QStringLiteral("-----invalid-----");
    QStringList values;
    for (int role : index.model()->roleNames().keys())
        values << index.data(role).toString();
    return values.join(QLatin1Char(','));
}
