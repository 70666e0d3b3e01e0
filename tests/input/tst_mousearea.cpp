/*
 * Tests a mouse area that can take the cursor during a drag and report distances instead of
 * positions. While it holds the cursor, the area keeps it at the centre of the screen, so a move
 * is measured from there and the cursor is then put back. The end of the drag returns it to the
 * point of the press. The tests make gestures in a small QML scene that collects the deltas, and
 * compare these and the cursor's place. Further cases cover touch, subclasses and drags cut short
 * by hiding, disabling, destruction or loss of the grab.
 */
#include "input/tyxQuickMouseArea.h"
#include "support/Gestures.h"
#include "support/Scene.h"

#include <QScreen>
#include <QTest>

using namespace tyxtest;

namespace {

constexpr QPoint kPress(70, 60);

/// An area at (50, 50) that lists the deltas it reports.
struct AreaScene : Scene
{
    // The properties are pasted into the body of the area as QML, so several need semicolons
    // between them.
    bool loadArea(const QByteArray& properties)
    {
        return loadText(R"(Item {
            width: 300; height: 200
            property var deltas: []
            property string lastMove
            property int clicks
            TYXMouseArea { id: area; x: 50; y: 50; width: 100; height: 100; )" +
                        properties + R"( }
            Connections {
                target: area
                function onClicked() { ++clicks }
                function onMoved(mouse) {
                    deltas.push(mouse.delta)
                    lastMove = [mouse.x, mouse.y, mouse.button, mouse.buttons, mouse.modifiers, mouse.accepted].join()
                }
            }
        })");
    }

    QString deltas() { return eval("deltas.join()").toString(); }
    QPoint cursor() const { return mapFromGlobal(QCursor::pos()); }
    QPoint screenCentre() const { return mapFromGlobal(screen()->geometry().center()); }
};

/// An area that doubles what it reports and notes what it does with the cursor.
class NotingArea : public tyxQuickMouseArea
{
public:
    using tyxQuickMouseArea::tyxQuickMouseArea;

    QStringList notes;

protected:
    // Doubling makes it visible in the reported deltas that the override was used.
    float getDistance(float dx, float dy) override { return 2 * tyxQuickMouseArea::getDistance(dx, dy); }
    void moveCursorToPosition(const QPoint& position) override
    {
        notes << "warp";
        tyxQuickMouseArea::moveCursorToPosition(position);
    }
    void showMouseCursor() override
    {
        notes << "show";
        tyxQuickMouseArea::showMouseCursor();
    }
    void hideMouseCursor() override
    {
        notes << "hide";
        tyxQuickMouseArea::hideMouseCursor();
    }
};

} // namespace

class TestMouseArea : public QObject
{
    Q_OBJECT

private slots:
    // The halves 2.5 and -2.5 have to become 3 and -3, the same distance on both sides of zero.
    void eventRoundsHalvesAwayFromZero()
    {
        const QMouseEvent press(QEvent::MouseButtonPress, QPointF(2.5, -2.5), Qt::RightButton,
                                Qt::LeftButton | Qt::RightButton, Qt::AltModifier);
        const tyxQuickMouseEvent event(&press);
        QCOMPARE(event.property("x").toInt(), 3);
        QCOMPARE(event.property("y").toInt(), -3);
        QCOMPARE(event.property("delta").toInt(), 0);
        QCOMPARE(event.property("button").toInt(), int(Qt::RightButton));
        QCOMPARE(event.property("buttons").toInt(), int(Qt::LeftButton | Qt::RightButton));
        QCOMPARE(event.property("modifiers").toInt(), int(Qt::AltModifier));
    }

    void isAPlainMouseAreaByDefault()
    {
        AreaScene scene;
        QVERIFY(scene.loadArea("property bool held: containsPress"));
        Mouse mouse(&scene);
        mouse.click(kPress, Qt::RightButton);
        // A right click does not count, as the area takes the left button alone by default.
        QCOMPARE(scene.eval("clicks").toInt(), 0);

        mouse.press(kPress);
        mouse.glideTo(kPress + QPoint(20, 0));
        QVERIFY(scene.eval("area.held").toBool());
        mouse.release();
        QCOMPARE(scene.eval("clicks").toInt(), 1);
        // Without hideCursor the drag reports nothing and the cursor stays where the mouse went.
        QCOMPARE(scene.deltas(), "");
        QCOMPARE(scene.cursor(), kPress + QPoint(20, 0));
    }

    void reportsAlongItsAxisAndPutsTheCursorBack_data()
    {
        QTest::addColumn<QByteArray>("axis");
        QTest::addColumn<QString>("deltas");
        QTest::newRow("x") << QByteArray("TYXMouseArea.XAxis") << "3,2,2,-7";
        // The last offset, (-7, 0), has no vertical part, and a distance of zero is not reported,
        // so four moves give three deltas.
        QTest::newRow("y") << QByteArray("TYXMouseArea.YAxis") << "-3,1,1";
        // Both axes are added up: (3, -3) gives zero and is not reported, (2, 1) gives 3 twice,
        // and (-7, 0) gives -7.
        QTest::newRow("both") << QByteArray("TYXMouseArea.XYAxis") << "3,3,-7";
        // An unknown axis reports nothing, but the cursor must still be held and put back.
        QTest::newRow("unknown") << QByteArray("17") << "";
    }

    void reportsAlongItsAxisAndPutsTheCursorBack()
    {
        QFETCH(QByteArray, axis);
        AreaScene scene;
        QVERIFY(scene.loadArea("hideCursor: TYXMouseArea.OnPressed; dragAxis: " + axis));
        Mouse mouse(&scene);
        mouse.press(kPress);
        QCOMPARE(scene.cursor(), scene.screenCentre());
        for (const QPoint offset : {QPoint(3, -3), QPoint(2, 1), QPoint(2, 1), QPoint(-7, 0)}) {
            mouse.moveBy(offset);
            // The cursor is back at the centre after each move, so the next offset is measured
            // from there and not added to the last.
            QCOMPARE(scene.cursor(), scene.screenCentre());
        }
        mouse.release();
        QTEST(scene.deltas(), "deltas");
        QCOMPARE(scene.cursor(), kPress);
    }

    void aSubclassTakesOverTheCursorAndTheDistance()
    {
        AreaScene scene;
        QVERIFY(scene.loadArea(""));
        // Declared after the scene, so it is destroyed before its parent and is not deleted a
        // second time.
        NotingArea area(scene.rootObject());
        area.setSize({300, 200});
        area.setHideCursor(tyxQuickMouseArea::OnPressed);
        QStringList deltas;
        connect(&area, &tyxQuickMouseArea::moved,
                [&](tyxQuickMouseEvent* mouse) { deltas << QString::number(mouse->delta()); });

        Mouse mouse(&scene);
        mouse.press(kPress);
        QCOMPARE(area.notes.join(' '), "hide warp");
        mouse.moveBy({0, 0}); // At the centre: nothing to report or to put back.
        QCOMPARE(area.notes.join(' '), "hide warp");
        mouse.moveBy({3, 0});
        mouse.release();
        // The press adds hide and warp, the move of 3 a warp to the centre, and the release a warp
        // to the press followed by show. The cursor is thus back in place before it can be seen.
        QCOMPARE(area.notes.join(' '), "hide warp warp warp show");
        // The move of 3 is doubled by the override.
        QCOMPARE(deltas.join(','), "6");
        QCOMPARE(scene.cursor(), kPress);
    }

    void onMovedTakesTheCursorWithTheFirstMove()
    {
        AreaScene scene;
        QVERIFY(scene.loadArea("hideCursor: TYXMouseArea.OnMoved"));
        Mouse mouse(&scene);
        // A click without a move does not engage the area and still counts as a click.
        mouse.click(kPress);
        QCOMPARE(scene.eval("clicks").toInt(), 1);

        mouse.press(kPress);
        QCOMPARE(scene.cursor(), kPress);
        // The first move only takes the cursor to the centre. Its 9 is not reported, which is why
        // the deltas hold just the 4 that follows.
        mouse.moveBy({9, 0});
        QCOMPARE(scene.cursor(), scene.screenCentre());
        mouse.setModifiers(Qt::ShiftModifier);
        mouse.moveBy({4, 0});
        QCOMPARE(scene.deltas(), "4");
        // The handler gets positions relative to the area, which starts at (50, 50), at the moment
        // before the cursor is put back.
        const QPoint local = scene.screenCentre() + QPoint(4, 0) - QPoint(50, 50);
        // The 0 is the button, since a move has none of its own, and the 1 is the left button held
        // down.
        QCOMPARE(scene.eval("lastMove").toString(),
                 QString("%1,%2,0,1,%3,true").arg(local.x()).arg(local.y()).arg(Qt::ShiftModifier));
    }

    void onlyALeftPressOfItsOwnEngages()
    {
        AreaScene scene;
        QVERIFY(scene.loadArea("hideCursor: TYXMouseArea.OnPressed; acceptedButtons: Qt.AllButtons"));
        Mouse mouse(&scene);
        mouse.press(kPress, Qt::RightButton);
        mouse.moveBy({5, 0});
        // The left button joins a press that the right one began, so the area does not engage. The
        // cursor ends 10 to the right, after two free moves of 5.
        mouse.press(mouse.position(), Qt::LeftButton);
        mouse.moveBy({5, 0});
        mouse.release();
        QCOMPARE(scene.deltas(), "");
        QCOMPARE(scene.cursor(), kPress + QPoint(10, 0));
    }

    void aFingerIsMeasuredFromItsLastPosition()
    {
        AreaScene scene;
        QVERIFY(scene.loadArea("hideCursor: TYXMouseArea.OnMoved; dragAxis: TYXMouseArea.YAxis"));
        // In a corner of the screen, away from the window and from the centre, whatever the screen's size.
        const QPoint resting = scene.screen()->availableGeometry().bottomRight();
        QCursor::setPos(resting);
        Finger finger(&scene);
        finger.press(kPress);
        // The move from 60 to 70 engages the area and is not reported. The rest are differences
        // from the last position: 75 - 70, 90 - 75 and 88 - 90.
        for (const int y : {70, 75, 90, 88})
            finger.moveTo({kPress.x(), y});
        finger.release();
        QCOMPARE(scene.deltas(), "5,15,-2");
        // A finger does not move the cursor, so the area has to leave it alone.
        QCOMPARE(QCursor::pos(), resting);
    }

    void aRefusedPressLeavesTheCursor()
    {
        AreaScene scene;
        QVERIFY(scene.loadArea("hideCursor: TYXMouseArea.OnPressed; onPressed: mouse.accepted = false"));
        Mouse mouse(&scene);
        mouse.press(kPress);
        // A press refused by its handler must not take the cursor, even with OnPressed.
        QCOMPARE(scene.cursor(), kPress);
    }

    void anInterruptedDragGivesTheCursorBack_data()
    {
        QTest::addColumn<QByteArray>("interruption");
        QTest::newRow("hidden") << QByteArray("visible = false");
        QTest::newRow("disabled") << QByteArray("enabled = false");
        QTest::newRow("parent disabled") << QByteArray("parent.enabled = false");
        QTest::newRow("taken out") << QByteArray("parent = null");
    }

    void anInterruptedDragGivesTheCursorBack()
    {
        QFETCH(QByteArray, interruption);
        AreaScene scene;
        // The interruption runs inside the handler of the move, so the area has to cope with
        // losing its state while it is still reporting.
        QVERIFY(scene.loadArea("hideCursor: TYXMouseArea.OnPressed; onMoved: " + interruption));
        Mouse mouse(&scene);
        mouse.press(kPress);
        mouse.moveBy({5, 0});
        QCOMPARE(scene.cursor(), kPress);
        mouse.moveBy({5, 0});
        mouse.release();
        // The second move comes after the interruption and adds no delta.
        QCOMPARE(scene.deltas(), "5");
        QVERIFY(!scene.mouseGrabberItem());
    }

    void anAreaThatLosesThePressGivesTheCursorBack_data()
    {
        QTest::addColumn<QString>("loss");
        for (const char* loss : {"destroyed", "destroyed by its own signal", "grab taken", "window hidden"})
            QTest::newRow(loss) << loss;
    }

    void anAreaThatLosesThePressGivesTheCursorBack()
    {
        QFETCH(QString, loss);
        AreaScene scene;
        QVERIFY(scene.loadArea("hideCursor: TYXMouseArea.OnPressed"));
        // The guarded pointer turns null when the area is destroyed, whether by the test or in the
        // middle of its own signal.
        const QPointer<tyxQuickMouseArea> area = scene.byId<tyxQuickMouseArea>("area");
        if (loss == "destroyed by its own signal")
            connect(area, &tyxQuickMouseArea::moved, [&] { delete area; });
        Mouse mouse(&scene);
        mouse.press(kPress);
        mouse.moveBy({5, 0});
        if (loss == "destroyed")
            delete area;
        else if (loss == "grab taken")
            scene.rootObject()->grabMouse();
        else if (loss == "window hidden")
            scene.hide();
        QCOMPARE(scene.cursor(), kPress);
        // Where the grab was taken, the root item must keep it: giving the cursor back may not
        // release a grab that now belongs to another item. In the other cases no grabber is left.
        QCOMPARE(scene.mouseGrabberItem(), loss == "grab taken" ? scene.rootObject() : nullptr);
    }
};

QTEST_MAIN(TestMouseArea)
#include "tst_mousearea.moc"
