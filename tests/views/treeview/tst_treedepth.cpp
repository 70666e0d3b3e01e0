#include "TreeScene.h"

#include "utils/tyxQuickUtils.h"

#include <QGuiApplication>
#include <QPointer>
#include <QTest>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include <sys/resource.h>

namespace {

constexpr int kDepth = 100000;
/// The main thread's stack. A walk that recursed would take 16 bytes or more for each level, 800 KiB at half
/// the depth; all else that runs there, Qt's windows and drawing among it, takes less than 100 KiB, also with
/// ASan.
constexpr rlim_t kStackBytes = 512 * 1024;

/// Rows numbered from 1 down a chain, where each row holds the next as its only child. A row can be cut off,
/// or moved to the top level, with all below it. Every row is of the kind "link".
class ChainModel : public QAbstractItemModel
{
    Q_OBJECT

public:
    enum Role { Name = Qt::DisplayRole, Kind = Qt::UserRole };

    explicit ChainModel(int depth) { build(depth); }

    Q_INVOKABLE QModelIndex row(int number) const
    {
        const int parent = m_parent[number];
        const auto top = std::find(m_top.begin(), m_top.end(), number);
        return createIndex(parent ? 0 : int(top - m_top.begin()), 0, quintptr(number));
    }

    void reset(int depth)
    {
        beginResetModel();
        build(depth);
        endResetModel();
    }

    void cut(int number)
    {
        const QModelIndex index = row(number);
        beginRemoveRows(index.parent(), index.row(), index.row());
        detach(number);
        endRemoveRows();
    }

    void moveToTop(int number)
    {
        const QModelIndex index = row(number);
        beginMoveRows(index.parent(), index.row(), index.row(), {}, int(m_top.size()));
        detach(number);
        m_top.push_back(number);
        endMoveRows();
    }

    void changeLayout()
    {
        emit layoutAboutToBeChanged();
        emit layoutChanged();
    }

    QModelIndex index(int row, int column, const QModelIndex& parent) const override
    {
        if (!hasIndex(row, column, parent))
            return {};
        return createIndex(row, 0, quintptr(parent.isValid() ? m_child[numberOf(parent)] : m_top[row]));
    }
    QModelIndex parent(const QModelIndex& index) const override
    {
        const int parent = index.isValid() ? m_parent[numberOf(index)] : 0;
        return parent ? row(parent) : QModelIndex();
    }
    int rowCount(const QModelIndex& parent) const override
    {
        return parent.isValid() ? int(m_child[numberOf(parent)] != 0) : int(m_top.size());
    }
    int columnCount(const QModelIndex&) const override { return 1; }
    QHash<int, QByteArray> roleNames() const override { return {{Name, "name"}, {Kind, "kind"}}; }
    QVariant data(const QModelIndex& index, int role) const override
    {
        return role == Kind ? QVariant("link") : QVariant(numberOf(index));
    }

private:
    static int numberOf(const QModelIndex& index) { return int(index.internalId()); }

    void build(int depth)
    {
        m_parent.resize(depth + 1);
        m_child.resize(depth + 1);
        for (int number = 1; number <= depth; ++number) {
            m_parent[number] = number - 1;
            m_child[number] = number < depth ? number + 1 : 0;
        }
        m_top = {1};
    }

    void detach(int number)
    {
        if (const int parent = std::exchange(m_parent[number], 0))
            m_child[parent] = 0;
        else
            m_top.erase(std::find(m_top.begin(), m_top.end(), number));
    }

    /// 0 for none.
    std::vector<int> m_parent;
    std::vector<int> m_child;
    std::vector<int> m_top;
};

} // namespace

/// A tree as deep as it is long. Nothing that the view does may take room on the stack for each level.
class TreeDepthTest : public QObject
{
    Q_OBJECT

private slots:
    void chainOfAHundredThousandLevels()
    {
        ChainModel chain(kDepth);
        auto scene = std::make_unique<TreeScene>("");
        scene->window.expose("chain", &chain);
        QVERIFY(scene->load("model: chain; delegate: plain"));
        const QPointer<tyxQuickTreeView> view = scene->view;
        const auto openAll = [&] { scene->eval(QString("view.expandIf('link', %1)").arg(ChainModel::Kind)); };
        QCOMPARE(view->getRowCount(), 1);

        openAll();
        QCOMPARE(view->getRowCount(), kDepth);
        QCOMPARE(view->getIndex(chain.row(kDepth)), kDepth - 1);
        QCOMPARE(view->rootItem()->childWithModelIndex(chain.row(kDepth)),
                 view->getVisibleTreeItem(kDepth - 1));
        QCOMPARE(scene->eval(QString("view.getExpandedEntries(%1).length").arg(ChainModel::Kind)).toInt(),
                 kDepth - 1);
        scene->eval("view.positionViewAtIndex(view.rowCount - 1)");
        QCOMPARE(lastShown(*scene), QString("%1 at level %2").arg(kDepth).arg(kDepth - 1));
        view->collapseAll();
        QCOMPARE(view->getRowCount(), 1);

        // Each ancestor opens once, and with no search from the top.
        const auto show = [&](int number) {
            return scene->eval(QString("view.showModelIndex(chain.row(%1))").arg(number)).toInt();
        };
        QCOMPARE(show(kDepth / 2), kDepth / 2 - 1);
        QCOMPARE(view->getRowCount(), kDepth / 2);
        QCOMPARE(show(kDepth), kDepth - 1);
        QCOMPARE(view->getRowCount(), kDepth);
        view->collapseAll();

        // Qt walks every row that stays up through its ancestors, so the rows that go must be the deep ones.
        chain.cut(3);
        openAll();
        QCOMPARE(view->getRowCount(), 2);

        chain.reset(kDepth);
        openAll();
        chain.moveToTop(kDepth / 2 + 1);
        QCOMPARE(view->getRowCount(), kDepth);
        QCOMPARE(view->data(kDepth / 2, "name").toInt(), kDepth / 2 + 1);
        scene->eval("view.positionViewAtIndex(view.rowCount - 1)");
        QCOMPARE(lastShown(*scene), QString("%1 at level %2").arg(kDepth).arg(kDepth / 2 - 1));

        // After a layout change the view looks up each expanded row, with a step for each of its ancestors.
        view->collapseAll();
        chain.changeLayout();
        openAll();
        QCOMPARE(view->getRowCount(), kDepth);

        scene.reset();
        QVERIFY(!view);
    }

private:
    /// The text of the lowest delegate that shows, and its level.
    static QString lastShown(const TreeScene& scene)
    {
        const QList<QQuickItem*> shown = scene.delegates();
        if (shown.isEmpty())
            return {};
        const QVariant level = tyxQuickUtils::getContextPropertyFor(shown.last(), "ItemLevel");
        return shown.last()->property("text").toString() + " at level " + level.toString();
    }
};

int main(int argc, char** argv)
{
    // The usual 8 MiB would hold 100,000 small frames of an optimised build. The view must run on the main
    // thread, with its window, so the limit is lowered before Qt starts. Threads that start later keep the
    // size that the process started with.
    rlimit limit{};
    const bool known = getrlimit(RLIMIT_STACK, &limit) == 0;
    limit.rlim_cur = std::min(limit.rlim_cur, kStackBytes);
    if (!known || setrlimit(RLIMIT_STACK, &limit) != 0)
        qFatal("The stack limit cannot be lowered");

    const QGuiApplication application(argc, argv);
    TreeDepthTest test;
    // QTest's handler of a crash allocates, and waits for ever if the stack ran out in malloc().
    return QTest::qExec(&test, QCoreApplication::arguments() << "-nocrashhandler");
}

#include "tst_treedepth.moc"
