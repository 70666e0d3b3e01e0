#pragma once

#include "views/treeview/TreeContextProperties.h"
#include "views/treeview/TreeCurrentRow.h"
#include "views/treeview/TreeDelegates.h"
#include "views/treeview/TreeMirror.h"
#include "views/treeview/TreeModelBinding.h"
#include "views/treeview/tyxQuickTreeViewModelItem.h"

#include <QQmlListProperty>
#include <private/qquickflickable_p.h>

/// TYXTreeView: one or more tree models as a single column of rows that expand and collapse.
///
/// This class is the face for QML. Every change goes to the TreeMirror first, from here or from the
/// TreeModelBinding; layoutVisibleItems() then brings the current row and the delegates in line and emits the
/// signals. An `int index` is a row number among the rows that show.
class tyxQuickTreeView : public QQuickFlickable, public TreeContextProperties
{
    Q_OBJECT
    Q_PROPERTY(QAbstractItemModel* model READ getModel WRITE setModel NOTIFY modelChanged)
    Q_PROPERTY(QQmlListProperty<tyxQuickTreeViewModelItem> models READ modelListProperty NOTIFY modelChanged)
    Q_PROPERTY(QModelIndex rootModelIndex READ getRootModelIndex WRITE setRootModelIndex NOTIFY
                   rootModelIndexChanged)
    Q_PROPERTY(bool hideRoot READ hideRoot WRITE setHideRoot NOTIFY hideRootChanged)
    Q_PROPERTY(int rowCount READ getRowCount NOTIFY rowCountChanged)
    Q_PROPERTY(int currentIndex READ getCurrentIndex WRITE setCurrentIndex NOTIFY currentIndexChanged)
    Q_PROPERTY(QQmlComponent* delegate READ getDelegate WRITE setDelegate NOTIFY delegateChanged)
    Q_PROPERTY(double itemHeight READ getItemHeight WRITE setItemHeight NOTIFY itemHeightChanged)
    Q_PROPERTY(
        double rootItemHeight READ getRootItemHeight WRITE setRootItemHeight NOTIFY rootItemHeightChanged)
    Q_PROPERTY(QVariant currentItemData READ currentItemData NOTIFY currentItemDataChanged)

public:
    using ModelItem = tyxQuickTreeViewModelItem;
    using ModelList = QQmlListProperty<tyxQuickTreeViewModelItem>;

    static constexpr int kInsertBehindLast = TreeMirror::kInsertBehindLast;

    explicit tyxQuickTreeView(QQuickItem* parent = nullptr);
    ~tyxQuickTreeView() override;

    /// The model of the only model item; null with none or several.
    QAbstractItemModel* getModel() const;
    /// Replaces all model items by one for this model.
    void setModel(QAbstractItemModel* model);
    ModelList modelListProperty();
    QModelIndex getRootModelIndex() const;
    void setRootModelIndex(const QModelIndex& index);
    bool hideRoot() const { return m_settings.hideRoot; }
    void setHideRoot(bool hide);
    int getRowCount() const { return m_mirror.rowCount(); }
    int getCurrentIndex() const { return m_current.row(); }
    void setCurrentIndex(int index, bool skipUnchanged = true);
    QQmlComponent* getDelegate() const;
    /// Also replaces the delegate of every model item.
    void setDelegate(QQmlComponent* delegate);
    double getItemHeight() const { return m_settings.itemHeight; }
    void setItemHeight(double height);
    double getRootItemHeight() const { return m_settings.rootItemHeight; }
    void setRootItemHeight(double height);
    QVariant currentItemData() const { return m_current.data(); }

    /// Builds all rows anew, collapsed, with new delegates.
    void reset();
    void layoutVisibleItems();
    void updateAndLayoutVisibleItems();
    void updateCurrentItemData();
    /// Writes these roles, or with none all context properties, to the delegate of the row.
    void updateContextProperties(const QModelIndex& index, const QVector<int>& roles);
    /// Opens the ancestors of the index and, with `open`, its own row. Gives its row number, or -1.
    int showModelIndex(const QModelIndex& modelIndex, bool open);
    void expandOrCollapseTreeItem(tyxQuickTreeItem* item);

    // A tree item lasts until the next change of a model.
    tyxQuickTreeItem* rootItem() { return m_mirror.rootItem(); }
    tyxQuickTreeItem* getVisibleTreeItem(int row) const { return m_mirror.getVisibleTreeItem(row); }
    tyxQuickTreeItem* getTreeItem(const QModelIndex& index) const { return m_mirror.getTreeItem(index); }
    tyxQuickTreeItem* getParentItem(const QModelIndex& index) { return m_mirror.getParentItem(index); }
    ModelItem* getModelItem(const QModelIndex& index) const { return m_mirror.getModelItem(index); }
    /// The number the row had when it last showed; -1 if it never did or is not mirrored.
    int getTreeIndex(const QModelIndex& index) const;
    bool isBranchCollapsed(const QModelIndex& index) const;
    int indexForPosition(double y) const { return m_mirror.indexForPosition(y); }
    /// Drops the entries before the first that has the index, or that one if it is the first of the list.
    static void removePrevious(tyxQuickTreeItem::List& list, const QModelIndex& index);
    unsigned int level(tyxQuickTreeItem* item, ModelItem* modelItem) const
    {
        return m_mirror.level(item, modelItem);
    }

    // Single steps. The view takes them by itself as its models change. Those that edit the mirror by hand
    // show with the next layout, and must leave it in step with the model.

    /// Follows the models of all model items, each once, makes row 0 current and resets. Null does nothing.
    void establishConnections(QAbstractItemModel* model);
    /// Ignores the models' signals until the next reset.
    void disconnectModels() { m_binding.disconnectModels(); }
    /// Asks a lazy model for more children; with one model item, an invalid index is its top level.
    bool fetchData(const QModelIndex& index);
    void addRootData() { m_binding.addRootData(); }
    void addBranch(ModelItem* modelItem, const QModelIndex& index, int row);
    void appendBranch(const QModelIndex& index) { m_mirror.appendBranch(index); }
    void removeBranch(const QModelIndex& index) { m_mirror.removeBranch(index); }
    void addChildren(QAbstractItemModel* model, const QModelIndex& parent, int first, int last);
    void removeChildren(QAbstractItemModel* model, const QModelIndex& parent, int first, int last);
    void moveChildren(const QModelIndex& sourceParent, int first, int last,
                      const QModelIndex& destinationParent, int destinationRow);
    void clearTreeItems() { m_mirror.clearTreeItems(); }
    void clearExpandedIndexes();
    void removeInvalidExpandedIndexes() { m_mirror.removeInvalidExpandedIndexes(); }
    tyxQuickTreeItem::List retrieveVisibleTreeItems() const { return m_mirror.retrieveVisibleTreeItems(); }
    void updateVisibleTreeItems();
    void findAndUpdateCurrentIndex();
    void updateContentHeight();
    void updateWidthOfVisibleItems();
    void updateVisibleItems();
    void cacheVisibleItems();
    void cacheVisibleItemsOutsideRange(int first, int last);
    void prependVisibleItems(int first);
    void appendVisibleItems(int first, int last);
    void clearVisibleItems();
    void clearVisibleItemsCache();
    /// These two hand out a child of the content item that the view no longer manages.
    QQuickItem* getVisibleItem(int row);
    QQuickItem* getVisibleItemFromCache(ModelItem* modelItem)
    {
        return m_delegates.getVisibleItemFromCache(modelItem);
    }

public slots:
    bool openItemAt(int index);
    bool closeItemAt(int index);
    void toggleItemAt(int index);
    void setCollapsable(int index, bool collapsable);
    void collapseAll();
    // Of two overloads that fit equally badly QML takes the later, and a single value fits neither well.
    void expandIf(const QVariantList& data, int role);
    void expandIf(const QVariant& data, int role);
    QVariantList getExpandedEntries(int role);
    int showModelIndex(const QModelIndex& modelIndex) { return showModelIndex(modelIndex, false); }

    bool canFetchMore(int index) const;
    int numChildren(int index) const;
    int level(int index) const;
    int parentIndex(int index) const;
    int getIndex(const QModelIndex& modelIndex) const { return m_mirror.getIndex(modelIndex); }
    QModelIndex getModelIndex(int index) const;
    QVariant data(int index, const QString& role) const;
    bool setData(int index, const QString& role, const QVariant& data);

    void incrementCurrentIndex() { setCurrentIndex(getCurrentIndex() + 1); }
    void decrementCurrentIndex() { setCurrentIndex(getCurrentIndex() - 1); }
    void positionViewAtIndex(int index);
    QQuickItem* visibleItemAtContentYPosition(double position, bool extendedBoundaries) const;

signals:
    void modelChanged();
    void rootModelIndexChanged();
    void hideRootChanged();
    void rowCountChanged();
    void currentIndexChanged();
    void delegateChanged();
    void itemHeightChanged();
    void rootItemHeightChanged();
    void currentItemDataChanged();
    void resetFinished();

protected:
    void componentComplete() override;
    void mousePressEvent(QMouseEvent* event) override;
    bool childMouseEventFilter(QQuickItem* item, QEvent* event) override;
    void geometryChanged(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void viewportMoved(Qt::Orientations orientations) override;

protected slots:
    void onHideRootChanged();
    void establishConnectionsSlot();

    QVariantList getExpandedEntries(tyxQuickTreeItem* parent, int role);
    void expandChildrenIf(tyxQuickTreeItem* parent, const QVariant& data, int role);
    void collapseChildrenOf(tyxQuickTreeItem* parent);

    // Connected to the signals of the same names of every bound model.
    void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                     const QVector<int>& roles = {});
    void modelAboutToBeReset();
    void modelReset();
    void rowsAboutToBeMoved(const QModelIndex& sourceParent, int sourceStart, int sourceEnd,
                            const QModelIndex& destinationParent, int destinationRow);
    void rowsMoved(const QModelIndex& sourceParent, int sourceStart, int sourceEnd,
                   const QModelIndex& destinationParent, int destinationRow);
    void rowsAboutToBeInserted(const QModelIndex& parent, int start, int end);
    void rowsInserted(const QModelIndex& parent, int start, int end);
    void rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end);
    void rowsRemoved(const QModelIndex& parent, int start, int end);
    void layoutAboutToBeChanged(
        const QList<QPersistentModelIndex>& parents = {},
        QAbstractItemModel::LayoutChangeHint hint = QAbstractItemModel::NoLayoutChangeHint);
    void layoutChanged(const QList<QPersistentModelIndex>& parents = {},
                       QAbstractItemModel::LayoutChangeHint hint = QAbstractItemModel::NoLayoutChangeHint);

private:
    static void models_append(ModelList* list, ModelItem* modelItem);
    static int models_count(ModelList* list);
    static ModelItem* models_at(ModelList* list, int index);
    static void models_clear(ModelList* list);

    ModelItem* onlyModelItem() const;
    void appendModelItem(ModelItem* modelItem);
    void removeModelItem(ModelItem* modelItem);
    void removeModelItems();
    void connectModel(QAbstractItemModel* model);
    QAbstractItemModel* senderModel() const;
    void onModelUnbound(const ModelItem* modelItem);
    void showUnbinding();
    void onDelegateChanged(const ModelItem* modelItem);

    bool setExpandedAt(int index, bool expanded);
    void setExpanded(tyxQuickTreeItem* item, bool expanded);
    void followCurrentRow(bool always);
    TreeDelegates::Viewport viewport() const;
    void discardDelegates();
    void touchDelegates(const std::function<void()>& step);
    void emitPendingSignals();

    TreeMirror::Settings m_settings;
    TreeMirror m_mirror{m_settings};
    TreeModelBinding m_binding{m_mirror};
    TreeCurrentRow m_current{m_mirror};
    /// The model item that the `model` property made.
    QPointer<ModelItem> m_ownModelItem;
    /// The mirror's revisions that the current row and rowCountChanged() have caught up with.
    quint64 m_followedRevision = 0;
    quint64 m_announcedRevision = 0;
    bool m_layingOut = false;
    bool m_layoutWanted = false;
    TreeDelegates m_delegates{m_mirror, contentItem()};
};
