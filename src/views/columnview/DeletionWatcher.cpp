#include "views/columnview/DeletionWatcher.h"

#include <QEvent>

namespace tyxColumnView {

void DeletionWatcher::watch(QObject* object)
{
    if (m_object)
        m_object->removeEventFilter(this);
    disconnect(m_parentLink);
    // Events cannot be filtered across threads.
    m_object = object && object->thread() == thread() ? object : nullptr;
    if (!m_object)
        return;

    object->installEventFilter(this);
    if (object->parent()) {
        m_parentLink = connect(object->parent(), &QObject::destroyed, this, [this](const QObject* parent) {
            if (m_object && m_object->parent() == parent)
                emit aboutToBeDeleted();
        });
    }
}

bool DeletionWatcher::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::DeferredDelete)
        emit aboutToBeDeleted();
    return false;
}

} // namespace tyxColumnView
