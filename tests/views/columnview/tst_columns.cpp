/*
 * Checks how a view's columns are sized, placed, moved, hidden and deleted, and how a model that
 * lists them for a chooser keeps up. Changes are mostly made by evaluating QML against the table
 * fixture; layout() and chooser() then turn the result into one line of text to compare. In that
 * fixture name, note and unlisted are 100, 150 and 80 wide, in a viewport 400 wide, and the
 * expected positions build on these sizes.
 */
#include "ViewScene.h"
#include "views/columnview/tyxQuickColumnViewColumnModel.h"

#include <QSignalSpy>

using Column = tyxQuickColumnViewColumn;
using ColumnModel = tyxQuickColumnViewColumnModel;

class TestColumns : public QObject
{
    Q_OBJECT

    std::unique_ptr<ViewScene> m_scene;
    tyxQuickColumnView* m_view = nullptr;

    /// The visible columns from left to right, as role:index@x.
    QString layout() const
    {
        // A hidden column is left out but keeps its index: without note, the result is name:0@0
        // unlisted:2@100.
        QStringList parts;
        for (const int position : m_view->visibleColumnIndices()) {
            const Column* column = m_view->columns().at(position);
            parts << QString("%1:%2@%3").arg(column->role()).arg(column->index()).arg(column->xPosition());
        }
        return parts.join(' ');
    }

    /// What a Repeater over the column model shows.
    QString chooser()
    {
        QStringList shown;
        for (int i = 0; i < m_scene->eval("chooserItems.count").toInt(); ++i)
            shown << m_scene->eval(QString("chooserItems.itemAt(%1).shown").arg(i)).toString();
        return shown.join(", ");
    }

private slots:
    void init()
    {
        m_scene = std::make_unique<ViewScene>("Table.qml");
        m_view = m_scene->view;
    }

    void cleanup() { m_scene.reset(); }

    void aWidthKeepsToItsLimitsAndRemembersTheFirst()
    {
        Column column;
        const auto widthAfter = [&](double width) {
            column.setWidth(width);
            return column.width();
        };
        QCOMPARE(widthAfter(120), 120.0);
        QCOMPARE(widthAfter(30), 50.0);
        QCOMPARE(widthAfter(2000), 1000.0);
        // Going back means the first width that was set, not the latest.
        column.resetWidth();
        QCOMPARE(column.width(), 120.0);
        // When the limits cross, the minimum wins: 250 becomes 300, not 200.
        column.setMinimumWidth(300);
        column.setMaximumWidth(200);
        QCOMPARE(widthAfter(250), 300.0);
    }

    void laysOut_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("expected");
        const auto add = [](const char* change, const char* expected) {
            QTest::newRow(change) << change << expected;
        };
        // The second column starts at 100 + 10, the third at 110 + 150 + 10.
        add("view.columnSpacing = 10", "name:0@0 note:1@110 unlisted:2@270");
        add("second.visible = false", "name:0@0 unlisted:2@100");
        add("view.moveColumn(0, 2, false)", "note:0@0 unlisted:1@150 name:2@230");
        // None of these calls may change anything: the target and the source lie outside the
        // columns, null is no column and third is already in the view.
        add("view.moveColumn(0, 3, true); view.moveColumn(-1, 0, true); view.insertColumn(0, null);"
            "view.insertColumn(0, third)",
            "name:0@0 note:1@100 unlisted:2@250");
        // The new column has no parent, so the garbage collector would take it unless the view
        // keeps it alive.
        add("view.moveColumn(0, 2, false); view.insertColumn(1, extraColumn.createObject(null)); gc()",
            "note:0@0 extra:1@150 unlisted:2@210 name:3@290");
        add("view.insertColumn(99, extraColumn.createObject(null))",
            "name:0@0 note:1@100 unlisted:2@250 extra:3@330");
        add("view.columns = [third, first]", "unlisted:0@0 name:1@80");
    }

    void laysOut()
    {
        QFETCH(QString, change);
        m_scene->eval(change);
        QCoreApplication::processEvents();
        tyxtest::runDeferredDeletes();
        QTEST(layout(), "expected");
        VERIFY_SHOWS_MODEL(m_scene);
        // Hidden columns count too: they keep their cell.
        QCOMPARE(m_scene->row(0)->cells().size(), m_view->columnCount());
    }

    void clearingDeletesTheColumns()
    {
        const QPointer<Column> column = m_view->columns().first();
        m_scene->eval("view.columns = []");
        EVENTUALLY(!column);
        QCOMPARE(layout() + chooser(), "");
        QVERIFY(m_scene->row(0)->cells().isEmpty());
    }

    void onlyColumnsOnTheViewportHaveVisibleCells()
    {
        // Puts note at x 401, one pixel beyond the viewport.
        m_scene->eval("first.width = 401; third.width = 500");
        QCOMPARE(m_view->contentWidth(), 1051.0);
        QCOMPARE(m_scene->text(0, "name") + m_scene->text(0, "note"), "r0");
        m_view->positionViewAtColumnIndex(1);
        QCOMPARE(m_view->contentX(), 401.0);
        QCOMPARE(m_scene->text(0, "name") + m_scene->text(0, "note"), "r0n0");
        // At 401 the right edge of name still touched the viewport and counted as on it; one pixel
        // further it is gone.
        m_view->setContentX(402);
        QCOMPARE(m_scene->text(0, "name") + m_scene->text(0, "note"), "n0");
    }

    void aResizeHoldsTheViewStill()
    {
        m_scene->eval("third.width = 550; view.contentX = 300");
        m_scene->eval("head.resizingColumn = true; third.width = 100; view.contentX = 0");
        QCOMPARE(m_view->contentX(), 300.0);
        QCOMPARE(m_view->contentWidth(), 800.0);

        // The columns now take 350, but the content keeps 300 + 400 so that contentX need not
        // jump. The next layout, after note is hidden, lets go of both.
        m_scene->eval("head.resizingColumn = false");
        QCOMPARE(m_view->contentX(), 300.0);
        QCOMPARE(m_view->contentWidth(), 700.0);

        m_scene->eval("second.visible = false");
        QCOMPARE(m_view->contentWidth(), 400.0);
        QCOMPARE(m_view->contentX(), 0.0);
    }

    void theLastHideableColumnIsPinned()
    {
        const auto isHideableAfter = [&](const QString& change) {
            return m_scene->eval(change + "; first.hideable").toBool();
        };
        QVERIFY(isHideableAfter("view.preventNoVisibleColumns = true; third.visible = false"));
        QVERIFY(!isHideableAfter("second.visible = false"));
        QVERIFY(isHideableAfter("second.visible = true"));
        QVERIFY(!isHideableAfter("second.visible = false"));
        QVERIFY(isHideableAfter("view.preventNoVisibleColumns = false"));
    }

    void theColumnModelFollowsTheColumns()
    {
        auto* model = m_scene->byId<ColumnModel>("chooser");
        QString resets;
        // Declared after resets, so it is destroyed first and its connections never write to a
        // dead string.
        QObject listener;
        connect(model, &ColumnModel::modelAboutToBeReset, &listener, [&] { resets += '('; });
        connect(model, &ColumnModel::modelReset, &listener, [&] { resets += ')'; });

        m_scene->eval("view.moveColumn(2, 0, false); second.visible = false");
        QCOMPARE(chooser(), "unlisted, name, note hidden");
        m_scene->eval("chooser.showSearchableOnly = true; first.searchable = false");
        QCOMPARE(chooser(), "unlisted, note hidden");
        m_scene->eval("chooser.sortByIndex = false; first.searchable = true");
        QCOMPARE(chooser(), "name, note hidden, unlisted");
        // Deleted directly, without asking the view to remove it; the chooser must still drop it.
        delete m_view->getColumnForRole("note");
        QCOMPARE(chooser(), "name, unlisted");
        // A second opening bracket before the closing one would mean nested resets.
        QVERIFY2(!resets.contains("(("), qPrintable(resets));
    }

    void theColumnModelWritesTheSearchFlag()
    {
        auto* model = m_scene->byId<ColumnModel>("chooser");
        QSignalSpy search(model, &ColumnModel::columnSearchChanged);
        QSignalSpy changed(model, &ColumnModel::dataChanged);
        QVERIFY(model->setData(model->index(1, 0), true, 259));
        QVERIFY(!model->setData(model->index(3, 0), true, 259));
        QVERIFY(m_view->columns().at(1)->search());
        // With value() an empty list comes back if nothing was emitted, so the comparison fails
        // instead of reading past the end.
        QCOMPARE(search.value(0), QVariantList({"note", true}));
        QCOMPARE(changed.count(), 1);
    }
};

QTEST_MAIN(TestColumns)
#include "tst_columns.moc"
