#pragma once

#include <QMap>
#include <QVariant>

class QQmlComponent;
class QQmlContext;
class QQuickItem;

/// Delegates: items made from a component, each in a context of its own that carries its values.
namespace tyxQuickUtils {

/// Creates an item in a new context under `context`, or under the component's creation context if that is
/// null. The properties are in place before any binding runs, and the new context dies with the item.
/// The caller owns the item. Null if the component is null, fails, or does not make an item.
/// With `incubate`, the item is made by an incubator, and events are processed while it is waited for.
QQuickItem* createItemFromComponent(QQmlComponent* component, QQmlContext* context,
                                    QMap<QString, QVariant> properties, bool incubate = false);

/// A new context that holds the properties. The caller owns it. Null if both pointers are.
QQmlContext* getCreationContext(QQmlComponent* component, QMap<QString, QVariant> properties,
                                QQmlContext* parentContext);

/// Reads a property of the context the item was created in; invalid if there is none.
QVariant getContextPropertyFor(QQuickItem* item, const QString& name);

/// Writes a property of the context the item was created in, if there is one.
void setContextPropertyFor(QQuickItem* item, const QString& name, const QVariant& value);

/// Predicate for std::upper_bound over items in ascending y: finds the first that starts below `y`.
template <typename T>
bool yPositionBiggerThan(double y, T item)
{
    return item->y() > y;
}

/// Orders columns by their display index.
template <typename T>
bool sortByIndex(T a, T b)
{
    return a->index() < b->index();
}

} // namespace tyxQuickUtils
