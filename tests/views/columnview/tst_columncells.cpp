/*
 * Loads a column view from a QML fixture, changes its record model, columns or delegates, and
 * checks what the rows and cells then show. The scene is rebuilt for each test, and cells are
 * reached through their row. The asynchronous tests hook the model's onFetched callback, which
 * runs on a pool thread during a fetch, and use semaphores to hold or observe the fetch at that
 * point. The tests that block pool threads drain the pool before they return, as the callbacks
 * refer to their locals.
 */
#include "ViewScene.h"
#include "views/columnview/tyxQuickColumnViewCell.h"

#include <QSemaphore>
#include <QSignalSpy>
#include <QThreadPool>

#include <atomic>

class TestColumnCells : public QObject
{
    Q_OBJECT

    std::unique_ptr<ViewScene> m_scene;
    RecordModel* m_model = nullptr;

    tyxQuickColumnViewCell* cell(int row, int column) const { return m_scene->row(row)->cells().at(column); }

private slots:
    // The test that blocks the pool starts two tasks to fill it, so the two numbers must change
    // together.
    void initTestCase() { QThreadPool::globalInstance()->setMaxThreadCount(2); }

    void init()
    {
        m_scene = std::make_unique<ViewScene>("Table.qml");
        m_model = m_scene->model.get();
    }

    void cleanup() { m_scene.reset(); }

    void aRowWithoutAValueShowsNone()
    {
        m_model->setData(m_model->index(2), {}, RecordModel::Note);
        QCOMPARE(m_scene->text(2, "note"), "");

        // Row 50 is off screen here, so its value goes before a cell shows it. Scrolling by 1000,
        // which is 50 rows of 20, brings it up in a recycled row, where the former text must not
        // linger.
        m_model->setData(m_model->index(50), {}, RecordModel::Note);
        m_scene->view->setContentY(1000);
        QCOMPARE(m_scene->text(50, "note"), "");
        QCOMPARE(m_scene->text(51, "note"), "n51");
    }

    void onlyARealChangeIsNotified()
    {
        m_model->setData(m_model->index(2), 7, RecordModel::Note);
        QSignalSpy row(m_scene->row(2), &tyxQuickColumnViewRow::dataChanged);
        QSignalSpy note(cell(2, 1), &tyxQuickColumnViewCell::cellDataChanged);
        m_model->setData(m_model->index(2), 7, RecordModel::Note);
        QCOMPARE(row.count() + note.count(), 0);
        // Both 7 and "007" read as the integer 7, so comparing them as numbers would miss this
        // change of text.
        m_model->setData(m_model->index(2), "007", RecordModel::Note);
        QCOMPARE(m_scene->text(2, "note"), "007");
        QCOMPARE(m_scene->row(2)->getIntData(RecordModel::Note), 7);
    }

    void writesGoToTheModelOrAreTakenBack()
    {
        cell(1, 1)->setCellData("written");
        QCOMPARE(m_model->index(1).data(RecordModel::Note).toString(), "written");
        cell(1, 1)->setCellData("refused");
        QCOMPARE(m_scene->text(1, "note"), "written");

        // The third column has no place in the record to write to: the name must stay as it was
        // and the cell must drop the value.
        cell(1, 2)->setCellData("stray");
        QCOMPARE(m_model->nameAt(1), "r1");
        QVERIFY(!cell(1, 2)->cellData().isValid());
    }

    void cellsFollowTheirColumn()
    {
        QSignalSpy editable(cell(0, 1), &tyxQuickColumnViewCell::editableChanged);
        m_scene->eval("second.editable = true; second.moving = true; second.dragXPosition = 42;"
                      "first.width = 120; second.width = 90; view.rowHeight = 25");
        EVENTUALLY_EQUAL(cell(0, 1)->size(), QSizeF(90, 25));
        // A moving column is placed by dragXPosition; once it stops, its cells return to the end
        // of the first column, at 120.
        QCOMPARE(cell(0, 1)->x(), 42.0);
        QVERIFY(cell(0, 1)->moving() && cell(0, 1)->editable() && editable.count() == 1);
        m_scene->eval("second.moving = false");
        QCOMPARE(cell(0, 1)->x(), 120.0);

        m_scene->eval("second.visible = false");
        QVERIFY(!cell(0, 1)->cellData().isValid());
        m_model->setData(m_model->index(0), "meanwhile", RecordModel::Note);
        m_scene->eval("second.visible = true");
        QCOMPARE(m_scene->text(0, "note"), "meanwhile");
    }

    void aNewCellDelegateRebuildsTheCells()
    {
        m_scene->eval("second.delegate = null");
        QCOMPARE(m_scene->row(0)->cells().size(), 2);
        m_scene->eval("first.delegate = noteCell; second.delegate = nameCell");
        QCOMPARE(m_scene->row(0)->cells().size(), 3);
        QCOMPARE(m_scene->text(0, "name"), "n0");
    }

    void fetchesRunOffTheGuiThreadAndSkipRowsScrolledPast()
    {
        std::atomic<int> onGuiThread{0};
        std::atomic<int> scrolledPast{0};
        QSemaphore poolIsFree;
        // Both pool threads wait here, so the fetches asked for below can only queue until the
        // release.
        for (int i = 0; i < 2; ++i)
            QThreadPool::globalInstance()->start([&] { poolIsFree.acquire(); });
        m_model->onFetched = [&](int row) {
            onGuiThread += QThread::currentThread() == qApp->thread();
            scrolledPast += row < 50;
        };
        m_scene->eval("rowDelay = 1; view.asynchronous = true; view.contentY = 400; view.contentY = 1000");
        // Read while the pool is still blocked, but verified after the release: a failing check
        // returns at once and would leave the two tasks waiting on a destroyed semaphore.
        const bool showedEarly = m_scene->row(50)->valid() || !m_scene->text(50).isEmpty();
        poolIsFree.release(2);
        VERIFY_SHOWS_MODEL(m_scene);
        QThreadPool::globalInstance()->waitForDone();
        QVERIFY(!showedEarly);
        QCOMPARE(onGuiThread + scrolledPast, 0);
    }

    void aStaleFetchNeverWins()
    {
        m_scene->eval("records.refill(1); view.asynchronous = true");
        VERIFY_SHOWS_MODEL(m_scene);
        QThreadPool::globalInstance()->waitForDone();

        // The row's second request reads its record, and then stalls until after a reset.
        QSemaphore hasRead;
        QSemaphore mayReturn;
        // With exchange() one fetch alone sees true, so the fetch for the refill does not stall
        // too.
        std::atomic<bool> isFirst{true};
        m_model->onFetched = [&](int) {
            if (isFirst.exchange(false)) {
                hasRead.release();
                mayReturn.acquire();
            }
        };
        m_model->setData(m_model->index(0), "stale", RecordModel::Name);
        hasRead.acquire();
        m_model->refill(1);
        mayReturn.release();
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::sendPostedEvents();
        QCOMPARE(m_scene->text(0), m_model->nameAt(0));
    }

    void theNewestResultForTheRowsIndexIsApplied()
    {
        tyxQuickColumnViewRow* row = m_scene->row(3);
        // Here the first number is the request's and the last is the row index. Result 4 arrives
        // after 5 yet is older, and 9 is the newest but meant for row 7, so neither arrival nor
        // number alone decides.
        row->addRunnerResult({5, {{RecordModel::Name, "newest"}}, 3});
        row->addRunnerResult({4, {{RecordModel::Name, "older"}}, 3});
        row->addRunnerResult({9, {{RecordModel::Name, "of another row"}}, 7});
        row->onNewData();
        QCOMPARE(m_scene->text(3), "newest");
    }

    void noFetchOutlives_data()
    {
        QTest::addColumn<bool>("viewGoes");
        QTest::newRow("its view") << true;
        QTest::newRow("a change of model") << false;
    }

    void noFetchOutlives()
    {
        QFETCH(bool, viewGoes);
        QSemaphore started;
        std::atomic<int> running{0};
        m_model->onFetched = [&](int) {
            ++running;
            started.release();
            QThread::msleep(50);
            --running;
        };
        m_scene->eval("rowDelay = -1; view.asynchronous = true");
        started.acquire();
        if (viewGoes)
            delete m_scene->view;
        else
            m_scene->view->setModel(nullptr);
        // Both values are read before the pool is drained: afterwards running would be 0 anyway,
        // and a fetch that had still been queued would have raised the count.
        const int startedSoFar = started.available();
        const int stillRunning = running;
        QThreadPool::globalInstance()->waitForDone();
        QCOMPARE(stillRunning, 0);
        QCOMPARE(started.available(), startedSoFar);
    }

    void noFetchIsRunningWhenTheModelDies_data()
    {
        QTest::addColumn<bool>("withItsParent");
        QTest::newRow("later") << false;
        QTest::newRow("with its parent") << true;
    }

    void noFetchIsRunningWhenTheModelDies()
    {
        QFETCH(bool, withItsParent);
        auto parent = std::make_unique<QObject>();
        auto* model = new RecordModel;
        model->setParent(parent.get());
        QSemaphore started;
        std::atomic<int> running{0};
        // Stays -1 if the model never dies, so the check for 0 also proves that it did.
        int runningAtDeath = -1;
        const auto noteDeath = [&](void*) { runningAtDeath = running; };
        // The shared pointer holds null but still calls its deleter when the last copy goes, which
        // notes the number of running fetches as the model's own members are destroyed.
        model->onFetched = [&, member = std::shared_ptr<void>(nullptr, noteDeath)](int) {
            ++running;
            started.release();
            QThread::msleep(50);
            --running;
        };
        m_scene->view->setAsynchronous(true);
        m_scene->view->setModel(model);
        started.acquire();
        if (withItsParent)
            parent.reset();
        else
            model->deleteLater();
        tyxtest::runDeferredDeletes();
        QCOMPARE(runningAtDeath, 0);
        VERIFY_SHOWS_MODEL(m_scene);
    }
};

QTEST_MAIN(TestColumnCells)
#include "tst_columncells.moc"
