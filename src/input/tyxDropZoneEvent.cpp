/*
 * Passes reads and writes on to the platform's drag event through a pointer it does not own. Each
 * method checks that pointer, which is null after detach() or when none was given. Only the
 * converted mime data is kept here.
 */
#include "input/tyxDropZoneEvent.h"

#include <QDropEvent>

tyxDropZoneEvent::tyxDropZoneEvent(QDropEvent* event, QObject* parent) : QObject(parent), m_event(event) {}

bool tyxDropZoneEvent::isAccepted() const
{
    return m_event && m_event->isAccepted();
}

void tyxDropZoneEvent::setAccepted(bool accepted)
{
    if (m_event)
        m_event->setAccepted(accepted);
}

int tyxDropZoneEvent::x() const
{
    return m_event ? m_event->pos().x() : 0;
}

int tyxDropZoneEvent::y() const
{
    return m_event ? m_event->pos().y() : 0;
}

Qt::DropAction tyxDropZoneEvent::dropAction() const
{
    return m_event ? m_event->dropAction() : Qt::IgnoreAction;
}

void tyxDropZoneEvent::setDropAction(Qt::DropAction action)
{
    if (m_event)
        m_event->setDropAction(action);
}

Qt::DropAction tyxDropZoneEvent::proposedAction() const
{
    return m_event ? m_event->proposedAction() : Qt::IgnoreAction;
}

Qt::DropActions tyxDropZoneEvent::possibleActions() const
{
    return m_event ? m_event->possibleActions() : Qt::IgnoreAction;
}

tyxMimeData* tyxDropZoneEvent::mimeData()
{
    // Tested before the kept copy, so null comes back after detach() even if the data was
    // converted earlier.
    if (!m_event)
        return nullptr;
    if (!m_mimeData)
        m_mimeData = createMimeData(m_event->mimeData(), this);
    // Later calls return the same object, which lives as long as this event.
    return m_mimeData;
}

void tyxDropZoneEvent::acceptProposedAction()
{
    if (m_event)
        m_event->acceptProposedAction();
}
