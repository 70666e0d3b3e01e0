/*
 * Wires the view together and keeps its vertical layout: header, row heights, content height and
 * scroll position. Each calculation starts from a fresh RowGeometry, so only the extra height of
 * the current row is stored and must be renewed before the layout is. Changes of size end in
 * updateRowGeometry(), which sets the content height and then updates the visible rows, whereas
 * scrolling merely fills the viewport. Jumps to a row or by a page are bounded by
 * scrollWithinContent(). The connections made in the constructor carry these updates, and the
 * destructor cuts them before it deletes anything.
 */
#include "views/columnview/tyxQuickColumnView.h"

#include "utils/properties.h"

#include <algorithm>
#include <cmath>

using tyxColumnView::RowGeometry;
using Header = tyxQuickColumnViewHeader;
using View = tyxQuickColumnView;

tyxQuickColumnView::tyxQuickColumnView(QQuickItem* parent) : QQuickFlickable(parent)
{
    // Qt registers only the flags type, and QML would get the argument of the policy's signal as undefined.
    qRegisterMetaType<QItemSelectionModel::SelectionFlag>("QItemSelectionModel::SelectionFlag");

    setAcceptedMouseButtons(Qt::LeftButton | Qt::RightButton);
    // Lets childMouseEventFilter() see the events of items inside the rows and the header.
    setFiltersChildMouseEvents(true);
    setContentHeight(0);
    m_refreshTimer.setSingleShot(true);
    m_dragTimer.setSingleShot(true);

    connect(&m_refreshTimer, &QTimer::timeout, this, &View::updateVisibleRowProperties);
    // The slot is virtual, so the timer reaches the override of a derived view.
    connect(&m_dragTimer, &QTimer::timeout, this, &View::initializeDrag);
    connect(&m_modelWatcher, &tyxColumnView::DeletionWatcher::aboutToBeDeleted, this, [this] {
        if (m_asynchronous) // a pool thread may be inside the model
            setModel(nullptr);
    });
    connect(this, &View::modelChanged, this, &View::followModelStructure);
    // A new row count reaches the rows in two steps: it changes the content height, and that
    // signal updates the visible rows.
    connect(this, &View::rowCountChanged, this, &View::updateContentHeight);
    connect(this, &View::contentHeightChanged, this, &View::updateVisibleRows);
    connect(this, &View::heightChanged, this, &View::updateVisibleRows);
    connect(this, &View::rowSpacingChanged, this, &View::updateRowGeometry);
    connect(this, &View::rowDelegateChanged, this, &View::rebuildRows);
    // Slots run in the order of their connection, so the rows learn which one is current before
    // they are laid out with its height.
    connect(this, &View::currentRowIndexChanged, this, &View::updateIsCurrentRow);
    connect(this, &View::currentRowIndexChanged, this, &View::updateRowGeometry);
    // Makes up for an update that was put off.
    connect(this, &View::visibleChanged, this, [this] {
        if (m_updatePending)
            updateVisibleRows();
    });
    connect(this, &View::widthChanged, this, &View::updateColumnIsOnViewport);
    connect(this, &View::widthChanged, this, &View::updateContentWidth);
    connect(this, &View::columnSpacingChanged, this, &View::updateColumnLayout);
    connect(this, &View::columnsChanged, this, &View::updateContentWidth);
    connect(this, &View::contentWidthChanged, this, &View::updateRowWidth);
}

tyxQuickColumnView::~tyxQuickColumnView()
{
    // What is deleted below, and the base classes' destructors, emit signals that must not come back here.
    const std::initializer_list<const QObject*> senders{
        this, m_model, &m_modelWatcher, m_selectionModel, m_header, m_dragHandler};
    for (const QObject* sender : senders) {
        if (sender)
            sender->disconnect(this);
    }
    for (const QObject* column : columns())
        column->disconnect(this);

    finishFetches();
    qDeleteAll(allRows());
    // The layout gives up its list before the columns are deleted, so it is not left with dangling
    // pointers.
    qDeleteAll(m_layout.takeAll());
    delete m_header;
    delete m_dragHandler;
}

void tyxQuickColumnView::componentComplete()
{
    QQuickFlickable::componentComplete();
    updateVisibleRows();
}

void tyxQuickColumnView::setRowHeight(double height)
{
    if (!tyxUtils::assign(m_rowHeight, height))
        return;
    // rowGeometry() reads the extra height, so it is renewed before the layout. The signal comes
    // last, for handlers to find the new layout in place.
    updateZoomCurrentRow();
    updateRowGeometry();
    emit rowHeightChanged(height);
}

void tyxQuickColumnView::setSelectedRowHeight(double height)
{
    if (!tyxUtils::assign(m_selectedRowHeight, height))
        return;
    updateZoomCurrentRow();
    updateRowGeometry();
    emit selectedRowHeightChanged(height);
}

void tyxQuickColumnView::setRowSpacing(double spacing)
{
    tyxUtils::setAndNotify(this, m_rowSpacing, spacing, &View::rowSpacingChanged);
}

void tyxQuickColumnView::setHeader(Header* header)
{
    if (header == m_header)
        return;
    if (Header* old = std::exchange(m_header, header)) {
        old->disconnect(this);
        // The old header is released, not deleted, and keeps its parent if somebody has already
        // moved it elsewhere.
        if (old->parentItem() == this)
            old->setParentItem(nullptr);
    }
    if (header) {
        // Not the content item's child, so that it does not scroll.
        header->setParentItem(this);
        connect(header, &Header::yChanged, this, &View::updateRowGeometry);
        connect(header, &Header::heightChanged, this, &View::updateRowGeometry);
        connect(header, &Header::resizingColumnChanged, this, &View::columnResizingChanged);
        // By the time destroyed is emitted, the QPointer m_header is null, so the layout that
        // follows reckons with a header height of 0.
        connect(header, &QObject::destroyed, this, &View::onHeaderReplaced);
    }
    onHeaderReplaced();
}

void tyxQuickColumnView::onHeaderReplaced()
{
    columnResizingChanged();
    updateRowGeometry();
    emit headerChanged();
}

void tyxQuickColumnView::updateZoomCurrentRow()
{
    // With heights of 40 and 60 the extra is 20; with 40 and 30 it is -10. If either height is 0
    // or less, the current row is as high as the others.
    m_selectedRowExtra = m_rowHeight > 0 && m_selectedRowHeight > 0 ? m_selectedRowHeight - m_rowHeight : 0;
}

RowGeometry tyxQuickColumnView::rowGeometry() const
{
    // Counts the model's rows directly instead of using m_rowCount. The extra height is left out
    // if the current row is not among them, as with an index of -1.
    RowGeometry geometry{modelRowCount(), headerHeight(), m_rowHeight, m_rowSpacing, currentRowIndex()};
    if (geometry.currentRow >= 0 && geometry.currentRow < geometry.count)
        geometry.extra = m_selectedRowExtra;
    return geometry;
}

void tyxQuickColumnView::updateRowGeometry()
{
    updateContentHeight();
    // Needed besides the signal of the content height, which is not emitted if the height stays
    // the same, as when only the current row moves.
    updateVisibleRows();
}

void tyxQuickColumnView::updateContentHeight()
{
    const double height = rowGeometry().contentHeight();
    // To a Flickable a negative height means its own.
    setContentHeight(height > 0 && std::isfinite(height) ? height : 0);
}

int tyxQuickColumnView::lowestVisibleRowIndex() const
{
    // The header covers the top of the viewport, so the search begins at its lower edge: with
    // contentY 100 and a header of 30, at 130.
    return rowGeometry().nearestRow(contentY() + headerHeight());
}

int tyxQuickColumnView::highestVisibleRowIndex() const
{
    return height() > 0 ? rowGeometry().nearestRow(contentY() + height()) : 0;
}

void tyxQuickColumnView::viewportMoved(Qt::Orientations orientations)
{
    QQuickFlickable::viewportMoved(orientations);
    // Scrolling changes nothing about the rows that stay, so they are spared the pass of updateVisibleRows().
    if (orientations & Qt::Vertical) {
        if (currentRowIndex() != m_announcedCurrentRow) // QItemSelectionModel::reset() is silent
            followSelectionModel();
        // Goes through the queue because filling the viewport changes m_rows, perhaps while
        // another step is walking them.
        m_rowWork.run([this] { fillViewport(); });
    }
    if (orientations & Qt::Horizontal)
        viewportMovedHorizontally();
    stopDragTimer();
}

void tyxQuickColumnView::positionViewAtIndex(int index)
{
    const RowGeometry rows = rowGeometry();
    if (index < 0 || index >= rows.count)
        return;
    const double top = rows.yOf(index);
    // With a row height of 40 and an extra of 20, a row from the current one on is given 60 and an
    // earlier one 40. The maximum keeps a negative extra from asking for less than the row's own
    // height.
    const double room =
        std::max(rows.heightOf(index), rows.rowHeight + (index >= rows.currentRow ? rows.extra : 0));

    // A row that starts at or above the header's lower edge is put right under it: with a header
    // of 30 and contentY 200, a row at 210 leads to 180. One that ends below the viewport is
    // brought up to its lower edge. A row in full view moves nothing.
    if (contentY() + rows.top >= top || (contentY() == 0 && rows.currentRow > highestVisibleRowIndex()))
        scrollWithinContent(top - rows.top);
    else if (top + room > contentY() + height())
        scrollWithinContent(top + room - height());
}

void tyxQuickColumnView::scrollPage(bool up, bool updateRowIndex)
{
    const RowGeometry rows = rowGeometry();
    if (rows.isEmpty())
        return;
    const int lowest = lowestVisibleRowIndex();
    const int highest = highestVisibleRowIndex();
    // If the current row is out of view, or there is none, the first step only picks the row at
    // the edge of the view.
    if (updateRowIndex && (rows.currentRow < lowest || rows.currentRow > highest))
        return setCurrentRowIndex(up ? lowest : highest);

    // A page is the number of rows that fit, rounded: a height of 600, a header of 30 and a pitch
    // of 44 give 12.95, so 13 rows or 572 pixels. The maximum covers a header higher than the
    // view.
    const double page = std::max(0.0, std::floor((height() - rows.top) / rows.pitch() + 0.5));
    const double step = up ? -page : page;
    // Fixed before the current row changes, which may itself scroll the view.
    const double target = contentY() + std::trunc(step * rows.pitch());
    // Bounded here, because to a touch list -1 is no row rather than the first.
    if (updateRowIndex)
        setCurrentRowIndex(static_cast<int>(std::clamp(rows.currentRow + step, 0.0, rows.count - 1.0)));
    scrollWithinContent(target);
}

void tyxQuickColumnView::scrollWithinContent(double y)
{
    // The lower bound is applied last, so content shorter than the view, say 300 in 600, ends at 0
    // and not at -300.
    setContentY(std::max(0.0, std::min<double>(y, contentHeight() - height())));
}

tyxQuickColumnViewRow* tyxQuickColumnView::rowForContentYPosition(double contentYPosition,
                                                                  bool strictBoundaries) const
{
    tyxQuickColumnViewRow* row = m_rows.startingAbove(contentYPosition);
    // Strict boundaries rule out only what lies below the last visible row. A position in the gap
    // after another row still belongs to that row.
    const bool isBelowLast =
        row && row == m_rows.visible().last() && contentYPosition > row->y() + row->height();
    return strictBoundaries && isBelowLast ? nullptr : row;
}
