// What a press on a row of the touch list becomes: a tap, a hold, a drag, a swipe or a scroll.
//
// Every call into the row runs its handlers, which may recycle it and so cancel the press. That is why
// m_pressedRow and m_swipe are looked at again after each.

#include "views/columnview/touchlist/tyxQuickTouchList.h"

#include "utils/logging.h"
#include "utils/properties.h"
#include "views/columnview/touchlist/SwipeGesture.h"
#include "views/columnview/touchlist/tyxQuickTouchListDelegate.h"

#include <cmath>

using tyxColumnView::SwipeGesture;
using Delegate = tyxQuickTouchListDelegate;
using List = tyxQuickTouchList;

// Events

void tyxQuickTouchList::mousePressEvent(QMouseEvent* event)
{
    forceActiveFocus();
    cancelPress(); // of another button
    Delegate* row = nullptr;
    if (shouldHandleMousePress(event, row))
        registerMousePress(event, row);
    else
        QQuickFlickable::mousePressEvent(event);
}

// A move goes to the Flickable if no press is held, and to the swipe if one has begun. Otherwise
// the press is undecided: small moves are swallowed, and the first large one makes it a swipe or
// hands it to the Flickable for scrolling.
void tyxQuickTouchList::mouseMoveEvent(QMouseEvent* event)
{
    cancelPressIfRecordMoved();
    if (!m_storedPress) {
        QQuickFlickable::mouseMoveEvent(event);
    } else if (m_swipe) {
        handleSwipe(event);
    } else if (!exceededUncertaintyThreshold(event)) {
        event->accept();
    } else {
        // A finger that has moved this far can no longer become a hold.
        m_pressAndHoldTimer.stop();
        if (detectSwipe(event))
            handleSwipe(event);
        else
            unhandleMousePress(event, true);
    }
}

void tyxQuickTouchList::mouseReleaseEvent(QMouseEvent* event)
{
    cancelPressIfRecordMoved();
    if (m_storedPress)
        onMouseReleased(event);
    else
        QQuickFlickable::mouseReleaseEvent(event);
}

void tyxQuickTouchList::mouseUngrabEvent()
{
    // A swipe that loses the mouse closes its action. registerMousePress() calls the Flickable's
    // handler by name, as this one would cancel the press that it has just stored.
    cancelPress();
    tyxQuickColumnView::mouseUngrabEvent();
}

/// Only notes which finger it is, for a drag. Left ignored, the event comes again as a mouse event.
void tyxQuickTouchList::touchEvent(QTouchEvent* event)
{
    const bool isOver = event->type() == QEvent::TouchEnd || event->type() == QEvent::TouchCancel;
    m_touchId =
        isOver || event->touchPoints().isEmpty() ? kInvalidTouchId : event->touchPoints().first().id();
    QQuickItem::touchEvent(event);
}

bool tyxQuickTouchList::childMouseEventFilter(QQuickItem* item, QEvent* event)
{
    // Goes past the filter of tyxQuickColumnView, so its handling of presses on their way to a
    // child does not take part in a touch list.
    return QQuickFlickable::childMouseEventFilter(item, event);
}

// The press

bool tyxQuickTouchList::shouldHandleMousePress(QMouseEvent* event, Delegate*& delegate) const
{
    // During a flick no row gets the press. It goes to the Flickable, which stops the flick.
    delegate = isFlicking() ? nullptr : getDelegateAt(event->localPos().x(), event->localPos().y());
    return delegate != nullptr;
}

void tyxQuickTouchList::registerMousePress(QMouseEvent* event, Delegate* delegate)
{
    // Copied, because Qt's event does not outlive the handler, while the position is needed for
    // moveDelta() and the whole event for a replay.
    m_storedPress = std::make_unique<QMouseEvent>(*event);
    m_pressedRow = delegate;
    // A persistent index follows its record when the model's rows shift, while the row item keeps
    // its number; cancelPressIfRecordMoved() compares the two.
    m_pressedRecord = delegate->modelIndex();
    m_pressAndHoldTimer.start();
    // The Flickable has filtered the press if it was first offered to a child, such as a Text.
    QQuickFlickable::mouseUngrabEvent();
    if (m_pressedRow)
        m_pressedRow->setPressed(true);
}

// Forgets the press, and with replay lets the Flickable have it after all: first the stored press,
// then the current move, so that scrolling starts where the finger went down. The event is used
// only for a replay and may be null otherwise.
void tyxQuickTouchList::unhandleMousePress(QMouseEvent* event, bool replay)
{
    m_pressAndHoldTimer.stop();
    m_pressedRecord = QPersistentModelIndex();
    // The members are emptied before setPressed() runs handlers, so a nested cancel finds nothing
    // left to do. The local pointer keeps the press alive for the replay.
    const std::unique_ptr<QMouseEvent> press = std::move(m_storedPress);
    if (Delegate* row = std::exchange(m_pressedRow, nullptr))
        row->setPressed(false);
    if (replay && press) {
        QQuickFlickable::mousePressEvent(press.get());
        QQuickFlickable::mouseMoveEvent(event);
    }
}

void tyxQuickTouchList::cancelPress()
{
    // Both are taken before unhandleMousePress() clears the press; the guarded pointer notices if
    // a handler deletes the row meanwhile.
    const std::unique_ptr<SwipeGesture> swipe = std::move(m_swipe);
    const QPointer<Delegate> row = m_pressedRow;
    unhandleMousePress(nullptr, false);
    if (swipe && row) {
        row->setIsSwiping(false);
        row->setSwipeActionState(kSwipeActionStateInactive, swipe->direction());
    }
}

/// A row item keeps its index when the model's rows shift, and then shows a record that nobody has pressed.
void tyxQuickTouchList::cancelPressIfRecordMoved()
{
    // If row 3 is pressed and a record is inserted above it, the persistent index says 4 while the
    // item still says 3, and the press is cancelled. A removed record has row -1, which cancels as
    // well.
    if (m_pressedRow && m_pressedRow->index() != m_pressedRecord.row())
        cancelPress();
}

QPointF tyxQuickTouchList::moveDelta(const QMouseEvent* event) const
{
    // Measured from the press, not from the last move; zero if there is no press.
    return m_storedPress && event ? event->localPos() - m_storedPress->localPos() : QPointF();
}

bool tyxQuickTouchList::exceededUncertaintyThreshold(const QMouseEvent* event) const
{
    // Both axes add up: 3 pixels across and 4 down count as 7.
    return moveDelta(event).manhattanLength() >= kMouseUncertaintyThresholdPx;
}

// Tap

void tyxQuickTouchList::onMouseReleased(QMouseEvent* event)
{
    m_pressAndHoldTimer.stop();
    // A hold has already dropped its press, so its release does not get here and makes no click.
    if (m_swipe) {
        endSwipe();
    } else if (m_pressedRow) {
        tyxQuickMouseEvent mouse(event);
        emit rowClicked(m_pressedRow->index(), &mouse);
    }
    unhandleMousePress(event, false);
}

void tyxQuickTouchList::onRowClicked(int rowIndex, tyxQuickMouseEvent* mouse)
{
    // Looked up first: a current row of another height moves the rows from under the finger.
    Delegate* row = getDelegateAt(mouse->x(), mouse->y());
    // Mapped before the current row changes, for the same reason as the lookup.
    const QPointF point = mapToItem(row, QPointF(mouse->x(), mouse->y()));
    const int indexUnderFinger = row ? row->index() : kIndexNone;

    setCurrentRowIndex(rowIndex);
    // Changing the current row may have recycled the item for another index, and the click was not
    // meant for that one.
    if (!row || row->index() != indexUnderFinger)
        return;
    tyxQuickMouseEvent inRow(std::lround(point.x()), std::lround(point.y()), mouse->button(),
                             mouse->buttons(), mouse->modifiers(), mouse->delta());
    emit row->clicked(&inRow);
}

// Swipe

bool tyxQuickTouchList::detectSwipe(QMouseEvent* event)
{
    const QPointF delta = moveDelta(event);
    if (!m_pressedRow || !m_pressedRow->isSwipeable() || !SwipeGesture::isHorizontal(delta))
        return false;

    // An open action decides the direction, whichever way the finger goes. If the left one is
    // active and the finger moves right, this is still a left swipe, so the move closes that
    // action rather than opening the other.
    SwipeDirection direction = SwipeGesture::directionOf(delta.x());
    if (m_pressedRow->isSwipeActive(SwipeLeft))
        direction = SwipeLeft;
    else if (m_pressedRow->isSwipeActive(SwipeRight))
        direction = SwipeRight;
    if (!m_pressedRow->canSwipe(direction))
        return false;

    setCurrentRowIndex(m_pressedRow->index());
    // Handlers of the new current row may have cancelled the press. The result is then false, and
    // unhandleMousePress() finds nothing to replay.
    if (m_pressedRow)
        m_swipe = std::make_unique<SwipeGesture>(direction, m_pressedRow->x(), event->localPos().x());
    return m_swipe != nullptr;
}

void tyxQuickTouchList::handleSwipe(QMouseEvent* event)
{
    if (!m_pressedRow || !m_swipe)
        return;
    m_swipe->follow(event->localPos().x());
    const SwipeDirection direction = m_swipe->direction();
    const double dx = moveDelta(event).x();
    // Judged anew on each move, so a swipe can be taken back: with a commit distance of 80, a
    // distance of 100 is ready to commit, and a return to 60, or to exactly 80, is merely active.
    const bool isFarEnough = m_swipe->distance(dx) > m_pressedRow->swipeCommitDistance(direction);

    m_pressedRow->setIsSwiping(true);
    if (m_swipe)
        m_pressedRow->setSwipeActionState(
            isFarEnough ? kSwipeActionStateReadyToCommit : kSwipeActionStateActive, direction);
    if (m_swipe)
        m_pressedRow->swipeTo(m_swipe->rowX(dx), direction);
}

void tyxQuickTouchList::endSwipe()
{
    // Taken out before the row is told anything, so that a cancel from one of its handlers does
    // not close the action that is being settled here.
    const std::unique_ptr<SwipeGesture> swipe = std::move(m_swipe);
    if (!m_pressedRow || !swipe)
        return;
    const SwipeDirection direction = swipe->direction();
    // The action closes unless it is valid and either ready to commit, which leads to the
    // pre-commit state, or still opening, which leaves its button showing.
    QString state = kSwipeActionStateInactive;
    if (m_pressedRow->isSwipeActionValid(direction)) {
        if (m_pressedRow->getSwipeActionState(direction) == kSwipeActionStateReadyToCommit)
            state = kSwipeActionStatePreCommit;
        else if (swipe->isOpening())
            state = kSwipeActionStateShowsButton;
    }

    // An open button or a waiting commit still counts as swiping.
    m_pressedRow->setIsSwiping(state != kSwipeActionStateInactive);
    if (m_pressedRow)
        m_pressedRow->setSwipeActionState(state, direction);
}

// Hold and drag

void tyxQuickTouchList::onPressAndHold()
{
    cancelPressIfRecordMoved();
    if (!m_pressedRow)
        return;
    // A pressed row implies a stored press, as both are set together. The point is mapped first,
    // since a new current row may move the others.
    const QPointF point = mapToItem(m_pressedRow, m_storedPress->localPos());
    setCurrentRowIndex(m_pressedRow->index());
    if (m_pressedRow)
        emit m_pressedRow->pressAndHold(point);
    if (m_itemDragEnabled)
        initializeDrag();
    // With the press gone, the release that follows is not taken for a tap.
    unhandleMousePress(nullptr, false);
}

void tyxQuickTouchList::initializeDrag()
{
    if (!m_pressedRow || !m_dragHandle)
        return;
    // The row and all that is needed of the press are read before ungrabMouse(), which can lead to
    // mouseUngrabEvent() and so to cancelPress(), clearing both.
    const QPointer<Delegate> row = m_pressedRow;
    const QPoint position = m_storedPress->globalPos();
    // A touch that ended elsewhere has left its id behind.
    const bool isTouch = m_storedPress->source() == Qt::MouseEventSynthesizedByQt;
    const int touchId = isTouch ? m_touchId : kInvalidTouchId;
    m_touchId = kInvalidTouchId;

    ungrabMouse();
    ungrabTouchPoints();
    if (m_dragHandle && row)
        m_dragHandle->startFollowingDrag(this, row, position, touchId, row->dragKeys());
    // Only a drag that is under way is reported; the handle may not have taken it, or its handlers
    // may have ended it.
    if (isDragSource() && row)
        emit row->dragStarted();
    unhandleMousePress(nullptr, false);
}

void tyxQuickTouchList::setItemDragEnabled(bool enabled)
{
    // QML assigns constants before bindings, so in a declaration the handle comes second whatever the order.
    m_itemDragAwaitsHandle = enabled && !m_dragHandle && !isComponentComplete();
    // Enabling without a handle is put off until componentComplete() if the component is still
    // being built, and refused with a warning later. Disabling in the meantime cancels the wait.
    if (enabled == m_itemDragEnabled || m_itemDragAwaitsHandle)
        return;
    if (enabled && !m_dragHandle) {
        qCWarning(log_quick) << this << "Unable to enable drag without drag handle.";
        return;
    }
    m_itemDragEnabled = enabled;
    if (!enabled && isDragSource())
        m_dragHandle->abortDrag();
    emit itemDragEnabledChanged();
}

void tyxQuickTouchList::componentComplete()
{
    // Has to come first: once the item counts as complete, a handle that is still missing gets the
    // warning instead of another wait.
    tyxQuickColumnView::componentComplete();
    if (m_itemDragAwaitsHandle)
        setItemDragEnabled(true);
}

void tyxQuickTouchList::setDragHandle(tyxQuickTouchDragHandle* handle)
{
    if (handle == m_dragHandle)
        return;
    if (m_dragHandle)
        m_dragHandle->disconnect(this);
    m_dragHandle = handle;

    // Used for a new handle and for the destruction of the current one, as both change the handle
    // and may change whether this list is the source.
    const auto announce = [this] {
        followDragHandle();
        emit dragHandleChanged();
    };
    if (handle) {
        connect(handle, &tyxQuickTouchDragHandle::isDraggedChanged, this, &List::followDragHandle);
        connect(handle, &QObject::destroyed, this, announce);
    }
    announce();
}

void tyxQuickTouchList::followDragHandle()
{
    // Compares with the value last announced, so the signal is emitted only when the answer has
    // really changed.
    tyxUtils::setAndNotify(this, m_announcedDragSource, isDragSource(), &List::isDragSourceChanged);
}
