#pragma once

#include "support/Gestures.h"

#include <QDeadlineTimer>
#include <QEventLoop>

#include <deque>
#include <random>

class GalleryWindow;

/// Works the gallery with random mouse, touch, wheel and key input, and turns its pages, also in mid-gesture.
///
/// Each step runs from a timer of its own, so a gesture goes on inside the event loop of a QDrag it has
/// started.
class Monkey
{
public:
    Monkey(GalleryWindow& gallery, unsigned seed);

    /// Plays until it has made that many gestures or the time is up, and returns how many it made.
    int play(int gestures, QDeadlineTimer deadline);

    /// Counts the steps of all monkeys, for whoever watches for a hang.
    inline static std::atomic<unsigned> s_steps{0};

private:
    struct Step
    {
        std::function<void()> action;
        int pauseMs;
    };

    void takeStep();
    void planGesture();
    void planStroke(const std::shared_ptr<tyxtest::Pointer>& pointer, QQuickWindow* window);
    void planInterruption(QQuickWindow* window);
    void planWheel(QQuickWindow* window);
    void planKeys(QQuickWindow* window);
    void planPageTurn();
    void plan(std::function<void()> action, int pauseMs = 4);

    QQuickWindow* chooseWindow();
    QPoint choosePoint(QQuickWindow* window);
    int between(int low, int high);
    bool oneIn(int count) { return between(1, count) == 1; }

    GalleryWindow& m_gallery;
    std::mt19937 m_random;
    std::deque<Step> m_steps;
    int m_gesturesLeft = 0;
    QDeadlineTimer m_deadline;
    QEventLoop m_loop;
};
