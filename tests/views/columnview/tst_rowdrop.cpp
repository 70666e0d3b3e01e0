/*
 * Drives drags in a touch list with a simulated pointer and checks where a row would be dropped,
 * what the drop handler is told and how the list scrolls near its edges. Each test gets a fresh
 * scene. pickUp() holds row 1 until the list is a drag source, then the test moves the pointer,
 * releases it and compares the scene's log. Rows are 50 high, so with the content at the top a
 * pointer at y 245 is 45 deep in row 4.
 */
#include "ViewScene.h"
#include "views/columnview/touchlist/ScrollSpring.h"

#include <QSignalSpy>

using namespace tyxtest;
using List = tyxQuickTouchList;

class TestRowDrop : public QObject
{
    Q_OBJECT

    std::unique_ptr<ViewScene> m_scene;
    List* m_list = nullptr;
    // A member, because the press made in pickUp() has to last through the moves and the release
    // of the test.
    std::unique_ptr<Pointer> m_pointer;

    QQuickItem* indicator() const { return m_list->findChild<QQuickItem*>("indicator"); }
    QString dropPossible() { return m_scene->eval("ghost.possible").toString(); }

    /// Holds row 1 until it is dragged.
    bool pickUp(Device device = Device::Finger)
    {
        m_pointer = makePointer(device, m_scene.get());
        m_list->setPressDelay(1);
        m_pointer->press({100, 75});
        const bool isDragging = QTest::qWaitFor([this] { return m_list->isDragSource(); }, kPatienceMs);
        // Drops what the press itself logged, so that later comparisons see the drop alone.
        m_scene->takeLog();
        return isDragging;
    }

private slots:
    void init()
    {
        m_scene = std::make_unique<ViewScene>("List.qml");
        m_list = static_cast<List*>(m_scene->view);
    }

    void cleanup()
    {
        // The pointer was made for this scene and so goes first.
        m_pointer.reset();
        m_scene.reset();
    }

    void aHeldRowIsDroppedElsewhere_data() { addDeviceRows(); }
    void aHeldRowIsDroppedElsewhere()
    {
        QFETCH(Device, device);
        QSignalSpy isSource(m_list, &List::isDragSourceChanged);
        // The target is counted with the row still in its old place: moving 1 before 4 + 1 leaves
        // it at 4.
        m_scene->eval("whenDropped = function (from, to) { records.move(from, to + 1) }");
        QVERIFY(pickUp(device));
        QVERIFY(!m_scene->delegate(1)->pressed());
        m_pointer->glideTo({100, 245});
        QVERIFY(m_list->containsDrag());
        QCOMPARE(m_list->contentY(), 0.0);
        QCOMPARE(dropPossible(), "true main");
        QCOMPARE(m_scene->delegate(4)->passingDragInfo().keys().join(' '),
                 "dragKeys dropKeys globalPosition matchingKeys payload");
        QVERIFY(m_scene->delegate(3)->passingDragInfo().isEmpty());

        m_pointer->release();
        QCOMPARE(m_scene->takeLog(), "drop 1 on 4 type 4 keys b, made");
        QCOMPARE(m_scene->text(4), "r1");
        VERIFY_SHOWS_MODEL(m_scene);
        QVERIFY(!m_list->containsDrag() && !indicator()->isVisible());
        QCOMPARE(dropPossible(), "false main");
        // Once when the drag began and once when it ended.
        QCOMPARE(isSource.count(), 2);
    }

    void aRowIsDroppedBelowTheEndOfAnotherList()
    {
        RecordModel few(2);
        m_scene->byId<List>("other")->setModel(&few);
        m_scene->eval("other.rowDelegate = row");
        QVERIFY(pickUp());
        m_pointer->glideTo({600, 75});
        // The two rows of that list end at y 100, so a pointer at 300 is over no row and the drop
        // goes to the last one, row 1.
        m_pointer->glideTo({600, 300});
        QVERIFY(!m_list->containsDrag());
        m_pointer->release();
        // That list has no indicator, and so works out no type.
        QCOMPARE(m_scene->takeLog(), "drop 1 on 1 type 0 keys b, made");
    }

    void thePlaceOnTheRowDecidesTheType()
    {
        struct Case
        {
            int accepted;
            int y; // within row 3
            QRectF indicator;
        };
        const QRectF above(0, 149, 400, 1);
        const QRectF inside(0, 150, 400, 50);
        const QRectF below(0, 200, 400, 1);
        const int between = List::Above | List::Below;
        // With all types accepted, the outer 10 of a 50 high row mean above or below and the
        // middle means inside. With only the two outer types the row is split at its half, between
        // 25 and 26. A single type holds for the whole row.
        const Case cases[] = {{List::Any, 10, above},   {List::Any, 11, inside}, {List::Any, 39, inside},
                              {List::Any, 40, below},   {between, 25, above},    {between, 26, below},
                              {List::Above, 49, above}, {List::Below, 1, below}, {List::None, 20, {}}};
        QVERIFY(pickUp());
        for (const Case& each : cases) {
            m_scene->rootObject()->setProperty("accepted", each.accepted);
            m_pointer->moveTo({100, 150 + each.y});
            const QQuickItem* item = indicator();
            // A hidden indicator counts as an empty rectangle. Accepting no type hides it, yet the
            // drop stays possible, as the next check shows.
            QCOMPARE(item->isVisible() ? QRectF(item->position(), item->size()) : QRectF(), each.indicator);
            QCOMPARE(dropPossible(), "true main");
        }
    }

    void nothingIsDropped_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("movesOn");
        const auto add = [](const char* name, const char* change, bool movesOn) {
            QTest::newRow(name) << change << movesOn;
        };
        // The dragged row carries the key 'b', as the logs of the other tests show, and keys match
        // by case.
        add("without a key of the same case", "dropKeys = ['B']", true);
        add("once dragging is switched off", "view.itemDragEnabled = false", true);
        add("once the handle is gone", "delete", true);
        add("if a handler aborts", "whenDropPossible = function () { view.itemDragEnabled = false }", true);
        add("if a handler takes the model", "whenDropPossible = function () { view.model = null }", true);
        // No move follows here, so the release alone has to find that the drop is off.
        add("on a recycled row", "records.refill(100)", false);
    }

    void nothingIsDropped()
    {
        QFETCH(QString, change);
        QFETCH(bool, movesOn);
        QVERIFY(pickUp());
        m_pointer->moveTo({100, 175});
        QVERIFY(indicator()->isVisible());
        if (change == "delete")
            delete m_list->dragHandle();
        else
            m_scene->eval(change);
        if (movesOn) {
            m_pointer->glideTo({100, 225});
            QVERIFY(!indicator()->isVisible());
        }
        m_pointer->release();
        QCOMPARE(m_scene->takeLog(), "");
        QVERIFY(!m_list->isDragSource() && !m_list->containsDrag());
    }

    void aDropHandlerMayTakeTheModelAway()
    {
        m_scene->eval("whenDropped = function () { view.model = null; view.itemDragEnabled = false }");
        QVERIFY(pickUp());
        m_pointer->moveTo({100, 175});
        m_pointer->release();
        // Deletions put off by the handler's changes happen here, inside the test.
        runDeferredDeletes();
        QCOMPARE(m_scene->takeLog(), "drop 1 on 3 type 1 keys b, made");
    }

    void theListMayBeDestroyedUnderTheDrag()
    {
        QVERIFY(pickUp());
        m_pointer->moveTo({100, 385});
        // From here on m_list dangles, so the rest of the test and cleanup() go through the
        // pointer and the scene only.
        delete m_list;
        m_pointer->moveTo({100, 175});
        m_pointer->release();
        QVERIFY(!m_scene->eval("ghost.isDragged").toBool());
    }

    void aDragNearAnEdgeScrollsToThatEnd()
    {
        m_scene->model->remove(12, 88);
        QVERIFY(pickUp());
        // Near the top edge, but the content is already at its start and has nowhere to scroll.
        m_pointer->moveTo({100, 10});
        QVERIFY(!m_list->isMovingVertically());

        QSignalSpy moving(m_list, &List::movingVerticallyChanged);
        m_pointer->moveTo({100, 389});
        QVERIFY(m_list->isMovingVertically());
        EVENTUALLY(!m_list->isMovingVertically());
        // The 12 rows left are 600 high. At this position y 389 is 599 in the content, 49 deep in
        // row 11, which is why the drop below is of type 4.
        QCOMPARE(m_list->contentY(), 210.0);
        QCOMPARE(moving.count(), 2);
        m_pointer->release();
        QCOMPARE(m_scene->takeLog(), "drop 1 on 11 type 4 keys b, made");
    }

    void theSpeedGrowsWithTheCubeOfTheDepth()
    {
        List::ScrollSpring spring(m_list);
        const auto stepAt = [&](double depth, double zone) {
            // Far from both ends, so that no step is cut short by the start or the end of the
            // content.
            m_list->setContentY(1000);
            spring.setTension(depth, zone);
            spring.tick();
            return m_list->contentY() - 1000;
        };
        // A step is 50 times the cube of depth / zone: half the zone gives 50 * 0.125 = 6.25. The
        // ratio is capped at 1, so a depth of 300 in a zone of 100 still gives 50. The sign of the
        // zone sets the direction.
        QCOMPARE(stepAt(50, -100), -6.25);
        QCOMPARE(stepAt(100, -100), -50.0);
        QCOMPARE(stepAt(300, 100), 50.0);
    }
};

QTEST_MAIN(TestRowDrop)
#include "tst_rowdrop.moc"
