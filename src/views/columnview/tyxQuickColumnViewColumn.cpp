/*
 * Stores a column's settings and tells listeners when they change. Setters with a parameterless
 * signal go through setAndNotify(); those whose signal carries the new value call assign() and
 * emit it themselves. The width is also clamped, and its first value is kept for resetWidth().
 * Cells and the column model listen to these signals, and with direct connections their work is
 * done before the setter returns.
 */
#include "views/columnview/tyxQuickColumnViewColumn.h"

#include "utils/properties.h"

#include <algorithm>

using tyxUtils::assign;
using tyxUtils::setAndNotify;
using Column = tyxQuickColumnViewColumn;

tyxQuickColumnViewColumn::tyxQuickColumnViewColumn(QObject* parent) : QObject(parent) {}

void tyxQuickColumnViewColumn::setWidth(double width)
{
    // The clamped width is what gets compared and stored. With the default limits 20 becomes 50
    // and 2000 becomes 1000. With a minimum of 300 and a maximum of 200, 250 is first cut to 200
    // and then raised to 300.
    if (!assign(m_width, std::max(m_minimumWidth, std::min(width, m_maximumWidth))))
        return;
    // Zero means that no width has been recorded yet. The clamped width is kept, so under the
    // default limits a first request for 20 is remembered as 50.
    if (m_initialWidth == 0)
        m_initialWidth = m_width;
    emit widthChanged(m_width);
}

void tyxQuickColumnViewColumn::resetWidth()
{
    // The limits apply again here: a first width of 400 comes back as 300 if the maximum is 300 by
    // now. The recorded 400 is kept.
    setWidth(m_initialWidth);
}

void tyxQuickColumnViewColumn::setRole(const QString& role)
{
    setAndNotify(this, m_role, role, &Column::roleChanged);
}

void tyxQuickColumnViewColumn::setTitle(const QString& title)
{
    setAndNotify(this, m_title, title, &Column::titleChanged);
}

void tyxQuickColumnViewColumn::setMinimumWidth(double minimumWidth)
{
    // The present width stays as it is; the limit counts from the next setWidth() on.
    setAndNotify(this, m_minimumWidth, minimumWidth, &Column::minimumWidthChanged);
}

void tyxQuickColumnViewColumn::setMaximumWidth(double maximumWidth)
{
    setAndNotify(this, m_maximumWidth, maximumWidth, &Column::maximumWidthChanged);
}

void tyxQuickColumnViewColumn::setDelegate(QQmlComponent* delegate)
{
    setAndNotify(this, m_delegate, delegate, &Column::delegateChanged);
}

void tyxQuickColumnViewColumn::setVisible(bool visible)
{
    if (assign(m_visible, visible))
        emit visibleChanged(visible);
}

void tyxQuickColumnViewColumn::setHorizontalAlignment(Qt::Alignment horizontalAlignment)
{
    setAndNotify(this, m_horizontalAlignment, horizontalAlignment, &Column::horizontalAlignmentChanged);
}

void tyxQuickColumnViewColumn::setIndex(int index)
{
    // A column model that watches the index sorts itself again on each change, so renumbering
    // several columns resets it several times.
    setAndNotify(this, m_index, index, &Column::indexChanged);
}

void tyxQuickColumnViewColumn::setXPosition(double xPosition)
{
    if (assign(m_xPosition, xPosition))
        emit xPositionChanged(xPosition);
}

void tyxQuickColumnViewColumn::setDragXPosition(double dragXPosition)
{
    // Cells take this position as it comes, whereas they ignore xPosition during a move.
    if (assign(m_dragXPosition, dragXPosition))
        emit dragXPositionChanged(dragXPosition);
}

void tyxQuickColumnViewColumn::setMoving(bool moving)
{
    // When this goes back to false, cells return to xPosition, so a place assigned during the move
    // takes effect then.
    setAndNotify(this, m_moving, moving, &Column::movingChanged);
}

void tyxQuickColumnViewColumn::setSorted(bool sorted)
{
    setAndNotify(this, m_sorted, sorted, &Column::sortedChanged);
}

void tyxQuickColumnViewColumn::setSortIndex(int sortIndex)
{
    setAndNotify(this, m_sortIndex, sortIndex, &Column::sortIndexChanged);
}

void tyxQuickColumnViewColumn::setSortable(bool sortable)
{
    setAndNotify(this, m_sortable, sortable, &Column::sortableChanged);
}

void tyxQuickColumnViewColumn::setSortOrder(Qt::SortOrder sortOrder)
{
    setAndNotify(this, m_sortOrder, sortOrder, &Column::sortOrderChanged);
}

void tyxQuickColumnViewColumn::setDefaultSortOrder(Qt::SortOrder defaultSortOrder)
{
    setAndNotify(this, m_defaultSortOrder, defaultSortOrder, &Column::defaultSortOrderChanged);
}

void tyxQuickColumnViewColumn::setSearchable(bool searchable)
{
    // The column model rebuilds its whole list on this signal.
    setAndNotify(this, m_searchable, searchable, &Column::searchableChanged);
}

void tyxQuickColumnViewColumn::setSearch(bool search)
{
    setAndNotify(this, m_search, search, &Column::searchChanged);
}

void tyxQuickColumnViewColumn::setHideable(bool hideable)
{
    setAndNotify(this, m_hideable, hideable, &Column::hideableChanged);
}

void tyxQuickColumnViewColumn::setEditable(bool editable)
{
    setAndNotify(this, m_editable, editable, &Column::editableChanged);
}

void tyxQuickColumnViewColumn::setIsOnViewport(bool isOnViewport)
{
    // Kept apart from m_visible, so that scrolling a column out of sight does not alter its
    // visible property.
    if (assign(m_isOnViewport, isOnViewport))
        emit onViewportChanged(isOnViewport);
}
