/*
 * Checks which delegates the tree view creates, reuses and places, and how it reacts to scrolling,
 * resizing and the mouse. The tests load a scene of rows 20 high in a view 200 high, act on the
 * view, its models or its window, and read back the delegates' texts, the content position or the
 * painted pixels. Counting created delegates tells reuse from new creation, since the shown texts
 * are the same in both cases.
 */
#include "TreeScene.h"
#include "support/Gestures.h"

#include <QSignalSpy>
#include <QTest>

namespace {

QString flatOutline(int rows)
{
    QStringList names;
    for (int row = 0; row < rows; ++row)
        names << QString::number(row);
    return names.join(' ');
}

} // namespace

/// Delegates, scrolling and the mouse.
class TreeViewportTest : public QObject
{
    Q_OBJECT

private slots:
    void onlyTheViewportHasDelegatesAndTheyAreReused()
    {
        TreeScene scene(flatOutline(100));
        QVERIFY(scene.load());
        scene.view->setHeight(100);
        // One row beyond the bottom edge gets a delegate, and further down also one above the top.
        // At 170 the top row is 8, so the rows are 7 to 13.
        QCOMPARE(scene.shown(), "0 1 2 3 4 5");
        scene.view->setContentY(200);
        QCOMPARE(scene.shown(), "9 10 11 12 13 14 15");
        scene.view->setContentY(170);
        QCOMPARE(scene.shown(), "7 8 9 10 11 12 13");

        for (int y = 0; y < 1900; y += 33)
            scene.view->setContentY(y);
        scene.first->reverse();
        // At the first height of 200, rows 0 to 10 got delegates, which makes 11. The lower view
        // never needs more than 7, so later rows reuse those.
        QCOMPARE(scene.eval("stage.created").toInt(), 11);

        // The reversed model starts at 99, so 98 rows from there leave 1 and 0. They fit into the
        // view, which has to scroll back to the top.
        scene.first->remove("99", 98);
        QCOMPARE(scene.view->contentY(), 0.0);
        QCOMPARE(scene.shown(), "1 0");
    }

    void delegatesAreLaidOutByHand()
    {
        TreeScene scene("a b c d");
        QVERIFY(scene.load());
        tyxQuickTreeView& view = *scene.view;

        view.cacheVisibleItemsOutsideRange(1, 2);
        QCOMPARE(scene.shown(), "b c");
        view.prependVisibleItems(-5);
        view.appendVisibleItems(0, 50);
        QCOMPARE(scene.shown(), "a b c d");

        view.cacheVisibleItemsOutsideRange(0, 1);
        view.clearVisibleItems();
        QVERIFY(!view.getVisibleItem(4));
        // The caller owns the delegate that getVisibleItem() hands out and has to delete it. It
        // came from the cache, so the count stays at 4.
        delete view.getVisibleItem(2);
        QCOMPARE(scene.eval("stage.created"), 4);
        // With the cache emptied and one delegate deleted, the four rows need four new ones, and 4
        // + 4 makes 8.
        view.clearVisibleItemsCache();
        view.updateVisibleItems();
        QCOMPARE(scene.shown(), "a b c d");
        QCOMPARE(scene.eval("stage.created"), 8);
    }

    void eachModelItemKeepsItsOwnDelegates()
    {
        TreeScene scene("a(a1)", "s(s1)");
        QVERIFY(scene.load(R"(Component { id: loud; Text { text: name.toUpperCase() } }
            TYXTreeViewModelItem { id: own; model: first; delegate: loud }
            TYXTreeViewModelItem { id: bare; model: second })"));
        // Neither the item nor the view has a delegate yet, so the row counts but nothing is
        // drawn.
        scene.eval("view.models = [bare]");
        QCOMPARE(scene.view->getRowCount(), 1);
        QCOMPARE(scene.shown(), "");

        // The view's delegate is set while there are no models, so it does not replace the one of
        // own. bare has none and takes it.
        scene.eval("view.models = []; view.delegate = plain; view.models = [own, bare]");
        scene.view->expandIf(QVariantList{"a", "s"}, OutlineModel::Name);
        QCOMPARE(scene.shown(), "A .A1 s .s1");
        scene.view->collapseAll();
        // s1 must come up in lower case: the delegate freed by a1 belongs to the other item and
        // cannot serve here.
        scene.view->openItemAt(1);
        QCOMPARE(scene.shown(), "A s .s1");
    }

    void viewsDelegateReplacesThatOfEveryItem()
    {
        TreeScene scene("a(a1)", "s");
        QVERIFY(scene.load(R"(Component { id: loud; Text { text: name.toUpperCase() } }
            models: [TYXTreeViewModelItem { model: first; delegate: loud },
                     TYXTreeViewModelItem { model: second }])"));
        scene.view->openItemAt(0);
        QCOMPARE(scene.shown(), "A .A1");
        QSignalSpy delegates(scene.view, &tyxQuickTreeView::delegateChanged);
        QSignalSpy resets(scene.view, &tyxQuickTreeView::resetFinished);

        // Replaces even the item's own delegate and closes the rows. The second assignment changes
        // nothing, so delegateChanged comes once, while resetFinished comes twice.
        scene.eval("view.delegate = plain; view.delegate = plain");
        QCOMPARE(scene.shown(), "a s");
        QCOMPARE(delegates.size(), 1);
        QCOMPARE(resets.size(), 2);
    }

    void changedDataRewritesOnlyItsRoles()
    {
        TreeScene scene("a b");
        QVERIFY(scene.load("model: first; delegate: plain", "property string row: ItemIndex + note"));
        // Changes the name without a signal, so the delegate goes on showing b until its name role
        // is read again.
        scene.first->renameSilently("b", "B");
        const QModelIndex b = scene.first->index(1, 0);

        scene.first->setData(b, "!", OutlineModel::Note);
        QCOMPARE(scene.delegates()[1]->property("row"), "1!");
        QCOMPARE(scene.shown(), "a b");
        // Without a list of roles the signal stands for all of them, so the new name is read now.
        emit scene.first->dataChanged(scene.first->index(0, 0), b);
        QCOMPARE(scene.shown(), "a B");
    }

    void positionViewAtIndexScrollsTheLeastDistance()
    {
        TreeScene scene(flatOutline(100));
        QVERIFY(scene.load());
        // Row 50 ends at 1020, and less the height of 200 that gives 820. Row 45 is then in view
        // and nothing moves, while row 30 lies above and goes to the top. Row 100 does not exist
        // and leaves the position alone.
        for (const auto& [row, y] :
             {std::pair{9, 0}, {50, 820}, {45, 820}, {30, 600}, {99, 1800}, {100, 1800}}) {
            scene.view->positionViewAtIndex(row);
            QCOMPARE(scene.view->contentY(), qreal(y));
        }
    }

    void findsTheDelegateAtAPosition()
    {
        TreeScene scene("a b");
        QVERIFY(scene.load());
        // A shared edge belongs to the lower row, so 20 finds b, and the bottom edge 40 still
        // does. Beyond it, false falls back to the last row and true finds nothing. Above the
        // first row even false finds nothing.
        QCOMPARE(scene.eval(R"([[-1, false], [0, true], [20, true], [40, true], [41, true], [41, false]].map(
            function(args) { var item = view.visibleItemAtContentYPosition(args[0], args[1]); return item ? item.text : "-" }
            ).join(""))"),
                 "-abb-b");
    }

    void delegatesFollowTheWidth()
    {
        TreeScene scene("a");
        QVERIFY(scene.load("model: first; delegate: plain; contentWidth: 250"));
        // Delegates take the larger of the view's width and contentWidth: 250 at 220, then 300 at
        // 300.
        scene.view->setWidth(220);
        QCOMPARE(scene.delegates()[0]->width(), 250.0);
        scene.view->setWidth(300);
        QCOMPARE(scene.delegates()[0]->width(), 300.0);
    }

    void tapOpensARowOnScreen()
    {
        TreeScene scene("a(a1) b");
        QVERIFY(scene.load("model: first; delegate: plain", R"(
            Rectangle { anchors.fill: parent; color: ItemLevel > 0 ? "red" : "blue" }
            MouseArea { anchors.fill: parent; onClicked: view.toggleItemAt(ItemIndex) })"));
        // The point at y 30 lies in row 1, which is b at first. After the tap a1 takes that place
        // and b moves down to y 50.
        QCOMPARE(scene.window.grabWindow().pixelColor(100, 30), QColor(Qt::blue));

        tyxtest::Finger(&scene.window).click({100, 10});
        const QImage picture = scene.window.grabWindow();
        QCOMPARE(picture.pixelColor(100, 30), QColor(Qt::red));
        QCOMPARE(picture.pixelColor(100, 50), QColor(Qt::blue));
    }

    void onlyTheWheelScrolls()
    {
        TreeScene scene(flatOutline(100));
        QVERIFY(scene.load(
            "model: first; delegate: plain",
            "MouseArea { width: 100; height: 20; onReleased: first.setData(first.at('0'), 'released', 2) }"));
        // Active focus is given only in an active window, so the focus checks below need this.
        scene.window.requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(&scene.window, 30000));
        // At 50 the drag starts on the delegate's mouse area, at 150 beside it. Neither may
        // scroll, and only the second gives the view focus, as the check at the start of each
        // round shows.
        for (int x : {50, 150}) {
            QVERIFY(!scene.view->hasActiveFocus());
            tyxtest::Mouse(&scene.window).drag({x, 190}, {x, 10});
            QCOMPARE(scene.view->contentY(), 0.0);
        }
        QCOMPARE(scene.view->data(0, "note"), "released");
        QVERIFY(scene.view->hasActiveFocus());

        const QPoint at(150, 100);
        QWheelEvent wheel(at, scene.window.mapToGlobal(at), {}, {0, -360}, {}, {}, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&scene.window, &wheel);
        // Polls, so the scrolling need not finish at once. Row 0 keeps its delegate until contentY
        // reaches 40, because one row above the top is kept.
        QTRY_VERIFY_WITH_TIMEOUT(!scene.shown().startsWith("0 "), 30000);
    }
};

QTEST_MAIN(TreeViewportTest)
#include "tst_treeviewport.moc"
