#pragma once

#include "support/FlatModel.h"
#include "support/Scene.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <string>

namespace tyxbench {

/// One view over a FlatModel, scrolled a row at a time. A step is the GUI thread's work for one frame: moving
/// the content, posted events and polishing. Drawing is the same for every view and is left out.
class Scroller
{
public:
    static constexpr int kRowHeight = 20;
    static constexpr int kStepsPerTurn = 200;

    /// Runs after each step, for a view that would otherwise put work off to a timer.
    using FinishStep = std::function<void(QQuickItem* view)>;

    /// `viewQml` is one Flickable with rows of kRowHeight that fills its parent. It takes the model
    /// `flatModel`, and its delegate shows the role "label" in a Text that has
    /// `Component.onCompleted: ++stage.created`.
    explicit Scroller(const QByteArray& viewQml, int rows = 100000, FinishStep finishStep = {});

    /// Scrolls kStepsPerTurn steps, turning round at the ends of the list.
    void turn();

    /// Texts created since the view first scrolled and filled its pool.
    int itemsCreated() const;
    /// All items below the view, shown or pooled.
    int itemsAlive() const;
    /// Whether every row in the viewport shows its label: a view that does not has skipped work.
    bool showsItsRows() const;

private:
    FlatModel m_model;
    tyxtest::Scene m_scene;
    FinishStep m_finishStep;
    QQuickItem* m_view = nullptr;
    int m_topRow = 0;
    int m_direction = 1;
};

/// Lets the view take turns with ListView (reusing its items) and TableView over 100,000 rows, and reports
/// its cost per step against the faster of the two, and the items it created.
void compareScrolling(benchmark::State& state, const std::string& name, Scroller& view);

} // namespace tyxbench
