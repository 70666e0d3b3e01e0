/*
 * Turns the change signals of models into edits of the mirror. beginChange() and endChange() move
 * a model's state from Idle to Changing and back; while they pair up, the mirror is edited in
 * place. Otherwise the rows are dropped, and addExpandedIndexesData() builds them again when the
 * change ends. In either case the mirror is complete before a model is asked to fetch or a signal
 * goes out, because both can run handlers that change the models again or destroy this object.
 */
#include "views/treeview/TreeModelBinding.h"

#include "views/treeview/tyxQuickTreeViewModelItem.h"

#include <algorithm>
#include <utility>

void TreeModelBinding::followModelItems()
{
    updateLinks();
    // A model that is destroyed leaves all its model items at once, though they tell one by one.
    for (ModelItem* item : m_mirror.modelItems()) {
        if (!item->model()) {
            m_mirror.clearTreeItems(item);
            m_mirror.clearExpandedIndexes(item);
        }
    }
}

void TreeModelBinding::disconnectModels()
{
    // The links are emptied before the first signal, so a handler finds that no model is followed
    // any more. A model that has been destroyed leaves a null pointer and is not announced.
    for (const Link& link : std::exchange(m_links, {})) {
        if (link.model)
            emit modelUnlinked(link.model);
    }
}

bool TreeModelBinding::follows(const QAbstractItemModel* model) const
{
    return model &&
           std::any_of(m_links.begin(), m_links.end(), [=](const Link& link) { return link.model == model; });
}

// Builds the rows of all model items before any model fetches, since a fetch can insert rows at
// once and they need a mirror to go into.
void TreeModelBinding::addRootData()
{
    Indexes roots;
    for (ModelItem* modelItem : m_mirror.modelItems())
        roots += addRootData(modelItem);
    fetchAndAnnounce(roots);
}

void TreeModelBinding::followRoots()
{
    Indexes roots;
    for (ModelItem* modelItem : m_mirror.modelItems()) {
        if (m_mirror.hasNewRoot(modelItem))
            roots += addRootData(modelItem);
    }
    // Silence when there is no new root matters: the view lays out on mirrorChanged(), and its
    // layout calls this method.
    if (!roots.isEmpty())
        fetchAndAnnounce(roots);
}

bool TreeModelBinding::isWaitingForModel() const
{
    return std::any_of(m_links.begin(), m_links.end(),
                       [](const Link& link) { return link.state == State::Dropped; });
}

bool TreeModelBinding::fetchData(const QAbstractItemModel* model, const QModelIndex& index)
{
    if (!hasMoreToFetch(model, index))
        return false;
    // An index gives its model only as const, while fetchMore() changes it.
    const_cast<QAbstractItemModel*>(model)->fetchMore(index);
    return true;
}

bool TreeModelBinding::hasMoreToFetch(const QAbstractItemModel* model, const QModelIndex& index)
{
    return model && model->hasChildren(index) && model->canFetchMore(index);
}

// Starts with every distinct model in use and strikes out those already linked; what remains is
// new. With links to A and B and model items showing B and C, A is unlinked, B is kept and C is
// linked.
void TreeModelBinding::updateLinks()
{
    QList<QAbstractItemModel*> unlinked;
    for (const ModelItem* modelItem : m_mirror.modelItems()) {
        if (modelItem->model() && !unlinked.contains(modelItem->model()))
            unlinked << modelItem->model();
    }
    for (const Link& link : std::exchange(m_links, {})) {
        // The whole link is copied, so a model in the middle of a change keeps its state.
        if (unlinked.removeOne(link.model))
            m_links.push_back(link);
        else if (link.model)
            emit modelUnlinked(link.model);
    }
    for (QAbstractItemModel* model : std::as_const(unlinked)) {
        m_links.push_back({model});
        emit modelLinked(model);
    }
}

// The model must belong to a model item, or there is no link to refer to. The reference points
// into m_links, so use it before the links can change.
TreeModelBinding::State& TreeModelBinding::stateOf(const QAbstractItemModel* model)
{
    // A model item's handler may reach us with a model of which we have yet to hear.
    if (!follows(model))
        updateLinks();
    const auto isItsLink = [=](const Link& link) { return link.model == model; };
    return std::find_if(m_links.begin(), m_links.end(), isItsLink)->state;
}

bool TreeModelBinding::beginChange(QAbstractItemModel* model)
{
    // Any earlier state but Idle means that the last change never finished or that the rows are
    // already gone, so this change cannot be followed in place.
    if (std::exchange(stateOf(model), State::Changing) == State::Idle)
        return true;
    dropRows(model);
    return false;
}

/// Says whether the mirror can follow the change in place. If it cannot, the rows have been built again.
bool TreeModelBinding::endChange(QAbstractItemModel* model)
{
    // Idle here means that the change ended without a beginning we know of, and Dropped that the
    // rows are gone. Both lead to a rebuild.
    if (std::exchange(stateOf(model), State::Idle) == State::Changing)
        return true;
    addExpandedIndexesData(model);
    return false;
}

void TreeModelBinding::dropRows(QAbstractItemModel* model)
{
    stateOf(model) = State::Dropped;
    for (const ModelItem* modelItem : m_mirror.modelItems()) {
        if (m_mirror.mirroredModel(modelItem) == model)
            m_mirror.clearTreeItems(modelItem);
    }
}

/// Gives the root, to be fetched once the whole mirror stands.
TreeModelBinding::Indexes TreeModelBinding::addRootData(ModelItem* modelItem)
{
    QAbstractItemModel* model = modelItem->model();
    // A model in the middle of a change must not be read. Its rows are left out, and the Dropped
    // state makes endChange() build them later.
    if (model && stateOf(model) != State::Idle) {
        // dropRows() clears only model items whose mirroredModel() is this model, so this one is
        // cleared separately.
        m_mirror.clearTreeItems(modelItem);
        dropRows(model);
        return {};
    }
    m_mirror.addRootData(modelItem);
    return {modelItem->root()};
}

void TreeModelBinding::addExpandedIndexesData(QAbstractItemModel* model)
{
    // This has to come first, or addRootData() would take the model for one still changing and
    // drop the rows again.
    stateOf(model) = State::Idle;
    m_mirror.removeInvalidExpandedIndexes();
    Indexes toFetch;
    for (ModelItem* modelItem : m_mirror.modelItems()) {
        if (modelItem->model() != model)
            continue;
        toFetch += addRootData(modelItem);
        for (const QPersistentModelIndex& index : m_mirror.expandedIndexes(modelItem)) {
            // The root is in the list already, through addRootData(). Of the others, only those
            // with a row in the new mirror are worth a fetch.
            if (index != modelItem->root() && m_mirror.getTreeItem(modelItem, index))
                toFetch << index;
        }
    }
    fetchAndAnnounce(toFetch);
}

void TreeModelBinding::fetchAndAnnounce(const Indexes& indexes)
{
    const QPointer<TreeModelBinding> alive(this);
    // The loop may go on even if a handler has destroyed this object, as fetchData() is static and
    // the list is the caller's. An index that has turned invalid meanwhile has no model and is
    // skipped.
    for (const QPersistentModelIndex& index : indexes)
        fetchData(index.model(), index);
    if (alive)
        emit mirrorChanged();
}

void TreeModelBinding::rowsInserted(QAbstractItemModel* model, const QModelIndex& parent, int first, int last)
{
    if (!endChange(model))
        return;
    m_mirror.addChildren(model, parent, first, last);
    // If the parent now has exactly as many rows as were inserted, it had none before: rows 0 to 2
    // inserted and a count of 3 mean first children.
    announceChildren(model, parent, model->rowCount(parent) == last - first + 1);
}

void TreeModelBinding::rowsAboutToBeRemoved(QAbstractItemModel* model, const QModelIndex& parent, int first,
                                            int last)
{
    if (!beginChange(model))
        return;
    // The rows go now, while their indexes can still be matched with the model.
    m_mirror.removeChildren(model, parent, first, last);
    emit rowsTaken();
}

void TreeModelBinding::rowsRemoved(QAbstractItemModel* model, const QModelIndex& parent)
{
    if (!endChange(model))
        return;
    // Only after the removal do the persistent indexes of the removed rows turn invalid, so this
    // could not be done in rowsAboutToBeRemoved().
    m_mirror.removeInvalidExpandedIndexes();
    announceChildren(model, parent, model->rowCount(parent) == 0);
}

void TreeModelBinding::rowsMoved(QAbstractItemModel* model, const QModelIndex& sourceParent, int first,
                                 int last, const QModelIndex& destinationParent, int destinationRow)
{
    if (!endChange(model))
        return;
    m_mirror.moveChildren(model, sourceParent, first, last, destinationParent, destinationRow);
    emit mirrorChanged();
}

/// Even a collapsed row looks different once it has its first child or has lost its last.
void TreeModelBinding::announceChildren(const QAbstractItemModel* model, const QModelIndex& parent,
                                        bool firstOrLast)
{
    m_mirror.indexesShifted(model, parent);
    const QPointer<TreeModelBinding> alive(this);
    // Persistent, because the handlers of mirrorChanged() may move or remove the parent before
    // dataChanged() names it.
    const QPersistentModelIndex row = firstOrLast ? parent : QModelIndex();
    emit mirrorChanged();
    if (alive && row.isValid())
        emit dataChanged(row, row, {});
}
