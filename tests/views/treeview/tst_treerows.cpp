/*
 * Checks the row operations of the tree view against small outlines written as text, where a(a1)
 * puts a1 below a and c[c1] leaves c1 to be fetched. Most tests load a scene, call the view or its
 * models, and compare the printed rows, in which leading dots give the depth. A table of scripts
 * covers the calls made from QML, and the other tests cover the current row, row heights, hidden
 * roots, lookups and direct edits of the view's own tree items.
 */
#include "TreeScene.h"

#include <QQmlContext>
#include <QSignalSpy>
#include <QTest>

/// Expanding, collapsing, looking rows up, and the current row.
class TreeRowsTest : public QObject
{
    Q_OBJECT

private slots:
    void operationsFromQml_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("shown");
        const auto row = [](const char* name, const char* script, const char* result, const char* shown) {
            QTest::newRow(name) << script << result << shown;
        };
        // Opening an open row still returns true, while closing a closed one, in the next case,
        // returns false.
        row("open once", "[openItemAt(0), openItemAt(0), rowCount]", "true,false,5", "a .a1 .a2 b c");
        row("close once", "[closeItemAt(0), openItemAt(0), closeItemAt(0)]", "false,true,true", "a b c");
        // The child c1 does not count until opening c has fetched it, so numChildren goes from 0
        // to 1.
        row("opening fetches",
            "[canFetchMore(2), numChildren(2), openItemAt(2), canFetchMore(2), numChildren(2)]",
            "true,0,true,false,1", "a b c .c1");
        // x has no row until a and a2 are open. The rows are then a, a1, a2, x, so x is row 3, its
        // parent row 2 and its level 2.
        row("show an index",
            "[getIndex(first.at('x')), showModelIndex(first.at('x')), parentIndex(3), level(3)]", "-1,3,2,2",
            "a .a1 .a2 ..x b c");
        // f and g are fetched as e and d open. g ends up below y and f beside it, so y stays at
        // row 5 and both calls agree.
        row("showing an index fetches the ancestors that it opens",
            "first.insert('', 3, 'd(e(y)[f])[g]'); [showModelIndex(first.at('y')), getIndex(first.at('y'))]",
            "5,5", "a b c d .e ..y ..f .g");
        // The result is the value of the last call, closeItemAt(0), which is refused.
        row("a row that cannot collapse opens and stays open",
            "setCollapsable(0, false); toggleItemAt(0); collapseAll(); closeItemAt(0)", "false",
            "a .a1 .a2 b c");
        row("setCollapsable does not toggle",
            "openItemAt(0); setCollapsable(0, false); setCollapsable(0, true); setCollapsable(2, true); "
            "rowCount",
            "5", "a .a1 .a2 b c");
        // b has no children, so expandIf leaves it out and only a is reported as expanded.
        row("expandIf with one value", "expandIf('a', 0); expandIf('b', 0); getExpandedEntries(0)", "a",
            "a .a1 .a2 b c");
        // The saved list holds a and a2, and String() flattens it into the outer array. That
        // closeItemAt(2) returns true shows that a2 was opened again along with a.
        row("save and restore the expansion",
            "showModelIndex(first.at('x')); var saved = getExpandedEntries(0); collapseAll(); var left = "
            "rowCount;"
            "expandIf(saved, 0); [left, saved, closeItemAt(2)]",
            "3,a,a2,true", "a .a1 .a2 b c");
        // The move makes the rows a, b, a1, a2, c, which is five. Closing a then hides b with the
        // others.
        row("a move opens its destination for good", "first.move('b', 1, 'a', 0); [rowCount, closeItemAt(0)]",
            "5,true", "a c");
        row("an unknown role reads role 0 and writes nothing",
            "[setData(1, 'note', 'n'), data(1, 'note'), setData(1, 'nope', 'z'), data(1, 'nope')]",
            "true,n,false,b", "a b c");
        // Row 3 is one past the last. The missing data prints as nothing between two commas, and
        // an index of the second model gives -1 although a row named a shows.
        row("what does not resolve is neutral",
            "[-1, 3].map(function(i) { toggleItemAt(i); setCollapsable(i, false); positionViewAtIndex(i);"
            "return [openItemAt(i), closeItemAt(i), canFetchMore(i), numChildren(i), level(i), "
            "parentIndex(i),"
            "getModelIndex(i).valid, data(i, 'name'), setData(i, 'note', 1), "
            "showModelIndex(getModelIndex(i)),"
            "getIndex(second.at('a'))] })",
            "false,false,false,0,0,0,false,,false,-1,-1,false,false,false,0,0,0,false,,false,-1,-1", "a b c");
    }

    void operationsFromQml()
    {
        QFETCH(QString, script);
        TreeScene scene("a(a1 a2(x)) b c[c1]", "a");
        QVERIFY(scene.load("model: first; delegate: plain; function run(script) { return eval(script) }"));
        // The script goes in as a context property, so its quotes need no escaping inside the
        // evaluated expression. The view's run() evaluates it, which lets it call the view's
        // members without a prefix.
        scene.window.rootContext()->setContextProperty("script", script);
        QTEST(scene.eval("String(view.run(script))").toString(), "result");
        QTEST(scene.shown(), "shown");
    }

    void currentRowFollowsItsItemAndIsClamped()
    {
        TreeScene scene("a(a1 a2) b c");
        QVERIFY(scene.load("currentIndex: 1; model: first; delegate: plain"));
        QCOMPARE(scene.current(), "1:b");

        QSignalSpy changes(scene.view, &tyxQuickTreeView::currentIndexChanged);
        // Opening a leaf below the current row and setting the same number again change nothing,
        // so no signal may come.
        scene.view->toggleItemAt(2);
        scene.view->setCurrentIndex(1);
        QCOMPARE(changes.size(), 0);
        scene.view->openItemAt(0);
        QCOMPARE(scene.current(), "3:b");
        scene.view->incrementCurrentIndex();
        // Five rows show and c is the last, so this second step stays at row 4.
        scene.view->incrementCurrentIndex();
        QCOMPARE(scene.current(), "4:c");
        scene.view->decrementCurrentIndex();
        QCOMPARE(scene.current(), "3:b");

        // b is gone, so its number 3 is clamped to the last of the two new rows. With no rows left
        // the number is 0 and the name empty.
        scene.first->reset("p q");
        QCOMPARE(scene.current(), "1:q");
        scene.first->remove("p", 2);
        QCOMPARE(scene.current(), "0:");
    }

    void heightsAreFixedWhenARowIsBuilt()
    {
        TreeScene scene("a(a1) b");
        QVERIFY(
            scene.load("model: first; delegate: plain; itemHeight: width / 20; rootItemHeight: width / 5"));
        // The view is 200 wide, so the bindings gave 10 for items and 40 for root rows. The new
        // height reaches only rows built from now on: a1 keeps 10 and a2 gets 15, which makes 40 +
        // 10 + 15 + 40 = 105.
        scene.view->setItemHeight(15);
        scene.first->insert("a", 1, "a2");
        scene.view->openItemAt(0);

        QList<QRectF> rects;
        for (const QQuickItem* delegate : scene.delegates())
            rects << QRectF(delegate->position(), delegate->size());
        QCOMPARE(rects,
                 QList<QRectF>({{0, 0, 200, 40}, {0, 40, 200, 10}, {0, 50, 200, 15}, {0, 65, 200, 40}}));
        QCOMPARE(scene.view->contentHeight(), 105.0);
    }

    void hiddenRootIsNeverCollapsed_data()
    {
        QTest::addColumn<QString>("owner");
        QTest::newRow("hidden by the view") << "view";
        QTest::newRow("hidden by the model item") << "view.models[1]";
    }

    void hiddenRootIsNeverCollapsed()
    {
        QFETCH(QString, owner);
        TreeScene scene("a(a1 a2) b", "s");
        QVERIFY(scene.load(R"(models: [
            TYXTreeViewModelItem { model: second; delegate: plain },
            TYXTreeViewModelItem { model: first; rootIndex: first.at("a"); delegate: plain }])"));
        QCOMPARE(scene.shown(), "s a");

        scene.eval(owner + ".hideRoot = true");
        // a was never opened, yet its children show while it is hidden, and collapsing must not
        // take them away, since no row would be left to open them again.
        scene.view->collapseAll();
        QCOMPARE(scene.shown(), "s .a1 .a2");
        // The hidden parent has no row, and the answer is 0, as for a row that does not exist.
        QCOMPARE(scene.view->parentIndex(2), 0);

        scene.eval(owner + ".hideRoot = false");
        QCOMPARE(scene.shown(), "s a .a1 .a2");
        // Returns true only for an open row, so a came back open.
        QVERIFY(scene.view->closeItemAt(1));
    }

    void lookupsForHosts()
    {
        TreeScene scene("a(a1(x) a2) b", "s");
        QVERIFY(scene.load(R"(models: [
            TYXTreeViewModelItem { model: first; rootIndex: first.at("a") },
            TYXTreeViewModelItem { model: second }])"));
        tyxQuickTreeView& view = *scene.view;
        const QModelIndex x = scene.first->at("x");

        QCOMPARE(view.getModelItem(x), scene.modelItem(0));
        QCOMPARE(view.getModelItem(scene.second->at("s")), scene.modelItem(1));
        // b lies outside the subtree of the first item, so no item owns it.
        QCOMPARE(view.getModelItem(scene.first->at("b")), nullptr);
        QCOMPARE(view.getTreeItem(x), view.rootItem()->childWithModelIndex(x));
        QCOMPARE(view.getParentItem(x), view.getTreeItem(x.parent()));
        QVERIFY(view.getTreeItem(x)->allData().split(',').contains("x"));
        QVERIFY(view.isBranchCollapsed(x));
        // x already has a tree item under the closed a1, but no row.
        QCOMPARE(view.getTreeIndex(x), -1);
        // The second argument opens x itself as well as its ancestors. The rows are now a, a1, x,
        // a2 and s.
        QCOMPARE(view.showModelIndex(x, true), 2);
        QVERIFY(!view.isBranchCollapsed(x));
        QCOMPARE(view.getTreeIndex(x), 2);

        tyxQuickTreeItem::List rows = view.rootItem()->getOpenedChildren();
        QCOMPARE(rows.size(), 5);
        // Drops the rows before x and keeps x. If x is already first, as in the second call, x
        // itself goes and row 3 leads.
        tyxQuickTreeView::removePrevious(rows, x);
        QCOMPARE(rows.first(), view.getVisibleTreeItem(2));
        tyxQuickTreeView::removePrevious(rows, x);
        QCOMPARE(rows.first(), view.getVisibleTreeItem(3));
    }

    void flagSetByHandLeavesNoDeletedRowShown()
    {
        TreeScene scene("a(a1 a2) b");
        QVERIFY(scene.load());
        scene.view->openItemAt(0);
        // Sets the flag on the tree item without going through the view's own closing. The removal
        // that follows must leave neither a1 nor a2 among the rows.
        scene.view->getVisibleTreeItem(0)->setCollapsed(true);

        scene.first->remove("a1");
        QCOMPARE(scene.shown(), "a b");
        QCOMPARE(scene.view->getModelIndex(1), scene.first->at("b"));
    }

    void mirrorIsEditedByHand()
    {
        TreeScene scene("a(a1 a2 a3) b");
        QVERIFY(scene.load());
        tyxQuickTreeView& view = *scene.view;
        OutlineModel* model = scene.first.get();
        const auto shown = [&] {
            view.layoutVisibleItems();
            return scene.shown();
        };
        view.openItemAt(0);

        // The last number is included, so rows 0 and 1 go, which are a1 and a2. The model keeps
        // them, and removing the branch of a1 once more does nothing.
        view.removeChildren(model, model->at("a"), 0, 1);
        view.removeBranch(model->at("a1"));
        QCOMPARE(shown(), "a .a3 b");
        QTest::ignoreMessage(QtWarningMsg, "failed to addbranch");
        // The range takes in a3, which is still there. It must not appear twice, and a warning is
        // expected.
        view.addChildren(model, model->at("a"), 0, 2);
        QCOMPARE(shown(), "a .a1 .a2 .a3 b");
        // The target counts positions before the move: a1 goes from 0 to before position 2 and so
        // lands between a2 and a3. The next call moves a behind b in the same way.
        view.getVisibleTreeItem(0)->moveChild(0, 2);
        view.moveChildren({}, 0, 0, {}, 2);
        QCOMPARE(shown(), "b a .a2 .a1 .a3");

        view.clearTreeItems();
        view.appendBranch(model->at("b"));
        QTest::ignoreMessage(QtWarningMsg, "failed to addbranch");
        view.addBranch(scene.modelItem(0), model->at("b"), 0);
        // Once disconnected, the view does not see n arrive. The reset reads the model afresh and
        // connects again, so the later removal of b is followed.
        view.disconnectModels();
        model->insert("", 0, "n");
        QCOMPARE(shown(), "b");
        view.reset();
        model->remove("b");
        QCOMPARE(shown(), "n a");
    }
};

QTEST_MAIN(TreeRowsTest)
#include "tst_treerows.moc"
