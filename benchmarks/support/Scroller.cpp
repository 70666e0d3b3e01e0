/*
 * Scrolls a QML view over a long list by fixed steps, without drawing, and compares its cost with
 * that of ListView and TableView. The constructor loads the view into a hidden scene whose
 * delegates count themselves on the root item, then runs one turn to warm up and sets the count
 * back to 0. Each later turn goes on from the row where the last one stopped. compareScrolling
 * times three such scenes and reports only once all of them prove to show their rows.
 */
#include "support/Scroller.h"

#include "support/Ratio.h"

#include <QCoreApplication>
#include <QSet>
#include <private/qquickwindow_p.h>

#include <algorithm>

namespace tyxbench {
namespace {

constexpr int kRowsInView = 30;

const QByteArray kListView = R"(ListView {
    anchors.fill: parent; model: flatModel; reuseItems: true; cacheBuffer: 0; currentIndex: -1
    delegate: Text { width: 400; height: 20; text: label; Component.onCompleted: ++stage.created }
})";

// The implicit size of a Text cannot be set, and a provider would cost a call for each row.
const QByteArray kTableView = R"(TableView {
    anchors.fill: parent; model: flatModel; reuseItems: true
    delegate: Text {
        text: label; lineHeightMode: Text.FixedHeight; lineHeight: 20
        Component.onCompleted: ++stage.created
    }
})";

void forEachItemBelow(const QQuickItem* item, const std::function<void(const QQuickItem*)>& visit)
{
    for (const QQuickItem* child : item->childItems()) {
        visit(child);
        forEachItemBelow(child, visit);
    }
}

} // namespace

Scroller::Scroller(const QByteArray& viewQml, int rows, FinishStep finishStep)
    : m_model(rows), m_finishStep(std::move(finishStep))
{
    // Exposed before loading, because the view's QML binds to flatModel as it is created.
    m_scene.expose(QStringLiteral("flatModel"), &m_model);
    if (!m_scene.loadText(
            "import QtQuick 2.15; Item { id: stage; property int created; width: 400; height: " +
            QByteArray::number(kRowsInView * kRowHeight) + "\n" + viewQml + "}"))
        qFatal("The view to scroll does not load");
    m_scene.hide();
    m_view = m_scene.rootObject()->childItems().constFirst();

    // The first turn fills the view and its pool. A count of 0 after it means that the delegate
    // lacks its counter, which would later pass for perfect reuse.
    turn();
    if (itemsCreated() == 0)
        qFatal("The delegate does not count itself");
    m_scene.rootObject()->setProperty("created", 0);
}

void Scroller::turn()
{
    const int lastTopRow = m_model.rowCount() - kRowsInView;
    for (int step = 0; step < kStepsPerTurn; ++step) {
        // The direction flips before the move, so the top row stays within 0 and lastTopRow,
        // 99,970 for 100,000 rows. This needs a list longer than the viewport.
        if (m_topRow + m_direction < 0 || m_topRow + m_direction > lastTopRow)
            m_direction = -m_direction;
        m_topRow += m_direction;
        m_view->setProperty("contentY", m_topRow * kRowHeight);
        QCoreApplication::sendPostedEvents();
        if (m_finishStep)
            m_finishStep(m_view);
        // A hidden window gets no frames that would polish its items, so each step does it by
        // hand.
        QQuickWindowPrivate::get(&m_scene)->polishItems();
    }
}

int Scroller::itemsCreated() const
{
    return m_scene.rootObject()->property("created").toInt();
}

int Scroller::itemsAlive() const
{
    int count = 0;
    forEachItemBelow(m_view, [&](const QQuickItem*) { ++count; });
    return count;
}

bool Scroller::showsItsRows() const
{
    QSet<QString> missing;
    for (int row = m_topRow; row < m_topRow + kRowsInView; ++row)
        missing << FlatModel::labelOf(row);
    // Invisible items, such as pooled ones, do not count. An item without a text property yields
    // an empty string, which matches no label.
    forEachItemBelow(m_view, [&](const QQuickItem* item) {
        if (item->isVisible())
            missing.remove(item->property("text").toString());
    });
    return missing.isEmpty();
}

void compareScrolling(benchmark::State& state, const std::string& name, Scroller& view)
{
    Scroller list(kListView);
    Scroller table(kTableView);
    const auto seconds =
        takeTurns(state, {[&] { view.turn(); }, [&] { list.turn(); }, [&] { table.turn(); }});
    // Checked after the timing, since a view that skipped its work would otherwise win by it.
    if (!view.showsItsRows() || !list.showsItsRows() || !table.showsItsRows())
        qFatal("A view does not show the rows it was scrolled to");

    report(name + ": scroll step / the faster of ListView and TableView",
           seconds[0] / std::min(seconds[1], seconds[2]), "at most 1");
    report(name + ": items created while scrolling", view.itemsCreated(), "0");
}

} // namespace tyxbench
