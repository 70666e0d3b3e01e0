/*
 * Drives the gallery with random gestures, each planned as a queue of small steps that run one per
 * timer shot. play starts the first step and waits in its own event loop; takeStep runs the front
 * step and, once the queue is empty, plans another gesture or ends the loop. The plan methods send
 * no input themselves: they pick windows, points and keys, and append actions for later. Every
 * choice draws on the one seeded generator, so adding or reordering a draw changes all that
 * follows for a given seed.
 */
#include "Monkey.h"

#include "GalleryWindow.h"

#include <QTest>
#include <QTimer>
#include <qpa/qwindowsysteminterface.h>

using tyxtest::Finger;
using tyxtest::Mouse;

namespace {

/// Longer than any delay after which a press becomes a hold or a drag.
constexpr int kHoldMs = 900;

// Adds the area of each visible item that accepts a mouse button, in scene coordinates and clipped
// to the window. A hidden item rules out its whole subtree, but one that merely takes no buttons
// still has its children searched.
void collectTargets(QQuickItem* item, QVector<QRect>& targets)
{
    if (!item->isVisible())
        return;
    const QRect area =
        item->mapRectToScene(item->boundingRect()).toRect() & QRect({}, item->window()->size());
    if (item->acceptedMouseButtons() && !area.isEmpty())
        targets << area;
    for (QQuickItem* child : item->childItems())
        collectTargets(child, targets);
}

} // namespace

Monkey::Monkey(GalleryWindow& gallery, unsigned seed) : m_gallery(gallery), m_random(seed) {}

int Monkey::play(int gestures, QDeadlineTimer deadline)
{
    m_gesturesLeft = gestures;
    m_deadline = deadline;
    QTimer::singleShot(0, &m_loop, [this] { takeStep(); });
    m_loop.exec();
    return gestures - m_gesturesLeft;
}

void Monkey::takeStep()
{
    ++s_steps;
    if (m_steps.empty()) {
        // Checked only between gestures, so a gesture under way is finished even when the time is
        // up.
        if (m_gesturesLeft == 0 || m_deadline.hasExpired()) {
            m_loop.quit();
            return;
        }
        --m_gesturesLeft;
        planGesture();
    }
    // Taken off the queue before it runs, because the action may enter a nested event loop in
    // which takeStep is called again.
    const Step step = std::move(m_steps.front());
    m_steps.pop_front();
    // Set before the action runs: if the action blocks in a drag's event loop, this timer still
    // brings the next step, such as the release that ends the drag.
    QTimer::singleShot(step.pauseMs, &m_loop, [this] { takeStep(); });
    step.action();
}

void Monkey::planGesture()
{
    QQuickWindow* window = chooseWindow();
    // Out of 20 draws, 9 give mouse strokes, 6 touch strokes, 2 wheel turns, 2 key runs and 1 a
    // page turn.
    const int kind = between(1, 20);
    if (kind <= 9)
        planStroke(std::make_shared<Mouse>(window), window);
    else if (kind <= 15)
        planStroke(std::make_shared<Finger>(window), window);
    else if (kind <= 17)
        planWheel(window);
    else if (kind <= 19)
        planKeys(window);
    else
        planPageTurn();
}

/// A click, double click, hold, swipe, flick or drag.
void Monkey::planStroke(const std::shared_ptr<tyxtest::Pointer>& pointer, QQuickWindow* window)
{
    const QPoint from = choosePoint(window);
    // Null for a finger, which has no right button to press. The steps capture the shared pointers
    // by value, keeping the device alive until the last has run.
    const auto mouse = std::dynamic_pointer_cast<Mouse>(pointer);
    if (mouse && oneIn(8))
        plan([=] { mouse->press(from, Qt::RightButton); });
    else if (oneIn(8))
        plan([=] { pointer->doubleClick(from), pointer->press(from); });
    else
        plan([=] { pointer->press(from); }, oneIn(6) ? kHoldMs : 4);

    if (!oneIn(3)) {
        const QPoint ways[] = {choosePoint(window) - from, {between(-500, 500), 0}, {0, between(-500, 500)}};
        const QPoint way = ways[between(0, 2)];
        const int moves = between(1, 12);
        for (int move = 1; move <= moves; ++move) {
            // Each position is computed from the start, so rounding does not add up: a way of 100
            // in 4 moves gives 25, 50, 75 and 100.
            plan([=] { pointer->moveTo(from + way * move / moves); });
            if (oneIn(40))
                planInterruption(window);
        }
    }
    plan([=] { pointer->release(); }, 20);
}

void Monkey::planInterruption(QQuickWindow* window)
{
    const auto otherFinger = std::make_shared<Finger>(window);
    const QPoint point = choosePoint(window);
    switch (between(1, 4)) {
    case 1:
        return planPageTurn();
    case 2:
        return planKeys(window);
    case 3:
        return plan([=] { otherFinger->click(point); });
    default:
        return plan([=] { otherFinger->press(point), otherFinger->cancel(); });
    }
}

void Monkey::planWheel(QQuickWindow* window)
{
    const QPoint point = choosePoint(window);
    const QPoint turn(0, QWheelEvent::DefaultDeltasPerStep * between(-5, 5));
    plan([=] {
        QWindowSystemInterface::handleWheelEvent(window, point, window->mapToGlobal(point), {}, turn);
    });
}

void Monkey::planKeys(QQuickWindow* window)
{
    static const Qt::Key keys[] = {Qt::Key_Escape, Qt::Key_Return,   Qt::Key_Tab,    Qt::Key_Backspace,
                                   Qt::Key_Up,     Qt::Key_Down,     Qt::Key_Left,   Qt::Key_Right,
                                   Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Space,  Qt::Key_A,
                                   Qt::Key_7,      Qt::Key_Minus,    Qt::Key_Period, Qt::Key_Comma};
    for (int count = between(1, 5); count > 0; --count) {
        const Qt::Key key = keys[between(0, std::size(keys) - 1)];
        const Qt::KeyboardModifiers modifiers = oneIn(6) ? Qt::ControlModifier : Qt::NoModifier;
        // Keys below Key_Escape have their character as code, so Key_7 yields "7"; the others send
        // no text.
        const QString text = key < Qt::Key_Escape ? QString(QChar(key)) : QString();
        for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            // The window may be destroyed before this step's turn comes, so the step holds a
            // guarded pointer.
            plan([=, target = QPointer(window)] {
                if (target)
                    QWindowSystemInterface::handleKeyEvent(target, type, key, modifiers, text);
            });
        }
    }
}

void Monkey::planPageTurn()
{
    const int page = between(0, GalleryWindow::pages().size() - 1);
    plan([this, page] { m_gallery.showPage(page); }, 50);
}

void Monkey::plan(std::function<void()> action, int pauseMs)
{
    m_steps.push_back({std::move(action), pauseMs});
}

/// The gallery or one of its dialogs.
QQuickWindow* Monkey::chooseWindow()
{
    QVector<QQuickWindow*> windows{&m_gallery};
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        if (auto* quickWindow = qobject_cast<QQuickWindow*>(window); quickWindow && window->isVisible())
            windows << quickWindow;
    }
    return windows[between(0, windows.size() - 1)];
}

/// Mostly on something that takes input.
QPoint Monkey::choosePoint(QQuickWindow* window)
{
    // The whole window is always a candidate, so the list is never empty and the draw below has a
    // valid range.
    QVector<QRect> targets{QRect({}, window->size())};
    if (!oneIn(3))
        collectTargets(window->contentItem(), targets);
    const QRect area = targets[between(0, targets.size() - 1)];
    return {between(area.left(), area.right()), between(area.top(), area.bottom())};
}

// Both ends are included, and low must not exceed high.
int Monkey::between(int low, int high)
{
    return std::uniform_int_distribution(low, high)(m_random);
}
