#include "input/tyxQuickMouseEvent.h"

#include <QMouseEvent>

#include <cmath>

namespace {

/// Halves go away from zero; qRound() would take the negative ones towards it.
int nearestPixel(double coordinate)
{
    return static_cast<int>(std::lround(coordinate));
}

} // namespace

tyxQuickMouseEvent::tyxQuickMouseEvent(int x, int y, Qt::MouseButton button, Qt::MouseButtons buttons,
                                       Qt::KeyboardModifiers modifiers, int delta)
    : m_x(x), m_y(y), m_delta(delta), m_button(button), m_buttons(buttons), m_modifiers(modifiers)
{}

tyxQuickMouseEvent::tyxQuickMouseEvent(const QMouseEvent* event)
    : tyxQuickMouseEvent(nearestPixel(event->localPos().x()), nearestPixel(event->localPos().y()),
                         event->button(), event->buttons(), event->modifiers(), 0)
{}
