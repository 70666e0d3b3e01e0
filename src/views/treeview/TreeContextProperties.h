#pragma once

#include <QStringList>
#include <QVariant>
#include <QVector>

#include <utility>
#include <vector>

class QQuickItem;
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

    /// Names and values in the order of the names. Scrolling builds one for each row, and a map would cost
    /// more.
    using Values = std::vector<std::pair<QString, QVariant>>;

    /// All of a row's; none for an item without a model.
    static Values valuesForRow(const tyxQuickTreeItem* item, int row);
    static Values valuesForRoles(const tyxQuickTreeItem* item, const QVector<int>& roles);
    static QVariantMap toMap(const Values& values);
    static QVariantMap contextPropertiesForVisibleItem(const tyxQuickTreeItem* item, int row);
    static void updateContextPropertiesForVisibleItem(QQuickItem* item, const QVariantMap& properties);
};
