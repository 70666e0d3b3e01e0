#include "utils/tyxQuickUtils.h"

#include <QCoreApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlIncubator>
#include <QQuickItem>

#include <memory>

namespace tyxQuickUtils {
namespace {

constexpr int kIncubationSliceMs = 50;

/// An item has a context of its own from its component; the one above holds the delegate's values.
QQmlContext* creationContextOf(QQuickItem* item)
{
    QQmlContext* own = item ? QQmlEngine::contextForObject(item) : nullptr;
    return own ? own->parentContext() : nullptr;
}

QObject* createByIncubation(QQmlComponent* component, QQmlContext* context)
{
    QQmlIncubator incubator;
    component->create(incubator, context);
    if (incubator.isLoading())
        QCoreApplication::processEvents(QEventLoop::AllEvents, kIncubationSliceMs);
    // Only a rendering window drives incubation, so waiting any longer might never end.
    incubator.forceCompletion();
    return incubator.object();
}

} // namespace

QQuickItem* createItemFromComponent(QQmlComponent* component, QQmlContext* context,
                                    QMap<QString, QVariant> properties, bool incubate)
{
    if (!component)
        return nullptr;

    std::unique_ptr<QQmlContext> creationContext(
        getCreationContext(component, std::move(properties), context));
    std::unique_ptr<QObject> object(incubate ? createByIncubation(component, creationContext.get())
                                             : component->create(creationContext.get()));
    if (!qobject_cast<QQuickItem*>(object.get()))
        return nullptr;

    creationContext.release()->setParent(object.get());
    return static_cast<QQuickItem*>(object.release());
}

QQmlContext* getCreationContext(QQmlComponent* component, QMap<QString, QVariant> properties,
                                QQmlContext* parentContext)
{
    if (!parentContext && !component)
        return nullptr;
    if (!parentContext)
        parentContext = component->creationContext();
    // A component made in C++ has no creation context, only an engine.
    auto* context = parentContext ? new QQmlContext(parentContext) : new QQmlContext(component->engine());
    for (auto it = properties.cbegin(); it != properties.cend(); ++it)
        context->setContextProperty(it.key(), it.value());
    return context;
}

QVariant getContextPropertyFor(QQuickItem* item, const QString& name)
{
    const QQmlContext* context = creationContextOf(item);
    return context ? context->contextProperty(name) : QVariant();
}

void setContextPropertyFor(QQuickItem* item, const QString& name, const QVariant& value)
{
    if (QQmlContext* context = creationContextOf(item))
        context->setContextProperty(name, value);
}

} // namespace tyxQuickUtils
