// The single steps of mirroring and laying out, for a host that takes one by hand.

#include "views/treeview/tyxQuickTreeView.h"

#include <algorithm>
#include <utility>

void tyxQuickTreeView::addBranch(ModelItem* modelItem, const QModelIndex& index, int row)
{
    if (modelItem && modelItem->model())
        m_mirror.addBranch(modelItem, index, row);
}

void tyxQuickTreeView::addChildren(QAbstractItemModel* model, const QModelIndex& parent, int first, int last)
{
    if (model)
        m_mirror.addChildren(model, parent, first, last);
}

void tyxQuickTreeView::removeChildren(QAbstractItemModel* model, const QModelIndex& parent, int first,
                                      int last)
{
    // Both ends count, so 2 to 4 removes three branches, and a first greater than last removes
    // none. The indexes are looked up in the model, so the rows must still be there when this
    // runs.
    for (int row = first; model && row <= last; ++row)
        removeBranch(model->index(row, 0, parent));
}

void tyxQuickTreeView::moveChildren(const QModelIndex& sourceParent, int first, int last,
                                    const QModelIndex& destinationParent, int destinationRow)
{
    // An invalid parent stands for the top level and cannot name its model, so the valid one of
    // the two does. If both are invalid, the rows move within the top level and the view's own
    // model is used.
    const QModelIndex known = sourceParent.isValid() ? sourceParent : destinationParent;
    if (const QAbstractItemModel* model = known.isValid() ? known.model() : getModel())
        m_mirror.moveChildren(model, sourceParent, first, last, destinationParent, destinationRow);
}

bool tyxQuickTreeView::fetchData(const QModelIndex& index)
{
    // An index without an item in this view is not fetched. The invalid index carries no model, so
    // the view's model stands in for it.
    return getModelItem(index) &&
           TreeModelBinding::fetchData(index.isValid() ? index.model() : getModel(), index);
}

void tyxQuickTreeView::clearExpandedIndexes()
{
    for (const ModelItem* modelItem : m_mirror.modelItems())
        m_mirror.clearExpandedIndexes(modelItem);
}

void tyxQuickTreeView::updateVisibleTreeItems()
{
    // The signals go out last, so that their handlers find the rows and the current row already
    // brought up to date.
    m_mirror.updateVisibleTreeItems();
    followCurrentRow(false);
    emitPendingSignals();
}

void tyxQuickTreeView::findAndUpdateCurrentIndex()
{
    m_current.findAndUpdateCurrentIndex(true);
    emitPendingSignals();
}

void tyxQuickTreeView::updateWidthOfVisibleItems()
{
    m_delegates.updateWidthOfVisibleItems(std::max(contentWidth(), width()));
    layoutVisibleItems();
}

void tyxQuickTreeView::updateVisibleItems()
{
    touchDelegates([&] { m_delegates.updateVisibleItems(viewport()); });
}

void tyxQuickTreeView::cacheVisibleItems()
{
    touchDelegates([&] { m_delegates.cacheVisibleItems(); });
}

void tyxQuickTreeView::cacheVisibleItemsOutsideRange(int first, int last)
{
    touchDelegates([&] { m_delegates.cacheVisibleItemsOutsideRange(first, last); });
}

void tyxQuickTreeView::prependVisibleItems(int first)
{
    touchDelegates([&] { m_delegates.prependVisibleItems(first, width()); });
}

void tyxQuickTreeView::appendVisibleItems(int first, int last)
{
    touchDelegates([&] { m_delegates.appendVisibleItems(first, last, width()); });
}

void tyxQuickTreeView::clearVisibleItems()
{
    touchDelegates([&] { m_delegates.clearVisibleItems(); });
}

void tyxQuickTreeView::clearVisibleItemsCache()
{
    touchDelegates([&] { m_delegates.clearVisibleItemsCache(); });
}

QQuickItem* tyxQuickTreeView::getVisibleItem(int row)
{
    // The layout that may follow the step can destroy the item, and the guarded pointer then turns
    // null. The result is also null during a layout, when the step is skipped.
    QPointer<QQuickItem> item;
    touchDelegates([&] { item = m_delegates.getVisibleItem(row, width()); });
    return item;
}

/// Does nothing during a layout, and puts off one that the step's handlers ask for.
void tyxQuickTreeView::touchDelegates(const std::function<void()>& step)
{
    if (std::exchange(m_layingOut, true))
        return;
    step();
    // Lowered before the postponed layout starts, so that it does not run under this step's flag.
    m_layingOut = false;
    if (m_layoutWanted)
        layoutVisibleItems();
}
