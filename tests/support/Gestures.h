#pragma once

#include <QAbstractNativeEventFilter>
#include <QDrag>
#include <QMap>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>

#include <functional>
#include <memory>

/// Input that enters Qt where the platform's does. Positions are in window coordinates, and each event has
/// been delivered when the call returns. Events are stamped by a clock of their own, 16 ms apart, so that
/// speeds and double clicks do not depend on the load of the machine.
namespace tyxtest {

enum class Device { Mouse, Finger };

/// What a mouse and a finger have in common, for tests that run with both.
class Pointer
{
public:
    virtual ~Pointer() = default;

    virtual void press(const QPoint& position) = 0;
    virtual void moveTo(const QPoint& position) = 0;
    virtual void release() = 0;

    /// Moves along a straight line in even steps.
    void glideTo(const QPoint& position, int steps = 8);
    /// Lets time pass on the events' clock; a release after a rest does not flick.
    void rest(int milliseconds = 1000);
    void click(const QPoint& position);
    void doubleClick(const QPoint& position);
    /// Presses, glides, rests and releases.
    void drag(const QPoint& from, const QPoint& to);

    QPoint position() const { return m_position; }

protected:
    explicit Pointer(QQuickWindow* window) : m_window(window) {}

    QPointer<QQuickWindow> m_window;
    QPoint m_position;
};

/// Takes the real cursor along. While a Mouse exists, the X server's own pointer events are shut out: they
/// would arrive late and know nothing of the buttons held. A button still held at the end is released.
class Mouse : public Pointer, private QAbstractNativeEventFilter
{
public:
    explicit Mouse(QQuickWindow* window);
    ~Mouse() override;

    void press(const QPoint& position) override { press(position, Qt::LeftButton); }
    void press(const QPoint& position, Qt::MouseButton button);
    void moveTo(const QPoint& position) override;
    /// Moves from wherever the cursor is, also if the application has put it elsewhere: for relative drags.
    void moveBy(const QPoint& offset);
    /// Releases every button that is held.
    void release() override;
    void release(Qt::MouseButton button);

    using Pointer::click;
    void click(const QPoint& position, Qt::MouseButton button);

    /// The keys held during the events that follow.
    void setModifiers(Qt::KeyboardModifiers modifiers) { m_modifiers = modifiers; }

private:
    bool nativeEventFilter(const QByteArray& type, void* message, long* result) override;
    void send(QEvent::Type type, Qt::MouseButton button);

    Qt::MouseButtons m_buttons;
    Qt::KeyboardModifiers m_modifiers;
};

/// One finger on the touch screen; make several for several. A finger still down at the end is lifted.
class Finger : public Pointer
{
public:
    explicit Finger(QQuickWindow* window) : Pointer(window) {}
    ~Finger() override;

    void press(const QPoint& position) override;
    void moveTo(const QPoint& position) override;
    void release() override;
    /// Cancels the touch sequence of all fingers, without points, as the platform does.
    void cancel();

private:
    void send(Qt::TouchPointState state);

    const int m_id = s_nextId++;
    inline static int s_nextId = 0;
    inline static QMap<int, QPointF> s_fingersDown;
};

std::unique_ptr<Pointer> makePointer(Device device, QQuickWindow* window);

/// A point of the item, or its centre, in window coordinates.
QPoint pointIn(const QQuickItem* item, const QPointF& local);
QPoint centreOf(const QQuickItem* item);

/// The QDrag that is running, if any.
QDrag* runningDrag();

/// A QDrag blocks whoever processes events, so the rest of its gesture has to come from inside. This waits
/// for one to start, calls `gesture` in its event loop, and returns once the drag is over. False if no drag
/// starts, or if the gesture does not end it.
[[nodiscard]] bool duringDrag(const std::function<void()>& gesture);

} // namespace tyxtest

Q_DECLARE_METATYPE(tyxtest::Device)
