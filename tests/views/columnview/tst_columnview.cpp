/*
 * Puts the view through scripted changes to its model, geometry, delegates, selection and current
 * row, and checks that the rows on screen still agree with the model. Much of it is data-driven: a
 * data row holds a script, the test evaluates it in the table fixture and VERIFY_SHOWS_MODEL
 * compares. The fixture has 100 records in rows of 20 below a header of 30, with 195 pixels left
 * for rows, so rows 0 to 9 show at first. The expected offsets come from these sizes.
 */
#include "ViewScene.h"

class TestColumnView : public QObject
{
    Q_OBJECT

    std::unique_ptr<ViewScene> m_scene;
    tyxQuickColumnView* m_view = nullptr;

private slots:
    void init()
    {
        m_scene = std::make_unique<ViewScene>("Table.qml");
        m_view = m_scene->view;
    }

    void cleanup() { m_scene.reset(); }

    void showsTheModelAfter_data()
    {
        QTest::addColumn<QString>("change");
        const auto add = [](const char* name, const char* change) { QTest::newRow(name) << change; };
        add("loading", "");
        add("a current row without a height of its own", "view.currentRowIndex = 2");
        add("a height but no current row", "view.selectedRowHeight = 60");
        // Row 3 now spans 60 to 150 instead of 60 to 80, so contentY 130 falls inside it and the
        // rows after it sit 70 lower.
        add("a taller current row",
            "view.selectedRowHeight = 90; view.currentRowIndex = 3; view.contentY = 130");
        add("a smaller current row", "view.selectedRowHeight = 1; view.currentRowIndex = 3");
        add("a smaller current row above",
            "view.selectedRowHeight = 1; view.currentRowIndex = 3; view.contentY = 205");
        add("new spacing", "view.rowSpacing = 7");
        add("a taller header", "head.height = 75");
        add("no header", "view.header = null");
        add("a new size", "view.height = 290; view.width = 250");
        // The count stays at 100 but the records are new, so a check of the length alone would
        // leave old rows on screen.
        add("a reset to the same length", "records.refill(100)");
        add("emptying", "records.remove(0, 100)");
        // Twenty rows take 400 pixels, so contentY 1700 is left far beyond the end.
        add("removing the end from under the viewport", "view.contentY = 1700; records.remove(20, 80)");
        add("inserting above the current row", "view.currentRowIndex = 4; records.insert(1, 2)");
        add("removing above the current row", "view.currentRowIndex = 4; records.remove(0, 2)");
        add("moving the last row to the top", "view.currentRowIndex = 4; records.move(99, 0)");
        add("changes while hidden",
            "view.visible = false; records.remove(0); view.rowHeight = 33; view.visible = true");
        add("losing the selection model", "view.currentRowIndex = 2; view.selectionModel = null");
    }

    void showsTheModelAfter()
    {
        QFETCH(QString, change);
        m_scene->eval(change);
        VERIFY_SHOWS_MODEL(m_scene);
    }

    void aSortShowsAtOnceAndTakesTheMarksAlong()
    {
        // Sorted downwards, row 98 lands at 1, so both marks have to follow the record and not the
        // row number.
        m_view->setCurrentRowIndex(98);
        m_scene->model->sort(0, Qt::DescendingOrder);
        QCOMPARE(m_scene->text(0), "r99");
        VERIFY_SHOWS_MODEL(m_scene);
        QVERIFY(m_scene->row(1)->isCurrentRow() && m_scene->row(1)->isSelectedRow());
    }

    void scrollingCatchesUpWithASilentResetOfTheSelection()
    {
        // QItemSelectionModel::reset() emits no signals, so the view can find out only when
        // something else makes it update, here the scroll.
        m_scene->eval("view.selectedRowHeight = 60; view.currentRowIndex = 3; selection.reset()");
        m_view->setContentY(50);
        VERIFY_SHOWS_MODEL(m_scene);
    }

    void aNewModelOfTheSameLengthShowsAtOnceFromItsTop()
    {
        RecordModel other(100, "o");
        m_view->setContentY(500);
        m_view->setModel(&other);
        QCOMPARE(m_view->contentY(), 0.0);
        QCOMPARE(m_scene->text(0), "o0");
        m_scene->model->remove(0, 50);
        VERIFY_SHOWS_MODEL(m_scene);
    }

    void scrollingRecyclesRowsAndANewDelegateReplacesThem()
    {
        for (const int y : {15, 35, 400, 1805, 7})
            m_view->setContentY(y);
        // At contentY 15 the view reaches down to 210 and touches rows 0 to 10. Eleven items cover
        // the other positions too, so none is created later.
        QCOMPARE(m_scene->eval("rowsCreated").toInt(), 11);

        m_scene->eval("view.rowDelegate = otherRow");
        VERIFY_SHOWS_MODEL(m_scene);
        QCOMPARE(m_scene->row(3)->objectName(), "other");
    }

    void aSlowPassIsFinishedInLaterTurns()
    {
        // Moving one row uses up the whole time limit of a pass, so the pass has to stop early.
        for (tyxQuickColumnViewRow* row : m_view->visibleRows())
            connect(row, &QQuickItem::yChanged,
                    [] { QTest::qSleep(tyxQuickColumnView::kMaxMillisecondsPerUpdate + 1); });
        m_view->setRowSpacing(-1);
        // Still the old place, 30 + 9 * 20; with the new spacing it becomes 30 + 9 * 19, which is
        // 201.
        QCOMPARE(m_scene->row(9)->y(), 210.0);
        VERIFY_SHOWS_MODEL(m_scene);
    }

    void aChangeRefetchesFromItsFirstRowDown()
    {
        QList<int> fetched;
        RecordModel* model = m_scene->model.get();
        model->onFetched = [&](int row) { fetched << row; };
        emit model->dataChanged(model->index(20), model->index(30));
        emit model->dataChanged({}, {});
        // Has to be set before the signal is emitted; the test also fails if the warning never
        // comes.
        QTest::ignoreMessage(
            QtWarningMsg,
            QRegularExpression(
                R"(^void tyxQuickColumnView::updateModelData\(const QModelIndex&, const QModelIndex&, )"
                R"(const QVector<int>&\) Unable to modify range: QModelIndex\(3,0)"));
        emit model->dataChanged(model->index(3), model->index(2));
        // Only 6 and 7 changed, yet 8 and 9 are read again as well: a change refreshes down to the
        // last row on screen.
        emit model->dataChanged(model->index(6), model->index(7));
        QCOMPARE(fetched, QList<int>({6, 7, 8, 9}));
    }

    void theCurrentRowIsClampedAndSetByThePolicy()
    {
        m_view->setCurrentRowIndex(1000);
        QCOMPARE(m_view->currentRowIndex(), 99);
        QVERIFY(m_view->isSelectedRow(99));
        // The value -5 is clamped to 0. Under policy 16 the row becomes current without being
        // selected, unlike row 99 above.
        m_scene->eval("view.currentRowIndexSetPolicy = 16; view.currentRowIndex = -5");
        QCOMPARE(m_scene->eval("log.policy").toInt(), 16);
        QCOMPARE(m_view->currentRowIndex(), 0);
        QVERIFY(!m_view->isSelectedRow(0));
    }

    void scrolls_data()
    {
        QTest::addColumn<QString>("call");
        QTest::addColumn<double>("contentY");
        QTest::addColumn<int>("current");
        const auto add = [](const char* name, const char* call, double y, int current) {
            QTest::newRow(name) << call << y << current;
        };
        add("not to a row in view", "view.positionViewAtIndex(14)", 200, 12);
        add("up to below the header", "view.positionViewAtIndex(3)", 60, 12);
        // Row 30 ends at 620, and 620 - 195 is 425.
        add("down to the bottom edge", "view.positionViewAtIndex(30)", 425, 12);
        add("not to a missing row", "view.positionViewAtIndex(100); view.positionViewAtIndex(-1)", 200, 12);
        add("a page down", "view.scrollPage(false, true)", 400, 22);
        // The second page finds contentY at 0 already and takes the current row from 2 to 0.
        add("pages up to the top", "view.scrollPage(true, true); view.scrollPage(true, true)", 0, 0);
        add("a page, leaving the current row", "view.scrollPage(false, false)", 400, 12);
        // Row 0 lies above the viewport, so the current row moves to 19, the last one in view, and
        // nothing scrolls.
        add("the current row into view", "view.currentRowIndex = 0; view.scrollPage(false, true)", 200, 19);
    }

    void scrolls()
    {
        QFETCH(QString, call);
        m_scene->eval("view.contentY = 200; view.currentRowIndex = 12;" + call);
        QTEST(m_view->contentY(), "contentY");
        QTEST(m_view->currentRowIndex(), "current");
    }

    void findsRowsByPosition()
    {
        QCOMPARE(m_view->rowForContentYPosition(75, true), m_scene->row(2));
        // A position on the header finds no row even when an inexact match is allowed; below the
        // rows, such a match gives the last one.
        QCOMPARE(m_view->rowForContentYPosition(29, false), nullptr);
        QCOMPARE(m_view->rowForContentYPosition(500, true), nullptr);
        QCOMPARE(m_view->rowForContentYPosition(500, false), m_scene->row(9));

        m_scene->eval("records.refill(3); view.rowSpacing = 10; view.header = null");
        VERIFY_SHOWS_MODEL(m_scene);
        // Row 2 starts at 60 and is 20 tall, but the spacing after it counts as its own up to 90.
        QCOMPARE(m_view->getRowIndexFromMousePosition(5, 85), 2);
        QCOMPARE(m_view->getRowIndexFromMousePosition(5, 90), -1);
        QCOMPARE(m_view->getRowDataForRowAtMousePosition(5, 65).toMap(),
                 QVariantMap({{"name", "r102"}, {"note", "n102"}}));
        QVERIFY(!m_view->getRowDataForRowAtMousePosition(5, 150).isValid());
    }

    void aDelegatesOwnHandlerMayChangeAnything_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("asynchronous");
        for (const char* change :
             {"view.model = spare", "view.model = null", "records.remove(0, 60)", "records.refill(5)",
              "view.contentY = 0", "view.asynchronous = !view.asynchronous", "view.columns = [second, first]",
              "view.insertColumn(1, extraColumn.createObject(null))"}) {
            QTest::addRow("%s, inline", change) << change << false;
            QTest::addRow("%s, asynchronous", change) << change << true;
        }
    }

    void aDelegatesOwnHandlerMayChangeAnything()
    {
        QFETCH(QString, change);
        QFETCH(bool, asynchronous);
        auto* spare = new RecordModel(30, "o");
        spare->setParent(m_scene.get());
        m_scene->expose("spare", spare);
        m_view->setAsynchronous(asynchronous);
        // The hook clears itself before it makes the change, as the change may show r53 again and
        // would otherwise run once more from inside itself. The row turns up in the middle of
        // filling the viewport from row 50.
        m_scene->eval("whenShown = function (name) { if (name === 'r53') { root.whenShown = null; " + change +
                      " } }");
        m_view->setContentY(1000);
        EVENTUALLY(m_scene->eval("!whenShown").toBool());
        tyxtest::runDeferredDeletes();
        VERIFY_SHOWS_MODEL(m_scene);
    }

    void survivesTheDestructionOf_data()
    {
        QTest::addColumn<QString>("victim");
        for (const char* victim : {"records", "selection", "head", "second", "handler"})
            QTest::newRow(victim) << victim;
    }

    void survivesTheDestructionOf()
    {
        QFETCH(QString, victim);
        m_scene->eval("view.dragHandler = handler; view.selectedRowHeight = 30; view.currentRowIndex = 1;"
                      "head.resizingColumn = true");
        // The scene owns the records, so they go through its pointer and are not deleted twice.
        if (victim == "records")
            m_scene->model.reset();
        else
            delete m_scene->byId<QObject>(victim);
        VERIFY_SHOWS_MODEL(m_scene);
        m_scene->eval("view.scrollPage(false, true); view.moveColumn(0, 1, true)");
        tyxtest::Mouse(m_scene.get()).click({50, 100});
        VERIFY_SHOWS_MODEL(m_scene);
    }

    void hasNoRowsWith_data()
    {
        QTest::addColumn<QString>("change");
        // A spacing of -20 cancels the row height, leaving rows with no distance from one to the
        // next.
        for (const char* change : {"view.rowHeight = 0", "view.rowHeight = NaN", "view.rowSpacing = -20",
                                   "view.rowDelegate = null", "view.rowDelegate = plainItem",
                                   "second.delegate = null; view.rowDelegate = otherRow"})
            QTest::newRow(change) << change;
    }

    void hasNoRowsWith()
    {
        QFETCH(QString, change);
        m_scene->eval(change + "; view.scrollPage(false, true); view.positionViewAtIndex(50)");
        QVERIFY(m_view->visibleRows().isEmpty());
        m_scene->eval("view.rowHeight = 20; view.rowSpacing = 0; view.rowDelegate = otherRow; "
                      "second.delegate = noteCell");
        VERIFY_SHOWS_MODEL(m_scene);
    }
};

QTEST_MAIN(TestColumnView)
#include "tst_columnview.moc"
