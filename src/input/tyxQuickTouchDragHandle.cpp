#include "input/tyxQuickTouchDragHandle.h"

#include "utils/properties.h"

#include <QQuickWindow>
#include <private/qquickdrag_p.h>

#include <algorithm>
#include <utility>

using tyxUtils::setAndNotify;

tyxQuickTouchDragHandle::tyxQuickTouchDragHandle(QQuickItem* parent)
    : QQuickItem(parent), m_dragAxis(QQuickDrag::XAndYAxis)
{}

tyxQuickTouchDragHandle::~tyxQuickTouchDragHandle()
{
    interruptDrag();
}

void tyxQuickTouchDragHandle::setPayload(const QVariant& payload)
{
    disconnect(m_payloadDestroyed);
    if (const auto* object = payload.value<QObject*>()) {
        m_payloadDestroyed = connect(object, &QObject::destroyed, this,
                                     [this] { setPayload(QVariant::fromValue<QObject*>(nullptr)); });
    }
    setAndNotify(this, m_payload, payload, &tyxQuickTouchDragHandle::payloadChanged);
}

void tyxQuickTouchDragHandle::setHotSpot(const QPointF& hotSpot)
{
    setAndNotify(this, m_hotSpot, hotSpot, &tyxQuickTouchDragHandle::hotSpotChanged);
}

void tyxQuickTouchDragHandle::setDragAxis(int axis)
{
    setAndNotify(this, m_dragAxis, axis, &tyxQuickTouchDragHandle::dragAxisChanged);
}

void tyxQuickTouchDragHandle::setOrigin(QQuickItem* origin)
{
    setAndNotify(this, m_origin, origin, &tyxQuickTouchDragHandle::originChanged);
}

void tyxQuickTouchDragHandle::setSource(QQuickItem* source)
{
    setAndNotify(this, m_source, source, &tyxQuickTouchDragHandle::sourceChanged);
}

void tyxQuickTouchDragHandle::startFollowingDrag(QQuickItem* origin, QQuickItem* source,
                                                 const QPointF& globalPos, const int& touchId,
                                                 const QStringList& dragKeys)
{
    // Every step up to the last runs foreign code, which may take away the handle or any argument.
    const tyxQuickTouchDrag::Info info{globalPos, this, dragKeys};
    const QPointer<QQuickItem> newOrigin(origin);
    const QPointer<QQuickItem> newSource(source);
    const int id = touchId;
    const auto canStart = [&] { return info.handle && parentItem() && window() && !isDragged(); };

    interruptDrag();
    if (canStart())
        setOrigin(newOrigin);
    if (canStart())
        setSource(newSource);
    if (canStart())
        followTouch(info.globalPosition);
    if (canStart())
        setVisible(true);
    if (canStart()) {
        m_touchId = id;
        holdPointer(true);
    }
    if (canStart()) {
        m_handler = std::make_shared<Handler>(info, window()->contentItem());
        emit isDraggedChanged();
    }
}

void tyxQuickTouchDragHandle::abortDrag()
{
    endDrag(&Handler::abort);
}

void tyxQuickTouchDragHandle::handleDragMove(const QPointF& globalPos)
{
    const QPointer<QObject> alive(this);
    followTouch(globalPos);
    if (alive)
        updateIsTouchInInSourceItem(globalPos);
    if (alive && m_handler)
        m_handler->handleMoveAt(globalPos);
}

void tyxQuickTouchDragHandle::followTouch(const QPointF& globalPos)
{
    if (parentItem())
        setPosition(parentItem()->mapFromGlobal(globalPos) - m_hotSpot);
}

void tyxQuickTouchDragHandle::updateIsTouchInInSourceItem(const QPointF& globalPos)
{
    const bool inside = m_origin && m_origin->contains(m_origin->mapFromGlobal(globalPos));
    setAndNotify(this, m_touchInSourceItem, inside, &tyxQuickTouchDragHandle::isTouchInSourceItemChanged);
}

void tyxQuickTouchDragHandle::deactivate()
{
    const QPointer<QObject> alive(this);
    if (const std::shared_ptr<Handler> handler = std::exchange(m_handler, nullptr))
        handler->abort();
    if (!alive || isDragged())
        return;
    holdPointer(false);
    emit isDraggedChanged();
    if (alive && !isDragged())
        setVisible(false);
}

void tyxQuickTouchDragHandle::touchEvent(QTouchEvent* event)
{
    if (!isDragged()) {
        event->ignore();
        return;
    }

    const QPointer<QObject> alive(this);
    const bool cancelled = event->type() == QEvent::TouchCancel;
    const QList<QTouchEvent::TouchPoint>& points = event->touchPoints();
    const auto followed = std::find_if(points.begin(), points.end(),
                                       [this](const auto& point) { return point.id() == m_touchId; });
    if (followed == points.end()) {
        if (cancelled)
            abortDrag();
    } else if (cancelled || event->type() == QEvent::TouchEnd ||
               followed->state() == Qt::TouchPointReleased) {
        endDrag(&Handler::handleRelease);
    } else if (followed->state() != Qt::TouchPointStationary) {
        handleDragMove(mapToGlobal(followed->pos()));
    }

    // Qt renews the grab of whoever accepts. It sends what is ignored again as a mouse event, which is
    // wanted when the mouse that is followed is really a finger.
    event->setAccepted(alive && isDragged() && !followsMouse());
}

void tyxQuickTouchDragHandle::mouseMoveEvent(QMouseEvent* event)
{
    if (isDragged())
        handleDragMove(event->globalPos());
}

void tyxQuickTouchDragHandle::mouseReleaseEvent(QMouseEvent*)
{
    if (isDragged())
        endDrag(&Handler::handleRelease);
}

// Without its grab the handle would never hear of the release. Qt reports a stolen touch point as either.
void tyxQuickTouchDragHandle::touchUngrabEvent()
{
    interruptDrag();
}

void tyxQuickTouchDragHandle::mouseUngrabEvent()
{
    interruptDrag();
}

// The handle is about to leave its window. The ungrab that follows comes too late: hiding the handle then
// would put it back on the window's list of items to repaint, for good.
void tyxQuickTouchDragHandle::releaseResources()
{
    interruptDrag();
}

void tyxQuickTouchDragHandle::itemChange(ItemChange change, const ItemChangeData& data)
{
    QQuickItem::itemChange(change, data);
    m_windowWatch.follow(this, change, data, &tyxQuickTouchDragHandle::interruptDrag);
    if (tyxInput::losesInput(change, data))
        interruptDrag();
}

void tyxQuickTouchDragHandle::holdPointer(bool hold)
{
    // A Flickable around the handle would otherwise take the pointer as soon as it moves.
    setKeepMouseGrab(hold);
    setKeepTouchGrab(hold);
    setAcceptedMouseButtons(hold && followsMouse() ? Qt::AllButtons : Qt::NoButton);

    if (!hold) {
        ungrabTouchPoints();
        ungrabMouse();
        return;
    }
    const QPointer<QObject> alive(this);
    if (!followsMouse())
        grabTouchPoints({m_touchId});
    if (alive)
        grabMouse();
}

void tyxQuickTouchDragHandle::interruptDrag()
{
    if (isDragged())
        abortDrag();
}

void tyxQuickTouchDragHandle::endDrag(void (Handler::*tellTarget)())
{
    const QPointer<QObject> alive(this);
    const std::shared_ptr<Handler> handler = m_handler;
    if (handler)
        (*handler.*tellTarget)();
    // The target may already have ended this drag, or even started the next.
    if (alive && m_handler == handler)
        deactivate();
}
