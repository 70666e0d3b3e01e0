/*
 * Checks a touch list as a whole: taps, holds and flicks from simulated pointers, the current row
 * and selection, the data that rows get from the model, and how rows are created. Each test works
 * on a fresh scene whose 100 records are shown in rows 50 high, eight to a page. Gestures are
 * judged mainly by the scene's log, where an empty text means that no handler was reached.
 * VERIFY_SHOWS_MODEL compares the rows with the model after a change.
 */
#include "ViewScene.h"

#include <QSignalSpy>

using namespace tyxtest;

namespace {

// Both on row 2.
constexpr QPoint kOnText(100, 120);
// Both points are 20 below the top of row 2 while the content is at 0. Tests that scroll first
// meet another row there.
constexpr QPoint kOnBareRow(300, 120);

} // namespace

class TestTouchList : public QObject
{
    Q_OBJECT

    std::unique_ptr<ViewScene> m_scene;
    tyxQuickTouchList* m_list = nullptr;

    // Looks at all delegates below the list, not just the visible ones, so a press left behind on
    // a spare row is found too.
    bool anyRowIsPressed() const
    {
        const auto rows = m_list->findChildren<tyxQuickTouchListDelegate*>();
        return std::any_of(rows.begin(), rows.end(), [](auto* row) { return row->pressed(); });
    }

private slots:
    void init()
    {
        m_scene = std::make_unique<ViewScene>("List.qml");
        m_list = static_cast<tyxQuickTouchList*>(m_scene->view);
    }

    void cleanup() { m_scene.reset(); }

    void aTapMakesItsRowCurrentAndClicksIt_data() { addDeviceRows(); }
    void aTapMakesItsRowCurrentAndClicksIt()
    {
        QFETCH(Device, device);
        const auto pointer = makePointer(device, m_scene.get());
        // Moves row 4 under the finger: 120 + 100 = 220, which is 20 deep in the row that starts
        // at 200.
        m_list->setContentY(100);
        pointer->press(kOnText);
        QVERIFY(m_scene->delegate(4)->pressed());
        // Small enough to remain a tap. The log gives the point of release, once in the list as
        // 102, 121 and once in the row as 102, 21.
        pointer->moveTo(kOnText + QPoint(2, 1));
        pointer->release();
        QCOMPARE(m_scene->takeLog(), "clicked 4 at 102 121, tap r4 at 102 21");
        QCOMPARE(m_list->currentRowIndex(), 4);
        QVERIFY(!anyRowIsPressed());
    }

    void aTapReachesItsRowThoughTheRowsShift()
    {
        m_list->setSelectedRowHeight(120);
        VERIFY_SHOWS_MODEL(m_scene);
        // Row 0 is current and 120 high, so row 2 starts at 170 and is hit 20 below its top.
        // Becoming current, it moves up to 100, where the same point would be 70 lower in the row.
        // The tap must still report 20.
        Finger(m_scene.get()).click({300, 190});
        QVERIFY(m_scene->takeLog().contains("tap r2 at 300 20"));
    }

    void aHoldIsNoClick_data() { addDeviceRows(); }
    void aHoldIsNoClick()
    {
        QFETCH(Device, device);
        const auto pointer = makePointer(device, m_scene.get());
        // With dragging on, the hold would pick the row up instead.
        m_scene->eval("view.itemDragEnabled = false; view.pressDelay = 1");
        pointer->press(kOnText);
        // The hold makes the row current, which tells the test that the delay has passed. The
        // release after it must not log a click.
        EVENTUALLY_EQUAL(m_list->currentRowIndex(), 2);
        QVERIFY(!anyRowIsPressed());
        pointer->release();
        QCOMPARE(m_scene->takeLog(), "hold r2 at 100 20");
    }

    void aSteepMoveScrollsAndAPressOnAFlickOnlyStopsIt_data() { addDeviceRows(); }
    void aSteepMoveScrollsAndAPressOnAFlickOnlyStopsIt()
    {
        QFETCH(Device, device);
        const auto pointer = makePointer(device, m_scene.get());
        for (const QPoint& point : {kOnText, kOnBareRow}) {
            m_list->setContentY(0);
            // Made anew for each point and after the jump to 0, so that it counts the one start of
            // this scroll.
            QSignalSpy moving(m_list, &tyxQuickTouchList::movingVerticallyChanged);
            pointer->rest();
            pointer->press({100, 350});
            // At 45 degrees even 2 by 2 takes the press from the row, while the 2 by 1 of the tap
            // test still ends as a tap.
            pointer->moveTo({102, 348});
            QVERIFY(!anyRowIsPressed());
            pointer->glideTo({300, 100}, 6);
            QVERIFY(m_list->contentY() > 100 && m_list->isMovingVertically() && moving.count() == 1);
            pointer->release();
            QVERIFY(m_list->isFlicking());
            // This click lands on a list in motion. It is used up by stopping the flick, and the
            // empty log shows that neither the text nor the bare row got it.
            pointer->click(point);
            QVERIFY(!m_list->isFlicking());
            QCOMPARE(m_scene->takeLog(), "");
        }
    }

    void anInterruptedPressComesToNothing_data()
    {
        QTest::addColumn<QString>("interruption");
        QTest::addColumn<bool>("swiping");
        for (const char* interruption : {"cancel", "view.contentY = 2000", "records.insert(0)",
                                         "view.asynchronous = true", "view.enabled = false"}) {
            QTest::addRow("%s, resting", interruption) << interruption << false;
            QTest::addRow("%s, swiping", interruption) << interruption << true;
        }
    }

    void anInterruptedPressComesToNothing()
    {
        QFETCH(QString, interruption);
        QFETCH(bool, swiping);
        Finger finger(m_scene.get());
        // Makes the hold due as soon as events are processed, so an interruption that failed to
        // cancel it would show up in the log.
        m_list->setPressDelay(0);
        finger.press(kOnBareRow);
        // 280 to the left is beyond the commit distance, so without the interruption the release
        // would commit.
        if (swiping)
            finger.glideTo({20, 120});
        if (interruption == "cancel")
            finger.cancel();
        else
            m_scene->eval(interruption);
        QCoreApplication::processEvents(); // the hold would be due
        finger.release();

        QVERIFY(!anyRowIsPressed());
        // Rows may slide back over time, so each is waited for.
        for (auto* row : m_list->visibleRows())
            EVENTUALLY(row->x() == 0 && !row->property("isSwiping").toBool());
        QCOMPARE(m_scene->takeLog(), "");
    }

    void theCurrentRowStartsAtTheDefaultAndCanBeCleared()
    {
        QCOMPARE(m_list->currentRowIndex(), 0);
        // The default applies when a model is set, so the model is taken away first and put back
        // last.
        m_scene->eval("view.model = null; view.defaultRowIndex = 3; view.currentRowIndexSetPolicy = 3; "
                      "view.model = records");
        QVERIFY(m_scene->row(3)->isCurrentRow() && m_scene->row(3)->isSelectedRow());
        // Clears both the current row and the selection, and no default steps in.
        m_list->setCurrentRowIndex(-1);
        QVERIFY(!m_list->selectionModel()->hasSelection());
        QCOMPARE(m_list->currentRowIndex(), -1);
        VERIFY_SHOWS_MODEL(m_scene);

        // From row 7 a page of 8 would lead to -1, so the move ends at row 0.
        m_scene->eval("view.currentRowIndex = 7; view.scrollPage(true, true)"); // a page is 8 rows
        QCOMPARE(m_list->currentRowIndex(), 0);
    }

    void aReplacedSelectionModelIsLeftAlone()
    {
        RecordModel other;
        QItemSelectionModel selection(m_scene->model.get());
        // The selection model still belongs to the test. Giving the list another model must not
        // point it at that model.
        m_list->setSelectionModel(&selection);
        m_list->setDefaultRowIndex(-1);
        m_list->setModel(&other);
        QCOMPARE(selection.model(), m_scene->model.get());
    }

    void selectTakesAnIndexOfTheModel()
    {
        QVERIFY(m_scene->eval("view.select(records.index(20, 0))").toBool());
        // Row 20 ends at 21 * 50 = 1050. The 400 high view now ends at 1060, so the row has just
        // come into sight from below.
        QCOMPARE(m_list->contentY(), 660.0);
        // With false the row becomes current but the content stays where it was, although row 60
        // is far outside the view.
        QVERIFY(m_list->select(m_scene->model->index(60), false));
        // An invalid index and an index of another model are both refused and leave the current
        // row alone.
        QVERIFY(!m_list->select({}) && !m_list->select(RecordModel(200).index(150)));
        QCOMPARE(m_list->contentY(), 660.0);
        QCOMPARE(m_list->currentRowIndex(), 60);
    }

    void modelDataFollowsTheRecord()
    {
        RecordModel& model = *m_scene->model;
        tyxQuickTouchListDelegate* row = m_scene->delegate(1);
        QSignalSpy changed(row, &tyxQuickTouchListDelegate::modelDataChanged);
        // A role without a name has no place in the map, so nothing is announced.
        model.setData(model.index(1), "unnamed role", Qt::ToolTipRole);
        QCOMPARE(changed.count(), 0);
        model.setData(model.index(1), {}, RecordModel::Note);
        QVERIFY(!row->modelData()->value("note").isValid());
        // The same row item now stands for the record that moved up from row 2, hence "n2" and the
        // second signal.
        model.remove(1);
        QCOMPARE(row->modelData()->value("note").toString(), "n2");
        QCOMPARE(changed.count(), 2);

        // 7 and "007" are equal when compared as numbers. The change must get through all the
        // same.
        model.setData(model.index(1), 7, RecordModel::Name);
        model.setData(model.index(1), "007", RecordModel::Name);
        QCOMPARE(m_scene->text(1), "007");
    }

    void aBindingOnTheMapAloneGetsLateValuesAndRoles()
    {
        m_scene->model->setData(m_scene->model->index(1), {}, RecordModel::Note);
        // Builds the rows anew while the note is empty, so the map starts without a value for it.
        m_scene->eval("view.model = null; view.model = records");
        m_scene->expose("map", m_scene->delegate(1)->modelData());
        // The property serves only as a text that can be bound. The binding reads nothing but the
        // map, so it updates only if the map itself announces the late value.
        m_scene->eval("view.dropTargetKey = Qt.binding(function () { return map.note || 'none' })");
        m_scene->model->setData(m_scene->model->index(1), "late", RecordModel::Note);
        QCOMPARE(m_list->dropTargetKey(), "late");

        // The first record knows only the role "note", and "name" comes with the second. Both rows
        // must then show a name, the first after it is set below.
        m_scene->eval(R"(view.model = Qt.createQmlObject("import QtQuick 2.12; ListModel {}", root);
                         view.model.append({note: "first"}); view.model.append({name: "new role"}))");
        m_scene->eval("view.model.setProperty(0, 'name', 'too')");
        QCOMPARE(m_scene->text(0) + ", " + m_scene->text(1), "too, new role");
    }

    void delegatesSeeTheIdsOfAFileWhoseRootIsTheirOwner()
    {
        Scene scene;
        scene.expose("records", m_scene->model.get());
        QVERIFY(scene.loadText("import 'file:" TEST_DATA_DIR "'; Item { id: page; OwnFileList {} }"));
        // The three items are found by object name. If one was not created, the failure names it.
        for (const char* delegate : {"row", "action", "indicator"})
            QVERIFY2(scene.rootObject()->findChild<QQuickItem*>(delegate), delegate);
    }

    void aRowsOwnHandlerMayReplaceTheModel()
    {
        // Row 22 comes into view with this jump, so the model vanishes while the list is still
        // laying out its rows.
        m_scene->eval(
            "whenShown = function (name) { if (name === 'r22') view.model = null }; view.contentY = 1000");
        runDeferredDeletes();
        QVERIFY(!m_list->model());
        VERIFY_SHOWS_MODEL(m_scene);
    }

    void theSelectionKeepsToTheModelWhateverAHandlerDoesMeanwhile()
    {
        RecordModel other;
        m_scene->expose("spare", &other);
        // The log serves as a stack of functions. Each is popped before it is called, so a change
        // that it makes to the current row does not run it again.
        m_scene->eval("view.currentRowIndexChanged.connect(function () { var f = log.pop(); if (f) f() })");
        m_scene->eval("log.push(function () { view.currentRowIndex = 0 }); view.model = spare");
        QCOMPARE(m_list->selectionModel()->currentIndex(), other.index(0));
        // The handler sets a model while the list is still clearing the old one. The inner call
        // has to win.
        m_scene->eval("log.push(function () { view.model = records }); view.model = null");
        QCOMPARE(m_list->model(), m_scene->model.get());
        QCOMPARE(m_list->selectionModel()->currentIndex(), m_scene->model->index(0));
    }

    void aListWithoutADelegateHasNoRowsYet()
    {
        auto* other = m_scene->byId<tyxQuickTouchList>("other");
        other->setModel(m_scene->model.get());
        QVERIFY(other->visibleRows().isEmpty());
        // The model was there first, so setting the delegate has to fill the view by itself: 400 /
        // 50 = 8 rows.
        m_scene->eval("other.rowDelegate = row");
        QCOMPARE(other->visibleRows().size(), 8);
    }

    void aListWithoutAContextWarns()
    {
        // Created in C++ and not by a QML engine, so it has no context in which a delegate could
        // be created.
        tyxQuickTouchList list;
        list.setRowDelegate(m_list->rowDelegate());
        list.setModel(m_scene->model.get());
        list.setVisible(false);
        list.setRowHeight(50);
        QTest::ignoreMessage(QtWarningMsg,
                             "Unable to create a delegate for TYXTouchList in an invalid context.");
        list.setVisible(true);
        QVERIFY(list.visibleRows().isEmpty());
    }

    void draggingNeedsAHandle()
    {
        QVERIFY(m_list->itemDragEnabled());
        QTest::ignoreMessage(
            QtWarningMsg,
            QRegularExpression("^tyxQuickTouchList.* Unable to enable drag without drag handle"));
        // The other list has no drag handle, so the property must read false right after it was
        // set.
        QVERIFY(!m_scene->eval("other.itemDragEnabled = true; other.itemDragEnabled").toBool());
    }
};

QTEST_MAIN(TestTouchList)
#include "tst_touchlist.moc"
