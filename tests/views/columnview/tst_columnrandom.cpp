/*
 * Applies random changes to a record model and its view, in bursts of one to three, and after each
 * burst waits until the scene reports no mismatch between the two. Both fixtures run with
 * synchronous and with asynchronous fetching, and a fixed seed per data row makes the random
 * numbers repeatable.
 */
#include "ViewScene.h"

#include <QRandomGenerator>

class TestColumnRandom : public QObject
{
    Q_OBJECT

private slots:
    void theScreenAlwaysShowsTheModel_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<bool>("asynchronous");
        QTest::addColumn<int>("seed");
        QTest::newRow("table") << "Table.qml" << false << 1;
        QTest::newRow("table, asynchronous") << "Table.qml" << true << 2;
        QTest::newRow("touch list") << "List.qml" << false << 3;
        QTest::newRow("touch list, asynchronous") << "List.qml" << true << 4;
    }

    void theScreenAlwaysShowsTheModel()
    {
        QFETCH(QString, fixture);
        QFETCH(bool, asynchronous);
        QFETCH(int, seed);
        ViewScene scene(fixture, 40);
        RecordModel& model = *scene.model;
        tyxQuickColumnView& view = *scene.view;
        view.setAsynchronous(asynchronous);
        scene.hide(); // drawing would only take time

        QRandomGenerator random(seed);
        // Yields 0 to limit - 1, and 0 for a limit of 0 or less, as when the content is shorter
        // than the view.
        const auto below = [&](int limit) { return random.bounded(qMax(limit, 1)); };
        const auto anyRow = [&] { return below(model.rowCount()); };
        int edits = 0;
        // Insertion must stay first: it is the one change drawn for an empty model, where anyRow
        // would give a row that does not exist.
        const std::vector<std::function<void()>> changes{
            [&] { model.insert(below(model.rowCount() + 1), 1 + below(6)); },
            [&] {
                // Drawn first because the count depends on it: row 38 of 40 leaves two rows, so
                // one or two are removed.
                const int row = anyRow();
                model.remove(row, 1 + below(qMin(6, model.rowCount() - row)));
            },
            [&] { model.move(anyRow(), below(model.rowCount() + 1)); },
            [&] { model.setData(model.index(anyRow()), QString("e%1").arg(++edits), RecordModel::Name); },
            [&] { model.sort(0, below(2) ? Qt::AscendingOrder : Qt::DescendingOrder); },
            [&] { model.refill(below(2) ? model.rowCount() : below(60)); },
            [&] { view.setContentY(below(view.contentHeight() - view.height())); },
            [&] { view.positionViewAtIndex(anyRow()); },
            [&] { view.scrollPage(below(2), true); },
            [&] { view.setCurrentRowIndex(below(model.rowCount() + 2) - 1); },
            [&] { view.setSelectedRowHeight(below(4) * below(40)); },
            [&] { view.setRowSpacing(below(5)); },
        };

        for (int step = 0; step < 600; ++step) {
            // Several changes in a row meet the fetches of those before them.
            for (int burst = 1 + below(3); burst > 0; --burst)
                changes[model.rowCount() == 0 ? 0 : below(changes.size())]();
            // The mismatch is checked before any events run, so a burst that shows at once costs
            // no turn of the event loop.
            QElapsedTimer waited;
            for (waited.start(); !scene.mismatch().isEmpty() && !waited.hasExpired(kPatienceMs);)
                QCoreApplication::processEvents();
            QVERIFY2(scene.mismatch().isEmpty(),
                     qPrintable(QString("step %1: %2").arg(step).arg(scene.mismatch())));
        }
    }
};

QTEST_MAIN(TestColumnRandom)
#include "tst_columnrandom.moc"
