#pragma once

#include <QStringList>
#include <QVariant>
#include <QVector>

class tyxQuickTreeItem;

/// What a tree view's delegate sees: its row's roles, and seven values that hide roles of the same names.
struct TreeContextProperties
{
    static const QString kLevelContextProperty;
    static const QString kHasChildrenContextProperty;
    static const QString kModelItemContextProperty;
    static const QString kIndexContextProperty;
    static const QString kIsExpandedProperty;
    static const QString kIsExpandableProperty;
    static const QString kParentModelIndex;
    static const QStringList kAdditionalContextProperties;

    /// All of them; none for an item without a model.
    static QVariantMap contextPropertiesForVisibleItem(const tyxQuickTreeItem* item, int row);
    /// Just these roles.
    static QVariantMap contextPropertiesForRoles(const tyxQuickTreeItem* item, const QVector<int>& roles);
};
