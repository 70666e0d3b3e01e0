/*
 * Drives the auto-scroll during a drag with a timer: setTension() starts or stops it, and each
 * tick moves the content until an end is reached.
 */
#include "views/columnview/touchlist/ScrollSpring.h"

#include <algorithm>
#include <cmath>

tyxQuickTouchList::ScrollSpring::ScrollSpring(tyxQuickTouchList* list) : m_list(list)
{
    m_timer.setInterval(1000 / kUpdatesPerSecond);
    connect(&m_timer, &QTimer::timeout, this, &ScrollSpring::tick);
}

void tyxQuickTouchList::ScrollSpring::setTension(double depth, double zone)
{
    // Cubing keeps the sign and makes the start gentle: depth 50 in a zone of 100 gives 0.125, or
    // 6.25 pixels a tick.
    m_tension = std::pow(std::clamp(depth / zone, -1.0, 1.0), 3.0);

    const double y = m_list->contentY();
    const bool canMove = (m_tension < 0 && y > 0) || (m_tension > 0 && endY() > 0 && y < endY());
    // Only a start needs room to move; tick() itself stops a running spring at the end.
    const bool shouldRun = isRunning() ? m_tension != 0 : canMove;
    if (shouldRun == isRunning())
        return;
    if (shouldRun)
        m_timer.start();
    else
        m_timer.stop();
    emit m_list->movingVerticallyChanged();
}

void tyxQuickTouchList::ScrollSpring::tick()
{
    const double y = std::clamp(m_list->contentY() + m_tension * kMaxSpeed, 0.0, endY());
    m_list->setContentY(y);
    // The content has slid under a resting finger, so another row may be the candidate now.
    m_list->highlightDropCandidate(m_list->m_dragInfo);
    if (y > 0 && y < endY())
        return;

    release();
    if (const tyxQuickTouchDrag::Info* info = m_list->m_dragInfo)
        info->handler->handleMoveAt(QPointF(info->globalPosition));
}

double tyxQuickTouchList::ScrollSpring::endY() const
{
    return std::max<double>(0, m_list->contentHeight() - m_list->height());
}
