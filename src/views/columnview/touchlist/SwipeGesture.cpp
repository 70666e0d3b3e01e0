/*
 * Judges a swipe by its angle at the start, and by its last clear movement from then on.
 */
#include "views/columnview/touchlist/SwipeGesture.h"

#include <QtMath>

namespace tyxColumnView {

bool SwipeGesture::isHorizontal(const QPointF& delta)
{
    const double degrees = qRadiansToDegrees(std::atan2(std::abs(delta.y()), std::abs(delta.x())));
    return degrees <= tyxQuickTouchList::kHorizontalSwipeToleranceDegrees;
}

SwipeGesture::Direction SwipeGesture::directionOf(double dx)
{
    return dx < 0 ? tyxQuickTouchList::SwipeLeft : tyxQuickTouchList::SwipeRight;
}

SwipeGesture::SwipeGesture(Direction direction, double rowX, double fingerX)
    : m_direction(direction), m_startX(rowX), m_lastDirection(direction), m_lastFingerX(fingerX)
{}

void SwipeGesture::follow(double fingerX)
{
    const double moved = fingerX - m_lastFingerX;
    // Small steps leave m_lastFingerX alone so that they add up: from 100, a finger at 103 changes
    // nothing, but at 105 it has moved 5 and counts.
    if (std::abs(moved) > tyxQuickTouchList::kMouseUncertaintyThresholdPx) {
        m_lastDirection = directionOf(moved);
        m_lastFingerX = fingerX;
    }
}

} // namespace tyxColumnView
