#pragma once

#include "views/treeview/TreeMirror.h"

#include <QAbstractItemModel>
#include <QPointer>

#include <vector>

/// Keeps a tree view's mirror in step with its models, and then tells the view.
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

    /// Call it when a model item has come or gone, or has another model. New rows come with addRootData().
    void followModelItems();
    /// Stops following the models, until their rows are built anew.
    void disconnectModels();
    bool follows(const QAbstractItemModel* model) const;

    /// Builds the rows of all model items anew, and asks each model for the children of its root.
    void addRootData();
    /// Builds the rows of the model items that were given a root without announcing it.
    void followRoots();
    /// Whether rows are missing until a model has finished its change.
    bool isWaitingForModel() const;

    /// Asks a lazy model for the children of the index; says whether it had more. Runs the model's handlers.
    static bool fetchData(const QAbstractItemModel* model, const QModelIndex& index);
    /// Whether fetchData() would ask the model.
    static bool hasMoreToFetch(const QAbstractItemModel* model, const QModelIndex& index);

    // What the signals of a model that it follows() lead to.

    /// Says whether the mirror can follow the change in place.
    bool beginChange(QAbstractItemModel* model);
    void rowsInserted(QAbstractItemModel* model, const QModelIndex& parent, int first, int last);
    void rowsAboutToBeRemoved(QAbstractItemModel* model, const QModelIndex& parent, int first, int last);
    void rowsRemoved(QAbstractItemModel* model, const QModelIndex& parent);
    void rowsMoved(QAbstractItemModel* model, const QModelIndex& sourceParent, int first, int last,
                   const QModelIndex& destinationParent, int destinationRow);
    void dropRows(QAbstractItemModel* model);
    /// Builds dropped rows again, expanded as they were.
    void addExpandedIndexesData(QAbstractItemModel* model);
    /// Lets the next addRootData() read the model again.
    void endReset(QAbstractItemModel* model) { stateOf(model) = State::Idle; }

signals:
    /// Each comes once for a model, however many model items show it.
    void modelLinked(QAbstractItemModel* model);
    void modelUnlinked(QAbstractItemModel* model);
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

    void updateLinks();
    State& stateOf(const QAbstractItemModel* model);
    bool endChange(QAbstractItemModel* model);
    Indexes addRootData(ModelItem* modelItem);
    void fetchAndAnnounce(const Indexes& indexes);
    void announceChildren(const QAbstractItemModel* model, const QModelIndex& parent, bool firstOrLast);

    TreeMirror& m_mirror;
    /// One for each model, however many model items show it.
    std::vector<Link> m_links;
};
