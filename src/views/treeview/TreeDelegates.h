#pragma once

#include "views/treeview/TreeMirror.h"

#include <QPointer>
#include <QQmlComponent>
#include <QQuickItem>

#include <deque>
#include <functional>
#include <optional>
#include <vector>

/// The delegates of a tree view: those of the rows in the viewport, and a cache of spare ones per model item.
///
/// Touching a delegate runs its bindings and handlers, which may do anything to the view. So changes
/// only leave notes, for updateVisibleItems() to act on.
class TreeDelegates
{
public:
    using ModelItem = tyxQuickTreeViewModelItem;

    struct Viewport
    {
        double top;
        double bottom;
        double width;
    };

    TreeDelegates(const TreeMirror& mirror, QQuickItem* contentItem);
    ~TreeDelegates();

    /// For the rows whose model item has no delegate that works.
    QQmlComponent* fallback() const { return m_fallback; }
    void setFallback(QQmlComponent* component) { m_fallback = component; }

    /// Has the delegates of a model item deleted instead of used again.
    void discard(const ModelItem* modelItem);
    /// Has these roles, or with none all context properties, written again for the rows that match.
    void updateContextProperties(const std::function<bool(const QModelIndex&)>& matches,
                                 const QVector<int>& roles);
    void updateWidthOfVisibleItems(double width) { m_newWidth = width; }

    QQuickItem* visibleItemAtContentYPosition(double position, bool extendedBoundaries) const;
    QQuickItem* getVisibleItemFromCache(const ModelItem* modelItem);

    // These touch delegates: none may be called while another runs. They stop if a handler changes the rows.

    /// Gives each row in the viewport a delegate.
    void updateVisibleItems(const Viewport& viewport);
    void cacheVisibleItems();
    void cacheVisibleItemsOutsideRange(int first, int last);
    void prependVisibleItems(int first, double width);
    void appendVisibleItems(int first, int last, double width);
    /// A delegate for the row, which is not counted among the shown ones.
    QQuickItem* getVisibleItem(int row, double width);
    void clearVisibleItems();
    void clearVisibleItemsCache();

private:
    Q_DISABLE_COPY(TreeDelegates)

    using Items = std::vector<QPointer<QQuickItem>>;

    struct Shown
    {
        int row = 0;
        /// Null once the delegate is discarded.
        const ModelItem* modelItem = nullptr;
        /// Null for a row that has no usable component.
        QPointer<QQuickItem> item;
        bool allOutdated = false;
        QVector<int> outdatedRoles;
    };

    bool rowsChanged() const { return m_revision != m_mirror.revision(); }
    bool canShow(int row) const { return !rowsChanged() && m_mirror.getVisibleTreeItem(row); }
    void cache(const Shown& shown);
    void show(Shown& shown, int row, double width);
    QQuickItem* create(QQmlComponent* component, const QVariantMap& properties);
    void writeOutdated();
    void deleteDiscarded();

    const TreeMirror& m_mirror;
    QQuickItem* const m_contentItem;
    QPointer<QQmlComponent> m_fallback;
    /// Consecutive rows of the mirror's revision m_revision.
    std::deque<Shown> m_shown;
    quint64 m_revision = 0;
    QHash<const ModelItem*, Items> m_cache;
    Items m_discarded;
    std::optional<double> m_newWidth;
};
