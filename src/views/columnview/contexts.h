#pragma once

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>

namespace tyxColumnView {

/// Whether the object can run scripts and make delegates. A page's context goes before its items do.
inline bool hasLiveContext(const QObject* object)
{
    const QQmlContext* context = QQmlEngine::contextForObject(object);
    return context && context->isValid();
}

/// Where `owner` makes an item from `component`: in its own context.
///
/// The root of a QML file has two, and Qt reports that of the file which uses it. A component from the inner
/// file needs the inner one to see that file's ids; it still sees the outer ones through it.
inline QQmlContext* contextForDelegate(const QObject* owner, const QQmlComponent* component)
{
    QQmlContext* declaredIn = component ? component->creationContext() : nullptr;
    const bool isOwnersFile = declaredIn && declaredIn->isValid() && declaredIn->contextObject() == owner;
    return isOwnersFile ? declaredIn : QQmlEngine::contextForObject(owner);
}

} // namespace tyxColumnView
