/*
 * Sends pointer input to the table fixture and compares the log of reported presses, clicks,
 * double clicks and drags with the expected text. Reading the log with takeLog also empties it, so
 * a comparison covers just the input since the one before. A press on a row is logged at once;
 * whether a click or a drag follows depends on the distance moved, the time held, the button and
 * the state of the view.
 */
#include "ViewScene.h"

using namespace tyxtest;

Q_DECLARE_METATYPE(Qt::MouseButton)

namespace {

// All on row 3.
constexpr QPoint kOnMouseArea(50, 100);
// At contentY 0 row 3 spans y 90 to 110, below a header of 30 and three rows of 20.
constexpr QPoint kOnText(150, 100);
// The three columns end at x 330, so only the row itself lies here.
constexpr QPoint kOnBareRow(380, 100);

} // namespace

class TestColumnMouse : public QObject
{
    Q_OBJECT

    std::unique_ptr<ViewScene> m_scene;

private slots:
    void init() { m_scene = std::make_unique<ViewScene>("Table.qml"); }
    void cleanup() { m_scene.reset(); }

    void aClickReportsItsRowOnceWhateverItLandsOn_data() { addDeviceRows(); }
    void aClickReportsItsRowOnceWhateverItLandsOn()
    {
        QFETCH(Device, device);
        const auto pointer = makePointer(device, m_scene.get());
        // Ten rows of 20 scroll by, so the points meant for row 3 now hit row 13.
        m_scene->view->setContentY(200);
        for (const QPoint& point : {kOnMouseArea, kOnText, kOnBareRow}) {
            pointer->click(point);
            QCOMPARE(m_scene->takeLog(), QString("pressed 13, clicked 13 at %1 100 by 1").arg(point.x()));
        }
        QCOMPARE(m_scene->eval("view.dragRowData.name").toString(), "r13");
    }

    void rightAndDoubleClicksAreReported()
    {
        Mouse mouse(m_scene.get());
        for (const bool interactive : {true, false}) {
            m_scene->view->setInteractive(interactive);
            mouse.click(kOnBareRow, Qt::RightButton);
            QCOMPARE(m_scene->takeLog(), "pressed 3, clicked 3 at 380 100 by 2");
            for (const QPoint& point : {kOnMouseArea, kOnText, kOnBareRow}) {
                mouse.doubleClick(point);
                QCOMPARE(m_scene->takeLog().count("double 3"), 1);
            }
        }
    }

    void aPressMayMoveFourPixels()
    {
        Mouse mouse(m_scene.get());
        // The limit holds for each axis alone: 4 by 4 is about 5.7 pixels long and still a click,
        // while 5 along x is not. The click carries the place of the release.
        mouse.drag(kOnText, kOnText + QPoint(4, -4));
        QCOMPARE(m_scene->takeLog(), "pressed 3, clicked 3 at 154 96 by 1");
        mouse.drag(kOnText, kOnText + QPoint(5, 0));
        QCOMPARE(m_scene->takeLog(), "pressed 3");
    }

    void nothingIsReportedOutsideTheRows()
    {
        Mouse mouse(m_scene.get());
        m_scene->view->setContentY(10); // row 0 is half under the header
        mouse.doubleClick({50, 25});
        mouse.doubleClick({380, 25});
        m_scene->eval("head.resizingColumn = true");
        mouse.click(kOnText);
        m_scene->eval("head.resizingColumn = false; records.refill(3)");
        mouse.click(kOnBareRow);
        QCOMPARE(m_scene->takeLog(), "");
    }

    void aPressThatStopsAFlickIsNoClick()
    {
        Mouse mouse(m_scene.get());
        for (const QPoint& point : {kOnMouseArea, kOnText, kOnBareRow}) {
            mouse.rest();
            mouse.press({380, 200});
            mouse.glideTo({380, 60}, 5);
            mouse.release();
            QVERIFY(m_scene->view->isFlicking());
            mouse.click(point);
            QVERIFY(!m_scene->view->isFlicking());
        }
        QVERIFY(!m_scene->takeLog().contains("clicked"));
    }

    void aHeldPressSelectsAndDragsItsRow()
    {
        Mouse mouse(m_scene.get());
        // Row 7 becomes current before the policy is 16, so it starts out selected and the press
        // has to take the selection away from it.
        m_scene->eval("view.currentRowIndex = 7; view.currentRowIndexSetPolicy = 16;"
                      "view.dragHandler = handler; view.dragStartTime = 1");
        mouse.press(kOnText);
        QVERIFY(duringDrag([&] { mouse.release(); }));
        QCOMPARE(m_scene->takeLog(), "pressed 3, drag r3");
        QCOMPARE(m_scene->view->currentRowIndex(), 3);
        QVERIFY(m_scene->view->isSelectedRow(3) && !m_scene->view->isSelectedRow(7));
    }

    void aPressReleasedOverTheHeaderStartsNoDrag()
    {
        m_scene->eval("view.dragHandler = handler; view.dragStartTime = 0; view.interactive = false");
        Mouse mouse(m_scene.get());
        // The press is on row 0 and the release on the header, whose edge is at 30. With a start
        // time of 0, a timer left running would start the drag in processEvents.
        mouse.drag({50, 35}, {50, 28});
        QCoreApplication::processEvents();
        QCOMPARE(m_scene->takeLog(), "pressed 0");
    }

    void noDragStarts_data()
    {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<QString>("meanwhile");
        QTest::newRow("from the right button") << Qt::RightButton << "";
        QTest::newRow("once the view has scrolled") << Qt::LeftButton << "view.contentY = 5";
        QTest::newRow("with a disabled handler") << Qt::LeftButton << "handler.enabled = false";
    }

    void noDragStarts()
    {
        QFETCH(Qt::MouseButton, button);
        QFETCH(QString, meanwhile);
        Mouse mouse(m_scene.get());
        m_scene->eval("view.dragHandler = handler; view.dragStartTime = 0");
        mouse.press(kOnBareRow, button);
        m_scene->eval(meanwhile);
        QCoreApplication::processEvents();
        QCOMPARE(m_scene->takeLog(), "pressed 3");

        // Read after the change above, which may have set contentY to 5. With a drag handler in
        // place, moving on with the button held must not scroll.
        const double before = m_scene->view->contentY();
        mouse.glideTo({380, 40});
        QCOMPARE(m_scene->view->contentY(), before);
    }
};

QTEST_MAIN(TestColumnMouse)
#include "tst_columnmouse.moc"
