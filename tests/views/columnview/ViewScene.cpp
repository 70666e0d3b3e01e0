/*
 * Loads a QML fixture around a RecordModel and lets tests ask what its column view really
 * displays. The lookups go through the visible row items under the view's content item, and
 * mismatch() compares these with a layout it works out from the model, the selection and the
 * view's heights. It returns a text instead of failing, so a test can poll it until the view has
 * settled.
 */
#include "ViewScene.h"

using Row = tyxQuickColumnViewRow;

ViewScene::ViewScene(const QString& fixture, int rows) : model(std::make_unique<RecordModel>(rows))
{
    // Must come before load(), as the fixture's bindings look up "records" while it is being
    // created.
    expose("records", model.get());
    if (!load(TEST_DATA_DIR "/" + fixture))
        qFatal("The fixture does not load");
    view = byId<tyxQuickColumnView>("view");
}

ViewScene::~ViewScene()
{
    delete rootObject(); // before the model, which the rows' fetches may be reading
}

QList<Row*> ViewScene::rowsOnDisplay() const
{
    QList<Row*> rows;
    for (QQuickItem* item : view->contentItem()->childItems()) {
        if (item->isVisible() && qobject_cast<Row*>(item))
            rows << static_cast<Row*>(item);
    }
    return rows;
}

Row* ViewScene::row(int index) const
{
    for (Row* row : rowsOnDisplay()) {
        if (row->index() == index)
            return row;
    }
    return nullptr;
}

QString ViewScene::text(int index, const char* name) const
{
    if (const Row* item = row(index)) {
        // A row may contain several items of this name; the first visible one counts. A missing
        // row and a hidden text both give an empty string.
        for (const auto* label : item->findChildren<QQuickItem*>(name)) {
            if (label->isVisible())
                return label->property("text").toString();
        }
    }
    return {};
}

// Stacks the rows up one by one, so as to share no arithmetic with the view.
QString ViewScene::mismatch() const
{
    const QAbstractItemModel* shown = view->model();
    const QItemSelectionModel* selection = view->selectionModel();
    // Without a selection model this is -1, which equals no row, so none is expected to be current
    // or enlarged.
    const int current = selection ? selection->currentIndex().row() : -1;
    const double header = view->header() ? view->header()->height() : 0;
    int expectedRows = 0;
    double y = header;

    for (int i = 0; shown && i < shown->rowCount(); ++i) {
        const bool isZoomed = i == current && view->selectedRowHeight() > 0;
        const double height = isZoomed ? view->selectedRowHeight() : view->rowHeight();
        // top takes the old y, and y moves on to the next row. With a header of 20, rows of 50 and
        // a spacing of 2, row 0 is at 20 and row 1 at 72.
        const double top = std::exchange(y, y + height + view->rowSpacing());
        // A row counts as hidden once its end, spacing included, is no lower than the header's
        // bottom edge. One that starts exactly at the view's lower edge is still expected.
        if (y <= view->contentY() + header || top > view->contentY() + view->height())
            continue;

        ++expectedRows;
        const Row* item = row(i);
        const QModelIndex index = shown->index(i, 0);
        const QString where = QString("row %1 ").arg(i);
        if (!item)
            return where + "is missing";
        if (item->y() != top || item->height() != height || item->width() != view->contentWidth())
            return where + "is out of place";
        if (text(i) != index.data(RecordModel::Name).toString())
            return where + "shows " + text(i);
        if (item->isCurrentRow() != (i == current) ||
            item->isSelectedRow() != (selection && selection->isSelected(index)))
            return where + "is marked wrongly";
    }
    // The loop looks up only the rows it expects, so leftover or doubled items show up just in
    // this count.
    if (rowsOnDisplay().size() != expectedRows)
        return QString("%1 rows instead of %2").arg(rowsOnDisplay().size()).arg(expectedRows);
    // y has now passed all rows, so the content height includes the header and the spacing after
    // the last row.
    if (view->contentHeight() != y)
        return QString("content height %1 instead of %2").arg(view->contentHeight()).arg(y);
    // The fixture's root keeps the row it was last told about, which reveals a change that the
    // view made without a signal.
    if (rootObject()->property("notifiedCurrentRow") != current)
        return "the current row was not notified";
    return view->rowCount() == (shown ? shown->rowCount() : 0) ? QString() : "wrong row count";
}

// To be called from a test's _data() function, since Qt Test accepts columns and rows only there.
void addDeviceRows()
{
    QTest::addColumn<tyxtest::Device>("device");
    QTest::newRow("mouse") << tyxtest::Device::Mouse;
    QTest::newRow("finger") << tyxtest::Device::Finger;
}
