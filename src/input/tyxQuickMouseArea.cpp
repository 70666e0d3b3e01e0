#include "input/tyxQuickMouseArea.h"

#include "utils/properties.h"

#include <QCursor>
#include <QPointer>
#include <QQuickWindow>
#include <QScreen>
#include <QSignalBlocker>
#include <private/qqmldata_p.h>

#include <utility>

using tyxUtils::setAndNotify;

namespace {

/// The press that a mouse area of this kind is taking at the moment, if any.
const QMouseEvent* pressTaken = nullptr;

/// Whether the event brings a new press to the window's items.
bool bringsPress(const QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::TabletPress:
    case QEvent::TouchBegin:
        return true;
    case QEvent::TouchUpdate:
        return static_cast<const QTouchEvent*>(event)->touchPointStates() & Qt::TouchPointPressed;
    default:
        return false;
    }
}

} // namespace

tyxQuickMouseArea::tyxQuickMouseArea(QQuickItem* parent) : QQuickMouseArea(parent)
{
    setAcceptedButtons(Qt::LeftButton);
    // Unlike other items, a MouseArea keeps its grab when it is disabled.
    connect(this, &QQuickMouseArea::enabledChanged, this, &tyxQuickMouseArea::endRelativeDrag);
}

tyxQuickMouseArea::~tyxQuickMouseArea()
{
    endRelativeDrag();
    takeMark();
}

void tyxQuickMouseArea::setDragAxis(int axis)
{
    setAndNotify(this, m_dragAxis, axis, &tyxQuickMouseArea::dragAxisChanged);
}

void tyxQuickMouseArea::setHideCursor(HideCursor mode)
{
    setAndNotify(this, m_hideCursor, mode, &tyxQuickMouseArea::hideCursorChanged);
}

void tyxQuickMouseArea::_markPress()
{
    QQuickWindow* const window = this->window();
    if (!window || m_markWindow)
        return;
    // The press being delivered came before the filter: it sees only those that follow.
    m_markWindow = window;
    window->installEventFilter(this);
    if (pressTaken)
        m_markedPress = Press{pressTaken->timestamp(), pressTaken->button(), pressTaken->screenPos()};
}

bool tyxQuickMouseArea::takeMark()
{
    if (!m_markWindow)
        return false;
    m_markWindow->removeEventFilter(this);
    m_markWindow.clear();
    m_markedPress.reset();
    return true;
}

bool tyxQuickMouseArea::isMarkedPress(const QEvent* event) const
{
    if (!m_markedPress || event->type() != QEvent::MouseButtonPress)
        return false;
    const auto* const press = static_cast<const QMouseEvent*>(event);
    return press->timestamp() == m_markedPress->timestamp && press->button() == m_markedPress->button &&
           press->screenPos() == m_markedPress->screenPosition;
}

bool tyxQuickMouseArea::eventFilter(QObject* watched, QEvent* event)
{
    // An item that holds a press back hands it on as a copy, sent to the window again: it is still the
    // marked press.
    if (watched == m_markWindow && bringsPress(event) && !isMarkedPress(event))
        takeMark();
    return QQuickMouseArea::eventFilter(watched, event);
}

float tyxQuickMouseArea::getDistance(float dx, float dy)
{
    switch (m_dragAxis) {
    case XAxis:
        return dx;
    case YAxis:
        return dy;
    case XYAxis:
        return dx + dy;
    default:
        return 0;
    }
}

void tyxQuickMouseArea::moveCursorToPosition(const QPoint& position)
{
    QCursor::setPos(position);
}

void tyxQuickMouseArea::showMouseCursor()
{
    m_cursorHidden = false;
}

void tyxQuickMouseArea::hideMouseCursor()
{
    m_cursorHidden = true;
}

void tyxQuickMouseArea::mousePressEvent(QMouseEvent* event)
{
    if (refuseButton(event))
        return;
    // A mark still held is this press's: the window has taken no other since it was made. Another button
    // pressed meanwhile goes on the press that is held, and so does its mark.
    if (!pressed())
        m_pressMarked = takeMark();
    if (isEnabled() && !pressed() && m_hideCursor != None && event->button() == Qt::LeftButton && window()) {
        event->accept();
        beginRelativeDrag(event);
    }

    const QPointer<QObject> alive(this);
    const QMouseEvent* const outerPress = std::exchange(pressTaken, event);
    QQuickMouseArea::mousePressEvent(event);
    pressTaken = outerPress;
    // A press that QML turns down is followed by neither a release nor an ungrab.
    if (alive && !pressed()) {
        endRelativeDrag();
        m_pressMarked = false;
    }
}

void tyxQuickMouseArea::mouseMoveEvent(QMouseEvent* event)
{
    const QPointer<QObject> alive(this);
    if (m_tracking != Tracking::Nothing && m_hideCursor != None && pressed() &&
        event->buttons().testFlag(Qt::LeftButton)) {
        event->accept();
        continueRelativeDrag(event);
    }
    if (alive)
        QQuickMouseArea::mouseMoveEvent(event);
}

void tyxQuickMouseArea::mouseReleaseEvent(QMouseEvent* event)
{
    if (refuseButton(event))
        return;
    if (event->button() == Qt::LeftButton)
        endRelativeDrag();
    const QPointer<QObject> alive(this);
    QQuickMouseArea::mouseReleaseEvent(event);
    // The press ends with its last button. A click that another area passes on later comes without a press
    // here, and is not the marked one.
    if (alive && !pressed())
        m_pressMarked = false;
}

void tyxQuickMouseArea::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (!refuseButton(event))
        QQuickMouseArea::mouseDoubleClickEvent(event);
}

void tyxQuickMouseArea::mouseUngrabEvent()
{
    endRelativeDrag();
    m_pressMarked = false;
    // An item that is destroyed while it holds the grab loses it only once its QML is torn down. Its handlers
    // would then run without their names, so that the press ends unannounced.
    const QSignalBlocker quietWhileDying(QQmlData::wasDeleted(this) ? this : nullptr);
    QQuickMouseArea::mouseUngrabEvent();
}

void tyxQuickMouseArea::itemChange(ItemChange change, const ItemChangeData& data)
{
    QQuickMouseArea::itemChange(change, data);
    m_windowWatch.follow(this, change, data, &tyxQuickMouseArea::abandonRelativeDrag);
    // The window watched for the next press is no longer the one that presses come through.
    if (change == ItemSceneChange)
        takeMark();
}

bool tyxQuickMouseArea::refuseButton(QMouseEvent* event) const
{
    if (acceptedButtons() & event->button())
        return false;
    event->ignore();
    return true;
}

void tyxQuickMouseArea::beginRelativeDrag(const QMouseEvent* press)
{
    m_tracking = press->source() == Qt::MouseEventSynthesizedByQt ? Tracking::Finger : Tracking::Cursor;
    m_pressPosition = m_fingerPosition = press->globalPos();
    m_screenCentre = window()->screen()->geometry().center();
    m_hidePending = m_hideCursor == OnMoved;
    if (m_tracking == Tracking::Cursor && m_hideCursor == OnPressed)
        takeCursor();
}

void tyxQuickMouseArea::continueRelativeDrag(const QMouseEvent* move)
{
    const bool firstMove = std::exchange(m_hidePending, false);

    // A finger cannot be put back, so it is measured from where it last was.
    if (m_tracking == Tracking::Finger) {
        const QPoint previous = std::exchange(m_fingerPosition, move->globalPos());
        if (!firstMove)
            report(move, m_fingerPosition - previous);
        return;
    }

    if (firstMove) {
        takeCursor();
        return;
    }
    const QPoint offset = QCursor::pos() - m_screenCentre;
    if (offset.isNull())
        return;
    const QPointer<QObject> alive(this);
    report(move, offset);
    // The handler may have ended the drag, and with that given the cursor back.
    if (alive && m_tracking == Tracking::Cursor)
        moveCursorToPosition(m_screenCentre);
}

void tyxQuickMouseArea::endRelativeDrag()
{
    m_tracking = Tracking::Nothing;
    if (!m_cursorHidden)
        return;
    moveCursorToPosition(m_pressPosition);
    showMouseCursor();
}

void tyxQuickMouseArea::abandonRelativeDrag()
{
    // The ungrab ends the drag, and the press with it.
    if (m_tracking != Tracking::Nothing)
        QQuickItem::ungrabMouse();
    endRelativeDrag();
}

void tyxQuickMouseArea::takeCursor()
{
    hideMouseCursor();
    moveCursorToPosition(m_screenCentre);
}

void tyxQuickMouseArea::report(const QMouseEvent* move, const QPoint& offset)
{
    const int delta = static_cast<int>(getDistance(offset.x(), offset.y()));
    if (delta == 0)
        return;
    tyxQuickMouseEvent mouse(move->x(), move->y(), move->button(), move->buttons(), move->modifiers(), delta);
    emit moved(&mouse);
}
