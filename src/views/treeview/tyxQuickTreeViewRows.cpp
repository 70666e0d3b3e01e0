// The view's operations on rows: expanding, looking up, reading and writing, scrolling to one.

#include "views/treeview/tyxQuickTreeView.h"

#include <algorithm>

bool tyxQuickTreeView::openItemAt(int index)
{
    return setExpandedAt(index, true);
}

bool tyxQuickTreeView::closeItemAt(int index)
{
    return setExpandedAt(index, false);
}

void tyxQuickTreeView::toggleItemAt(int index)
{
    // The present state is also the target: isCollapsed() is true for a closed row, which asks to
    // expand it.
    if (const tyxQuickTreeItem* item = getVisibleTreeItem(index))
        setExpandedAt(index, item->isCollapsed());
}

void tyxQuickTreeView::expandOrCollapseTreeItem(tyxQuickTreeItem* item)
{
    if (item && item != rootItem())
        setExpanded(item, item->isCollapsed());
}

void tyxQuickTreeView::setCollapsable(int index, bool collapsable)
{
    tyxQuickTreeItem* item = getVisibleTreeItem(index);
    if (!item)
        return;
    item->setCanCollapse(collapsable);
    // A row that cannot collapse must not stay closed, because openItemAt() would refuse it. For
    // the same reason this calls setExpanded() and not setExpandedAt().
    if (!collapsable && item->isCollapsed())
        setExpanded(item, true);
}

void tyxQuickTreeView::collapseAll()
{
    collapseChildrenOf(rootItem());
}

void tyxQuickTreeView::collapseChildrenOf(tyxQuickTreeItem* parent)
{
    // Changes the mirror alone, so that one layout serves the whole subtree.
    if (parent)
        m_mirror.collapseChildrenOf(parent);
    layoutVisibleItems();
}

void tyxQuickTreeView::expandIf(const QVariantList& data, int role)
{
    m_mirror.expandChildrenIf(rootItem(), data, role);
    layoutVisibleItems();
}

void tyxQuickTreeView::expandIf(const QVariant& data, int role)
{
    expandChildrenIf(rootItem(), data, role);
}

void tyxQuickTreeView::expandChildrenIf(tyxQuickTreeItem* parent, const QVariant& data, int role)
{
    // The single value becomes a list of one, so both overloads of expandIf() share the same
    // search in the mirror.
    if (parent)
        m_mirror.expandChildrenIf(parent, {data}, role);
    layoutVisibleItems();
}

QVariantList tyxQuickTreeView::getExpandedEntries(int role)
{
    return getExpandedEntries(rootItem(), role);
}

QVariantList tyxQuickTreeView::getExpandedEntries(tyxQuickTreeItem* parent, int role)
{
    return parent ? TreeMirror::getExpandedEntries(parent, role) : QVariantList();
}

int tyxQuickTreeView::showModelIndex(const QModelIndex& modelIndex, bool open)
{
    if (!modelIndex.isValid())
        return -1;
    // Opening a row runs handlers, which may move or remove this one.
    const QPointer<tyxQuickTreeView> alive(this);
    // Follows its row through moves and turns invalid if the row is removed, so the lookups below
    // use the row's present place.
    const QPersistentModelIndex index = modelIndex;
    // The ancestors open from the top down in the mirror alone, and show together: a layout for each would
    // take a step for every row that shows. Only a lazy model's handlers see them half open.
    bool opened = false;
    for (TreeMirror::Descent descent = m_mirror.descent(index); alive && descent.next();) {
        if (!descent.open())
            continue;
        opened = true;
        const QModelIndex row = descent.row()->modelIndex();
        if (TreeModelBinding::hasMoreToFetch(row.model(), row)) {
            // Opening the ancestor has shifted the rows below it, and the fetch runs handlers that
            // may read the current row, so that is brought in step first.
            followCurrentRow(false);
            TreeModelBinding::fetchData(row.model(), row);
        }
    }
    if (alive && opened)
        layoutVisibleItems();
    // The row number is looked up only now, since the ancestors opened above change it.
    if (alive && open)
        openItemAt(getIndex(index));
    return alive ? getIndex(index) : -1;
}

bool tyxQuickTreeView::setExpandedAt(int index, bool expanded)
{
    tyxQuickTreeItem* item = getVisibleTreeItem(index);
    // Refuses a row that is already in the wanted state: to expand an open row compares false with
    // true and returns false, while a closed row compares true with true and goes on.
    if (!item || !item->canCollapse() || item->isCollapsed() != expanded)
        return false;
    setExpanded(item, expanded);
    return true;
}

void tyxQuickTreeView::setExpanded(tyxQuickTreeItem* item, bool expanded)
{
    const QPointer<tyxQuickTreeView> alive(this);
    // A fetch can change the model, after which `item` may be gone, so the steps below use this
    // index instead.
    const QPersistentModelIndex index = item->modelIndex();
    m_mirror.setExpanded(item, expanded);
    // Must come before the fetch, whose handlers may read the current row. If row 5 is current and
    // row 2 opens with three closed children, the current row becomes 8.
    followCurrentRow(false);
    if (expanded)
        TreeModelBinding::fetchData(index.model(), index);
    // fetchData() is static and needs no view, but its handlers may have deleted this one.
    if (alive)
        layoutVisibleItems();
}

bool tyxQuickTreeView::canFetchMore(int index) const
{
    const QModelIndex modelIndex = getModelIndex(index);
    // An invalid index has a null model(), so validity is tested first.
    return modelIndex.isValid() && modelIndex.model()->canFetchMore(modelIndex);
}

int tyxQuickTreeView::numChildren(int index) const
{
    const tyxQuickTreeItem* item = getVisibleTreeItem(index);
    return item ? item->numChildren() : 0;
}

int tyxQuickTreeView::level(int index) const
{
    const tyxQuickTreeItem* item = getVisibleTreeItem(index);
    return item ? int(item->level()) : 0;
}

int tyxQuickTreeView::parentIndex(int index) const
{
    const tyxQuickTreeItem* item = getVisibleTreeItem(index);
    // A parent without a row number of its own, for which rowOf() is negative, gives 0, and so
    // does an unknown index. A result of 0 therefore does not prove that row 0 is the parent.
    return item ? std::max(0, m_mirror.rowOf(item->parentItem())) : 0;
}

QModelIndex tyxQuickTreeView::getModelIndex(int index) const
{
    const tyxQuickTreeItem* item = getVisibleTreeItem(index);
    return item ? item->modelIndex() : QModelIndex();
}

int tyxQuickTreeView::getTreeIndex(const QModelIndex& index) const
{
    const tyxQuickTreeItem* item = getTreeItem(index);
    if (!item)
        return -1;
    const int row = m_mirror.rowOf(item);
    return row >= 0 ? row : item->index();
}

bool tyxQuickTreeView::isBranchCollapsed(const QModelIndex& index) const
{
    return TreeMirror::isBranchCollapsed(getTreeItem(index));
}

void tyxQuickTreeView::removePrevious(tyxQuickTreeItem::List& list, const QModelIndex& index)
{
    // In a list A, B, C, D, index C drops A and B and leaves C at the front, while index A drops A
    // itself. An invalid index, or one not found, leaves the list as it is.
    const auto found = std::find_if(list.begin(), list.end(), treeItemHasModelIndex(index));
    if (index.isValid() && found != list.end())
        list.erase(list.begin(), found == list.begin() ? std::next(found) : found);
}

QVariant tyxQuickTreeView::data(int index, const QString& role) const
{
    const QModelIndex modelIndex = getModelIndex(index);
    if (!modelIndex.isValid())
        return {};
    // An unknown role name reads Qt::DisplayRole instead of failing.
    return modelIndex.data(modelIndex.model()->roleNames().key(role.toUtf8(), Qt::DisplayRole));
}

bool tyxQuickTreeView::setData(int index, const QString& role, const QVariant& data)
{
    const QModelIndex modelIndex = getModelIndex(index);
    if (!modelIndex.isValid())
        return false;
    auto* model = const_cast<QAbstractItemModel*>(modelIndex.model());
    // keys() gives an empty list for an unknown role name, so the write is refused; the fallback
    // used in data() would write to the display role.
    const QList<int> roles = model->roleNames().keys(role.toUtf8());
    return !roles.isEmpty() && model->setData(modelIndex, data, roles.first());
}

void tyxQuickTreeView::positionViewAtIndex(int index)
{
    const tyxQuickTreeItem* item = getVisibleTreeItem(index);
    if (!item)
        return;
    const auto scrollTo = [this](double y) {
        // The outer max() wins when the content is shorter than the view: with content 200 and
        // height 300 the inner limit is -100, and the result is 0.
        setContentY(std::max(0.0, std::min(y, m_mirror.contentHeight() - height())));
    };
    // A row that fits entirely is not scrolled. With contentY 100, height 300 and a row from 390
    // to 430, the bottom exceeds 400, so contentY becomes 130 and the row ends at the lower edge.
    const double bottom = item->position() + item->height();
    if (item->position() < contentY())
        scrollTo(item->position());
    else if (bottom > contentY() + height())
        scrollTo(bottom - height());
}

QQuickItem* tyxQuickTreeView::visibleItemAtContentYPosition(double position, bool extendedBoundaries) const
{
    return m_delegates.visibleItemAtContentYPosition(position, extendedBoundaries);
}
