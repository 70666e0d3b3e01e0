/*
 * Measures how the tree view's costs grow with its row count, and what a scroll step costs beside
 * other views. The binding and finding benchmarks set up the same case at 10,000 and at 100,000
 * rows, let takeTurns time the two alternately, and report the larger median over the smaller
 * case's, so the figure tells of growth and not of the machine. The scrolling benchmark instead
 * hands a QML scene to compareScrolling, which does its own timing and reporting.
 */
#include "support/Ratio.h"
#include "support/Scroller.h"
#include "views/treeview/tyxQuickTreeView.h"

#include <QRandomGenerator>

namespace {

using tyxbench::report;
using tyxbench::takeTurns;

constexpr int kSmall = 10000;
constexpr int kLarge = 100000;

/// A tree that stores nothing: its nodes are numbered from 1, level by level, and each has ten children.
class NestedModel : public QAbstractItemModel
{
public:
    explicit NestedModel(int rows) : m_rows(rows) {}

    QModelIndex node(int number) const
    {
        // The number travels as the internal id. An invalid index has id 0, so the root needs no
        // special case in numberOf. Node 25 is row (25 - 1) % 10 = 4 of its parent.
        return number == 0 ? QModelIndex() : createIndex((number - 1) % kFanOut, 0, quintptr(number));
    }
    QModelIndex index(int row, int, const QModelIndex& parent) const override
    {
        // Node 2 has the children 21 to 30, so its row 4 is node 25.
        return node(numberOf(parent) * kFanOut + 1 + row);
    }
    QModelIndex parent(const QModelIndex& index) const override
    {
        // Undoes index(): node 25 gives 24 / 10 = 2, and nodes 1 to 10 give 0, the root.
        return node((numberOf(index) - 1) / kFanOut);
    }
    int rowCount(const QModelIndex& parent) const override
    {
        // With 10,000 rows, node 999 still has ten children (9991 to 10000), while node 1000 comes
        // to 0 and later ones below it, which the bound turns into leaves.
        return qBound(0, m_rows - numberOf(parent) * kFanOut, kFanOut);
    }
    int columnCount(const QModelIndex&) const override { return 1; }
    QVariant data(const QModelIndex& index, int) const override { return numberOf(index); }

private:
    static constexpr int kFanOut = 10;
    static int numberOf(const QModelIndex& index) { return int(index.internalId()); }

    const int m_rows;
};

/// Binding includes letting go again, which leaves each turn the same work.
void bind(QAbstractItemModel& model)
{
    tyxQuickTreeView view;
    view.setModel(&model);
    if (view.getRowCount() != model.rowCount())
        qFatal("The model's top rows do not show");
}

template <typename Model>
void binding(benchmark::State& state, const std::string& shape)
{
    Model small(kSmall);
    Model large(kLarge);
    const auto seconds = takeTurns(state, {[&] { bind(small); }, [&] { bind(large); }});
    report("Tree view: binding 100,000 " + shape + " rows / 10,000", seconds[1] / seconds[0], "at most 20");
}

void bindingFlat(benchmark::State& state)
{
    binding<tyxbench::FlatModel>(state, "flat");
}

void bindingNested(benchmark::State& state)
{
    binding<NestedModel>(state, "nested");
}

/// Looks up a thousand of the deepest rows of a tree, the same ones each time.
class Finder
{
public:
    explicit Finder(int rows) : m_model(rows)
    {
        m_view.setModel(&m_model);
        QRandomGenerator random;
        // The generator's default seed is fixed, so every run picks the same nodes. The upper half
        // of the numbers lies on the deepest level: 5000 to 9999 are 4 deep, 50000 to 99999 are 5
        // deep.
        for (int i = 0; i < 1000; ++i)
            m_wanted << m_model.node(random.bounded(rows / 2, rows));
    }

    void turn() const
    {
        for (const QModelIndex& index : m_wanted) {
            if (!m_view.getTreeItem(index))
                qFatal("A row is not mirrored");
        }
    }

private:
    // Declared before the view, so that it is destroyed after it.
    NestedModel m_model;
    tyxQuickTreeView m_view;
    QModelIndexList m_wanted;
};

void finding(benchmark::State& state)
{
    const Finder small(kSmall);
    const Finder large(kLarge);
    const auto seconds = takeTurns(state, {[&] { small.turn(); }, [&] { large.turn(); }});
    report("Tree view: finding an index among 100,000 rows, 5 deep / 10,000, 4 deep", seconds[1] / seconds[0],
           "near 1.25, far from 10");
}

void scrolling(benchmark::State& state)
{
    tyxbench::Scroller view(R"(TYXTreeView {
        anchors.fill: parent; model: flatModel
        delegate: Text { text: label; Component.onCompleted: ++stage.created }
    })");
    compareScrolling(state, "tree view", view);
}

} // namespace

// The odd counts give takeTurns a true middle sample, here the eleventh of 21.
BENCHMARK(bindingFlat)->Iterations(21);
BENCHMARK(bindingNested)->Iterations(21);
BENCHMARK(finding)->Iterations(201);
BENCHMARK(scrolling)->Iterations(101);
