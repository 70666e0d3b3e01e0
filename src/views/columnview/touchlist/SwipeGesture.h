#pragma once

#include "views/columnview/touchlist/tyxQuickTouchList.h"

namespace tyxColumnView {

/// The sums of one swipe: where the finger takes the row, and which way it was last going.
class SwipeGesture
{
public:
    using Direction = tyxQuickTouchList::SwipeDirection;

    /// Whether a first move of `delta` is level enough for a swipe.
    static bool isHorizontal(const QPointF& delta);
    static Direction directionOf(double dx);

    SwipeGesture(Direction direction, double rowX, double fingerX);

    Direction direction() const { return m_direction; }
    /// Where the row belongs once the finger is `dx` from its press.
    double rowX(double dx) const { return m_startX + dx; }
    /// How far that is in the swipe's direction.
    double distance(double dx) const
    {
        return m_direction == tyxQuickTouchList::SwipeLeft ? -rowX(dx) : rowX(dx);
    }

    void follow(double fingerX);
    /// False if the last movement that was more than a tremble went back.
    bool isOpening() const { return m_lastDirection == m_direction; }

private:
    Direction m_direction;
    double m_startX;
    Direction m_lastDirection;
    double m_lastFingerX;
};

} // namespace tyxColumnView
