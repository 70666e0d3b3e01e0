#pragma once

#include "views/treeview/TreeMirror.h"

#include <QAbstractItemModel>
#include <QPointer>

#include <vector>

/// Listens to a tree view's model items and their models, edits the mirror, and then tells the view.
///
/// A model announces a change and later finishes it. Whenever the two do not simply follow each other (a
/// layout change, a reset, a handler that changes or rebinds the model in between), the model's rows are
/// dropped, and built again once it has finished.
class TreeModelBinding : public QObject
{
    Q_OBJECT

public:
    using ModelItem = tyxQuickTreeViewModelItem;

    explicit TreeModelBinding(TreeMirror& mirror) : m_mirror(mirror) {}

    /// Ignores null and an item that is bound already. Its rows come with the next rebuild().
    bool append(ModelItem* modelItem);
    /// Lets go of all model items, their models and their rows.
    void disconnectModels();

    /// Builds the rows of all model items anew, collapsed, and asks each model for the children of its root.
    void rebuild();
    /// Builds the rows of the model items that were given a root without announcing it.
    void followRoots();
    /// Whether rows are missing until a model has finished its change.
    bool isWaitingForModel() const;

    /// Asks a lazy model for the children of the index; says whether it had more. Runs the model's handlers.
    static bool fetchData(const QModelIndex& index);

signals:
    /// A model item has a new model.
    void modelBound();
    /// A model item has lost its model, or is about to be destroyed. Its rows are gone.
    void modelUnbound(const tyxQuickTreeViewModelItem* modelItem);
    void resetNeeded();
    void delegateChanged(const tyxQuickTreeViewModelItem* modelItem);
    void hideRootChanged();
    /// Rows have left the mirror but not yet their model, so no handler may run. mirrorChanged() follows.
    void rowsTaken();
    void mirrorChanged();
    void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QVector<int>& roles);

private:
    enum class State { Idle, Changing, Dropped };

    struct Link
    {
        QPointer<QAbstractItemModel> model;
        State state = State::Idle;
    };

    using Indexes = QList<QPersistentModelIndex>;

    void establishConnectionsSlot(ModelItem* modelItem);
    void remove(ModelItem* modelItem);
    void updateLinks();
    void establishConnections(QAbstractItemModel* model);
    State& stateOf(const QAbstractItemModel* model);

    bool beginChange(QAbstractItemModel* model);
    bool endChange(QAbstractItemModel* model);
    void dropRows(QAbstractItemModel* model);
    Indexes addRootData(ModelItem* modelItem);
    void addExpandedIndexesData(QAbstractItemModel* model);
    void fetchAndAnnounce(const Indexes& indexes);

    void modelReset(QAbstractItemModel* model);
    void rowsInserted(QAbstractItemModel* model, const QModelIndex& parent, int first, int last);
    void rowsAboutToBeRemoved(QAbstractItemModel* model, const QModelIndex& parent, int first, int last);
    void rowsRemoved(QAbstractItemModel* model, const QModelIndex& parent, int first, int last);
    void rowsMoved(QAbstractItemModel* model, const QModelIndex& sourceParent, int first, int last,
                   const QModelIndex& destinationParent, int destinationRow);
    void announceChildren(const QAbstractItemModel* model, const QModelIndex& parent, bool firstOrLast);

    TreeMirror& m_mirror;
    /// One for each model, however many model items show it.
    std::vector<Link> m_links;
};
