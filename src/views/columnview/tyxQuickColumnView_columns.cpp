// The horizontal side of the column view: its columns and its content width.

#include "views/columnview/tyxQuickColumnView.h"

#include "utils/properties.h"

#include <algorithm>

using Column = tyxQuickColumnViewColumn;
using ColumnList = QQmlListProperty<Column>;
using View = tyxQuickColumnView;

namespace {

View* viewOf(ColumnList* list)
{
    // columnListProperty() puts the view in the list's object field, which this cast relies on.
    return static_cast<View*>(list->object);
}

} // namespace

// The list

ColumnList tyxQuickColumnView::columnListProperty()
{
    return {this,
            nullptr,
            [](ColumnList* list, Column* column) { viewOf(list)->appendColumn(column); },
            [](ColumnList* list) { return viewOf(list)->columnCount(); },
            [](ColumnList* list, int index) { return viewOf(list)->columns().value(index); },
            [](ColumnList* list) { viewOf(list)->clearColumns(); }};
}

void tyxQuickColumnView::appendColumn(Column* column)
{
    if (!adoptColumn(columnCount(), column))
        return;
    updateColumnLayout();
    rebuildRows();
    emit columnsChanged();
}

void tyxQuickColumnView::insertColumn(int index, Column* object)
{
    if (!adoptColumn(index, object))
        return;
    updateVisibleColumnIndices();
    rebuildRows();
    emit columnsChanged();
}

bool tyxQuickColumnView::adoptColumn(int index, Column* column)
{
    // A column listed twice would also have its signals connected twice.
    if (!column || columns().contains(column))
        return false;
    // With a parent it is safe from JavaScript's garbage collector.
    column->setParent(this);
    connect(column, &Column::widthChanged, this, &View::updateColumnLayout);
    connect(column, &Column::visibleChanged, this, &View::updateVisibleColumnIndices);
    // No row can be made while a column has no delegate.
    connect(column, &Column::delegateChanged, this, &View::updateVisibleRows, Qt::QueuedConnection);
    // When this signal comes, the Column part of the object is already gone, so
    // onColumnDestroyed() may use the pointer as a key but not call into it.
    connect(column, &QObject::destroyed, this, [this, column] { onColumnDestroyed(column); });
    m_layout.insert(index, column);
    return true;
}

void tyxQuickColumnView::onColumnDestroyed(Column* column)
{
    m_layout.remove(column);
    updateVisibleColumnIndices();
    rebuildRows();
    emit columnsChanged();
}

void tyxQuickColumnView::clearColumns()
{
    for (Column* column : m_layout.takeAll()) {
        // Cuts the connections made in adoptColumn(), so that a later deletion does not reach the
        // view and a returning column is not connected twice.
        column->disconnect(this);
        // Assigning to the list in QML clears it first, so some of these may be about to come back.
        QTimer::singleShot(0, this, [this, column = QPointer<Column>(column)] {
            // Deletes a column just when it still exists, has not been given another parent and
            // has not been added again in the meantime.
            if (column && column->parent() == this && !columns().contains(column))
                column->deleteLater();
        });
    }
    // Gives the column that was being kept visible its hideable flag back, as it may return to the
    // list.
    setLastVisibleColumn(nullptr);
    rebuildRows();
    emit columnsChanged();
}

Column* tyxQuickColumnView::getColumnForRole(const QString& role) const
{
    const auto found = std::find_if(columns().cbegin(), columns().cend(),
                                    [&role](const Column* column) { return column->role() == role; });
    return found == columns().cend() ? nullptr : *found;
}

// The layout

void tyxQuickColumnView::setColumnSpacing(double spacing)
{
    tyxUtils::setAndNotify(this, m_columnSpacing, spacing, &View::columnSpacingChanged);
}

double tyxQuickColumnView::getXPositionForColumn(Column* column) const
{
    return column ? m_layout.xPositionOf(column, m_columnSpacing) : 0;
}

void tyxQuickColumnView::moveColumn(int from, int to, bool positionViewAtColumn)
{
    if (!m_layout.move(from, to))
        return;
    updateVisibleColumnIndices();
    // Has to follow the new layout, because positionViewAtColumnIndex() reads the columns' index
    // and position.
    if (positionViewAtColumn)
        positionViewAtColumnIndex(to);
}

void tyxQuickColumnView::updateVisibleColumnIndices()
{
    m_layout.regather();
    // Both flags must be set before updateColumnLayout(), which ends in updateContentWidth(),
    // where they permit the content to shrink and are cleared.
    m_visibleColumnsChanged = true;
    m_layoutPending = true;
    updateColumnLayout();
    if (m_preventNoVisibleColumns)
        updateLastVisibleColumn();
}

void tyxQuickColumnView::updateColumnLayout()
{
    m_layout.place(m_columnSpacing);
    updateColumnIsOnViewport();
    updateContentWidth();
}

void tyxQuickColumnView::updateColumnIsOnViewport()
{
    m_layout.markOnViewport(contentX(), contentX() + width());
}

/// So that the view does not jump, the content goes on covering the viewport when columns get narrower.
/// It shrinks to the columns once they have been shown, hidden or moved, or the user has scrolled since.
void tyxQuickColumnView::updateContentWidth()
{
    // While a border is dragged the width stays as it is; columnResizingEnded() lays the columns
    // out again afterwards.
    if (m_header && m_header->resizingColumn())
        return;
    const bool mayShrink = m_layoutPending && (m_movedHorizontally || m_visibleColumnsChanged);
    m_layoutPending = m_movedHorizontally = m_visibleColumnsChanged = false;

    double content = std::max<double>(m_layout.rightEdge(), width());
    // With a view 400 wide, scrolled to 300, and columns ending at 500, the content stays 700
    // wide, so 300 remains a possible position. Once it may shrink it becomes 500, and the
    // furthest position is 100.
    if (!mayShrink && !isDragging())
        content = std::max<double>(content, contentX() + width());
    setContentWidth(content);
}

// Scrolling and resizing

void tyxQuickColumnView::setContentX(qreal x)
{
    // Tests whether a start position is stored, not its value, so a drag begun at position 0 holds
    // the view still too.
    if (m_contentXAtResizeStart)
        return;
    QQuickFlickable::setContentX(x);
    if (m_layoutPending && !isDraggingHorizontally()) {
        // Set directly because updateViewMovedHorizontally() counts just the user's dragging,
        // while this branch is for moves without it.
        m_movedHorizontally = true;
        updateContentWidth();
    }
    updateColumnIsOnViewport();
}

void tyxQuickColumnView::viewportMovedHorizontally()
{
    if (m_layoutPending) {
        updateViewMovedHorizontally();
        updateContentWidth();
    }
    updateColumnIsOnViewport();
}

void tyxQuickColumnView::updateViewMovedHorizontally()
{
    m_movedHorizontally |= isDraggingHorizontally();
}

void tyxQuickColumnView::positionViewAtColumnIndex(int columnIndex)
{
    const auto found =
        std::find_if(columns().cbegin(), columns().cend(),
                     [columnIndex](const Column* column) { return column->index() == columnIndex; });
    if (found == columns().cend() || !(*found)->visible())
        return;
    const double x = (*found)->xPosition();
    // Scrolls only if part of the column is out of view. With content 1000 and a view of 400, a
    // column at 700 leads to position 600, the furthest there is; the 0 covers content narrower
    // than the view.
    if (x < contentX() || x + (*found)->width() > contentX() + width())
        setContentX(std::max(0.0, std::min<double>(x, contentWidth() - width())));
}

void tyxQuickColumnView::columnResizingChanged()
{
    if (m_header && m_header->resizingColumn())
        columnResizingStarted();
    else
        columnResizingEnded();
}

void tyxQuickColumnView::columnResizingStarted()
{
    m_contentXAtResizeStart = static_cast<int>(contentX());
}

void tyxQuickColumnView::columnResizingEnded()
{
    if (!m_contentXAtResizeStart)
        return;
    const int x = *m_contentXAtResizeStart;
    updateColumnLayout();
    // Must come before setContentX(), which does nothing while a start position is stored.
    m_contentXAtResizeStart.reset();
    setContentX(x);
    // Set last, because setContentX() would use the flag up at once and shrink the content. This
    // way it waits for the next scroll.
    m_layoutPending = true;
}

// Keeping one column visible

void tyxQuickColumnView::setPreventNoVisibleColumns(bool prevent)
{
    // Turning the protection off releases the column it was holding.
    if (tyxUtils::setAndNotify(this, m_preventNoVisibleColumns, prevent,
                               &View::preventNoVisibleColumnsChanged) &&
        !prevent)
        setLastVisibleColumn(nullptr);
}

void tyxQuickColumnView::updateLastVisibleColumn()
{
    QList<Column*> candidates;
    for (Column* column : gatherVisibleColumns()) {
        // The kept column is no longer hideable, so it has to be let in by name. With A and B
        // hideable and B hidden, A is the single candidate and is kept, and it stays so on later
        // passes. Once B is shown there are two, and A is released.
        if (column->hideable() || column == m_lastVisibleColumn)
            candidates.append(column);
    }
    setLastVisibleColumn(candidates.size() == 1 ? candidates.first() : nullptr);
}

void tyxQuickColumnView::setLastVisibleColumn(Column* column)
{
    if (column == m_lastVisibleColumn)
        return;
    // Swapped before the flags change, so that whatever setHideable() sets off already finds the
    // new column. The weak pointer covers a previous column that is deleted meanwhile.
    const QPointer<Column> previous = std::exchange(m_lastVisibleColumn, column);
    if (column)
        column->setHideable(false);
    if (previous)
        previous->setHideable(true);
}
