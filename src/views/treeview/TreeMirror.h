#pragma once

#include "views/treeview/tyxQuickTreeItem.h"

#include <QSet>

#include <list>
#include <vector>

/// A copy of the shape of every bound model, which rows are expanded, and the flattened list of those that
/// show.
///
/// Nothing here emits a signal or changes a model, so no handler ever meets the mirror half edited. An edit
/// only throws the flattened list away and the next reader builds it again: it cannot hold a deleted item.
class TreeMirror
{
public:
    using ModelItem = tyxQuickTreeViewModelItem;

    static constexpr int kInsertBehindLast = -1;

    /// What the view says about all rows. A row takes its height and level when it is built.
    struct Settings
    {
        double itemHeight = 20;
        double rootItemHeight = 20;
        bool hideRoot = false;
    };

    explicit TreeMirror(const Settings& settings);

    // The model items, whose rows stand one after the other below the root node.

    QList<ModelItem*> modelItems() const;
    /// The item has no rows until addRootData().
    void appendModelItem(ModelItem* modelItem);
    void removeModelItem(const ModelItem* modelItem);
    /// The model that the item's rows were built from; null while it has none, or is not listed.
    const QAbstractItemModel* mirroredModel(const ModelItem* modelItem) const;
    /// Whether the item's root is no longer the one that its rows were built from.
    bool hasNewRoot(const ModelItem* modelItem) const;

    // Building and editing. The arguments are those of the model's signals.

    /// Builds the item's rows anew. What was expanded stays so.
    void addRootData(ModelItem* modelItem);
    /// Deletes the item's rows and ignores its model until the next addRootData().
    void clearTreeItems(const ModelItem* modelItem);
    /// Only deletes all rows.
    void clearTreeItems();
    /// Mirrors one row and all below it. Refuses, with a warning, a row that is there already.
    void addBranch(ModelItem* modelItem, const QModelIndex& index, int row);
    void appendBranch(const QModelIndex& index);
    void removeBranch(const QModelIndex& index);
    void addChildren(const QAbstractItemModel* model, const QModelIndex& parent, int first, int last);
    /// Call it while the model still has the rows.
    void removeChildren(const QAbstractItemModel* model, const QModelIndex& parent, int first, int last);
    /// Call it once the model has inserted or removed rows: the indexes that delegates hold have shifted.
    void indexesShifted(const QAbstractItemModel* model, const QModelIndex& parent);
    void moveChildren(const QAbstractItemModel* model, const QModelIndex& sourceParent, int first, int last,
                      const QModelIndex& destinationParent, int destinationRow);

    // Finding an index takes a step for each of its ancestors.

    tyxQuickTreeItem* rootItem() { return &m_root; }
    tyxQuickTreeItem* getTreeItem(const QModelIndex& index) const;
    tyxQuickTreeItem* getTreeItem(const ModelItem* modelItem, const QModelIndex& index) const;
    tyxQuickTreeItem* getParentItem(const QModelIndex& index);
    ModelItem* getModelItem(const QModelIndex& index) const;
    unsigned int level(const tyxQuickTreeItem* item, const ModelItem* modelItem) const;
    /// Whether the item or an ancestor is collapsed.
    static bool isBranchCollapsed(const tyxQuickTreeItem* item);
    /// Whether the item's children are among the rows that show. A hidden root's are, even while its flag has
    /// yet to follow a new hideRoot.
    bool showsChildrenOf(const tyxQuickTreeItem* item) const;

    // Expansion.

    /// Keeps the item's flag and the expanded set in step. A hidden root and a row that cannot collapse stay
    /// open.
    void setExpanded(tyxQuickTreeItem* item, bool expanded);
    void expandHiddenRoots();
    void expandChildrenIf(tyxQuickTreeItem* parent, const QVariantList& values, int role);
    void collapseChildrenOf(tyxQuickTreeItem* parent);
    static QVariantList getExpandedEntries(const tyxQuickTreeItem* parent, int role);
    QList<QPersistentModelIndex> expandedIndexes(const ModelItem* modelItem) const;
    void clearExpandedIndexes(const ModelItem* modelItem);
    void removeInvalidExpandedIndexes();
    class Descent;
    /// The ancestors that must open for the index to show.
    Descent descent(const QModelIndex& index);

    // The flattened list.

    tyxQuickTreeItem::List retrieveVisibleTreeItems() const;
    /// Has the list built again.
    void updateVisibleTreeItems();
    /// Changes with each updateVisibleTreeItems(): row numbers and items of another revision mean nothing.
    quint64 revision() const { return m_revision; }
    int rowCount() const { return visibleTreeItems().size(); }
    tyxQuickTreeItem* getVisibleTreeItem(int row) const { return visibleTreeItems().value(row); }
    /// -1 if the item is null or does not show.
    int rowOf(const tyxQuickTreeItem* item) const;
    /// The first row that shows the index, or -1.
    int getIndex(const QModelIndex& index) const;
    /// The last row that starts at or above `y`, or 0.
    int indexForPosition(double y) const;
    double contentHeight() const;

private:
    /// One model item's part of the mirror. Two may show the same rows, and expand them independently.
    struct Section
    {
        ModelItem* modelItem = nullptr;
        /// The model and the root as they were when the rows were built.
        const QAbstractItemModel* model = nullptr;
        QPersistentModelIndex root;
        /// Stays true when the root is removed from the model, which leaves the section empty.
        bool hasRoot = false;
        /// How many of the root node's children are this section's.
        int topCount = 0;
        QSet<QPersistentModelIndex> expanded;
    };

    /// Where the children of a model index are: all of an item's, or one section's run of top nodes.
    struct Siblings
    {
        /// Null if they are not mirrored.
        tyxQuickTreeItem* parent = nullptr;
        int offset = 0;
        int count = 0;
    };

    const Section& sectionOf(const ModelItem* modelItem) const;
    Section& sectionOf(const ModelItem* modelItem);
    Siblings topNodes(const Section& section) const;
    Siblings childrenOf(const Section& section, const QModelIndex& parent) const;
    /// All the children of a row; none of null.
    static Siblings childrenOf(tyxQuickTreeItem* item);
    tyxQuickTreeItem* rootRow(const Section& section) const;
    tyxQuickTreeItem* find(const Section& section, const QModelIndex& index) const;
    static tyxQuickTreeItem* findAmong(const Siblings& siblings, const QModelIndex& index);
    bool isHiddenRoot(const tyxQuickTreeItem* item) const;

    /// A row with all below it.
    tyxQuickTreeItem* buildBranch(Section& section, tyxQuickTreeItem* parent, const QModelIndex& index);
    /// A row without its children.
    tyxQuickTreeItem* buildRow(Section& section, tyxQuickTreeItem* parent, const QModelIndex& index);
    tyxQuickTreeItem::List buildRows(Section& section, tyxQuickTreeItem* parent,
                                     const QModelIndex& parentIndex, int first, int last);
    void attach(Section& section, const Siblings& siblings, int row, const tyxQuickTreeItem::List& items);
    tyxQuickTreeItem::List detach(Section& section, const Siblings& siblings, int first, int last);
    void childrenChanged(Section& section, const tyxQuickTreeItem* parent, int difference);
    /// Has the flattened list built again if it holds any of these rows, which are leaving the mirror.
    void unlist(const tyxQuickTreeItem::List& items);

    const tyxQuickTreeItem::List& visibleTreeItems() const;

    const Settings& m_settings;
    std::list<Section> m_sections;
    mutable tyxQuickTreeItem m_root;
    quint64 m_revision = 0;
    /// Counts the rows built, moved and deleted, and the sections that come and go, whether they show or not.
    quint64 m_reshapes = 0;
    mutable quint64 m_flattenedRevision = 0;
    mutable tyxQuickTreeItem::List m_flattened;
};

/// The ancestors of an index from the nearest one that shows down to its parent, each as getIndex() finds it
/// once those above it are open.
///
/// It takes a step for each, where getIndex() searches from the top for every one. While only open() changes
/// the mirror, it follows what that shows; after any other change, such as a lazy model's new rows, it looks
/// the rest of the way up again.
class TreeMirror::Descent
{
public:
    /// Goes one ancestor down; false below the last.
    bool next();
    /// What getIndex() finds for that ancestor now; null if it does not show.
    tyxQuickTreeItem* row() const { return m_row; }
    /// Opens that row, unless it is open or cannot collapse. Says whether it did.
    bool open();

private:
    friend class TreeMirror;

    /// One section's rows of the index (level 0) and of its ancestors.
    struct Line
    {
        std::vector<tyxQuickTreeItem*> items;
        /// Whether each shows; a row only comes to show as the one above it opens.
        std::vector<bool> shows;
    };

    Descent(TreeMirror& mirror, const QModelIndex& index);
    /// Builds the lines from `top` down, as the mirror is now.
    void lookUp(int top);

    TreeMirror& m_mirror;
    /// The index first, then its parent, up to the top level.
    std::vector<QPersistentModelIndex> m_ancestors;
    /// In the order of the sections.
    std::vector<Line> m_lines;
    /// That of the ancestor that next() gave last: 1 for the parent.
    int m_level = 0;
    tyxQuickTreeItem* m_row = nullptr;
    /// The mirror as the lines know it.
    quint64 m_revision = 0;
    quint64 m_reshapes = 0;
};
