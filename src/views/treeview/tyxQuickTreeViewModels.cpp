// The view's model items, and the slots that their models call.

#include "views/treeview/tyxQuickTreeView.h"

#include <QDebug>

namespace {

// The cast holds because modelListProperty() puts the view itself in `object`.
tyxQuickTreeView* viewOf(tyxQuickTreeView::ModelList* list)
{
    return static_cast<tyxQuickTreeView*>(list->object);
}

} // namespace

QAbstractItemModel* tyxQuickTreeView::getModel() const
{
    const ModelItem* modelItem = onlyModelItem();
    return modelItem ? modelItem->model() : nullptr;
}

void tyxQuickTreeView::setModel(QAbstractItemModel* model)
{
    removeModelItems();
    // Set before the append, which compares the item with m_ownModelItem to choose its
    // connections.
    m_ownModelItem = new ModelItem(this, model, m_delegates.fallback());
    appendModelItem(m_ownModelItem);
    // With a null model the append ends in establishConnections() without a layout or
    // modelChanged(), so both come from here.
    if (!model)
        showUnbinding();
}

tyxQuickTreeView::ModelList tyxQuickTreeView::modelListProperty()
{
    return {this, nullptr, models_append, models_count, models_at, models_clear};
}

void tyxQuickTreeView::models_append(ModelList* list, ModelItem* modelItem)
{
    // Null and an item already in the list are ignored, so no item is connected twice.
    if (modelItem && !viewOf(list)->m_mirror.modelItems().contains(modelItem))
        viewOf(list)->appendModelItem(modelItem);
}

int tyxQuickTreeView::models_count(ModelList* list)
{
    return viewOf(list)->m_mirror.modelItems().size();
}

tyxQuickTreeView::ModelItem* tyxQuickTreeView::models_at(ModelList* list, int index)
{
    return viewOf(list)->m_mirror.modelItems().value(index);
}

void tyxQuickTreeView::models_clear(ModelList* list)
{
    viewOf(list)->removeModelItems();
    viewOf(list)->showUnbinding();
}

QModelIndex tyxQuickTreeView::getRootModelIndex() const
{
    if (m_mirror.modelItems().size() > 1)
        qWarning() << Q_FUNC_INFO << "Not supported for multiple models";
    // Null with several items, so after the warning the result is an invalid index.
    const ModelItem* modelItem = onlyModelItem();
    return modelItem ? modelItem->root() : QModelIndex();
}

void tyxQuickTreeView::setRootModelIndex(const QModelIndex& index)
{
    if (m_mirror.modelItems().size() > 1) {
        qWarning() << Q_FUNC_INFO
                   << "Not supported for multiple models. Set root in TYXTreeViewModelItem instance instead.";
    }
    ModelItem* modelItem = onlyModelItem();
    const QPointer<tyxQuickTreeView> alive(this);
    // setRoot() may emit rootChanged(), whose handlers may delete the view, so `alive` is tested
    // last. An unchanged root ends here without a signal or a reset.
    if (!modelItem || !modelItem->setRoot(index) || !alive)
        return;
    emit rootModelIndexChanged();
    if (alive)
        reset();
}

void tyxQuickTreeView::establishConnections(QAbstractItemModel* model)
{
    if (!model)
        return;
    const QPointer<tyxQuickTreeView> alive(this);
    m_binding.followModelItems();
    // While QML is still creating the view, a current row that is already set stays: with row 3
    // nothing is requested, with -1 row 0 is. Once the view is complete, each call requests row 0.
    if (isComponentComplete() || m_current.row() < 0)
        m_current.request(0);
    // Comes before modelChanged(), so that its handlers find the new rows. A handler run on the
    // way may delete the view.
    reset();
    if (alive)
        emit modelChanged();
}

void tyxQuickTreeView::establishConnectionsSlot()
{
    // The sender is the item whose model was set or destroyed. With a model it rebuilds the view,
    // without one it goes to onModelUnbound().
    const auto* modelItem = qobject_cast<ModelItem*>(sender());
    if (modelItem && modelItem->model())
        establishConnections(modelItem->model());
    else if (modelItem)
        onModelUnbound(modelItem);
}

void tyxQuickTreeView::appendModelItem(ModelItem* modelItem)
{
    using View = tyxQuickTreeView;
    // The mirror must hold the item before establishConnections() runs, which follows the models
    // of the items found there.
    m_mirror.appendModelItem(modelItem);
    connect(modelItem, &ModelItem::modelChanged, this, &View::establishConnectionsSlot);
    // For the view's own item setRootModelIndex() calls reset() itself, after
    // rootModelIndexChanged(); with this connection it would reset twice.
    if (modelItem != m_ownModelItem)
        connect(modelItem, &ModelItem::rootChanged, this, &View::reset);
    connect(modelItem, &ModelItem::delegateChanged, this, [=] { onDelegateChanged(modelItem); });
    connect(modelItem, &ModelItem::hideRootChanged, this, &View::onHideRootChanged);
    connect(modelItem, &ModelItem::aboutToBeDestroyed, this, [=] {
        removeModelItem(modelItem);
        showUnbinding();
    });
    establishConnections(modelItem->model());
}

void tyxQuickTreeView::removeModelItem(ModelItem* modelItem)
{
    // Ends the connections made in appendModelItem(), so that an item taken out of the list no
    // longer reaches the view.
    modelItem->disconnect(this);
    if (modelItem == m_ownModelItem)
        m_ownModelItem.clear();
    m_delegates.discard(modelItem);
    m_mirror.removeModelItem(modelItem);
    // Runs after the mirror has dropped the item, so that its model no longer counts unless
    // another item uses it.
    m_binding.followModelItems();
}

// Leaves the layout and modelChanged() to the callers, which finish with showUnbinding() or an
// append.
void tyxQuickTreeView::removeModelItems()
{
    for (ModelItem* modelItem : m_mirror.modelItems())
        removeModelItem(modelItem);
}

// Unlike removeModelItem(), this keeps the item in the mirror and connected, so a model set on it
// later comes in through establishConnectionsSlot().
void tyxQuickTreeView::onModelUnbound(const ModelItem* modelItem)
{
    m_binding.followModelItems();
    m_delegates.discard(modelItem);
    showUnbinding();
}

void tyxQuickTreeView::showUnbinding()
{
    const QPointer<tyxQuickTreeView> alive(this);
    updateAndLayoutVisibleItems();
    if (alive)
        emit modelChanged();
}

void tyxQuickTreeView::onDelegateChanged(const ModelItem* modelItem)
{
    // The view's own item only gets new delegates and its rows stay expanded; reset() would
    // collapse them.
    if (modelItem != m_ownModelItem) {
        reset();
        return;
    }
    m_delegates.discard(modelItem);
    updateAndLayoutVisibleItems();
}

void tyxQuickTreeView::connectModel(QAbstractItemModel* model)
{
    using Model = QAbstractItemModel;
    using View = tyxQuickTreeView;
    connect(model, &Model::dataChanged, this, &View::dataChanged);
    connect(model, &Model::modelAboutToBeReset, this, &View::modelAboutToBeReset);
    connect(model, &Model::modelReset, this, &View::modelReset);
    connect(model, &Model::rowsAboutToBeMoved, this, &View::rowsAboutToBeMoved);
    connect(model, &Model::rowsMoved, this, &View::rowsMoved);
    connect(model, &Model::rowsAboutToBeInserted, this, &View::rowsAboutToBeInserted);
    connect(model, &Model::rowsInserted, this, &View::rowsInserted);
    connect(model, &Model::rowsAboutToBeRemoved, this, &View::rowsAboutToBeRemoved);
    connect(model, &Model::rowsRemoved, this, &View::rowsRemoved);
    connect(model, &Model::layoutAboutToBeChanged, this, &View::layoutAboutToBeChanged);
    connect(model, &Model::layoutChanged, this, &View::layoutChanged);
}

QAbstractItemModel* tyxQuickTreeView::senderModel() const
{
    // Null for a sender that is no model or is not followed; the slots then leave the binding
    // alone.
    auto* model = qobject_cast<QAbstractItemModel*>(sender());
    return m_binding.follows(model) ? model : nullptr;
}

void tyxQuickTreeView::dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                                   const QVector<int>& roles)
{
    // A change that begins right of column 0 is skipped; one from column 0 to 3 passes.
    if (topLeft.column() != 0)
        return;
    // The corners are only compared: an earlier handler of the signal may have removed their rows.
    const auto isChanged = [&](const QModelIndex& index) {
        // With topLeft in row 2 and bottomRight in row 4, an index in row 3 passes only if its
        // sibling in row 2 is topLeft itself. Row 3 under another parent fails there.
        return index.model() == topLeft.model() && index.row() >= topLeft.row() &&
               index.row() <= bottomRight.row() && index.sibling(topLeft.row(), 0) == topLeft;
    };
    m_delegates.updateContextProperties(isChanged, roles);
    if (isChanged(m_current.modelIndex()))
        m_current.updateCurrentItemData();
    layoutVisibleItems();
}

void tyxQuickTreeView::modelAboutToBeReset()
{
    // Must happen before the reset, which invalidates the model's indexes.
    if (QAbstractItemModel* model = senderModel())
        m_binding.dropRows(model);
}

void tyxQuickTreeView::modelReset()
{
    if (QAbstractItemModel* model = senderModel())
        m_binding.endReset(model);
    // Stands outside the condition: the rows are built anew even if the sender is not followed.
    reset();
}

void tyxQuickTreeView::rowsAboutToBeMoved(const QModelIndex&, int, int, const QModelIndex&, int)
{
    if (QAbstractItemModel* model = senderModel())
        m_binding.beginChange(model);
}

void tyxQuickTreeView::rowsMoved(const QModelIndex& sourceParent, int sourceStart, int sourceEnd,
                                 const QModelIndex& destinationParent, int destinationRow)
{
    if (QAbstractItemModel* model = senderModel())
        m_binding.rowsMoved(model, sourceParent, sourceStart, sourceEnd, destinationParent, destinationRow);
}

void tyxQuickTreeView::rowsAboutToBeInserted(const QModelIndex&, int, int)
{
    if (QAbstractItemModel* model = senderModel())
        m_binding.beginChange(model);
}

void tyxQuickTreeView::rowsInserted(const QModelIndex& parent, int start, int end)
{
    if (QAbstractItemModel* model = senderModel())
        m_binding.rowsInserted(model, parent, start, end);
}

void tyxQuickTreeView::rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end)
{
    // The range goes to the binding now, while the indexes of these rows are still valid;
    // rowsRemoved() passes on the parent alone.
    if (QAbstractItemModel* model = senderModel())
        m_binding.rowsAboutToBeRemoved(model, parent, start, end);
}

void tyxQuickTreeView::rowsRemoved(const QModelIndex& parent, int, int)
{
    if (QAbstractItemModel* model = senderModel())
        m_binding.rowsRemoved(model, parent);
}

void tyxQuickTreeView::layoutAboutToBeChanged(const QList<QPersistentModelIndex>&,
                                              QAbstractItemModel::LayoutChangeHint)
{
    // A layout change may move any row, so the whole model is handled, even when the signal names
    // single parents.
    if (QAbstractItemModel* model = senderModel())
        m_binding.dropRows(model);
}

void tyxQuickTreeView::layoutChanged(const QList<QPersistentModelIndex>&,
                                     QAbstractItemModel::LayoutChangeHint)
{
    // There is no reset() here as in modelReset(), since that would collapse the rows.
    if (QAbstractItemModel* model = senderModel())
        m_binding.addExpandedIndexesData(model);
}
