// How the column view makes, places and recycles its row items.

#include "views/columnview/tyxQuickColumnView.h"

#include "utils/properties.h"
#include "utils/tyxQuickUtils.h"

#include <QElapsedTimer>
#include <QQmlContext>
#include <QThreadPool>

#include <memory>

using Row = tyxQuickColumnViewRow;

namespace {

/// Later, because the row may be inside the very handler that has made the view drop it.
void retire(Row* row)
{
    // Takes the row off the screen at once. The content item remains its QObject parent until the
    // deletion, so allRows() still finds it and finishFetches() can still stop its work.
    row->setParentItem(nullptr);
    row->deleteLater();
}

// A missing component has lost nothing and gives false. One without a creation context, or whose
// context is no longer valid, cannot create rows any more.
bool hasLostItsContext(const QQmlComponent* component)
{
    return component && !(component->creationContext() && component->creationContext()->isValid());
}

} // namespace

void tyxQuickColumnView::setRowDelegate(QQmlComponent* delegate)
{
    tyxUtils::setAndNotify(this, m_rowDelegate, delegate, &tyxQuickColumnView::rowDelegateChanged);
}

void tyxQuickColumnView::setAsynchronous(bool asynchronous)
{
    if (!tyxUtils::assign(m_asynchronous, asynchronous))
        return;
    onAsynchronousChanged();
    emit asynchronousChanged();
}

// Keeping the viewport filled

void tyxQuickColumnView::updateVisibleRows()
{
    m_rowWork.run([this] {
        if (!fillViewport())
            return;
        // Makes the property pass start from the first row again; it skips rows up to this index.
        m_lastUpdatedRowIndex = -1;
        updateVisibleRowProperties();
    });
}

/// Recycles the rows that have left the viewport and adds those that have entered. False if now is not the
/// time.
bool tyxQuickColumnView::fillViewport()
{
    // A hidden view does no work and only remembers that an update is due.
    m_updatePending = !isVisible();
    if (m_updatePending || !isComponentComplete() || hasLostItsContext(m_rowDelegate))
        return false;
    if (rowGeometry().isEmpty()) {
        cacheAllRows();
        return false;
    }
    const int lowest = lowestVisibleRowIndex();
    const int highest = highestVisibleRowIndex();
    // Recycling goes before adding, so that entering rows can reuse those that leave. With rows 5
    // to 15 shown and a range of 10 to 20, rows 5 to 9 become spare and then serve as 16 to 20.
    while (Row* row = m_rows.takeOneOutside(lowest, highest))
        cacheRow(row);
    prependVisibleRows(lowest);
    appendVisibleRows(lowest, highest);
    return true;
}

void tyxQuickColumnView::updateRowCache(int minRowIndex, int maxRowIndex)
{
    // Captures the bounds by value, because the job may run after this call has returned.
    m_rowWork.run([=] {
        while (Row* row = m_rows.takeOneOutside(minRowIndex, maxRowIndex))
            cacheRow(row);
    });
}

void tyxQuickColumnView::updateRowsFromIndex(int index)
{
    // Keeps the visible rows before index and drops the rest, which the next line builds again.
    // For index 0 the upper bound is -1, so all rows go.
    updateRowCache(lowestVisibleRowIndex(), qMax(index, 0) - 1);
    updateVisibleRows();
}

void tyxQuickColumnView::prependVisibleRows(int lowest)
{
    // An empty list is left to appendVisibleRows(), which then starts at the lowest index.
    if (m_rows.visible().isEmpty())
        return;
    // Counts down from the first visible row, so that each prepend keeps the list in the order of
    // the indexes.
    for (int index = m_rows.visible().first()->index() - 1; index >= lowest; --index) {
        if (Row* row = createRowForIndex(index))
            m_rows.prepend(row);
    }
}

void tyxQuickColumnView::appendVisibleRows(int lowest, int highest)
{
    const int start = m_rows.visible().isEmpty() ? lowest : m_rows.visible().last()->index() + 1;
    for (int index = start; index <= highest; ++index) {
        if (Row* row = createRowForIndex(index))
            m_rows.append(row);
    }
}

// The life of a row

Row* tyxQuickColumnView::createRowForIndex(int index)
{
    if (index < 0 || !m_model)
        return nullptr;
    // A spare row is preferred to a new one; showRow() prepares both in the same way.
    Row* row = getRowFromCache();
    if (!row)
        row = createRow();
    if (row)
        showRow(row, index);
    return row;
}

Row* tyxQuickColumnView::createRow()
{
    // Until the release at the end this pointer owns the item, so every early return deletes it,
    // including an item that is not a row.
    std::unique_ptr<QQuickItem> item(
        tyxQuickUtils::createItemFromComponent(m_rowDelegate, nullptr, {}, false));
    if (!qobject_cast<Row*>(item.get()))
        return nullptr;
    try {
        adoptRow(static_cast<Row*>(item.get()));
    } catch (const Row::NoDelegate&) {
        return nullptr;
    } catch (const Row::InvalidDelegate& error) {
        // qFatal() normally ends the program without unwinding the stack, so the item is deleted
        // by hand first.
        item.reset();
        qFatal("%s", error.what());
    }
    return static_cast<Row*>(item.release());
}

void tyxQuickColumnView::adoptRow(Row* row)
{
    // The QObject parent owns the row and lets allRows() find it; the visual parent on the next
    // line puts it on the screen.
    row->setParent(contentItem());
    row->setParentItem(contentItem());
    row->setColumnView(this);
    row->setModel(m_model);
    if (m_asynchronous)
        row->setThreadPool(QThreadPool::globalInstance());
}

void tyxQuickColumnView::showRow(Row* row, int index)
{
    // The size first, so that the delegate lays its data out only once.
    placeRow(row, index);
    row->setVisible(true);
    row->setIndex(index);
    // After setIndex(), because both marks are worked out from the row's own index.
    markRow(row);
}

void tyxQuickColumnView::invalidateRow(Row* row)
{
    if (row)
        row->reset();
}

void tyxQuickColumnView::cacheRow(Row* row)
{
    invalidateRow(row);
    if (row)
        m_rows.addSpare(row);
}

void tyxQuickColumnView::cacheAllRows()
{
    // The rows are out of the visible list before the first is reset, so none is both visible and
    // spare.
    for (Row* row : m_rows.takeAllVisible())
        cacheRow(row);
}

void tyxQuickColumnView::cacheInvalidRows(int start, int end)
{
    for (Row* row : visibleRows()) {
        // Both ends of the range are included, and rows that are still valid stay where they are.
        if (!row->valid() && row->index() >= start && row->index() <= end) {
            m_rows.removeVisible(row);
            cacheRow(row);
        }
    }
}

void tyxQuickColumnView::clearVisibleRows()
{
    // Unlike cacheAllRows(), this lets the rows go for good instead of keeping them as spares.
    for (Row* row : m_rows.takeAllVisible()) {
        invalidateRow(row);
        retire(row);
    }
}

void tyxQuickColumnView::clearRowCache()
{
    for (Row* row : m_rows.takeAllSpare())
        retire(row);
}

QList<Row*> tyxQuickColumnView::allRows() const
{
    // Finds visible and spare rows alike, since adoptRow() makes each a direct child of the
    // content item.
    return contentItem()->findChildren<Row*>(QString(), Qt::FindDirectChildrenOnly);
}

void tyxQuickColumnView::finishFetches()
{
    // All are stopped before any is waited for, or the pool would go on to those in its queue.
    const QList<Row*> rows = allRows();
    for (Row* row : rows)
        row->stopRunner();
    // Blocks the calling thread until the work that has already begun is done.
    for (const Row* row : rows)
        row->waitForRunners();
}

void tyxQuickColumnView::discardRows()
{
    // At once, even if the rest has to wait its turn: the caller may be about to delete the model.
    finishFetches();
    m_rowWork.run([this] {
        clearVisibleRows();
        clearRowCache();
        finishFetches(); // those that the job before this one has gone on to start
    });
}

void tyxQuickColumnView::rebuildRows()
{
    discardRows();
    updateVisibleRows();
}

// The properties of the rows

void tyxQuickColumnView::updateVisibleRowProperties()
{
    m_rowWork.run([this] {
        QElapsedTimer slice;
        slice.start();
        for (Row* row : visibleRows()) {
            // Rows done in an earlier slice are skipped. If time ran out after row 17, the next
            // pass goes on with row 18.
            if (row->index() <= m_lastUpdatedRowIndex)
                continue;
            m_lastUpdatedRowIndex = row->index();
            placeRow(row, row->index());
            markRow(row);
            // Tested after the work, so each slice finishes at least one row and the pass moves on
            // even when a single row takes too long.
            if (slice.elapsed() >= kMaxMillisecondsPerUpdate)
                return m_refreshTimer.start(kUpdateRowTimerInterval);
        }
    });
}

void tyxQuickColumnView::placeRow(Row* row, int index)
{
    const tyxColumnView::RowGeometry geometry = rowGeometry();
    row->setWidth(contentWidth());
    row->setHeight(geometry.heightOf(index));
    row->setY(geometry.yOf(index));
}

void tyxQuickColumnView::markRow(Row* row)
{
    row->setIsCurrentRow(row->index() == currentRowIndex());
    row->setIsSelectedRow(isSelectedRow(row->index()));
}

void tyxQuickColumnView::forEachVisibleRow(std::function<void(Row*)> action)
{
    // The action moves into the job, which may have to wait until after this call.
    m_rowWork.run([this, action = std::move(action)] {
        for (Row* row : visibleRows())
            action(row);
    });
}

void tyxQuickColumnView::updateRowWidth()
{
    forEachVisibleRow([this](Row* row) { row->setWidth(contentWidth()); });
}

void tyxQuickColumnView::updateIsCurrentRow()
{
    forEachVisibleRow([this](Row* row) { row->setIsCurrentRow(row->index() == currentRowIndex()); });
}

void tyxQuickColumnView::updateIsSelectedRow()
{
    forEachVisibleRow([this](Row* row) { row->setIsSelectedRow(isSelectedRow(row->index())); });
    updateVisibleRows();
}

void tyxQuickColumnView::updateRow(Row* row)
{
    if (!row)
        return;
    row->updateData();
    // A row without an index has -1, and so may the view when nothing is current; without the
    // first test the two would match.
    row->setIsCurrentRow(row->index() >= 0 && row->index() == currentRowIndex());
}

void tyxQuickColumnView::updateRowContent(int rowIndex, const QString& role)
{
    // A row that is not visible is passed over, as there is no cell on the screen to refresh.
    if (Row* row = m_rows.withIndex(rowIndex))
        row->updateCellData(role);
}
