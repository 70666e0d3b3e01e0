/*
 * Collects the named values that a tree delegate reads from its context, and writes them there.
 * valuesForRow() starts with values worked out from the tree item and adds the model's roles,
 * while valuesForRoles() reads only the roles asked for. Both rely on addRoles(), which keeps the
 * list sorted by name and leaves out roles that the additional names hide. The map functions offer
 * the same values to callers that need a QVariantMap. Nothing is kept between calls.
 */
#include "views/treeview/TreeContextProperties.h"

#include "utils/tyxQuickUtils.h"
#include "views/treeview/tyxQuickTreeItem.h"
#include "views/treeview/tyxQuickTreeViewModelItem.h"

#include <algorithm>

const QString TreeContextProperties::kLevelContextProperty = QStringLiteral("ItemLevel");
const QString TreeContextProperties::kHasChildrenContextProperty = QStringLiteral("ItemHasChildren");
const QString TreeContextProperties::kModelItemContextProperty = QStringLiteral("ItemModelItem");
const QString TreeContextProperties::kIndexContextProperty = QStringLiteral("ItemIndex");
const QString TreeContextProperties::kIsExpandedProperty = QStringLiteral("ItemIsExpanded");
const QString TreeContextProperties::kIsExpandableProperty = QStringLiteral("ItemIsExpandable");
const QString TreeContextProperties::kParentModelIndex = QStringLiteral("ItemParentModelIndex");
// Must stay below the names: statics of one source file are constructed in the order of their
// definitions, and this list copies the strings.
const QStringList TreeContextProperties::kAdditionalContextProperties = {
    kLevelContextProperty, kHasChildrenContextProperty, kModelItemContextProperty, kIndexContextProperty,
    kIsExpandedProperty,   kIsExpandableProperty,       kParentModelIndex};

namespace {

/// The index is persistent because a lazy model may insert rows while it is read.
template <typename Predicate>
void addRoles(TreeContextProperties::Values& values, const QPersistentModelIndex& index,
              const QHash<int, QByteArray>& names, Predicate isWanted)
{
    for (auto role = names.begin(); role != names.end(); ++role) {
        const QString name = QString::fromUtf8(role.value());
        if (!isWanted(role.key()) || TreeContextProperties::kAdditionalContextProperties.contains(name))
            continue;
        // Finds the first name that is not smaller, which requires a list that is already sorted.
        // A role "ItemHeight" goes between "ItemHasChildren" and "ItemIndex".
        const auto place = std::partition_point(values.begin(), values.end(),
                                                [&](const auto& value) { return value.first < name; });
        values.emplace(place, name, index.data(role.key()));
    }
}

const QAbstractItemModel* modelOf(const tyxQuickTreeItem* item)
{
    return item && item->modelItem() ? item->modelIndex().model() : nullptr;
}

} // namespace

TreeContextProperties::Values TreeContextProperties::valuesForRow(const tyxQuickTreeItem* item, int row)
{
    const QAbstractItemModel* model = modelOf(item);
    if (!model)
        return {};
    const QHash<int, QByteArray> names = model->roleNames();
    const tyxQuickTreeItem* parent = item->parentItem();

    Values values;
    // Room for the most there can be, so that inserting roles does not reallocate; hidden roles
    // leave some of it unused.
    values.reserve(kAdditionalContextProperties.size() + names.size());
    // These lines are in the order of the names, not of their meaning. A new value must go in its
    // sorted place, or addRoles() will search an unsorted list.
    values.emplace_back(kHasChildrenContextProperty, item->hasChildren());
    values.emplace_back(kIndexContextProperty, row);
    // True only while the item is collapsed, so an expanded item with children gives false here.
    values.emplace_back(kIsExpandableProperty,
                        item->canCollapse() && item->isCollapsed() && item->hasChildren());
    values.emplace_back(kIsExpandedProperty, !item->isCollapsed());
    values.emplace_back(kLevelContextProperty, item->level());
    values.emplace_back(kModelItemContextProperty, QVariant::fromValue(item->modelItem()));
    values.emplace_back(kParentModelIndex, parent ? parent->modelIndex() : QModelIndex());
    // Last, because reading a role may change the rows of a lazy model; what depends on the tree
    // item has been read by then.
    addRoles(values, item->modelIndex(), names, [](int) { return true; });
    return values;
}

TreeContextProperties::Values TreeContextProperties::valuesForRoles(const tyxQuickTreeItem* item,
                                                                    const QVector<int>& roles)
{
    Values values;
    // The additional values never appear here, and an empty list of roles gives an empty result.
    if (const QAbstractItemModel* model = modelOf(item))
        addRoles(values, item->modelIndex(), model->roleNames(),
                 [&](int role) { return roles.contains(role); });
    return values;
}

QVariantMap TreeContextProperties::toMap(const Values& values)
{
    QVariantMap map;
    for (const auto& [name, value] : values)
        map.insert(name, value);
    return map;
}

QVariantMap TreeContextProperties::contextPropertiesForVisibleItem(const tyxQuickTreeItem* item, int row)
{
    return toMap(valuesForRow(item, row));
}

void TreeContextProperties::updateContextPropertiesForVisibleItem(QQuickItem* item,
                                                                  const QVariantMap& properties)
{
    // Setting a property runs bindings that may delete the item; the pointer then becomes null
    // instead of dangling.
    const QPointer<QQuickItem> guarded(item);
    for (auto property = properties.begin(); property != properties.end(); ++property)
        tyxQuickUtils::setContextPropertyFor(guarded, property.key(), property.value());
}
