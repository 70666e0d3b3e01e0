/*
 * Turns presses, moves and releases into window system events that Qt delivers before the call
 * returns. The compound gestures are built from the virtual primitives, so they work for both
 * devices, and every event takes its time from one shared clock that moves only when an event is
 * sent or a gesture rests. Mouse state belongs to each object, while the fingers share a map of
 * those that are down, because a touch event has to list them all.
 */
#include "support/Gestures.h"

#include <QCursor>
#include <QTest>
#include <QTimer>
#include <private/qdnd_p.h>
#include <private/qquickwindow_p.h>
#include <qpa/qwindowsysteminterface.h>

namespace tyxtest {
namespace {

using Delivery = QWindowSystemInterface::SynchronousDelivery;

constexpr int kEventIntervalMs = 16;
constexpr int kPatienceMs = 30000;

// Advances first and returns the new time, so stamps strictly increase. After a rest of 1000 ms
// the next event is stamped 1016 ms after the last one.
ulong advanceClock(int milliseconds = kEventIntervalMs)
{
    static ulong now = 0;
    return now += milliseconds;
}

QTouchDevice* touchScreen()
{
    static QTouchDevice* const device = QTest::createTouchDevice();
    // Qt Quick never frees its record of a device. Kept in sight, that is not taken for a leak of a test.
    [[maybe_unused]] static const void* const volatile record = QQuickPointerDevice::touchDevice(device);
    return device;
}

} // namespace

// Each point is computed from the start, so rounding does not add up and the last step lands
// exactly on the target. From 0 to 100 in 8 steps the first points are 13, 25 and 38.
void Pointer::glideTo(const QPoint& position, int steps)
{
    const QPoint start = m_position;
    for (int step = 1; step <= steps; ++step)
        moveTo(start + (position - start) * step / steps);
}

void Pointer::rest(int milliseconds)
{
    advanceClock(milliseconds);
}

void Pointer::click(const QPoint& position)
{
    rest();
    press(position);
    release();
}

void Pointer::doubleClick(const QPoint& position)
{
    // No rest comes between the clicks: the second press is stamped 48 ms after the first with a
    // mouse, whose presses begin with a move, and 32 ms after it with a finger. The rest at the
    // end keeps a later press from counting as a further click.
    click(position);
    press(position);
    release();
    rest();
}

void Pointer::drag(const QPoint& from, const QPoint& to)
{
    rest();
    press(from);
    glideTo(to);
    rest();
    release();
}

Mouse::Mouse(QQuickWindow* window) : Pointer(window)
{
    m_position = window->mapFromGlobal(QCursor::pos());
    // The destructor of the filter's base class takes it out again.
    qApp->installNativeEventFilter(this);
    rest();
}

Mouse::~Mouse()
{
    Mouse::release();
}

void Mouse::press(const QPoint& position, Qt::MouseButton button)
{
    moveTo(position);
    // The state sent with an event is the one after it: a press already includes its button, and a
    // release no longer does.
    m_buttons |= button;
    send(QEvent::MouseButtonPress, button);
}

void Mouse::moveTo(const QPoint& position)
{
    m_position = position;
    if (m_window)
        QCursor::setPos(m_window->mapToGlobal(position));
    send(QEvent::MouseMove, Qt::NoButton);
}

void Mouse::moveBy(const QPoint& offset)
{
    // The X server also reports the jump when the application moves the cursor.
    const QPoint cursor = m_window->mapFromGlobal(QCursor::pos());
    // Reports the jump first, so that the offset counts from the new place. If the application has
    // moved the cursor from 100 to 50, a move by 5 sends 50 and then 55.
    if (cursor != m_position)
        moveTo(cursor);
    moveTo(cursor + offset);
}

void Mouse::release()
{
    // Goes through the button bits from the lowest up and ends once none is held, since each
    // release clears its own bit.
    for (uint button = Qt::LeftButton; m_buttons; button <<= 1) {
        if (m_buttons & button)
            release(static_cast<Qt::MouseButton>(button));
    }
}

void Mouse::release(Qt::MouseButton button)
{
    m_buttons.setFlag(button, false);
    send(QEvent::MouseButtonRelease, button);
}

void Mouse::click(const QPoint& position, Qt::MouseButton button)
{
    rest();
    press(position, button);
    release(button);
}

bool Mouse::nativeEventFilter(const QByteArray& type, void* message, long*)
{
    enum XEvent { MotionNotify = 6, EnterNotify = 7, LeaveNotify = 8, InputExtension = 35 };
    if (type != "xcb_generic_event_t")
        return false;
    // The top bit only marks events that another client has sent; the other seven are the kind.
    // Returning true drops the event before Qt handles it.
    const int kind = *static_cast<const quint8*>(message) & 0x7f;
    return kind == MotionNotify || kind == EnterNotify || kind == LeaveNotify || kind == InputExtension;
}

void Mouse::send(QEvent::Type type, Qt::MouseButton button)
{
    if (!m_window)
        return;
    QWindowSystemInterface::handleMouseEvent<Delivery>(m_window, advanceClock(), m_position,
                                                       m_window->mapToGlobal(m_position), m_buttons, button,
                                                       type, m_modifiers);
}

Finger::~Finger()
{
    Finger::release();
}

void Finger::press(const QPoint& position)
{
    m_position = position;
    send(Qt::TouchPointPressed);
}

void Finger::moveTo(const QPoint& position)
{
    m_position = position;
    send(Qt::TouchPointMoved);
}

void Finger::release()
{
    // After a cancel, or a second release, the finger is no longer in the map and nothing is sent.
    // Removal comes after sending, as the released point must still be listed in its last event.
    if (s_fingersDown.contains(m_id))
        send(Qt::TouchPointReleased);
    s_fingersDown.remove(m_id);
}

void Finger::cancel()
{
    s_fingersDown.clear();
    QWindowSystemInterface::handleTouchCancelEvent<Delivery>(m_window, advanceClock(), touchScreen());
}

void Finger::send(Qt::TouchPointState state)
{
    if (!m_window)
        return;
    // Kept in screen coordinates, which the touch points are given in. With fingers 0 and 1 down,
    // a move of 1 lists 0 as stationary and 1 as moved.
    s_fingersDown[m_id] = m_window->mapToGlobal(m_position);

    QList<QWindowSystemInterface::TouchPoint> points;
    for (auto finger = s_fingersDown.cbegin(); finger != s_fingersDown.cend(); ++finger) {
        QWindowSystemInterface::TouchPoint point;
        point.id = finger.key();
        point.state = finger.key() == m_id ? state : Qt::TouchPointStationary;
        point.area = QRectF(finger.value(), QSizeF(0, 0));
        point.pressure = 1;
        points.append(point);
    }
    // Handlers run within this call and may destroy the window, so the pointer is tested again
    // below.
    QWindowSystemInterface::handleTouchEvent<Delivery>(m_window, advanceClock(), touchScreen(), points);

    // Qt Quick holds touch moves back until the next frame.
    if (m_window)
        QQuickWindowPrivate::get(m_window)->flushFrameSynchronousEvents();
}

std::unique_ptr<Pointer> makePointer(Device device, QQuickWindow* window)
{
    if (device == Device::Mouse)
        return std::make_unique<Mouse>(window);
    return std::make_unique<Finger>(window);
}

QPoint pointIn(const QQuickItem* item, const QPointF& local)
{
    return item->mapToScene(local).toPoint();
}

QPoint centreOf(const QQuickItem* item)
{
    return pointIn(item, QPointF(item->width() / 2, item->height() / 2));
}

QDrag* runningDrag()
{
    return QDragManager::self()->object();
}

bool duringDrag(const std::function<void()>& gesture)
{
    bool performed = false;
    bool stuck = false;

    QTimer watchdog;
    QObject::connect(&watchdog, &QTimer::timeout, [&] {
        stuck = true;
        QDrag::cancel();
    });
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (!runningDrag())
            return;
        // Stopped before the gesture, which may process events itself and would otherwise be
        // started again from within.
        poll.stop();
        gesture();
        performed = true;
        // Counts only from the end of the gesture. If the drag is still running when it fires,
        // cancelling it lets the blocked event loop return, and the result is false.
        watchdog.start(kPatienceMs);
    });
    poll.start(1);

    // qWaitFor() gets to ask again only when the drag's event loop has returned.
    const bool started = QTest::qWaitFor([&] { return performed; }, kPatienceMs);
    QCoreApplication::sendPostedEvents(); // Qt hands the release on to the window afterwards.
    return started && !stuck;
}

} // namespace tyxtest
