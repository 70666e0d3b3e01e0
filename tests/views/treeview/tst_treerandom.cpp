/*
 * Drives a tree view and its models with seeded random actions and compares the view with a simple
 * prediction after each one. A step picks an action, applies it and, where needed, records the
 * expected effect as names of roots and expanded rows. A walk over the models then turns those
 * names into the expected row list, and the check holds the view's rows, heights, current row and
 * delegates against it. The walk has to run between action and check, because a model change
 * leaves the stored row indexes stale.
 */
#include "TreeScene.h"
#include "utils/tyxQuickUtils.h"

#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTest>

namespace {

constexpr int kSeeds = 4;
constexpr int kSteps = 500;
constexpr int kRowHeight = 20;

QString nameOf(const QModelIndex& index)
{
    return index.data().toString();
}

/// The index and all below it.
QModelIndexList subtree(const OutlineModel& model, const QModelIndex& index)
{
    // The index itself comes first, so the list is never empty. For an invalid index it starts
    // with that invalid index, standing for the top level, followed by the whole model.
    QModelIndexList indexes{index};
    for (int row = 0; row < model.rowCount(index); ++row)
        indexes += subtree(model, model.index(row, 0, index));
    return indexes;
}

/// What a model item should show, kept by name and so without the view's means.
struct Source
{
    tyxQuickTreeViewModelItem* item;
    OutlineModel* model;
    QString root;
    // Names stay here when their rows are removed or moved out of the subtree. That does no harm,
    // because outline() never gives a name twice.
    QSet<QString> expanded;

    // An item in this state shows no rows until its root is cleared or chosen anew. An empty root
    // means the whole model and cannot be lost.
    bool hasLostRoot() const { return !root.isEmpty() && !model->at(root).isValid(); }
    QModelIndexList indexes() const
    {
        return hasLostRoot() ? QModelIndexList() : subtree(*model, model->at(root));
    }
};

struct Row
{
    Source* source;
    QModelIndex index;
    QString name;
    int level;
};

/// Changes the models and the view at random, and works out by a plain walk what the view must show.
class Monkey
{
public:
    // A failed load returns from the constructor with m_view still null, so the caller must look
    // at currentTestFailed() before the first step.
    Monkey(const QList<int>& models, bool subtrees, quint32 seed)
        : m_random(seed), m_subtrees(subtrees), m_scene(outline(4, 3), outline(4, 3))
    {
        QByteArrayList items;
        for (int model : models)
            items << QByteArray("TYXTreeViewModelItem { model: ") + (model == 0 ? "first }" : "second }");
        QVERIFY(m_scene.load("models: [" + items.join(',') + "]\nComponent.onCompleted: delegate = plain"));
        m_scene.window.hide();
        m_view = m_scene.view;
        for (int i = 0; i < models.size(); ++i) {
            tyxQuickTreeViewModelItem* item = m_scene.modelItem(i);
            item->setHideRoot(pick(2));
            m_sources.push_back({item, static_cast<OutlineModel*>(item->model()), {}, {}});
        }
        walk();
    }

    void step()
    {
        using Action = void (Monkey::*)();
        // Each action goes into the urn as often as its weight says. The weights add up to 59, so
        // toggle takes 12 of 59 draws and reset 1.
        static const std::vector<std::pair<Action, int>> actions{
            {&Monkey::insert, 8}, {&Monkey::remove, 4},  {&Monkey::move, 8},        {&Monkey::edit, 4},
            {&Monkey::sort, 2},   {&Monkey::toggle, 12}, {&Monkey::collapseAll, 1}, {&Monkey::expandIf, 5},
            {&Monkey::scroll, 4}, {&Monkey::select, 4},  {&Monkey::chooseRoot, 2},  {&Monkey::reset, 1},
            {&Monkey::show, 4}};
        QVector<Action> urn;
        for (const auto& [action, weight] : actions)
            urn += QVector<Action>(weight, action);

        m_source = &m_sources[pick(int(m_sources.size()))];
        m_model = m_source->model;
        (this->*urn[pick(urn.size())])();
        walk();
    }

    void check()
    {
        QCOMPARE(m_view->getRowCount(), m_rows.size());
        QCOMPARE(m_view->contentHeight(), qreal(m_rows.size() * kRowHeight));
        QCOMPARE(m_scene.current(), QString::number(m_currentRow) + ":" + m_currentName);
        if (!m_rows.isEmpty())
            QCOMPARE(m_view->currentItemData().toMap()["note"],
                     m_rows[m_currentRow].index.data(OutlineModel::Note));

        // Two items may show the same model, so an index can have several rows. getIndex() must
        // give the first of them, and -1 for an index without a row.
        QHash<QModelIndex, int> firstRows;
        for (int row = 0; row < m_rows.size(); ++row) {
            QCOMPARE(m_view->getModelIndex(row), m_rows[row].index);
            QCOMPARE(m_view->level(row), m_rows[row].level);
            if (!firstRows.contains(m_rows[row].index))
                firstRows.insert(m_rows[row].index, row);
        }
        for (const QModelIndex& index : subtree(*m_model, {}))
            QCOMPARE(m_view->getIndex(index), firstRows.value(index, -1));

        // Delegates are expected from one row above the first visible one to the row at the bottom
        // edge. At contentY 200 and height 100, top is 10 and the rows are 9 to 15. Without rows,
        // first is 0 and last is -1, which makes the expected count 0.
        const int top = int(m_view->contentY()) / kRowHeight;
        const int first = qBound(0, top - 1, std::max(0, m_rows.size() - 1));
        const int last = std::min(m_rows.size() - 1, top + int(m_view->height()) / kRowHeight);
        const QList<QQuickItem*> delegates = m_scene.delegates();
        QCOMPARE(delegates.size(), last - first + 1);
        for (int row = first; row <= last; ++row)
            checkDelegate(delegates[row - first], row);
    }

private:
    void checkDelegate(QQuickItem* delegate, int number)
    {
        const Row& row = m_rows[number];
        const bool hasChildren = row.source->model->rowCount(row.index) > 0;
        const bool expanded = row.source->expanded.contains(row.name);
        // ItemIsExpanded may be true on a row without children, since toggling marks a leaf too;
        // ItemIsExpandable is then false. The root row of a subtree reports an invalid parent even
        // if its index has one in the model.
        const QVariantMap expected{
            {"name", row.name},
            {"note", row.index.data(OutlineModel::Note)},
            {"ItemIndex", number},
            {"ItemLevel", uint(row.level)},
            {"ItemHasChildren", hasChildren},
            {"ItemIsExpanded", expanded},
            {"ItemIsExpandable", hasChildren && !expanded},
            {"ItemModelItem", QVariant::fromValue(row.source->item)},
            {"ItemParentModelIndex", row.name == row.source->root ? QModelIndex() : row.index.parent()}};
        for (const QString& key : expected.keys())
            QVERIFY2(tyxQuickUtils::getContextPropertyFor(delegate, key) == expected[key], qPrintable(key));
        QCOMPARE(delegate->property("text").toString(), row.name);
        QCOMPARE(delegate->y(), qreal(number * kRowHeight));
    }

    // Rebuilds m_rows in the order of the model items. A whole model, or a subtree with a hidden
    // root, contributes its children at level 0, whether or not the root is marked expanded. A
    // visible root is itself a row at level 0, and an item that has lost its root adds nothing.
    void walk()
    {
        m_rows.clear();
        for (Source& source : m_sources) {
            if (source.root.isEmpty() || (source.item->hideRoot() && !source.hasLostRoot()))
                walkChildren(source, source.model->at(source.root), 0);
            else if (!source.hasLostRoot())
                walk(source, source.model->at(source.root), 0);
        }
        // The current row follows its item, found by source and name because two sources can show
        // the same name. If it no longer shows, the number stays and is clamped: row 3 becomes row
        // 2 when three rows are left.
        const auto current = std::find_if(m_rows.cbegin(), m_rows.cend(), [&](const Row& row) {
            return row.source == m_currentSource && row.name == m_currentName;
        });
        makeCurrent(current == m_rows.cend() ? m_currentRow : int(current - m_rows.cbegin()));
    }

    void walk(Source& source, const QModelIndex& index, int level)
    {
        m_rows.append({&source, index, nameOf(index), level});
        if (source.expanded.contains(nameOf(index)))
            walkChildren(source, index, level + 1);
    }

    void walkChildren(Source& source, const QModelIndex& parent, int level)
    {
        for (int row = 0; row < source.model->rowCount(parent); ++row)
            walk(source, source.model->index(row, 0, parent), level);
    }

    // With no rows the number is 0 and value() gives a default row, so the source becomes null and
    // the name empty.
    void makeCurrent(int row)
    {
        m_currentRow = std::max(0, std::min(row, m_rows.size() - 1));
        m_currentSource = m_rows.value(m_currentRow).source;
        m_currentName = m_rows.value(m_currentRow).name;
    }

    void insert()
    {
        const QModelIndex parent = anyParent();
        // An item claims the parent if its subtree holds it; one that has lost its root claims
        // valid parents but not the top level. The view is expected to warn only if there are
        // several items and none claims the parent. ignoreMessage() fails the test when the
        // message does not come, so this must predict it.
        const bool isClaimed = std::any_of(m_sources.begin(), m_sources.end(), [&](const Source& source) {
            return source.model == m_model &&
                   (source.hasLostRoot() ? parent.isValid() : source.indexes().contains(parent));
        });
        if (!isClaimed && m_sources.size() > 1)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("was not found for parent"));
        m_model->insert(nameOf(parent), pick(m_model->rowCount(parent) + 1), outline(1 + pick(3), pick(3)));
    }

    void remove()
    {
        if (const QModelIndex index = anyIndex(); index.isValid())
            m_model->remove(nameOf(index), anyCountFrom(index));
    }

    void move()
    {
        const QModelIndex index = anyIndex();
        if (!index.isValid())
            return;
        // Persistent, because the move may shift the parent's own row and the parent is looked up
        // again afterwards.
        const QPersistentModelIndex parent = pick(3) == 0 ? index.parent() : anyParent();
        const int count = anyCountFrom(index);
        if (!m_model->move(nameOf(index), count, nameOf(parent), pick(m_model->rowCount(parent) + 1)))
            return;
        // A move opens its destination in the items whose subtree holds it. For the top level this
        // adds an empty name, which matches no row.
        for (Source& source : m_sources) {
            if (source.indexes().contains(parent))
                source.expanded << nameOf(parent);
        }
    }

    void edit()
    {
        if (!m_rows.isEmpty())
            QVERIFY(m_view->setData(pick(2) ? m_currentRow : pick(m_rows.size()), "note", pick(1000)));
    }

    void sort()
    {
        // A reorder makes an item with a lost root show the whole model. Items on the other model
        // keep their state.
        for (Source& source : m_sources) {
            if (source.model == m_model && source.hasLostRoot())
                source.root.clear();
        }
        m_model->reverse();
    }

    void toggle()
    {
        if (m_rows.isEmpty())
            return;
        const int number = pick(m_rows.size());
        const Row row = m_rows[number];
        if (!row.source->expanded.remove(row.name))
            row.source->expanded << row.name;
        m_view->toggleItemAt(number);
        QVERIFY(!row.source->expanded.contains(row.name) || !row.source->model->canFetchMore(row.index));
    }

    void collapseAll()
    {
        // Only names still inside the item's subtree are closed. A row that was moved out keeps
        // its mark and is open again if it returns.
        for (Source& source : m_sources) {
            for (const QModelIndex& index : source.indexes())
                source.expanded.remove(nameOf(index));
        }
        m_view->collapseAll();
    }

    void expandIf()
    {
        const QVariantList names{nameOf(anyIndex()), nameOf(anyIndex()), nameOf(anyIndex().parent())};
        for (Source& source : m_sources) {
            for (const QModelIndex& index : source.indexes()) {
                // Only rows that already have children in the model open here, unlike in toggle(),
                // which marks leaves too.
                if (names.contains(nameOf(index)) && source.model->rowCount(index) > 0)
                    source.expanded << nameOf(index);
            }
        }
        m_view->expandIf(names, OutlineModel::Name);
    }

    void show()
    {
        // From the nearest ancestor that shows down, each opens where it shows first once the one above is
        // open.
        const QPersistentModelIndex index = anyIndex();
        QList<QPersistentModelIndex> ancestors;
        // Climbs to the first ancestor that has a row and puts each one in front. For x in
        // a(a2(x)) with a closed, the list becomes a, a2. It stays empty if the index shows
        // already.
        for (QModelIndex row = index; row.isValid() && firstRow(row) < 0;) {
            row = row.parent();
            if (row.isValid())
                ancestors.prepend(row);
        }
        const bool open = pick(2);
        if (open)
            ancestors << index;
        for (const QPersistentModelIndex& ancestor : std::as_const(ancestors)) {
            if (const int row = firstRow(ancestor); row >= 0) {
                m_rows[row].source->expanded << m_rows[row].name;
                // Gives the next ancestor its row, without which firstRow() would miss it.
                // Ancestors above an item's root have no row and are skipped.
                walk();
            }
        }
        // Rows that the view fetches on the way may come above it.
        const int shown = m_view->showModelIndex(index, open);
        walk();
        QCOMPARE(shown, firstRow(index));
    }

    int firstRow(const QModelIndex& index) const
    {
        const auto found = std::find_if(m_rows.cbegin(), m_rows.cend(), [&](const Row& row) {
            return index.isValid() && row.index == index;
        });
        return found == m_rows.cend() ? -1 : int(found - m_rows.cbegin());
    }

    void scroll() { m_view->positionViewAtIndex(pick(m_rows.size() + 1)); }

    void select()
    {
        // Goes past both ends to test the clamping: with 5 rows it gives -2 to 6.
        const int row = pick(m_rows.size() + 4) - 2;
        makeCurrent(row);
        m_view->setCurrentIndex(row);
    }

    void chooseRoot()
    {
        const QModelIndex root = pick(4) == 0 ? anyIndex() : anyIndex().parent();
        if (!m_subtrees || nameOf(root) == m_source->root)
            return;
        m_source->root = nameOf(root);
        m_source->item->setRoot(root);
        expectViewReset();
    }

    void reset()
    {
        m_model->reset(outline(pick(6), 3));
        expectViewReset();
    }

    // A reset rebuilds the whole view, so items on the other model lose their expansion as well.
    // An item whose root is gone falls back to the whole model.
    void expectViewReset()
    {
        for (Source& source : m_sources) {
            source.expanded.clear();
            if (source.hasLostRoot())
                source.root.clear();
        }
    }

    // Gives 0 to count - 1, so count must be at least 1. Callers with a list that may be empty add
    // to its size or return first.
    int pick(int count) { return m_random.bounded(count); }
    /// May be invalid.
    QModelIndex anyIndex()
    {
        const QModelIndexList indexes = subtree(*m_model, {});
        return indexes[pick(indexes.size())];
    }
    /// Often one that shows, or the top level.
    QModelIndex anyParent()
    {
        // Three numbers lie past the end and give a default row, whose index belongs to no model.
        // These and rows of the other model turn into the top level.
        const Row row = m_rows.value(pick(m_rows.size() + 3));
        return pick(2) ? anyIndex() : row.index.model() == m_model ? row.index : QModelIndex();
    }
    int anyCountFrom(const QModelIndex& index)
    {
        // Never runs past the last sibling: for row 4 of 6 the count is 1 or 2.
        return 1 + pick(std::min(3, m_model->rowCount(index.parent()) - index.row()));
    }

    // Writes rows such as n1(n2 n3) n4[n5], where brackets hold children that are still to be
    // fetched. The counter only goes up and serves both models, so a name stays unique for the
    // whole run. The expected state relies on that, since it knows rows by name alone.
    QString outline(int rows, int depth)
    {
        QString text;
        for (int row = 0; row < rows; ++row) {
            text += QStringLiteral(" n%1").arg(++m_names);
            if (depth > 0)
                text += QString(pick(4) == 0 ? "[%1]" : "(%1)").arg(outline(pick(4), depth - 1));
        }
        return text;
    }

    // m_random and m_names have to be declared before m_scene, whose initializer calls outline()
    // and uses both.
    QRandomGenerator m_random;
    int m_names = 0;
    const bool m_subtrees;
    TreeScene m_scene;
    tyxQuickTreeView* m_view = nullptr;
    // Filled in the constructor only. The rows and the source pointers point into it, so growing
    // it later could leave them dangling.
    std::vector<Source> m_sources;
    /// What this step works on.
    Source* m_source = nullptr;
    OutlineModel* m_model = nullptr;

    QVector<Row> m_rows;
    int m_currentRow = 0;
    const Source* m_currentSource = nullptr;
    QString m_currentName;
};

} // namespace

class TreeRandomTest : public QObject
{
    Q_OBJECT

private slots:
    void viewEqualsAPlainWalk_data()
    {
        QTest::addColumn<QList<int>>("models");
        QTest::addColumn<bool>("subtrees");
        QTest::addColumn<int>("seed");
        for (int seed = 1; seed <= kSeeds; ++seed) {
            QTest::addRow("one model, seed %d", seed) << QList<int>{0} << false << seed;
            QTest::addRow("one subtree, seed %d", seed) << QList<int>{0} << true << seed;
            QTest::addRow("two models, seed %d", seed) << QList<int>{0, 1} << false << seed;
            QTest::addRow("two subtrees and a model, seed %d", seed) << QList<int>{0, 1, 0} << true << seed;
        }
    }

    void viewEqualsAPlainWalk()
    {
        QFETCH(QList<int>, models);
        QFETCH(bool, subtrees);
        QFETCH(int, seed);
        Monkey monkey(models, subtrees, quint32(seed));
        for (int step = 0; step < kSteps && !QTest::currentTestFailed(); ++step) {
            monkey.step();
            monkey.check();
            // A failed comparison in a helper leaves only that helper. This line ends the test and
            // tells at which step it happened.
            QVERIFY2(!QTest::currentTestFailed(), qPrintable(QStringLiteral("at step %1").arg(step)));
        }
    }
};

QTEST_MAIN(TreeRandomTest)
#include "tst_treerandom.moc"
