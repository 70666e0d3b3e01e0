/*
 * Tests a drag that a handle item carries out inside the window, following the mouse or one touch
 * point, and reports to drop zones from QML and to listeners in C++. DragScene presses on one item
 * and then has the handle take over, while Column plays the C++ target. The expected strings fix
 * the exact order of entered, moved, exited and drop. Many tests break the drag off at an awkward
 * moment, often from inside a callback, and then ask isAtRest() whether a grab, a visible handle
 * or a zone with a drag is left.
 */
#include "input/tyxQuickTouchDropZone.h"
#include "support/Gestures.h"
#include "support/Scene.h"

#include <QSignalSpy>
#include <QTest>
#include <private/qquickwindow_p.h>

using namespace tyxtest;

namespace {

constexpr QPoint kOrigin(50, 50);
// Zone a begins at x = 100: the point (160, 70) in the window is (60, 70) in the zone.
constexpr QPoint kInA(150, 50);
constexpr QPoint kInB(250, 50);
constexpr QPoint kNowhere(350, 50);
// Passed in place of a touch id, this makes the handle follow the mouse.
constexpr int kNoTouch = -1;

/// A target that keeps a drag within its width, as a list does, and reads the record after each callback.
class Column : public QQuickItem, public tyxQuickTouchDrag::Listener
{
public:
    using Info = tyxQuickTouchDrag::Info;

    Column(QQuickItem* parent, const QRectF& geometry) : QQuickItem(parent)
    {
        setPosition(geometry.topLeft());
        setSize(geometry.size());
    }

    // Once entered, the column keeps the drag while the pointer stays within its left and right
    // edges, however far it is above or below.
    bool capturesHorizontalSpan() const override { return true; }
    void onDragEntered(const Info* info) override { note("entered", info); }
    void onDragMoved(const Info* info) override { note("moved", info); }
    void onDragExited(const Info* info) override { note("exited", info); }
    void onDragDropped(const Info* info) override { note("drop", info); }

    // Empties the log while reading it, so the next call returns just the later entries.
    QString takeLog() { return std::exchange(m_log, {}).join(' '); }
    // Does nothing by default, so note() can call it without a check.
    std::function<void(const QString&)> afterEntry = [](const QString&) {};

private:
    // Logs first, then runs the test's hook, and reads the record last. The hook may have
    // destroyed the handle by then, and the record has to remain readable until the callback
    // returns.
    void note(const QString& entry, const Info* info)
    {
        m_log.append(entry);
        afterEntry(entry);
        QCOMPARE(info->toVariantMap().size(), 3);
    }

    QStringList m_log;
};

/// Starts drags the way a list does: some time after a press that went to another item.
class DragScene : public Scene
{
public:
    [[nodiscard]] bool open()
    {
        // Moves the window off the screen's corner, so that mixing up window and global
        // coordinates shows: (50, 50) in the window becomes (80, 70) on the screen.
        setPosition(30, 20);
        if (!load(TEST_DATA_DIR "/TouchDrag.qml"))
            return false;
        handle = byId<tyxQuickTouchDragHandle>("handle");
        return true;
    }

    void pickUp(Pointer& pointer, const QStringList& keys = {"track"})
    {
        // Forgets the id of an earlier press. A finger's press sets it again through event(),
        // whereas with a mouse it stays at kNoTouch and the handle follows the mouse.
        m_touchId = kNoTouch;
        pointer.rest();
        pointer.press(kOrigin);
        follow(m_touchId, keys);
    }

    // Starts a drag without pressing anything, for tests that have pressed already or that move
    // the handle themselves. The position is global, as the handle expects.
    void follow(int touchId, const QStringList& keys = {"track"})
    {
        handle->startFollowingDrag(byId("origin"), rootObject(), mapToGlobal(kOrigin), touchId, keys);
    }

    QString takeLog() { return eval("log.splice(0).join(' ')").toString(); }

    /// No drag, and nothing left of one.
    bool isAtRest()
    {
        // Asks Qt Quick's private pointer events, because a grab that outlives the drag would
        // swallow later input without showing in the handle's own state.
        for (QQuickPointerEvent* event : QQuickWindowPrivate::get(this)->pointerEventInstances) {
            if (handle && event->exclusiveGrabbers().contains(handle))
                return false;
        }
        // A destroyed handle counts as being at rest, and zones may be null because some tests
        // delete them.
        return (!handle || (!handle->isDragged() && !handle->isVisible())) &&
               !eval("[a, b].some(zone => zone && zone.containsDrag)").toBool();
    }

    int touchId() const { return m_touchId; }

    // Turns null when a test destroys the handle, which isAtRest() and several tests check.
    QPointer<tyxQuickTouchDragHandle> handle;

private:
    // Records the id before the event is delivered. A second finger that joins the first arrives
    // as a TouchUpdate and so does not replace the id being followed.
    bool event(QEvent* event) override
    {
        // Qt numbers the points itself.
        if (event->type() == QEvent::TouchBegin)
            m_touchId = static_cast<QTouchEvent*>(event)->touchPoints().first().id();
        return Scene::event(event);
    }

    int m_touchId = kNoTouch;
};

void addDevices()
{
    QTest::addColumn<Device>("device");
    QTest::newRow("mouse") << Device::Mouse;
    QTest::newRow("finger") << Device::Finger;
}

} // namespace

class TestTouchDrag : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_scene = std::make_unique<DragScene>();
        QVERIFY(m_scene->open());
    }

    void cleanup() { m_scene.reset(); }

    void followsThePointerAndDrops_data() { addDevices(); }
    void followsThePointerAndDrops()
    {
        QFETCH(Device, device);
        const auto pointer = makePointer(device, m_scene.get());
        // The keys differ in case and contain a duplicate on purpose. Against the zone's "track"
        // and "clip", "Track" does not match, and "clip" is listed twice in matchingKeys.
        m_scene->pickUp(*pointer, {"clip", "Track", "bus", "clip"});
        QVERIFY(handle()->isDragged() && handle()->isVisible());
        // The handle is held at its own point (20, 30), which has to lie under the pointer from
        // the start and after each move.
        QCOMPARE(pointIn(handle(), {20, 30}), kOrigin);
        QCOMPARE(handle()->origin(), m_scene->byId("origin"));
        QCOMPARE(handle()->source(), m_scene->rootObject());

        // Still over the origin, where no zone lies, so nothing is logged.
        pointer->moveTo(kOrigin + QPoint(5, 5));
        QVERIFY(handle()->isTouchInSourceItem());
        QCOMPARE(m_scene->takeLog(), "");

        pointer->moveTo(kInA);
        pointer->moveTo({160, 70});
        // Entering a zone brings a move in the same step, so two pointer moves give one entered
        // and two moved.
        QCOMPARE(m_scene->takeLog(), "a.entered a.moved a.moved");
        QCOMPARE(pointIn(handle(), {20, 30}), QPoint(160, 70));
        QVERIFY(!handle()->isTouchInSourceItem());
        QVERIFY(m_scene->eval("a.containsDrag").toBool());

        pointer->release();
        QCOMPARE(m_scene->takeLog(), "a.drop");
        const QVariantMap expected{{"globalPosition", QPointF(m_scene->mapToGlobal({160, 70}))},
                                   {"position", QPointF(60, 70)},
                                   {"payload", "take 1"},
                                   {"dragKeys", QStringList{"clip", "Track", "bus", "clip"}},
                                   {"dropKeys", QStringList{"track", "clip"}},
                                   {"matchingKeys", QStringList{"clip", "clip"}},
                                   {"isHandle", true}};
        QCOMPARE(m_scene->eval("lastInfo").toMap(), expected);
        // One change for the start and one for the end, with none for the moves in between.
        QCOMPARE(m_scene->eval("handle.changes").toInt(), 2);
        QVERIFY(m_scene->isAtRest());
    }

    void aFingerWhoseIdIsUnknownIsFollowedAsTheMouse()
    {
        Finger finger(m_scene.get());
        finger.press(kOrigin);
        // The handle is not told the finger's id, so it has to get by with the mouse events that
        // Qt Quick derives from the touch.
        m_scene->follow(kNoTouch);
        finger.moveTo(kInA);
        finger.release();
        QCOMPARE(m_scene->takeLog(), "a.entered a.moved a.drop");
        QVERIFY(m_scene->isAtRest());
    }

    void leavingAZoneTakesAMoveOfItsOwn()
    {
        Finger finger(m_scene.get());
        m_scene->pickUp(finger);
        finger.moveTo(kInA);
        finger.moveTo(kInB);
        // The move from a to b is used up by leaving a. Zone b is entered with the next one,
        // although that goes just one pixel further.
        QCOMPARE(m_scene->takeLog(), "a.entered a.moved a.exited");
        finger.moveTo(kInB + QPoint(1, 0));
        finger.moveTo(kNowhere);
        finger.release();
        QCOMPARE(m_scene->takeLog(), "b.entered b.moved b.exited");
        QVERIFY(m_scene->isAtRest());
    }

    void theSearchChooses_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("log");
        // Both zones lie at the same place here, and a wins although b is drawn above it.
        QTest::newRow("the earlier sibling, whatever z") << "b.z = 5"
                                                         << "a.entered a.moved a.drop";
        QTest::newRow("nothing hidden") << "group.visible = false"
                                        << "b.entered b.moved b.drop";
        QTest::newRow("nothing disabled") << "group.enabled = false"
                                          << "b.entered b.moved b.drop";
        // The pointer is now outside the group that holds a, so the search does not look at the
        // group's children, even where they stick out.
        QTest::newRow("nothing outside its parent") << "group.width = 1"
                                                    << "b.entered b.moved b.drop";
        // The search stops at a and does not go on to b inside it.
        QTest::newRow("no child of a target") << "b.parent = a; b.x = 0"
                                              << "a.entered a.moved a.drop";
        // Zone a is still the one found. Its keys do not match, and the search does not fall back
        // to b underneath, so nobody hears of the drag.
        QTest::newRow("without regard to keys") << "a.dropKeys = []"
                                                << "";
    }

    void theSearchChooses()
    {
        QFETCH(QString, setup);
        // Moves b exactly over a, so that the row's change decides which of the two is found.
        m_scene->eval("b.x = 100; " + setup);
        Finger finger(m_scene.get());
        m_scene->pickUp(finger);
        finger.moveTo(kInA);
        finger.release();
        QTEST(m_scene->takeLog(), "log");
        QVERIFY(m_scene->isAtRest());
    }

    void aCapturingTargetKeepsTheDragWithinItsWidth()
    {
        // Covers x from 100 to 200 and y from 150 to 200.
        Column column(m_scene->rootObject(), {100, 150, 100, 50});
        Finger finger(m_scene.get());
        m_scene->pickUp(finger);
        finger.moveTo({150, 170});
        // 80 pixels below the column but on its right edge, x = 200, which still counts as inside
        // the span. At 201 the drag is lost.
        finger.moveTo({200, 280});
        QCOMPARE(column.takeLog(), "entered moved moved");
        finger.moveTo({201, 280});
        // Being back within the width is not enough to enter again: the pointer has to be over the
        // column itself.
        finger.moveTo({150, 280});
        QCOMPARE(column.takeLog(), "exited");

        finger.moveTo({150, 170});
        // The point is within the column's width, but another target lies there and takes
        // precedence. Unlike the change between two zones, leaving the column and entering a
        // happen in one move.
        finger.moveTo(kInA);
        QCOMPARE(column.takeLog(), "entered moved exited");
        QCOMPARE(m_scene->takeLog(), "a.entered a.moved");
    }

    void onlyTheFollowedFingerCounts()
    {
        Finger finger(m_scene.get());
        Finger other(m_scene.get());
        m_scene->pickUp(finger);
        finger.moveTo(kInA);
        m_scene->takeLog();

        other.drag(kInA + QPoint(3, 3), kInB); // Starts on the handle.
        other.drag(kOrigin, kInB);
        // This one starts on the scroller, which must still scroll for a second finger while the
        // drag goes on.
        other.drag({50, 280}, {50, 210});
        QVERIFY(m_scene->eval("scroller.contentY").toDouble() > 0);
        QCOMPARE(m_scene->takeLog(), "");
        QCOMPARE(pointIn(handle(), {20, 30}), kInA);

        // The second finger stays down on the handle during the release, and must neither delay
        // the drop nor leave a grab behind.
        other.press(kInA + QPoint(3, 3));
        finger.release();
        QCOMPARE(m_scene->takeLog(), "a.drop");
        QVERIFY(m_scene->isAtRest());
    }

    void aCancelWithoutPointsAborts()
    {
        Finger finger(m_scene.get());
        m_scene->pickUp(finger);
        finger.moveTo(kInA);
        // Ends the drag without a drop: the zone gets an exit, as for an interruption.
        finger.cancel();
        QCOMPARE(m_scene->takeLog(), "a.entered a.moved a.exited");
        QVERIFY(m_scene->isAtRest());
    }

    void aCancelOfTheFollowedPointDrops()
    {
        Finger finger(m_scene.get());
        m_scene->pickUp(finger);
        finger.moveTo(kInA);
        // Built by hand to name the followed point, and sent straight to the handle. Unlike the
        // cancel without points, it has to end in a drop.
        QTouchEvent cancel(QEvent::TouchCancel, nullptr, {}, {},
                           {QTouchEvent::TouchPoint(m_scene->touchId())});
        QCoreApplication::sendEvent(handle(), &cancel);
        QCOMPARE(m_scene->takeLog(), "a.entered a.moved a.drop");
        QVERIFY(m_scene->isAtRest());
    }

    void anInterruptionAborts_data()
    {
        QTest::addColumn<Device>("device");
        QTest::addColumn<QString>("interruption");
        // Four of these are QML scripts. The others are words that the test turns into C++ calls,
        // and "steal" differs by device because mouse and touch points are grabbed separately.
        for (const char* script :
             {"handle.visible = false", "overlay.visible = false", "handle.enabled = false",
              "handle.parent = null", "destroy", "deactivate", "steal", "window hidden"}) {
            QTest::addRow("mouse, %s", script) << Device::Mouse << script;
            QTest::addRow("finger, %s", script) << Device::Finger << script;
        }
    }

    void anInterruptionAborts()
    {
        QFETCH(Device, device);
        QFETCH(QString, interruption);
        const auto pointer = makePointer(device, m_scene.get());
        m_scene->pickUp(*pointer);
        pointer->moveTo(kInA);

        if (interruption == "destroy")
            delete handle();
        else if (interruption == "deactivate")
            handle()->deactivate();
        else if (interruption == "window hidden")
            m_scene->hide();
        else if (interruption != "steal")
            m_scene->eval(interruption);
        else if (device == Device::Mouse)
            m_scene->byId("origin")->grabMouse();
        else
            m_scene->byId("origin")->grabTouchPoints({m_scene->touchId()});
        // The exit has to come with the interruption itself, before the pointer moves again.
        QCOMPARE(m_scene->takeLog(), "a.entered a.moved a.exited");

        // The pointer is still down, but the handle must no longer listen to it.
        pointer->moveTo(kInB);
        pointer->release();
        QCOMPARE(m_scene->takeLog(), "");
        QVERIFY(m_scene->isAtRest());
    }

    void aTargetThatGoesAwayGetsNoDrop_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("movesOn");
        QTest::newRow("disabled, then a move") << "a.enabled = false" << true;
        QTest::newRow("disabled, then the release") << "a.enabled = false" << false;
        QTest::newRow("hidden, then a move") << "group.visible = false" << true;
        QTest::newRow("hidden, then the release") << "group.visible = false" << false;
    }

    void aTargetThatGoesAwayGetsNoDrop()
    {
        QFETCH(QString, change);
        QFETCH(bool, movesOn);
        Finger finger(m_scene.get());
        m_scene->pickUp(finger);
        finger.moveTo(kInA);
        m_scene->eval(change);
        // Disabling a clears containsDrag at once, so both sides are false. Hiding its group
        // leaves a.enabled true, and containsDrag stays true until the next move or release
        // notices.
        QCOMPARE(m_scene->eval("a.containsDrag").toBool(), m_scene->eval("a.enabled").toBool());
        if (movesOn)
            finger.moveTo(kInA + QPoint(1, 0));
        else
            finger.release();
        QCOMPARE(m_scene->takeLog(), "a.entered a.moved a.exited");
        QVERIFY(!m_scene->eval("a.containsDrag").toBool());
    }

    void theDragOutlivesItsTargetAndOrigin()
    {
        Finger finger(m_scene.get());
        m_scene->pickUp(finger);
        finger.moveTo(kInA);
        // A deleted target gets no exit, so the next move is free to enter b straight away.
        // Deleting the origin must not stop the drag, and origin() is null afterwards.
        delete m_scene->byId("a");
        delete m_scene->byId("origin");
        finger.moveTo(kInB);
        finger.release();
        QCOMPARE(m_scene->takeLog(), "a.entered a.moved b.entered b.moved b.drop");
        QVERIFY(!handle()->isDragged() && !handle()->origin());
    }

    void theWindowMayGoDuringTheDrag()
    {
        Column column(m_scene->contentItem(), {100, 150, 100, 50});
        // Gives up the window's ownership of this object on the stack, which it would otherwise
        // delete. The column remains a child item and so can still be found as a target.
        column.setParent(nullptr);
        Finger finger(m_scene.get());
        m_scene->pickUp(finger);
        finger.moveTo({150, 170});
        // Destroys window and handle in the middle of the drag. The column outlives both and still
        // has to receive its exit.
        m_scene.reset();
        QCOMPARE(column.takeLog(), "entered moved exited");
    }

    void aZoneMayEndTheDragFromItsSignal_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("log");
        // Ending the drag from entered skips the move that would have followed, but the zone still
        // gets its exit.
        QTest::newRow("entered") << "a.entered"
                                 << "a.entered a.exited";
        QTest::newRow("moved") << "a.moved"
                               << "a.entered a.moved a.exited";
        QTest::newRow("exited") << "a.exited"
                                << "a.entered a.moved a.exited";
        QTest::newRow("drop") << "b.drop"
                              << "a.entered a.moved a.exited b.entered b.moved b.drop";
    }

    void aZoneMayEndTheDragFromItsSignal()
    {
        QFETCH(QString, entry);
        m_scene->eval(
            QString("afterEntry = entry => { if (entry === '%1') handle.visible = false }").arg(entry));
        Finger finger(m_scene.get());
        m_scene->pickUp(finger);
        // Goes over a, then nowhere, then b, so that each of the four signals comes up if the drag
        // lasts that long.
        for (const QPoint point : {kInA, kNowhere, kInB})
            finger.moveTo(point);
        finger.release();
        QTEST(m_scene->takeLog(), "log");
        // The end must be reported once, even when it is brought about while the handle is busy
        // sending a signal.
        QCOMPARE(m_scene->eval("handle.changes").toInt(), 2);
        QVERIFY(m_scene->isAtRest());
    }

    void aZoneMayLeaveFromItsOwnSignal_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("log");
        // A zone that is gone hears no more, and the drag goes on to the next.
        for (const char* script : {"a.enabled = false", "a.visible = false"}) {
            // A zone that switches itself off on entering still gets the move belonging to that
            // step, and then an exit. A destroyed one gets neither.
            QTest::addRow("entered: %s", script) << "a.entered" << script << "a.entered a.moved a.exited";
            QTest::addRow("moved: %s", script) << "a.moved" << script << "a.entered a.moved a.exited";
        }
        QTest::newRow("entered: destroy") << "a.entered"
                                          << "destroy"
                                          << "a.entered";
        QTest::newRow("moved: destroy") << "a.moved"
                                        << "destroy"
                                        << "a.entered a.moved";
    }

    void aZoneMayLeaveFromItsOwnSignal()
    {
        QFETCH(QString, entry);
        QFETCH(QString, script);
        auto* zone = m_scene->byId<tyxQuickTouchDropZone>("a");
        if (script == "destroy") {
            // The zone is deleted through a C++ connection, whereas the other scripts run in QML
            // after the entry is logged.
            const auto signal = entry == "a.entered" ? &tyxQuickTouchDropZone::dragEntered
                                                     : &tyxQuickTouchDropZone::dragMoved;
            connect(zone, signal, [zone] { delete zone; });
        } else {
            m_scene->eval(QString("afterEntry = entry => { if (entry === '%1') %2 }").arg(entry, script));
        }
        Finger finger(m_scene.get());
        m_scene->pickUp(finger);
        // Leaving a can use up a move, as when going from zone to zone. The step to (151, 50)
        // provides one, so that the move to kInB can enter b.
        for (const QPoint point : {kInA, kInA + QPoint(1, 0), kInB})
            finger.moveTo(point);
        finger.release();
        QFETCH(QString, log);
        QCOMPARE(m_scene->takeLog(), log + " b.entered b.moved b.drop");
        QVERIFY(m_scene->isAtRest());
    }

    void aTargetMayDestroyTheHandleFromItsCallback_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("log");
        QTest::newRow("entered") << "entered"
                                 << "entered exited";
        QTest::newRow("moved") << "moved"
                               << "entered moved exited";
        QTest::newRow("on the way to another target") << "exited"
                                                      << "entered moved exited";
    }

    void aTargetMayDestroyTheHandleFromItsCallback()
    {
        QFETCH(QString, entry);
        Column column(m_scene->rootObject(), {100, 150, 100, 50});
        // Deleting the handle from "entered" or "moved" makes it send "exited" at once, so note()
        // runs a second time inside the first call.
        column.afterEntry = [&](const QString& latest) {
            if (latest == entry)
                delete handle();
        };
        // No pointer is pressed: the test calls handleDragMove() itself, so the handle is
        // destroyed while that method is still running and has to return without using its
        // members.
        m_scene->follow(kNoTouch);
        for (const QPoint point : {QPoint(150, 170), kInA}) {
            if (handle())
                handle()->handleDragMove(m_scene->mapToGlobal(point));
        }
        QTEST(column.takeLog(), "log");
        // Zone a lies at the second point, but must not be entered once the handle is gone, not
        // even when it was destroyed in the exit on the way there.
        QCOMPARE(m_scene->takeLog(), "");
        QVERIFY(m_scene->isAtRest());
    }

    void aNewDragAbortsTheRunningOne()
    {
        Mouse mouse(m_scene.get());
        m_scene->pickUp(mouse);
        mouse.moveTo(kInA);
        // Starts again while the first drag is over a. That one has to be aborted with an exit,
        // and the new one follows the same mouse, still pressed.
        m_scene->follow(kNoTouch);
        QCOMPARE(m_scene->takeLog(), "a.entered a.moved a.exited");
        mouse.moveTo(kInB);
        mouse.release();
        QCOMPARE(m_scene->takeLog(), "b.entered b.moved b.drop");
        // Two drags, each with its own start and end, even though the second begins while the
        // first is running.
        QCOMPARE(m_scene->eval("handle.changes").toInt(), 4);
    }

    void aFlickableAroundTheHandleDoesNotTakeTheDrag_data() { addDevices(); }
    void aFlickableAroundTheHandleDoesNotTakeTheDrag()
    {
        QFETCH(Device, device);
        // Puts origin and overlay inside a scroller wide enough to scroll sideways, which would
        // like to take over a horizontal drag for itself.
        m_scene->eval("scroller.anchors.fill = root; scroller.contentWidth = 900;"
                      "origin.parent = overlay.parent = scroller.contentItem");
        const auto pointer = makePointer(device, m_scene.get());
        m_scene->pickUp(*pointer);
        pointer->glideTo(kInA);
        pointer->release();
        // Gliding sends a number of moves that does not matter here, so just the end of the log is
        // compared.
        QVERIFY(m_scene->takeLog().endsWith("a.drop"));
    }

    void aHandleOutsideAWindowStartsNoDrag()
    {
        QQuickItem parent;
        tyxQuickTouchDragHandle loose;
        const QSignalSpy changes(&loose, &tyxQuickTouchDragHandle::isDraggedChanged);
        // Called once without a parent and once with a parent that has no window itself. Neither
        // may start a drag or emit the signal.
        loose.startFollowingDrag(nullptr, nullptr, {}, kNoTouch, {});
        loose.setParentItem(&parent);
        loose.startFollowingDrag(nullptr, nullptr, {}, kNoTouch, {});
        QVERIFY(!loose.isDragged());
        QCOMPARE(changes.count(), 0);
    }

    void aPayloadOfAnotherTypeIsAChange()
    {
        // The text 'take 2' converts to the bool true, so a setter that compares after converting
        // would see no change and keep the old payload.
        QCOMPARE(m_scene->eval("handle.payload = true; handle.payload = 'take 2'; handle.payload").toString(),
                 "take 2");
    }

    void aDestroyedPayloadBecomesNull()
    {
        // With b as the payload, the handle must no longer react to a being destroyed, but has to
        // turn null when b is.
        m_scene->eval("handle.payload = a; handle.payload = b");
        delete m_scene->byId("a");
        QCOMPARE(handle()->payload().value<QObject*>(), m_scene->byId("b"));
        delete m_scene->byId("b");
        QVERIFY(handle()->payload().isNull());
    }

    void anIdleHandleLetsTouchesThrough()
    {
        // Shows the handle without a drag. It lies above the origin then, and the press has to
        // reach the button underneath.
        m_scene->eval("handle.visible = true");
        Finger finger(m_scene.get());
        finger.press(centreOf(handle()));
        QVERIFY(m_scene->eval("origin.pressed").toBool());
    }

private:
    // Null once the handle is destroyed, but the scene itself must still exist.
    tyxQuickTouchDragHandle* handle() const { return m_scene->handle; }

    std::unique_ptr<DragScene> m_scene;
};

QTEST_MAIN(TestTouchDrag)
#include "tst_touchdrag.moc"
