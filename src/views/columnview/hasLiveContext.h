#pragma once

#include <QQmlContext>
#include <QQmlEngine>

namespace tyxColumnView {

/// Whether the object can run scripts and make delegates. A page's context goes before its items do.
inline bool hasLiveContext(const QObject* object)
{
    const QQmlContext* context = QQmlEngine::contextForObject(object);
    return context && context->isValid();
}

} // namespace tyxColumnView
