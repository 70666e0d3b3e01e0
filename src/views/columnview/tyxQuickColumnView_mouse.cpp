// How the column view turns presses, its own and its children's, into row signals and row drags.

#include "views/columnview/tyxQuickColumnView.h"

#include "utils/properties.h"

#include <private/qquickmousearea_p.h>
#include <private/qquicktextinput_p.h>

#include <memory>

using Row = tyxQuickColumnViewRow;
using View = tyxQuickColumnView;

namespace {

// True for a child that must keep its whole gesture: a mouse area that prevents stealing, or a
// text input, where a drag selects text.
bool keepsItsEvents(QQuickItem* item)
{
    const auto* area = qobject_cast<QQuickMouseArea*>(item);
    return (area && area->preventStealing()) || qobject_cast<QQuickTextInput*>(item);
}

} // namespace

// Events

void tyxQuickColumnView::mousePressEvent(QMouseEvent* event)
{
    // Goes first because it finds the pressed row that decides below whether the press is
    // accepted.
    onMousePressed(event, false);
    // With a drag handler, the Flickable gets none of the view's own presses, moves and releases,
    // so they cannot become a flick.
    if (!m_dragHandler)
        QQuickFlickable::mousePressEvent(event);
    // A Flickable that is not interactive declines the press, and the release would never come.
    if (m_press.rowIndex >= 0)
        event->accept();
}

void tyxQuickColumnView::mouseMoveEvent(QMouseEvent* event)
{
    onMouseMoved(event);
    if (!m_dragHandler)
        QQuickFlickable::mouseMoveEvent(event);
}

void tyxQuickColumnView::mouseReleaseEvent(QMouseEvent* event)
{
    onMouseReleased(event);
    if (!m_dragHandler)
        QQuickFlickable::mouseReleaseEvent(event);
}

void tyxQuickColumnView::mouseDoubleClickEvent(QMouseEvent* event)
{
    onMouseDoubleClicked(event);
    if (!m_dragHandler)
        QQuickItem::mouseDoubleClickEvent(event);
}

void tyxQuickColumnView::mouseUngrabEvent()
{
    // Once the grab is lost no release will arrive, so the pending click and the drag timer must
    // end here.
    abandonPress();
    QQuickFlickable::mouseUngrabEvent();
}

// True withholds the event from the child, false lets it through. The order of the tests matters:
// children that keep their events come first, then a running drag, then the header, and only what
// remains can concern a row.
bool tyxQuickColumnView::childMouseEventFilter(QQuickItem* item, QEvent* event)
{
    if (keepsItsEvents(item))
        return false;
    if (m_dragHandler && m_dragHandler->isDragging())
        return true;
    // A header event skips the Flickable, so resizing a column does not scroll the view. For
    // events other than mouse events the cast gives null, which handleMouseEvent() answers with
    // false.
    if (handleMouseEvent(item, dynamic_cast<QMouseEvent*>(event))) {
        if (event->type() == QEvent::MouseButtonRelease)
            abandonPress(); // it may have begun on a row
        return false;
    }

    // The copy is in the view's coordinates, because m_press and the row lookup use those. The
    // child still gets its own event unchanged.
    if (const std::unique_ptr<QMouseEvent> mapped{translateEventToMouseEvent(item, event)}) {
        if (event->type() == QEvent::MouseButtonPress)
            onMousePressed(mapped.get(), true);
        else if (event->type() == QEvent::MouseButtonRelease)
            onMouseReleased(mapped.get());
        else if (event->type() == QEvent::MouseButtonDblClick)
            onMouseDoubleClicked(mapped.get());
    }
    return QQuickFlickable::childMouseEventFilter(item, event);
}

// Handles nothing itself, but tells whether the event belongs to the header. While a column is
// being resized that is so wherever the pointer is, even far below the header.
bool tyxQuickColumnView::handleMouseEvent(QQuickItem* item, QMouseEvent* event) const
{
    if (!item || !event || !m_header)
        return false;
    return m_header->contains(m_header->mapFromItem(item, event->pos())) || m_header->resizingColumn();
}

// The caller owns the result. It is null for anything but a mouse event, and for mouse events
// synthesized by the system or the application; those that Qt itself makes from touches count.
QMouseEvent* tyxQuickColumnView::translateEventToMouseEvent(QQuickItem* item, QEvent* event) const
{
    const auto* mouse = dynamic_cast<QMouseEvent*>(event);
    if (!item || !mouse)
        return nullptr;
    if (mouse->source() != Qt::MouseEventNotSynthesized && mouse->source() != Qt::MouseEventSynthesizedByQt)
        return nullptr;
    auto* mapped = new QMouseEvent(*mouse);
    mapped->setLocalPos(mapFromItem(item, mouse->localPos()));
    return mapped;
}

// The press

void tyxQuickColumnView::onMousePressed(QMouseEvent* event, bool filtered)
{
    // Stands before the test for a repeated press, so that a press which a child has declined
    // still brings the focus on its second delivery.
    if (!filtered)
        forceActiveFocus();
    // A child that declines a press, as every Text does, has it delivered here a second time.
    if (m_press.filteredAt == event->timestamp() && m_press.position == event->pos())
        return;

    // Must be read before cancelFlick(): a press that stops a moving view is not the start of a
    // click. The row stays -1 until one is found, so a press on the header reports nothing later.
    m_press = {event->pos(), -1, !isFlicking() && !isDragging(), {}};
    if (filtered)
        m_press.filteredAt = event->timestamp();
    cancelFlick();
    if (handleMouseEvent(this, event))
        return;
    const int rowIndex = getRowIndexFromMousePosition(event->pos().x(), event->pos().y());
    m_press.rowIndex = rowIndex;
    if (rowIndex < 0)
        return;

    updateDragRowData(rowIndex);
    // Only the left button can begin a drag. A release or a lost grab stops the timer again.
    if (m_dragHandler && event->button() == Qt::LeftButton) {
        m_dragHandler->update();
        startDragTimer();
    }
    if (contains(event->pos())) {
        // Lives on the stack, so a handler must not keep the pointer after the signal.
        tyxQuickMouseEvent mouse(event);
        emit rowPressed(rowIndex, &mouse);
    }
}

void tyxQuickColumnView::onMouseMoved(QMouseEvent* event)
{
    const QPoint moved = event->pos() - m_press.position;
    // The larger of the two distances counts, so a move by (3, -7) is one of 7. It is measured
    // from the press, and a click once lost does not come back when the pointer returns.
    if (qMax(qAbs(moved.x()), qAbs(moved.y())) > kDistanceToMoveInPixelToStopHandlingMouseEvents)
        m_press.mayClick = false;
}

void tyxQuickColumnView::onMouseReleased(QMouseEvent* event)
{
    stopDragTimer();
    m_press.filteredAt.reset();
    // The flag is cleared before the signal, so a release that comes twice, through the filter and
    // then to the view itself, makes one click. The row index stays, since a double click needs
    // it.
    if (std::exchange(m_press.mayClick, false) && canReportPressedRow(event)) {
        tyxQuickMouseEvent mouse(event);
        emit rowClicked(m_press.rowIndex, &mouse);
    }
}

void tyxQuickColumnView::onMouseDoubleClicked(QMouseEvent* event)
{
    if (canReportPressedRow(event)) {
        tyxQuickMouseEvent mouse(event);
        emit rowDoubleClicked(m_press.rowIndex, &mouse);
    }
}

// Keeps the row index, so a double click can still be reported after it.
void tyxQuickColumnView::abandonPress()
{
    m_press.mayClick = false;
    stopDragTimer();
}

bool tyxQuickColumnView::canReportPressedRow(const QMouseEvent* event) const
{
    // The model may have lost rows since the press, so the index is checked against the present
    // count.
    return m_press.rowIndex >= 0 && m_press.rowIndex < modelRowCount() && contains(event->pos());
}

// What lies under a position

Row* tyxQuickColumnView::getRowFromMousePosition(double x, double y) const
{
    if (m_header && y < headerHeight())
        return nullptr;
    const QPointF point(contentX() + x, contentY() + y);
    Row* row = m_rows.startingAbove(point.y());
    // The lower and right edges lie outside: a row at y 40 with height 20 covers 40 up to, but not
    // including, 60.
    const bool isHit = row && point.y() < row->y() + row->height() && point.x() >= row->x() &&
                       point.x() < row->x() + row->width();
    return isHit ? row : nullptr;
}

int tyxQuickColumnView::getRowIndexFromMousePosition(double x, double y) const
{
    if (const Row* row = getRowFromMousePosition(x, y))
        return row->index();
    // Where no row item is hit, the geometry still gives a number, whatever x is. An index from
    // here therefore does not prove that a row item exists.
    return y > headerHeight() ? rowGeometry().rowAt(contentY() + y) : -1;
}

void tyxQuickColumnView::setCurrentRowIndexFromMousePosition(double x, double y)
{
    setCurrentRowIndex(getRowIndexFromMousePosition(x, y));
}

QVariant tyxQuickColumnView::getRowDataFromIndex(int index) const
{
    QVariantMap values;
    if (!m_model)
        return values;
    // Stays empty for an index outside the model. The result then still has each role name, with
    // an invalid value; without a model it has no names at all.
    QMap<int, QVariant> data;
    if (index >= 0 && index < modelRowCount())
        data = m_model->itemData(m_model->index(index, 0));
    const QHash<int, QByteArray> names = m_model->roleNames();
    for (auto role = names.cbegin(); role != names.cend(); ++role)
        values.insert(QString::fromLatin1(role.value()), data.value(role.key()));
    return values;
}

QVariant tyxQuickColumnView::getRowDataForRowAtMousePosition(double posX, double posY) const
{
    const Row* row = getRowFromMousePosition(posX, posY);
    return row ? getRowDataFromIndex(row->index()) : QVariant();
}

// Dragging a row

void tyxQuickColumnView::setDragHandler(tyxQuickDragHandler* handler)
{
    if (handler == m_dragHandler)
        return;
    // Otherwise the end of the former handler would still be announced as a change of this
    // property.
    if (m_dragHandler)
        m_dragHandler->disconnect(this);
    m_dragHandler = handler;
    if (handler) {
        handler->setParentItem(this);
        connect(handler, &QObject::destroyed, this, &View::dragHandlerChanged);
    }
    emit dragHandlerChanged();
}

void tyxQuickColumnView::setDragStartTime(int milliseconds)
{
    tyxUtils::setAndNotify(this, m_dragStartTime, milliseconds, &View::dragStartTimeChanged);
}

void tyxQuickColumnView::updateDragRowData(int index)
{
    m_dragRowData = getRowDataFromIndex(index);
    emit dragRowDataChanged();
}

void tyxQuickColumnView::startDragTimer()
{
    // A negative start time counts as 0.
    if (m_dragHandler)
        m_dragTimer.start(qMax(0, m_dragStartTime));
}

void tyxQuickColumnView::initializeDrag()
{
    if (!m_dragHandler || !m_dragHandler->isEnabled())
        return;
    // Looked up anew from the press position, because the rows may have moved since
    // m_press.rowIndex was found.
    const int index = getRowIndexFromMousePosition(m_press.position.x(), m_press.position.y());
    // A row that is already selected leaves the selection as it is, so several selected rows can
    // be dragged together.
    if (index >= 0 && m_selectionModel && !m_selectionModel->isRowSelected(index, {})) {
        setCurrentRowIndex(index);
        // Tested again because the change of the current row can run handlers that replace the
        // model or the selection.
        if (m_selectionModel && m_model && currentRowIndex() >= 0) {
            m_selectionModel->select(m_model->index(currentRowIndex(), 0),
                                     QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Current);
        }
    }
    // Before the drag takes over, so that its release does not count as a click.
    abandonPress();
    ungrabMouse();
    if (m_dragHandler)
        m_dragHandler->executeDrag();
}
