/*
 * Swipes row 2 of a touch list sideways and checks the action uncovered beneath it: its state, the
 * pixels on screen and the commits in the scene's log. Most tests swipe, perhaps disturb the row
 * or answer a question, then wait until everyRowIsAtRest() and compare the log. The fixture logs a
 * commit and, separately, the end of the animation after it, so a log without "animated" shows
 * that the message is still up. Very long durations freeze such a moment for inspection.
 */
#include "ViewScene.h"

using namespace tyxtest;
using List = tyxQuickTouchList;

namespace {

// Row 2 spans y 100 to 150 while the content is at the top, so both kY and the kY + 20 read by
// colourAt() fall on it.
constexpr int kRow = 2;
constexpr int kY = 120;

} // namespace

/// The fixture's buttons are 100 wide, so a swipe of more than 200 commits.
class TestSwipe : public QObject
{
    Q_OBJECT

    std::unique_ptr<ViewScene> m_scene;

    // Asked of the scene on each call and not kept, since tests remove, shift and rebuild rows.
    tyxQuickTouchListDelegate* row() const { return m_scene->delegate(kRow); }
    QQuickItem* action() const { return row()->getSwipeActionFor(List::SwipeLeft); }
    QString state() const { return action()->state(); }
    QColor colourAt(int x) const { return m_scene->grabWindow().pixelColor(x, kY + 20); }
    // Starts at x 350, so a distance of 300 ends at 50 and passes the commit distance, while 60
    // only opens the button.
    void swipeLeft(int distance) { Finger(m_scene.get()).drag({350, kY}, {350 - distance, kY}); }

    /// Of all row items, the spare ones too.
    bool everyRowIsAtRest() const
    {
        for (const auto* row : m_scene->view->findChildren<tyxQuickTouchListDelegate*>()) {
            for (const auto side : {List::SwipeLeft, List::SwipeRight}) {
                const QQuickItem* action = row->getSwipeActionFor(side);
                // The row's position alone is not enough: after a commit the row is back at 0
                // while its action still shows the message and is busy.
                if (row->isSwipeActive(side) || action->isVisible() || action->property("busy").toBool())
                    return false;
            }
            if (row->x() != 0 || row->isSwiping())
                return false;
        }
        return true;
    }

private slots:
    void init() { m_scene = std::make_unique<ViewScene>("List.qml"); }
    void cleanup() { m_scene.reset(); }

    void aLongSwipeCommits_data() { addDeviceRows(); }
    void aLongSwipeCommits()
    {
        QFETCH(Device, device);
        const auto pointer = makePointer(device, m_scene.get());
        pointer->press({350, kY});
        // Exactly 200, which does not commit yet. The row now lies at -200, so the window is white
        // up to x 200 and red beyond it.
        pointer->glideTo({150, kY});
        QCOMPARE(state(), "ACTIVE");
        QVERIFY(row()->isSwiping() && row()->isCurrentRow());
        QCOMPARE(colourAt(195), QColor(Qt::white));
        QCOMPARE(colourAt(205), QColor(Qt::red));
        pointer->moveTo({149, kY});
        QCOMPARE(state(), "READY_TO_COMMIT");
        // A drag of 600 in all, but the row stops once it has moved by its own width of 400.
        pointer->moveTo({-250, kY});
        QCOMPARE(row()->x(), -400.0);

        // Keeps the message up, so that the committed state can be examined after the release.
        action()->setProperty("doneTextDuration", 1000000);
        pointer->release();
        QCOMPARE(m_scene->takeLog(), "commit r2");
        // A committed action ignores a request to become active again, as the next check shows.
        row()->setSwipeActionState(List::kSwipeActionStateActive, List::SwipeLeft);
        QCOMPARE(state(), "COMMITTED");
        EVENTUALLY_EQUAL(row()->x(), 0.0);
        // The row is back in place, yet red shows at its left end: the action now covers the row.
        QCOMPARE(colourAt(20), QColor(Qt::red));
        QVERIFY(action()->property("busy").toBool());
    }

    void aShortSwipeLeavesAButtonThatCommits_data() { addDeviceRows(); }
    void aShortSwipeLeavesAButtonThatCommits()
    {
        QFETCH(Device, device);
        const auto pointer = makePointer(device, m_scene.get());
        // 60 to the right is short of a commit, so the row settles at 100, the width of the
        // button, and the click at x 50 lands on that button.
        pointer->drag({50, kY}, {110, kY});
        QCOMPARE(row()->getSwipeActionState(List::SwipeRight),
                 m_scene->eval("SwipeActionStateShowsButton").toString());
        EVENTUALLY_EQUAL(row()->x(), 100.0);
        QCOMPARE(colourAt(95), QColor(Qt::blue));
        pointer->click({50, kY});
        EVENTUALLY(everyRowIsAtRest());
        QCOMPARE(m_scene->takeLog(), "commit r2, animated");
    }

    void onlyALevelMoveSwipes()
    {
        Finger finger(m_scene.get());
        finger.press({350, kY});
        // 60 down for 100 across is atan(0.6), about 31 degrees, and counts as scrolling. The 55
        // further down gives about 29 and counts as a swipe.
        finger.moveTo({250, kY + 60}); // 31 degrees
        QCOMPARE(state(), "INACTIVE");
        finger.rest();
        finger.release();
        // A press on a list that still moves would only stop it, so the second attempt waits for
        // the first to die down.
        EVENTUALLY(!m_scene->view->isMoving());
        finger.rest();
        finger.press({350, kY});
        finger.moveTo({250, kY + 55}); // 29 degrees
        QCOMPARE(state(), "ACTIVE");
    }

    void aFirstMoveBeyondTheCommitDistanceShowsTheAction()
    {
        Finger finger(m_scene.get());
        finger.press({350, kY});
        // One single move of 300, so the action has to appear without having passed through
        // shorter distances. The row's right end is then at x 100, just left of the pixel read
        // below.
        finger.moveTo({50, kY});
        QCOMPARE(state(), "READY_TO_COMMIT");
        QCOMPARE(colourAt(110), QColor(Qt::red));
    }

    void anOpenRowClosesWithoutACommit_data()
    {
        QTest::addColumn<QString>("cause");
        // Each cause doubles as the name of its data row. All but the first are scripts for the
        // scene.
        for (const char* cause :
             {"swiping back", "view.currentRowIndex = 5", "records.insert(0)", "action.valid = false",
              "action.enabled = false", "action.abort()", "view.contentY = 2000"})
            QTest::newRow(cause) << cause;
    }

    void anOpenRowClosesWithoutACommit()
    {
        QFETCH(QString, cause);
        m_scene->expose("action", action());
        swipeLeft(60);
        EVENTUALLY_EQUAL(row()->x(), -100.0);
        // Starts at x 200, since the opened row now covers only x 0 to 300.
        if (cause == "swiping back")
            Finger(m_scene.get()).drag({200, kY}, {260, kY});
        else
            m_scene->eval(cause);
        EVENTUALLY(everyRowIsAtRest());
        QCOMPARE(m_scene->takeLog(), "");
    }

    void anInvalidActionNeverCommitsAndADisabledOneNeverMoves()
    {
        // An invalid action may still move with the finger, hence the wait after the swipe. With a
        // disabled one the row must be at rest straight after it, so that check does not wait.
        action()->setProperty("valid", false);
        swipeLeft(300);
        EVENTUALLY(everyRowIsAtRest());
        action()->setProperty("valid", true);
        action()->setEnabled(false);
        swipeLeft(300);
        QVERIFY(everyRowIsAtRest());
        QCOMPARE(m_scene->takeLog(), "");
    }

    void theQuestionBeforeACommit_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("log");
        const auto add = [](const QString& answer, const char* log) {
            QTest::newRow(qPrintable(answer)) << answer << log;
        };
        // A second answer to the same question is ignored: one commit, not two.
        add("log.answer(true); log.answer(true)", "commit r2, animated");
        add("log.answer(false)", "");
        // While the list is visible, moving the current row on withdraws the question. With the
        // list hidden, as in the cases further down, it does not.
        add("view.currentRowIndex = 5; log.answer(true)", "");
        add("view.contentY = 2000; log.answer(true)", "");
        add("view.visible = false; records.insert(0); log.answer(true); view.visible = true", "");

        // The list hidden and its current row moved on, as the dialog that asks may do: the question stays
        // open for as long as the row shows the record it is about.
        const QString away = "view.visible = false; view.currentRowIndex = 7; ";
        add(away + "view.visible = true; log.answer(true)", "commit r2, animated");
        // Inserting at 5 leaves row 2 and its record alone. The changes in the loop below shift,
        // move or replace that record, and a late answer must then commit nothing.
        add(away + "records.insert(5); log.answer(true); view.visible = true", "commit r2, animated");
        for (const char* shift : {"records.insert(0)", "records.remove(0)", "records.move(0, 5)",
                                  "records.refill(100)", "records.sort(0, Qt.DescendingOrder)"})
            add(away + shift + "; log.answer(true); view.visible = true", "");
        add(away + "view.contentY = 2000; view.visible = true; log.answer(true)", "");
    }

    void theQuestionBeforeACommit()
    {
        QFETCH(QString, answer);
        // Keeps the callback instead of calling it, so that the test decides when the answer
        // comes.
        m_scene->eval("ask = function (callback) { log.answer = callback }");
        swipeLeft(300);
        QCOMPARE(state(), "PRE_COMMIT");
        m_scene->eval(answer);
        EVENTUALLY(everyRowIsAtRest());
        QTEST(m_scene->takeLog(), "log");

        // The callback outlives the row it belongs to and is called once more after the rows are
        // gone.
        m_scene->view->setModel(nullptr);
        runDeferredDeletes();
        m_scene->eval("log.answer(true)"); // must not warn
    }

    void theQuestionMayBeAnsweredAtOnce()
    {
        for (const char* answer : {"false", "true"}) {
            // The callback runs inside the call that asks. Of the two rounds only the one answered
            // with true commits.
            m_scene->eval(QString("ask = function (callback) { callback(%1) }").arg(answer));
            swipeLeft(300);
            EVENTUALLY(everyRowIsAtRest());
        }
        QCOMPARE(m_scene->takeLog(), "commit r2, animated");
    }

    void aSwipeDuringTheFadeFinishesTheReset()
    {
        swipeLeft(300);
        // Connected after the release, so the commit goes ahead at normal speed and it is the
        // reset following it that gets stuck.
        connect(action(), &QQuickItem::stateChanged, this,
                [this] { m_scene->rootObject()->setProperty("duration", 1000000); });
        EVENTUALLY_EQUAL(state(), "INACTIVE");
        QCOMPARE(m_scene->takeLog(), "commit r2");

        Finger finger(m_scene.get());
        finger.rest();
        finger.press({350, kY});
        finger.glideTo({300, kY});
        // The new swipe ends the stuck fade at once, which logs "animated", and then moves the row
        // by 50: white up to x 350, red after it.
        QCOMPARE(m_scene->takeLog(), "animated");
        QCOMPARE(colourAt(250), QColor(Qt::white));
        QCOMPARE(colourAt(390), QColor(Qt::red));
    }

    void aCommitMayRemoveItsRow_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<bool>("asynchronous");
        QTest::newRow("among others") << 20 << false;
        // Three rows, so that row 2 is the last one and no other record moves up into its place.
        QTest::newRow("the last") << kRow + 1 << false;
        QTest::newRow("asynchronous") << 20 << true;
    }

    void aCommitMayRemoveItsRow()
    {
        QFETCH(int, rows);
        QFETCH(bool, asynchronous);
        m_scene->model->remove(rows, 100 - rows);
        m_scene->view->setAsynchronous(asynchronous);
        runDeferredDeletes();
        VERIFY_SHOWS_MODEL(m_scene);
        // Removes the record from within the commit, while the action of that very row is still at
        // work.
        m_scene->eval("whenCommitted = function (index) { records.remove(index) }");
        swipeLeft(300);
        EVENTUALLY(everyRowIsAtRest());
        QCOMPARE(m_scene->takeLog(), "commit r2, animated");
        QCOMPARE(m_scene->model->rowCount(), rows - 1);
        VERIFY_SHOWS_MODEL(m_scene);
    }

    void aForcedMessageCommitsNothingAndLeavesTheRowInPlace()
    {
        m_scene->expose("action", action());
        m_scene->eval(
            "duration = 1000000; action.doneTextDuration = 1000000; action.forceCommitMessage(false)");
        // The long durations hold the message, which lies over the row without the row moving.
        EVENTUALLY_EQUAL(colourAt(20), QColor(Qt::red));
        QCOMPARE(row()->x(), 0.0);
        // The second message takes over from the first. Both log their end, neither logs a commit.
        m_scene->eval("duration = 20; action.doneTextDuration = 20; action.forceCommitMessage(true)");
        EVENTUALLY(everyRowIsAtRest());
        QCOMPARE(m_scene->takeLog(), "animated, animated");
    }

    void aPageWithAnOpenActionIsDestroyedWithoutAWarning()
    {
        // The model dies after the page's context and before the list, which then closes the action.
        Scene scene;
        QVERIFY(scene.loadText(R"(Item {
            width: 400; height: 100
            ListModel { id: songs; ListElement { name: "one" } }
            TYXTouchList {
                anchors.fill: parent; model: songs; rowHeight: 50
                rowDelegate: TYXTouchListDelegate { swipeLeftAction: TYXTouchListSwipeAction {} }
            }
        })"));
        // Leaves the action open, as the next check confirms, so that the page is destroyed in
        // that state.
        Finger(&scene).drag({350, 25}, {300, 25});
        QVERIFY(scene.findChild<tyxQuickTouchListDelegate*>()->isSwipeActive(List::SwipeLeft));
        delete scene.rootObject();
    }

    void aSideKeepsItsActionUntilItGetsAProperOne()
    {
        // Tells by turning null when the old action is really deleted.
        const QPointer<QQuickItem> before = action();
        QQmlComponent* proper = row()->swipeLeftAction();
        // Has to come before the call that logs the message. The test also fails if an expected
        // message never arrives.
        QTest::ignoreMessage(QtCriticalMsg, "Failed to instantiate TYXTouchListDelegate's swipe action.");
        row()->setSwipeLeftAction(m_scene->byId<QQmlComponent>("noItem"));
        QTest::ignoreMessage(
            QtCriticalMsg,
            "The type of TYXTouchListDelegate's swipe action must be 'TYXTouchListSwipeAction'.");
        row()->setSwipeLeftAction(m_scene->byId<QQmlComponent>("plainItem"));
        // Null does not remove the action either: it is the same object after all three attempts.
        row()->setSwipeLeftAction(nullptr);
        QCOMPARE(action(), before.data());

        row()->setSwipeLeftAction(proper);
        // The old action is deleted later, not within the setter, so it is looked for only after
        // this.
        runDeferredDeletes();
        QVERIFY(!before);
        // The new action waits just beyond the right end of the 400 wide row.
        QCOMPARE(action()->x(), 400.0);
    }
};

QTEST_MAIN(TestSwipe)
#include "tst_swipe.moc"
