/*
 * Creates, places, reuses and deletes the delegates of the tree rows in the viewport.
 * updateVisibleItems() is the main pass: it trims the run of shown rows to the viewport, extends
 * it at both ends and writes the values noted as outdated. Hidden delegates wait in a cache under
 * their model item, and those without a model item wait for deletion. Creating or changing a
 * delegate runs its handlers, which may change the rows, so the steps keep checking for that.
 */
#include "views/treeview/TreeDelegates.h"

#include "utils/tyxQuickUtils.h"
#include "views/treeview/TreeContextProperties.h"
#include "views/treeview/tyxQuickTreeViewModelItem.h"

#include <algorithm>
#include <utility>

namespace {

using Context = TreeContextProperties;

void writeValues(const QPointer<QQuickItem>& item, const Context::Values& values)
{
    for (const auto& [name, value] : values) {
        // A delegate keeps its model item, and a context adds a connection each time it is given an object.
        if (name != Context::kModelItemContextProperty)
            tyxQuickUtils::setContextPropertyFor(item, name, value);
    }
}

} // namespace

TreeDelegates::TreeDelegates(const TreeMirror& mirror, QQuickItem* contentItem)
    : m_mirror(mirror), m_contentItem(contentItem)
{}

// Each container is emptied before its delegates die, so a handler that calls back finds no
// half-deleted entries.
TreeDelegates::~TreeDelegates()
{
    // Here and not with the content item: the handlers of a dying delegate may still call the view.
    for (const Shown& shown : std::exchange(m_shown, {}))
        delete shown.item;
    for (const Items& items : std::exchange(m_cache, {}))
        qDeleteAll(items);
}

void TreeDelegates::discard(const ModelItem* modelItem)
{
    // Removes the key too, since the model item may be about to go and its address may be used
    // again.
    for (const auto& item : m_cache.take(modelItem))
        m_discarded.push_back(item);
    for (Shown& shown : m_shown) {
        // The delegate stays on the screen for now. Without a model item, cache() will later
        // discard it instead of filing it under a dead key.
        if (shown.modelItem == modelItem)
            shown.modelItem = nullptr;
    }
}

void TreeDelegates::updateContextProperties(const std::function<bool(const QModelIndex&)>& matches,
                                            const QVector<int>& roles)
{
    if (rowsChanged())
        return; // all will be written anyway
    for (Shown& shown : m_shown) {
        if (matches(m_mirror.getVisibleTreeItem(shown.row)->modelIndex())) {
            // No roles means that all values are outdated, as in the model's dataChanged signal.
            // Notes add up until writeOutdated() takes them.
            shown.allOutdated |= roles.isEmpty();
            shown.outdatedRoles += roles;
        }
    }
}

void TreeDelegates::updateVisibleItems(const Viewport& viewport)
{
    if (rowsChanged())
        cacheVisibleItems();

    const int first = m_mirror.indexForPosition(viewport.top);
    // The viewport may reach below the last row. With no rows this is -1, and all that is shown
    // goes away.
    const int last = std::min(m_mirror.rowCount() - 1, m_mirror.indexForPosition(viewport.bottom));
    cacheVisibleItemsOutsideRange(first, last);
    deleteDiscarded();
    prependVisibleItems(first, viewport.width);
    appendVisibleItems(first, last, viewport.width);
    // Last, so that it also covers notes made by handlers while delegates were being shown.
    writeOutdated();
}

QQuickItem* TreeDelegates::visibleItemAtContentYPosition(double position, bool extendedBoundaries) const
{
    std::vector<QQuickItem*> items;
    for (const Shown& shown : m_shown) {
        if (shown.item)
            items.push_back(shown.item);
    }
    // With extendedBoundaries, a position below the last delegate finds nothing; without it, the
    // last delegate answers for everything below. Above the first one the result is null either
    // way.
    if (items.empty() || (extendedBoundaries && position > items.back()->y() + items.back()->height()))
        return nullptr;
    // Finds the first delegate that starts below the position and steps back by one. With
    // delegates at 0, 20 and 40, position 25 stops at 40 and gives the one at 20.
    const auto below = std::upper_bound(items.begin(), items.end(), position,
                                        tyxQuickUtils::yPositionBiggerThan<QQuickItem*>);
    return below == items.begin() ? nullptr : *std::prev(below);
}

void TreeDelegates::cacheVisibleItems()
{
    // An empty range: no row is below 0 and each is above -1, so all leave from the back.
    cacheVisibleItemsOutsideRange(0, -1);
    m_revision = m_mirror.revision();
}

void TreeDelegates::cacheVisibleItemsOutsideRange(int first, int last)
{
    while (!m_shown.empty() && m_shown.front().row < first) {
        // Out of the list before it is hidden, because hiding runs handlers that may look at the
        // list.
        const Shown shown = std::move(m_shown.front());
        m_shown.pop_front();
        cache(shown);
    }
    // From the back: after a change of the rows, the first of them gets the first delegate again.
    while (!m_shown.empty() && m_shown.back().row > last) {
        const Shown shown = std::move(m_shown.back());
        m_shown.pop_back();
        cache(shown);
    }
}

void TreeDelegates::cache(const Shown& shown)
{
    // An entry has no delegate if none could be created for its row.
    if (!shown.item)
        return;
    (shown.modelItem ? m_cache[shown.modelItem] : m_discarded).push_back(shown.item);
    shown.item->setVisible(false);
}

void TreeDelegates::prependVisibleItems(int first, double width)
{
    // The list and the rows are examined anew each time, as show() may have changed both.
    while (!m_shown.empty() && m_shown.front().row > first && canShow(m_shown.front().row - 1)) {
        // Worked out before emplace_front(), after which the front is the new, still empty entry.
        const int row = m_shown.front().row - 1;
        show(m_shown.emplace_front(), row, width);
    }
}

void TreeDelegates::appendVisibleItems(int first, int last, double width)
{
    // Continues after the last shown row: with 3 to 7 shown and 9 as the last, it adds 8 and 9.
    for (int row = m_shown.empty() ? first : m_shown.back().row + 1; row <= last && canShow(row); ++row)
        show(m_shown.emplace_back(), row, width);
}

QQuickItem* TreeDelegates::getVisibleItem(int row, double width)
{
    // This entry is not in m_shown, so updateVisibleItems() will neither move, hide nor recycle
    // the delegate.
    Shown shown;
    if (canShow(row))
        show(shown, row, width);
    return shown.item;
}

void TreeDelegates::clearVisibleItems()
{
    // Without a model item the delegates are discarded, not cached for reuse.
    for (Shown& shown : m_shown)
        shown.modelItem = nullptr;
    cacheVisibleItems();
    deleteDiscarded();
}

void TreeDelegates::clearVisibleItemsCache()
{
    for (const Items& items : std::exchange(m_cache, {}))
        m_discarded.insert(m_discarded.end(), items.begin(), items.end());
    deleteDiscarded();
}

/// The entry is in the list from the start, so that it gets the notes that its own delegate's handlers cause.
void TreeDelegates::show(Shown& shown, int row, double width)
{
    const tyxQuickTreeItem* treeItem = m_mirror.getVisibleTreeItem(row);
    shown.row = row;
    shown.modelItem = treeItem->modelItem();
    // Component, position and height are fetched before the values, because reading roles may
    // change the rows and leave the tree item invalid.
    const QPointer<QQmlComponent> component = shown.modelItem->delegate();
    const double y = treeItem->position();
    const double height = treeItem->height();
    const Context::Values values = Context::valuesForRow(treeItem, row);
    if (values.empty() || rowsChanged())
        return;

    shown.item = getVisibleItemFromCache(shown.modelItem);
    if (shown.item) {
        // Written while the delegate is still hidden, so its old values do not show.
        writeValues(shown.item, values);
        shown.item->setVisible(true);
    } else {
        const QVariantMap properties = Context::toMap(values);
        shown.item = create(component, properties);
        // The fallback stands in for a delegate that failed, not for one whose creation has
        // changed the rows.
        if (!shown.item && !rowsChanged())
            shown.item = create(m_fallback, properties);
    }
    if (shown.item) {
        shown.item->setSize({width, height});
        shown.item->setY(y);
    }
}

QQuickItem* TreeDelegates::getVisibleItemFromCache(const ModelItem* modelItem)
{
    QQuickItem* item = nullptr;
    // The step expression also runs after a hit, so the delegate returned leaves the cache.
    // Entries that have become null are dropped on the way: from A and null, null goes first, then
    // A is taken.
    for (Items& items = m_cache[modelItem]; !item && !items.empty(); items.pop_back())
        item = items.back();
    return item;
}

QQuickItem* TreeDelegates::create(QQmlComponent* component, const QVariantMap& properties)
{
    QQuickItem* item = tyxQuickUtils::createItemFromComponent(component, nullptr, properties, false);
    if (item) {
        // The content item becomes both owner and visual parent, as the delegate was created
        // without either.
        item->setParent(m_contentItem);
        item->setParentItem(m_contentItem);
    }
    return item;
}

void TreeDelegates::writeOutdated()
{
    const std::optional<double> width = std::exchange(m_newWidth, {});
    for (Shown& shown : m_shown) {
        if (width && shown.item)
            shown.item->setWidth(*width);
        // Tested for each entry, since writing to one delegate may change the rows and make the
        // numbers of the others stale.
        if (rowsChanged() || (!shown.allOutdated && shown.outdatedRoles.isEmpty()))
            continue;
        const tyxQuickTreeItem* treeItem = m_mirror.getVisibleTreeItem(shown.row);
        // The notes are taken before writing, so that those added by handlers meanwhile remain for
        // the next pass.
        const QVector<int> roles = std::exchange(shown.outdatedRoles, {});
        writeValues(shown.item, std::exchange(shown.allOutdated, false)
                                    ? Context::valuesForRow(treeItem, shown.row)
                                    : Context::valuesForRoles(treeItem, roles));
    }
}

void TreeDelegates::deleteDiscarded()
{
    // Not at once: the change that discards a delegate may come from one of its own handlers.
    for (const auto& item : std::exchange(m_discarded, {})) {
        // Null if something else has deleted the delegate in the meantime.
        if (item) {
            item->deleteLater();
            item->setParentItem(nullptr);
        }
    }
}
