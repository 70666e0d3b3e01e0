/*
 * Turns a press on the zone or its children into a drag or a click. The zone's own mouse handlers
 * and childMouseEventFilter() both feed trackPress(), trackMove() and trackRelease(), which share
 * the start timer, the press position and m_dragStarted. The drag starts when the timer fires or,
 * sooner, when the pointer has moved far enough. From there the drag handler does the work. Losing
 * input stops the timer and cancels the handler's drag.
 */
#include "input/tyxQuickDragZone.h"

#include "utils/properties.h"

#include <QCursor>
#include <QGuiApplication>
#include <QStyleHints>

#include <algorithm>
#include <utility>

using tyxUtils::setAndNotify;

tyxQuickDragZone::tyxQuickDragZone(QQuickItem* parent) : QQuickItem(parent)
{
    setAcceptedMouseButtons(Qt::AllButtons);
    setAcceptHoverEvents(true);
    // Without this, childMouseEventFilter() would not be called and presses on children could not
    // start a drag.
    setFiltersChildMouseEvents(true);
    m_startTimer.setSingleShot(true);
    connect(&m_startTimer, &QTimer::timeout, this, &tyxQuickDragZone::startDrag);
}

tyxQuickDragZone::~tyxQuickDragZone()
{
    // Override cursors belong to the whole application, so one left behind would outlast the zone.
    overrideCursor(false);
    delete m_dragHandler;
}

void tyxQuickDragZone::setDragHandler(tyxQuickDragHandler* handler)
{
    if (!tyxUtils::assign(m_dragHandler, handler))
        return;
    // As a child item, the handler shares the zone's window, whose next frame gives it the
    // picture, and is hidden and disabled along with the zone.
    if (handler)
        handler->setParentItem(this);
    passMimeData();
    emit dragHandlerChanged();
}

void tyxQuickDragZone::setMimeType(const QString& type)
{
    if (setAndNotify(this, m_mimeType, type, &tyxQuickDragZone::mimeTypeChanged))
        passMimeData();
}

void tyxQuickDragZone::setMimeData(const QVariant& data)
{
    if (setAndNotify(this, m_mimeData, data, &tyxQuickDragZone::mimeDataChanged))
        passMimeData();
}

void tyxQuickDragZone::setStartDragDelay(int delay)
{
    setAndNotify(this, m_startDragDelay, delay, &tyxQuickDragZone::startDragDelayChanged);
}

void tyxQuickDragZone::setAcceptedMouseButtons(Qt::MouseButtons buttons)
{
    const Qt::MouseButtons before = acceptedMouseButtons();
    QQuickItem::setAcceptedMouseButtons(buttons);
    if (acceptedMouseButtons() != before)
        emit acceptedMouseButtonsChanged();
}

void tyxQuickDragZone::mousePressEvent(QMouseEvent* event)
{
    event->setAccepted(acceptedMouseButtons() & event->button());
    if (event->isAccepted())
        trackPress(event);
}

void tyxQuickDragZone::mouseMoveEvent(QMouseEvent* event)
{
    QQuickItem::mouseMoveEvent(event);
    trackMove(event);
}

void tyxQuickDragZone::mouseReleaseEvent(QMouseEvent* event)
{
    QQuickItem::mouseReleaseEvent(event);
    // trackRelease() comes first because it must reset the press even when the release falls
    // outside the zone.
    if (trackRelease() || !contains(event->pos()))
        return;
    QQuickMouseEvent click;
    click.reset(event->x(), event->y(), event->button(), event->buttons(), event->modifiers(), true);
    emit clicked(&click);
}

// The press now belongs to someone else, such as a Flickable around the zone.
void tyxQuickDragZone::mouseUngrabEvent()
{
    m_startTimer.stop();
}

void tyxQuickDragZone::hoverEnterEvent(QHoverEvent* event)
{
    QQuickItem::hoverEnterEvent(event);
    overrideCursor(true);
}

void tyxQuickDragZone::hoverLeaveEvent(QHoverEvent* event)
{
    QQuickItem::hoverLeaveEvent(event);
    overrideCursor(false);
}

bool tyxQuickDragZone::childMouseEventFilter(QQuickItem* item, QEvent* event)
{
    switch (event->type()) {
    // True keeps the release from the child. trackRelease() runs in any case, so the state is
    // reset wherever the pointer is.
    case QEvent::MouseButtonRelease:
        // The end of a drag must not be a click for the child.
        return trackRelease() && item->contains(static_cast<QMouseEvent*>(event)->pos());
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // On children only the left button by itself counts, whatever buttons the zone accepts.
        if (mouse->buttons() != Qt::LeftButton)
            break;
        if (event->type() == QEvent::MouseMove)
            trackMove(mouse);
        else if (event->isAccepted())
            trackPress(mouse);
        // The child still gets the event, so it works normally until a drag begins.
        return false;
    }
    case QEvent::UngrabMouse:
        m_startTimer.stop();
        break;
    default:
        break;
    }
    return QQuickItem::childMouseEventFilter(item, event);
}

void tyxQuickDragZone::itemChange(ItemChange change, const ItemChangeData& data)
{
    QQuickItem::itemChange(change, data);
    m_windowWatch.follow(this, change, data, &tyxQuickDragZone::loseInput);
    if (tyxInput::losesInput(change, data))
        loseInput();
}

void tyxQuickDragZone::startDrag()
{
    if (!m_dragHandler)
        return;
    // Set before executeDrag(), which emits dragStarted() before it returns. The release that
    // follows is then no click, even if the drag is cancelled.
    m_dragStarted = true;
    m_dragHandler->update();
    m_dragHandler->executeDrag();
}

void tyxQuickDragZone::trackPress(const QMouseEvent* event)
{
    // The release of the last drag may have gone elsewhere.
    if (event->buttons() == event->button())
        m_dragStarted = false;
    m_pressPosition = event->pos();
    // A further button pressed during a press restarts the wait. A delay of zero or less starts
    // the drag from the event loop without any movement.
    m_startTimer.start(std::max(m_startDragDelay, 0));
}

void tyxQuickDragZone::trackMove(const QMouseEvent* event)
{
    // When a finger lifts, Qt adds a move to the cursor: far away, or at infinity on a device without a
    // mouse.
    if (!event->buttons())
        return;
    // The distances along both axes are added: a move by 6 and 5 counts as 11. An active timer
    // also means that a press is being tracked and no drag has started from it.
    const int distance = (event->pos() - m_pressPosition).manhattanLength();
    if (!m_startTimer.isActive() || distance < QGuiApplication::styleHints()->startDragDistance())
        return;
    m_startTimer.stop();
    startDrag();
}

bool tyxQuickDragZone::trackRelease()
{
    m_startTimer.stop();
    // Reads and clears the flag together, so one drag suppresses one click.
    return std::exchange(m_dragStarted, false);
}

void tyxQuickDragZone::loseInput()
{
    m_startTimer.stop();
    // The hover leave that would restore the cursor may not come once the window is hidden.
    overrideCursor(false);
    if (m_dragHandler)
        m_dragHandler->cancelDrag();
}

void tyxQuickDragZone::passMimeData()
{
    if (m_dragHandler)
        m_dragHandler->setMimeData(m_mimeType, m_mimeData.toString());
}

void tyxQuickDragZone::overrideCursor(bool on)
{
    // Override cursors form a stack. Acting only on a change pairs each push with one pop, so a
    // hover leave after loseInput() does not remove someone else's cursor.
    if (!tyxUtils::assign(m_overridesCursor, on))
        return;
    if (on)
        QGuiApplication::setOverrideCursor(Qt::SizeAllCursor);
    else
        QGuiApplication::restoreOverrideCursor();
}
