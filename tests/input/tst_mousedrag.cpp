/*
 * Drives a drag zone, its handler and a drop target with simulated mouse and touch input, and
 * checks the order of their signals, the data carried, the picture shown and what happens when one
 * of them goes away mid-drag. A typical test calls pickUp() to press and cross the start distance,
 * then hands duringDrag() the steps that have to run while the drag is in progress. The scene
 * collects its entries in a log that takeLog() empties, so a comparison covers what happened since
 * the previous one. Scene, mouse and handler are shared members, set up by init() and checked for
 * leftovers by cleanup().
 */
#include "input/tyxQuickDragZone.h"
#include "input/tyxQuickDropZone.h"
#include "support/Gestures.h"
#include "support/Scene.h"

#include <QGuiApplication>
#include <QMimeData>
#include <QSignalSpy>
#include <QStyleHints>
#include <QTest>

using namespace tyxtest;

namespace {

constexpr QPoint kInZone(20, 50);
constexpr QPoint kOnButton(20, 150);
constexpr QPoint kNowhere(200, 100);
constexpr QPoint kInTarget(350, 100);
// Upper limit for waits that poll a condition. They return as soon as it holds, so the large value
// costs time only when a test fails.
constexpr int kPatienceMs = 30000;
const char kType[] = "semicolon-separated-list/takes";

// Read from the platform's style hints at call time, because the distance differs between systems.
// Adding it to a point moves that point just far enough to the right to start a drag.
QPoint dragDistance()
{
    return {QGuiApplication::styleHints()->startDragDistance(), 0};
}

} // namespace

// Qt Test runs the slots in the order they are declared, which the tap test below depends on.
class TestMouseDrag : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_scene = std::make_unique<Scene>();
        m_mouse = std::make_unique<Mouse>(m_scene.get());
        QVERIFY(m_scene->load(TEST_DATA_DIR "/MouseDrag.qml"));
        m_handler = m_scene->byId<tyxQuickDragHandler>("handler");
    }

    // Fails the test if it leaves a drag, a mouse grab or a cursor override behind, as these would
    // carry over into the next one.
    void cleanup()
    {
        m_mouse->release();
        // Takes the pointer off the zone, since hovering there overrides the cursor and the last
        // check would fail.
        m_mouse->moveTo(kNowhere);
        // The local owner destroys the scene on leaving the function, even when one of the checks
        // below returns early.
        const auto scene = std::move(m_scene);
        QVERIFY(!runningDrag());
        // The handler is null here after the tests that destroy it or its scene.
        QVERIFY(!m_handler || !m_handler->isDragging());
        QVERIFY(!scene->mouseGrabberItem());
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    // First, because it is about a process that has not seen a mouse yet.
    void aTapIsAClickAndNoDrag()
    {
        // The entry holds the position and then the button, 1 for Qt::LeftButton and 2 for
        // Qt::RightButton. A tap has to count as the left button.
        Finger(m_scene.get()).click(kInZone);
        QCOMPARE(takeLog(), "clicked 20 50 1 true");
    }

    void carriesItsDataFromPressToDrop()
    {
        // With MoveAction as the default, the drop has to report 2, the value of Qt::MoveAction.
        // Tests that leave the actions alone expect 1, Qt::CopyAction, and a drag without a drop
        // reports 0, Qt::IgnoreAction.
        m_scene->eval("handler.supportedActions = Qt.CopyAction | Qt.MoveAction;"
                      "handler.defaultAction = Qt.MoveAction");
        m_mouse->press(kInZone);
        // One pixel short of the start distance: if that is 10, a move by 9 must log nothing, and
        // the next move, by 10, must start the drag.
        m_mouse->moveTo(kInZone + dragDistance() - QPoint(1, 0));
        QCOMPARE(takeLog(), "");
        m_mouse->moveTo(kInZone + dragDistance());
        // Asking again while the drag is already under way must not report a second start.
        m_handler->executeDrag();
        QVERIFY(m_handler->isDragging());
        QCOMPARE(takeLog(), "started");

        QVERIFY(duringDrag([this] { dropOnTarget(); }));
        QCOMPARE(takeLog(), "enter, drop, finished 2");
        // Two entries, one with letters outside ASCII, so that a mistake in splitting or encoding
        // the list shows.
        const QStringList takes{"Grüße", "take 2"};
        QCOMPARE(m_scene->eval("dropped").toMap().value(kType).toStringList(), takes);
        QCOMPARE(m_scene->eval("finishedWith").toMap().value(kType).toStringList(), takes);

        // The zone has to be ready for an ordinary click once a drag is over.
        m_mouse->click(kInZone);
        QCOMPARE(takeLog(), "clicked 20 50 1 true");
    }

    void aPressHeldStillStartsADrag()
    {
        // No move follows the press, so the short delay alone has to start the drag. It is
        // released over no target and therefore finishes with 0.
        m_scene->eval("zone.startDragDelay = 1");
        m_mouse->press(kInZone);
        QVERIFY(duringDrag([this] { m_mouse->release(); }));
        QCOMPARE(takeLog(), "started, finished 0");
    }

    void aReleaseInsideBeforeAnyDragIsAClick()
    {
        m_mouse->click(kInZone, Qt::RightButton);
        // Pressed at x = 98 and released at 102, this adds neither a click nor a start to the log
        // below.
        m_mouse->drag({98, 50}, {102, 50});
        // The button handles its own click, and the zone must not report one as well.
        m_mouse->click(kOnButton);
        QCOMPARE(takeLog(), "clicked 20 50 2 true, button");

        const QSignalSpy changes(m_scene->byId("zone"), SIGNAL(acceptedMouseButtonsChanged()));
        // Setting the same value a second time must not emit the signal again, hence one change
        // for two assignments.
        m_scene->eval("zone.acceptedMouseButtons = Qt.LeftButton; zone.acceptedMouseButtons = Qt.LeftButton");
        QCOMPARE(changes.count(), 1);
        m_mouse->click(kInZone, Qt::RightButton);
        QCOMPARE(takeLog(), "");

        // Without a handler there is nothing to drag, so a press that travels 60 pixels is still a
        // click, reported where it was released.
        m_scene->eval("zone.dragHandler = null");
        m_mouse->drag(kInZone, {80, 50});
        QCOMPARE(takeLog(), "clicked 80 50 1 true");
    }

    void aDragFromAChildIsNoClickForIt()
    {
        pickUp(kOnButton);
        QVERIFY(duringDrag([this] { m_mouse->release(); }));
        // The button saw the press but must lose it to the drag. Its state is polled because it
        // may change a little later, and the log shows that it did not count as a click.
        QTRY_VERIFY_WITH_TIMEOUT(!m_scene->eval("button.pressed").toBool(), kPatienceMs);
        QCOMPARE(takeLog(), "started, finished 0");
    }

    void aStolenPressStartsNoDrag_data()
    {
        QTest::addColumn<QPoint>("press");
        QTest::newRow("from the zone") << kInZone;
        QTest::newRow("from a child") << kOnButton;
    }

    void aStolenPressStartsNoDrag()
    {
        QFETCH(QPoint, press);
        m_scene->eval("zone.startDragDelay = 0");
        m_mouse->press(press);
        // Another item takes the mouse grab before the event loop has run again.
        m_scene->byId("target")->grabMouse();
        // Lets whatever the press has queued run, so that the empty log does not come from looking
        // too early.
        QCoreApplication::processEvents();
        QCOMPARE(takeLog(), "");
    }

    void theHandlerKeepsEveryTypeUntilItIsCleared()
    {
        // Changing the type after the data is set files the same data under the new type and keeps
        // the old entry. The number 42 reaches the target as the text "42" under both.
        m_scene->eval("handler.clearMimeData(); zone.mimeType = 'a/first'; zone.mimeData = 42;"
                      "zone.mimeType = 'a/second'");
        pickUp();
        QVERIFY(duringDrag([this] { dropOnTarget(); }));
        const QVariantMap expected{{"a/first", QByteArray("42")}, {"a/second", QByteArray("42")}};
        QCOMPARE(m_scene->eval("dropped").toMap(), expected);
    }

    void showsAPictureOfTheDelegate_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<double>("pixelRatio");
        QTest::addColumn<QPoint>("hotSpot");
        // The default hot spot is the middle of the bottom edge: (50, 40) in a picture of 100 by
        // 40. Scaling by 2 moves it to (100, 80).
        QTest::newRow("plain") << "" << QSize(100, 40) << 1.0 << QPoint(50, 40);
        QTest::newRow("handler hidden")
            << "handler.visible = false" << QSize(100, 40) << 1.0 << QPoint(50, 40);
        QTest::newRow("scaled") << "handler.scale = 2" << QSize(200, 80) << 1.0 << QPoint(100, 80);
        // The picture keeps its proportions inside the texture: 100 by 40 fits 200 by 200 at a
        // factor of 2, giving 200 by 80 pixels. That factor becomes the pixel ratio, so the hot
        // spot stays at (50, 40).
        QTest::newRow("square texture")
            << "handler.textureSize = Qt.size(200, 200)" << QSize(200, 80) << 2.0 << QPoint(50, 40);
        QTest::newRow("hot spot at 0")
            << "handler.hotSpot = Qt.point(0, 0)" << QSize(100, 40) << 1.0 << QPoint();
        // 9.6 is rounded to 10 before scaling, and 10 * 1.5 = 15. Rounding afterwards would turn
        // 14.4 into 14.
        QTest::newRow("hot spot scaled") << "handler.hotSpot = Qt.point(9.6, 4); handler.scale = 1.5"
                                         << QSize(150, 60) << 1.0 << QPoint(15, 6);
        QTest::newRow("made anew") << "handler.delegate = handler.delegate" << QSize(100, 40) << 1.0
                                   << QPoint(50, 40);
        // A delegate without a size, or no delegate at all, must still allow the drag, with a null
        // pixmap and the hot spot at the origin.
        QTest::newRow("of size 0") << "pictureSize = Qt.size(0, 0)" << QSize(0, 0) << 1.0 << QPoint();
        QTest::newRow("none") << "handler.delegate = null" << QSize(0, 0) << 1.0 << QPoint();
    }

    void showsAPictureOfTheDelegate()
    {
        QFETCH(QString, setup);
        m_scene->eval(setup);
        const auto [pixmap, hotSpot] = dragPicture();
        QTEST(pixmap.size(), "size");
        QTEST(double(pixmap.devicePixelRatio()), "pixelRatio");
        QTEST(hotSpot, "hotSpot");
        if (pixmap.isNull())
            return;
        // Red near the top and blue near the bottom show that the picture is filled and not upside
        // down.
        QCOMPARE(pixmap.toImage().pixelColor(5, 5), QColor(Qt::red));
        QCOMPARE(pixmap.toImage().pixelColor(5, pixmap.height() - 5), QColor(Qt::blue));
    }

    void thePictureShowsLastMinuteChanges()
    {
        // Runs a whole drag per call, so each comparison looks at a newly made picture.
        const auto topColor = [this] { return dragPicture().first.toImage().pixelColor(5, 5); };
        QCOMPARE(topColor(), QColor(Qt::red));
        m_scene->grabWindow(); // Nothing else is left to repaint.
        m_scene->eval("topColor = 'black'");
        QCOMPARE(topColor(), QColor(Qt::black));
        // The colour changes from within the started signal, so the picture has to be taken after
        // that signal has been handled.
        m_scene->eval("afterEntry = entry => { if (entry === 'started') topColor = 'yellow' }");
        QCOMPARE(topColor(), QColor(Qt::yellow));
    }

    void thePictureDoesNotStayInTheWindow()
    {
        // Lays the handler over the zone, where a delegate left in the window would cover the
        // white pixel tested below.
        m_scene->eval("handler.anchors.fill = zone");
        // The second time, the texture is up to date and asks for no repaint of its own.
        for (int drag = 0; drag < 2; ++drag) {
            dragPicture();
            QCOMPARE(m_scene->grabWindow().pixelColor(kInZone), QColor(Qt::white));
        }
    }

    void aPressThatEndsBeforeTheStartFinishesWithoutADrag_data()
    {
        QTest::addColumn<Device>("device");
        QTest::newRow("mouse") << Device::Mouse;
        QTest::newRow("finger") << Device::Finger;
    }

    void aPressThatEndsBeforeTheStartFinishesWithoutADrag()
    {
        QFETCH(Device, device);
        // Press, move and release follow one another before the drag can begin. The handler still
        // has to pair its start with a finish, and to pass on both takes.
        makePointer(device, m_scene.get())->drag(kInZone, {80, 50});
        QVERIFY(finishes());
        QCOMPARE(takeLog(), "started, finished 0");
        QCOMPARE(m_scene->eval("finishedWith").toMap().value(kType).toStringList().size(), 2);
    }

    void aDragBegunByAFingerEndsWithIt()
    {
        Finger finger(m_scene.get());
        finger.press(kInZone);
        finger.glideTo({80, 50});
        QVERIFY(duringDrag([&] { finger.release(); }));
        QCOMPARE(takeLog(), "started, finished 0");
    }

    void aHandlerThatNoFrameWillReachFinishes_data()
    {
        QTest::addColumn<QString>("script");
        // The handler cannot wait for a frame in these cases, as it has no window or the window is
        // hidden. It has to give up by itself, or isDragging() would stay true.
        QTest::newRow("no window") << "handler.parent = null; handler.executeDrag()";
        QTest::newRow("window hidden before") << "view.hide(); handler.executeDrag()";
        QTest::newRow("window hidden after") << "handler.executeDrag(); view.hide()";
    }

    void aHandlerThatNoFrameWillReachFinishes()
    {
        QFETCH(QString, script);
        m_scene->expose("view", m_scene.get());
        m_scene->eval(script);
        QVERIFY(finishes());
        QCOMPARE(takeLog(), "started, finished 0");
    }

    void aSecondHandlerLeavesTheRunningDragAlone()
    {
        tyxQuickDragHandler second(m_scene->rootObject());
        pickUp();
        QVERIFY(duringDrag([&] {
            // The second handler has to end its own attempt, without cancelling the drag of the
            // first or replacing its data.
            second.executeDrag();
            QTRY_VERIFY_WITH_TIMEOUT(!second.isDragging(), kPatienceMs);
            dropOnTarget();
        }));
        QCOMPARE(takeLog(), "started, enter, drop, finished 1");
    }

    void aPartyMayLeaveFromInsideASignal_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("log");
        for (const char* script : {"zone.visible = false", "zone.enabled = false", "zone.parent = null",
                                   "handler.enabled = false"}) {
            // What a party's exit does depends on the moment: at the start no drag runs, after
            // entering the target gets a leave, and after the drop the result stands, so 1 is
            // still reported.
            QTest::addRow("started: %s", script) << "started" << script << "started, finished 0";
            QTest::addRow("enter: %s", script) << "enter" << script << "started, enter, leave, finished 0";
            QTest::addRow("drop: %s", script) << "drop" << script << "started, enter, drop, finished 1";
        }
        for (const char* script : {"target.visible = false", "target.enabled = false"}) {
            QTest::addRow("enter: %s", script) << "enter" << script << "started, enter, leave, finished 0";
            QTest::addRow("drop: %s", script) << "drop" << script << "started, enter, drop, finished 1";
        }
    }

    void aPartyMayLeaveFromInsideASignal()
    {
        QFETCH(QString, entry);
        QFETCH(QString, script);
        m_scene->eval(QString("afterEntry = entry => { if (entry === '%1') %2 }").arg(entry, script));
        pickUp();
        // The rows need different drivers. After "started" no drag may run at all, and after
        // "enter" the zone or handler ends the drag without a release.
        if (entry == "started")
            QVERIFY(finishes());
        else if (entry == "enter")
            QVERIFY(duringDrag([&] {
                m_mouse->moveTo(kInTarget);
                if (script.startsWith("target")) // The drag goes on without it, to the release.
                    m_mouse->release();
            }));
        else
            QVERIFY(duringDrag([this] { dropOnTarget(); }));
        QTEST(takeLog(), "log");
    }

    void aPartyMayBeDestroyedDuringTheDrag_data()
    {
        QTest::addColumn<QString>("party");
        QTest::addColumn<QString>("log");
        // Neither this row nor the next expects a finish: the handler that would report it is
        // gone, since a zone deletes the handler it holds.
        QTest::newRow("zone") << "zone"
                              << "started, enter, leave";
        QTest::newRow("handler") << "handler"
                                 << "started, enter, leave";
        // A destroyed target cannot log a leave, but the handler is still there to report the end.
        QTest::newRow("target") << "target"
                                << "started, enter, finished 0";
    }

    void aPartyMayBeDestroyedDuringTheDrag()
    {
        QFETCH(QString, party);
        pickUp();
        QVERIFY(duringDrag([&] {
            m_mouse->glideTo(kInTarget);
            delete m_scene->byId(party);
            if (party == "target")
                m_mouse->release();
        }));
        QTEST(takeLog(), "log");
    }

    void theWindowMayGoDuringTheDrag()
    {
        pickUp();
        QVERIFY(duringDrag([this] {
            m_mouse->moveTo({1000, 1000}); // Over the window, Qt would send it a leave when it is gone.
            // The new scene is built before the assignment destroys the old one, and leaves
            // cleanup() an empty scene to work on.
            m_scene = std::make_unique<Scene>();
        }));
    }

    void aHandlerMayBeDestroyedFromItsOwnSignal_data()
    {
        QTest::addColumn<bool>("atStart");
        QTest::newRow("started") << true;
        QTest::newRow("finished") << false;
    }

    void aHandlerMayBeDestroyedFromItsOwnSignal()
    {
        QFETCH(bool, atStart);
        const auto destroy = [this] { delete m_handler; };
        if (atStart)
            connect(m_handler, &tyxQuickDragHandler::dragStarted, destroy);
        else
            connect(m_handler, &tyxQuickDragHandler::dragFinished, destroy);
        pickUp();
        // A handler destroyed at the start never gets as far as a drag, so there is nothing to
        // wait for.
        if (!atStart)
            QVERIFY(duringDrag([this] { dropOnTarget(); }));
        // The zone must not hold on to a pointer to the deleted handler.
        QVERIFY(!m_scene->byId<tyxQuickDragZone>("zone")->dragHandler());
    }

    void aTargetMayBeDestroyedFromItsOwnSignal_data()
    {
        QTest::addColumn<bool>("atDrop");
        QTest::newRow("move") << false;
        QTest::newRow("drop") << true;
    }

    void aTargetMayBeDestroyedFromItsOwnSignal()
    {
        QFETCH(bool, atDrop);
        auto* target = m_scene->byId<tyxQuickDropZone>("target");
        // The target is deleted while it is still emitting. After a drop the action already
        // counts, so 1 is reported; after a move no target is left and the result is 0.
        connect(target, atDrop ? &tyxQuickDropZone::drop : &tyxQuickDropZone::dragMove,
                [target] { delete target; });
        pickUp();
        QVERIFY(duringDrag([this] { dropOnTarget(); }));
        QCOMPARE(takeLog(), atDrop ? "started, enter, drop, finished 1" : "started, enter, finished 0");
    }

    void aTargetSwitchedOffAfterTheLastMoveGetsNoDrop()
    {
        pickUp();
        QVERIFY(duringDrag([this] {
            m_mouse->glideTo(kInTarget);
            // No mouse move follows, so the release itself must not rely on the target found by
            // the last one.
            m_scene->eval("target.enabled = false");
            m_mouse->release();
        }));
        QCOMPARE(takeLog(), "started, enter, leave, finished 0");
    }

    void theZoneDeletesOnlyTheHandlerItHolds()
    {
        auto zone = std::make_unique<tyxQuickDragZone>();
        const QPointer<tyxQuickDragHandler> last = new tyxQuickDragHandler;
        zone->setDragHandler(m_handler);
        zone->setDragHandler(last);
        // The replaced handler keeps the zone as its visual parent, yet must survive it: being a
        // child item does not make it the zone's to delete.
        QCOMPARE(m_handler->parentItem(), zone.get());
        zone.reset();
        QVERIFY(m_handler && !last);
    }

    void hoveringOverridesTheCursor_data()
    {
        QTest::addColumn<QString>("end");
        for (const char* end :
             {"leave", "destroy", "zone.visible = false", "zone.enabled = false", "view.hide()"})
            QTest::newRow(end) << end;
    }

    void hoveringOverridesTheCursor()
    {
        QFETCH(QString, end);
        m_scene->expose("view", m_scene.get());
        // Puts the host's own cursor on the stack first. The zone's override goes on top, and has
        // to be removed exactly once however the hover ends.
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        m_mouse->moveTo(kInZone);
        QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::SizeAllCursor);
        if (end == "leave")
            m_mouse->moveTo(kNowhere);
        else if (end == "destroy")
            delete m_scene->byId("zone");
        else
            m_scene->eval(end);
        QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);

        // The host's own override survives the leave that Qt sends later.
        m_mouse->moveTo(kInTarget);
        QVERIFY(QGuiApplication::overrideCursor());
        // Removes the host's override, which cleanup() would otherwise report.
        QGuiApplication::restoreOverrideCursor();
    }

private:
    // splice(0) takes the entries out of the log as it returns them, so a second call gives an
    // empty string.
    QString takeLog() { return m_scene->eval("log.splice(0).join(', ')").toString(); }

    // Leaves the button down with the drag requested. Callers go on with duringDrag() or
    // finishes(), which let it run or end.
    void pickUp(const QPoint& position = kInZone)
    {
        m_mouse->rest();
        m_mouse->press(position);
        m_mouse->moveTo(position + dragDistance());
    }

    void dropOnTarget()
    {
        m_mouse->glideTo(kInTarget);
        m_mouse->release();
    }

    /// Whether the handler finishes without having run a drag.
    bool finishes()
    {
        bool ranDrag = false;
        // A drag blocks in an event loop of its own, so the check runs from a timer. Cancelling a
        // drag that did start lets the wait return and report failure.
        QTimer poll;
        connect(&poll, &QTimer::timeout, [&] {
            ranDrag |= runningDrag() != nullptr;
            QDrag::cancel();
        });
        poll.start(1);
        return QTest::qWaitFor([this] { return !m_handler->isDragging(); }, kPatienceMs) && !ranDrag;
    }

    std::pair<QPixmap, QPoint> dragPicture()
    {
        std::pair<QPixmap, QPoint> picture;
        pickUp();
        const bool ran = duringDrag([&] {
            picture = {runningDrag()->pixmap(), runningDrag()->hotSpot()};
            m_mouse->release();
        });
        // QVERIFY contains a plain return, which a function with a return value cannot use. After
        // a failure the caller goes on with an empty picture.
        QTest::qVerify(ran, "ran", "", __FILE__, __LINE__);
        return picture;
    }

    std::unique_ptr<Scene> m_scene;
    std::unique_ptr<Mouse> m_mouse;
    // Tests delete the handler directly, with its zone or with the scene, and this pointer then
    // turns null.
    QPointer<tyxQuickDragHandler> m_handler;
};

QTEST_MAIN(TestMouseDrag)
#include "tst_mousedrag.moc"
