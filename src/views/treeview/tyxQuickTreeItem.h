#pragma once

#include <QList>
#include <QPersistentModelIndex>
#include <QVariant>

class tyxQuickTreeViewModelItem;

/// One row of a model as the tree view mirrors it. It owns its children.
class tyxQuickTreeItem
{
public:
    using List = QList<tyxQuickTreeItem*>;

    /// Does not add the item to the parent's children.
    tyxQuickTreeItem(tyxQuickTreeItem* parentItem, tyxQuickTreeViewModelItem* modelItem,
                     const QModelIndex& modelIndex);
    virtual ~tyxQuickTreeItem();

    tyxQuickTreeItem* parentItem() const { return m_parentItem; }
    void setParentItem(tyxQuickTreeItem* parentItem) { m_parentItem = parentItem; }
    tyxQuickTreeViewModelItem* modelItem() const { return m_modelItem; }
    void setModelItem(tyxQuickTreeViewModelItem* modelItem) { m_modelItem = modelItem; }
    QModelIndex modelIndex() const { return m_modelIndex; }
    void setModelIndex(const QModelIndex& modelIndex) { m_modelIndex = modelIndex; }
    bool isCollapsed() const { return m_collapsed; }
    void setCollapsed(bool collapsed) { m_collapsed = collapsed; }
    bool canCollapse() const { return m_canCollapse; }
    void setCanCollapse(bool canCollapse) { m_canCollapse = canCollapse; }
    /// The row number the item had when it was last shown.
    int index() const { return m_index; }
    void setIndex(int index) { m_index = index; }
    unsigned int level() const { return m_level; }
    void setLevel(unsigned int level) { m_level = level; }
    double height() const { return m_height; }
    void setHeight(double height) { m_height = height; }
    /// The y of the row's top in the view's content.
    double position() const { return m_position; }
    void setPosition(double position) { m_position = position; }

    List children() const { return m_children; }
    /// Null for a row that does not exist.
    tyxQuickTreeItem* child(int row) { return m_children.value(row); }
    const tyxQuickTreeItem* child(int row) const { return m_children.value(row); }
    int numChildren() const { return m_children.size(); }
    bool hasChildren() const { return !m_children.isEmpty(); }

    /// Takes the child over, unless it is null, has no valid index, or its model item has that row here
    /// already.
    bool insertChild(int row, tyxQuickTreeItem* child);
    bool appendChild(tyxQuickTreeItem* child) { return insertChild(numChildren(), child); }
    /// Takes over rows that are known to be new, without searching for duplicates, and becomes their parent.
    void adoptChildren(int row, const List& children);
    /// Hands the child to the caller.
    bool removeChild(tyxQuickTreeItem* child) { return m_children.removeOne(child); }
    /// Hands existing rows to the caller.
    List takeChildren(int first, int count);
    /// As in a model, `to` is the row before which the child lands.
    void moveChild(int from, int to);
    void deleteChildren();

    /// Searches this item and all below it. The view's getTreeItem() is faster.
    tyxQuickTreeItem* childWithModelIndex(const QModelIndex& modelIndex);
    /// Puts this item one level below `parentLevel`, and its descendants below it.
    void updateLevel(unsigned int parentLevel);
    /// This item and what shows below it, in the order of display.
    List getOpenedChildren();
    /// The same, added to a list.
    void appendOpenedChildrenTo(List& rows);

    QVariant data(int role) const { return m_modelIndex.data(role); }
    /// The values of all roles, for debugging.
    QString allData() const;

private:
    Q_DISABLE_COPY(tyxQuickTreeItem)

    tyxQuickTreeItem* m_parentItem;
    List m_children;
    tyxQuickTreeViewModelItem* m_modelItem;
    QPersistentModelIndex m_modelIndex;
    bool m_collapsed = false;
    bool m_canCollapse = true;
    int m_index = -1;
    unsigned int m_level = 0;
    double m_height = 0;
    double m_position = 0;
};

/// Predicate for std::upper_bound over rows in ascending position.
inline bool treeItemPositionBiggerThan(double y, const tyxQuickTreeItem* item)
{
    return item->position() > y;
}

/// Makes a predicate for std::find_if.
inline auto treeItemHasModelIndex(const QModelIndex& index)
{
    return [index](const tyxQuickTreeItem* item) { return item->modelIndex() == index; };
}

/// The values of all roles of a row, for debugging.
QString allDataByMI(const QModelIndex& index);
