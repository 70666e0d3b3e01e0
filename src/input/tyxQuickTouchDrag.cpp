#include "input/tyxQuickTouchDrag.h"

#include "input/availability.h"
#include "input/tyxQuickTouchDragHandle.h"

#include <utility>

using Handler = tyxQuickTouchDrag::Handler;
using Listener = tyxQuickTouchDrag::Listener;
using tyxInput::takesInput;

QVariantMap tyxQuickTouchDrag::Info::toVariantMap() const
{
    return {{QStringLiteral("globalPosition"), globalPosition},
            {QStringLiteral("payload"), handle ? handle->payload() : QVariant()},
            {QStringLiteral("dragKeys"), dragKeys}};
}

QStringList tyxQuickTouchDrag::matchingKeys(const QStringList& dragKeys, const QStringList& dropKeys)
{
    QStringList matching;
    for (const QString& key : dragKeys) {
        if (dropKeys.contains(key))
            matching.append(key);
    }
    return matching;
}

Handler::Handler(Info info, QQuickItem* root) : m_info(std::move(info)), m_root(root)
{
    m_info.handler = this;
}

void Handler::handleMoveAt(const QPointF& globalPos)
{
    if (m_finished)
        return;
    const auto keepAlive = weak_from_this().lock();

    m_info.globalPosition = globalPos;
    Listener* const listener = getListenerAt(globalPos);
    if (listener != currentListener())
        handleListenerChange(currentListener(), listener);
    if (Listener* const current = currentListener())
        current->onDragMoved(&m_info);
}

void Handler::handleRelease()
{
    finish(takesInput(m_currentItem) ? &Listener::onDragDropped : &Listener::onDragExited);
}

void Handler::abort()
{
    finish(&Listener::onDragExited);
}

Listener* Handler::currentListener() const
{
    return dynamic_cast<Listener*>(m_currentItem.data());
}

Listener* Handler::getListenerAt(const QPointF& globalPos) const
{
    Listener* const current = currentListener();
    if (!current || !takesInput(m_currentItem))
        return deepSearchForListener(globalPos, m_root);

    const QPointF local = m_currentItem->mapFromGlobal(globalPos);
    if (m_currentItem->contains(local))
        return current;
    if (!current->capturesHorizontalSpan() || local.x() < 0 || local.x() > m_currentItem->width())
        return nullptr;
    Listener* const other = deepSearchForListener(globalPos, m_root);
    return other ? other : current;
}

Listener* Handler::deepSearchForListener(const QPointF& globalPos, QQuickItem* item)
{
    if (!item)
        return nullptr;
    if (auto* listener = dynamic_cast<Listener*>(item))
        return listener;

    const QList<QQuickItem*> children = item->childItems();
    for (QQuickItem* child : children) {
        if (!takesInput(child) || !child->contains(child->mapFromGlobal(globalPos)))
            continue;
        if (Listener* listener = deepSearchForListener(globalPos, child))
            return listener;
    }
    return nullptr;
}

// The current item changes before each call, so an abort from inside one tells the right target, once.
void Handler::handleListenerChange(Listener* oldListener, Listener* newListener)
{
    const auto keepAlive = weak_from_this().lock();
    const QPointer<QQuickItem> newItem = dynamic_cast<QQuickItem*>(newListener);
    m_currentItem.clear();
    if (oldListener)
        oldListener->onDragExited(&m_info);

    if (!newItem || m_finished)
        return;
    m_currentItem = newItem;
    newListener->onDragEntered(&m_info);
}

void Handler::finish(void (Listener::*farewell)(const Info*))
{
    const auto keepAlive = weak_from_this().lock();
    Listener* const listener = currentListener();
    m_currentItem.clear();
    m_finished = true;
    if (listener)
        (listener->*farewell)(&m_info);
}
