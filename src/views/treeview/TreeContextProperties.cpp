#include "views/treeview/TreeContextProperties.h"

#include "views/treeview/tyxQuickTreeItem.h"
#include "views/treeview/tyxQuickTreeViewModelItem.h"

const QString TreeContextProperties::kLevelContextProperty = QStringLiteral("ItemLevel");
const QString TreeContextProperties::kHasChildrenContextProperty = QStringLiteral("ItemHasChildren");
const QString TreeContextProperties::kModelItemContextProperty = QStringLiteral("ItemModelItem");
const QString TreeContextProperties::kIndexContextProperty = QStringLiteral("ItemIndex");
const QString TreeContextProperties::kIsExpandedProperty = QStringLiteral("ItemIsExpanded");
const QString TreeContextProperties::kIsExpandableProperty = QStringLiteral("ItemIsExpandable");
const QString TreeContextProperties::kParentModelIndex = QStringLiteral("ItemParentModelIndex");
const QStringList TreeContextProperties::kAdditionalContextProperties = {
    kLevelContextProperty, kHasChildrenContextProperty, kModelItemContextProperty, kIndexContextProperty,
    kIsExpandedProperty,   kIsExpandableProperty,       kParentModelIndex};

namespace {

/// The index is persistent because a lazy model may insert rows while it is read.
template <typename Predicate>
void addRoles(QVariantMap& properties, const QPersistentModelIndex& index, Predicate isWanted)
{
    const QHash<int, QByteArray> names = index.model()->roleNames();
    for (auto role = names.begin(); role != names.end(); ++role) {
        const QString name = QString::fromUtf8(role.value());
        if (isWanted(role.key()) && !TreeContextProperties::kAdditionalContextProperties.contains(name))
            properties.insert(name, index.data(role.key()));
    }
}

bool hasModel(const tyxQuickTreeItem* item)
{
    return item && item->modelItem() && item->modelIndex().isValid();
}

} // namespace

QVariantMap TreeContextProperties::contextPropertiesForVisibleItem(const tyxQuickTreeItem* item, int row)
{
    if (!hasModel(item))
        return {};
    QVariantMap properties{
        {kLevelContextProperty, item->level()},
        {kHasChildrenContextProperty, item->hasChildren()},
        {kModelItemContextProperty, QVariant::fromValue(item->modelItem())},
        {kIndexContextProperty, row},
        {kIsExpandedProperty, !item->isCollapsed()},
        {kIsExpandableProperty, item->canCollapse() && item->isCollapsed() && item->hasChildren()},
        {kParentModelIndex, item->parentItem() ? item->parentItem()->modelIndex() : QModelIndex()}};
    addRoles(properties, item->modelIndex(), [](int) { return true; });
    return properties;
}

QVariantMap TreeContextProperties::contextPropertiesForRoles(const tyxQuickTreeItem* item,
                                                             const QVector<int>& roles)
{
    QVariantMap properties;
    if (hasModel(item))
        addRoles(properties, item->modelIndex(), [&](int role) { return roles.contains(role); });
    return properties;
}
