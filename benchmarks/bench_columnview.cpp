/*
 * Times how two QML views scroll, each given as a snippet of source. A view runs once through
 * compareScrolling, and once against itself with 1,000 and with 1,000,000 rows. Both snippets use
 * 20-pixel rows with one Text each, so the two views do like work.
 */
#include "support/Ratio.h"
#include "support/Scroller.h"

using namespace tyxbench;

namespace {

constexpr int kTurns = 60;

const QByteArray kColumnView = R"(TYXColumnView {
    anchors.fill: parent; model: flatModel; rowHeight: 20
    rowDelegate: TYXColumnViewRow {}
    columns: TYXColumnViewColumn {
        role: "label"; width: 400
        delegate: TYXColumnViewCell {
            id: cell
            Text { width: 400; height: 20; text: cell.cellData || ""; Component.onCompleted: ++stage.created }
        }
    }
})";

const QByteArray kTouchList = R"(TYXTouchList {
    anchors.fill: parent; model: flatModel; rowHeight: 20
    rowDelegate: TYXTouchListDelegate {
        id: row
        Text { width: 400; height: 20; text: row.modelData.label || ""; Component.onCompleted: ++stage.created }
    }
})";

void againstPeers(benchmark::State& state, const std::string& name, const QByteArray& qml)
{
    Scroller view(qml);
    compareScrolling(state, name, view);
}

void againstLength(benchmark::State& state, const std::string& name, const QByteArray& qml)
{
    Scroller few(qml, 1000);
    Scroller many(qml, 1000000);
    // The results keep the order of the contestants: seconds[0] is the short list, seconds[1] the
    // long one.
    const auto seconds = takeTurns(state, {[&] { few.turn(); }, [&] { many.turn(); }});
    // Checked after the turns and before reporting, so a view left on the wrong rows ends the run
    // instead of giving a figure.
    if (!few.showsItsRows() || !many.showsItsRows())
        qFatal("A view does not show the rows it was scrolled to");

    report(name + ": scroll step, 1,000,000 rows / 1,000 rows", seconds[1] / seconds[0], "about 1");
    // The factor 1.0 keeps the fraction: 45 items against 30 give 1.5, not 1.
    report(name + ": items alive, 1,000,000 rows / 1,000 rows", 1.0 * many.itemsAlive() / few.itemsAlive(),
           "1");
}

} // namespace

BENCHMARK_CAPTURE(againstPeers, columnView, "Column view", kColumnView)->Iterations(kTurns);
BENCHMARK_CAPTURE(againstLength, columnView, "Column view", kColumnView)->Iterations(kTurns);
BENCHMARK_CAPTURE(againstPeers, touchList, "Touch list", kTouchList)->Iterations(kTurns);
BENCHMARK_CAPTURE(againstLength, touchList, "Touch list", kTouchList)->Iterations(kTurns);
