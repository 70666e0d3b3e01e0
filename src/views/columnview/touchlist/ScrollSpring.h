#pragma once

#include "views/columnview/touchlist/tyxQuickTouchList.h"

/// Scrolls the list while a drag is near its top or bottom: the deeper into that zone, the faster.
class tyxQuickTouchList::ScrollSpring : public QObject
{
public:
    static constexpr int kUpdatesPerSecond = 30;
    /// Pixels per tick at full tension.
    static constexpr double kMaxSpeed = 50.0;

    explicit ScrollSpring(tyxQuickTouchList* list);

    bool isRunning() const { return m_timer.isActive(); }
    /// A negative zone is the one at the top.
    void setTension(double depth, double zone);
    void release() { setTension(0, 1); }
    void tick();

private:
    double endY() const;

    tyxQuickTouchList* const m_list;
    QTimer m_timer;
    /// From -1 (up) to 1 (down).
    double m_tension = 0;
};
