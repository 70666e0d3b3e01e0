/*
 * Keeps a cell's place, size, visibility and value in step with one column and one row.
 * setColumn() links the column's signals to the cell's slots, then applies the column's present
 * state by hand. New values are shown through internalSetCellData(). A hidden cell drops its value
 * and owes QML a signal, which the next shown value pays.
 */
#include "views/columnview/tyxQuickColumnViewCell.h"

#include "utils/properties.h"

using Cell = tyxQuickColumnViewCell;
using Column = tyxQuickColumnViewColumn;

tyxQuickColumnViewCell::tyxQuickColumnViewCell(QQuickItem* parent) : QQuickRectangle(parent)
{
    setColor(Qt::transparent);
}

void tyxQuickColumnViewCell::setCellData(const QVariant& value)
{
    if (value == m_cellData)
        return;
    const QVariant previous = m_cellData;
    internalSetCellData(value);
    // The value is on show before the row is asked, so a refusal must be undone. The row's own
    // value comes first, and the earlier one serves if the row has none to give. m_row is tested
    // again because the write may have destroyed it.
    if (m_row && !m_row->setData(value, role()))
        internalSetCellData(m_row && m_row->valid() ? m_row->dataForRole(role()) : previous);
}

void tyxQuickColumnViewCell::internalSetCellData(const QVariant& value)
{
    // exchange() stands first so that the debt is cleared whichever way the test goes. A cell that
    // showed 5, was hidden and now gets an invalid value compares as unchanged; without the debt
    // QML would keep showing 5.
    if (!std::exchange(m_notificationOwed, false) && tyxUtils::isSame(value, m_cellData))
        return;
    m_cellData = value;
    emit cellDataChanged();
}

void tyxQuickColumnViewCell::updateData()
{
    if (!isVisible()) {
        // A second call while hidden finds the value already cleared, so a plain assignment would
        // lose the debt.
        m_notificationOwed |= m_cellData.isValid();
        m_cellData.clear();
    } else {
        // While a fetch is under way the cell keeps what it has, which saves a flicker.
        internalSetCellData(m_row && m_row->valid() ? m_row->dataForRole(role()) : m_cellData);
    }
}

void tyxQuickColumnViewCell::setMoving(bool moving)
{
    if (!tyxUtils::assign(m_moving, moving))
        return;
    // At the end of a move this brings the cell back to its column's place; at the start it does
    // nothing, as m_moving is already set.
    if (m_column)
        updateXPosition(m_column->xPosition());
    emit movingChanged();
}

void tyxQuickColumnViewCell::updateXPosition(double xPosition)
{
    if (!m_moving)
        setX(xPosition);
}

void tyxQuickColumnViewCell::setColumn(Column* column)
{
    // Otherwise the old column would go on moving and resizing this cell.
    if (m_column)
        m_column->disconnect(this);
    m_column = column;
    if (column) {
        connect(column, &Column::xPositionChanged, this, &Cell::updateXPosition);
        connect(column, &Column::dragXPositionChanged, this, &Cell::updateDragPosition);
        connect(column, &Column::widthChanged, this, &Cell::updateWidth);
        connect(column, &Column::onViewportChanged, this, &Cell::updateVisible);
        connect(column, &Column::visibleChanged, this, &Cell::updateVisible);
        connect(column, &Column::movingChanged, this, &Cell::updateMoving);
        connect(column, &Column::editableChanged, this, &Cell::editableChanged);
        connect(column, &Column::roleChanged, this, &Cell::updateData);
        setX(column->xPosition());
        setWidth(column->width());
    }
    // Must come after m_column is set: by way of setVisible() it also fetches the value for the
    // new column's role, even if the visibility stays the same.
    followColumnVisibility();
    updateMoving();
    if (editable())
        emit editableChanged();
}

void tyxQuickColumnViewCell::setVisible(bool visible)
{
    const bool wasVisible = isVisible();
    QQuickRectangle::setVisible(visible);
    if (isVisible() == wasVisible) // otherwise itemChange() has seen to it
        updateData();
}

void tyxQuickColumnViewCell::followColumnVisibility()
{
    // Both flags are read afresh, since a signal from the column tells of just one of them.
    setVisible(m_column && m_column->visible() && m_column->isOnViewport());
}

void tyxQuickColumnViewCell::itemChange(ItemChange change, const ItemChangeData& data)
{
    QQuickRectangle::itemChange(change, data);
    // The model may have changed while an ancestor was hidden.
    if (change == ItemVisibleHasChanged)
        updateData();
}
