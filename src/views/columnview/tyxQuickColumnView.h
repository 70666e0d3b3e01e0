#pragma once

#include "input/tyxQuickDragHandler.h"
#include "input/tyxQuickMouseEvent.h"
#include "views/columnview/ColumnLayout.h"
#include "views/columnview/DeletionWatcher.h"
#include "views/columnview/RowGeometry.h"
#include "views/columnview/RowPool.h"
#include "views/columnview/SerialQueue.h"
#include "views/columnview/tyxQuickColumnViewColumn.h"
#include "views/columnview/tyxQuickColumnViewHeader.h"
#include "views/columnview/tyxQuickColumnViewRow.h"

#include <QItemSelectionModel>
#include <QTimer>
#include <private/qquickflickable_p.h>

#include <optional>

/// TYXColumnView: a table over a flat model. Only the rows on the viewport are items, and they are recycled.
///
/// Each section below has a source file of its own. The view is the QML face and the wiring; RowGeometry,
/// RowPool and ColumnLayout do the sums and keep the lists.
class tyxQuickColumnView : public QQuickFlickable
{
    Q_OBJECT
    Q_PROPERTY(QAbstractItemModel* model READ model WRITE setModel NOTIFY modelChanged)
    Q_PROPERTY(QItemSelectionModel* selectionModel READ selectionModel WRITE setSelectionModel NOTIFY
                   selectionModelChanged)
    Q_PROPERTY(double rowHeight READ rowHeight WRITE setRowHeight NOTIFY rowHeightChanged)
    Q_PROPERTY(double selectedRowHeight READ selectedRowHeight WRITE setSelectedRowHeight NOTIFY
                   selectedRowHeightChanged)
    Q_PROPERTY(double rowSpacing READ rowSpacing WRITE setRowSpacing NOTIFY rowSpacingChanged)
    Q_PROPERTY(QQmlComponent* rowDelegate READ rowDelegate WRITE setRowDelegate NOTIFY rowDelegateChanged)
    Q_PROPERTY(
        int currentRowIndex READ currentRowIndex WRITE setCurrentRowIndex NOTIFY currentRowIndexChanged)
    Q_PROPERTY(int rowCount READ rowCount NOTIFY rowCountChanged)
    Q_PROPERTY(tyxQuickColumnViewHeader* header READ header WRITE setHeader NOTIFY headerChanged)
    Q_PROPERTY(double columnSpacing READ columnSpacing WRITE setColumnSpacing NOTIFY columnSpacingChanged)
    Q_PROPERTY(int columnCount READ columnCount NOTIFY columnsChanged)
    Q_PROPERTY(
        QQmlListProperty<tyxQuickColumnViewColumn> columns READ columnListProperty NOTIFY columnsChanged)
    Q_PROPERTY(bool preventNoVisibleColumns READ preventNoVisibleColumns WRITE setPreventNoVisibleColumns
                   NOTIFY preventNoVisibleColumnsChanged)
    Q_PROPERTY(
        tyxQuickDragHandler* dragHandler READ dragHandler WRITE setDragHandler NOTIFY dragHandlerChanged)
    Q_PROPERTY(int dragStartTime READ dragStartTime WRITE setDragStartTime NOTIFY dragStartTimeChanged)
    Q_PROPERTY(QVariant dragRowData READ dragRowData NOTIFY dragRowDataChanged)
    Q_PROPERTY(bool asynchronous READ asynchronous WRITE setAsynchronous NOTIFY asynchronousChanged)
    Q_PROPERTY(QItemSelectionModel::SelectionFlag currentRowIndexSetPolicy READ currentRowIndexSetPolicy WRITE
                   setSurrentRowIndexSetPolicy NOTIFY currentRowIndexSetPolicyChanged)

public:
    static constexpr int kMaxMillisecondsPerUpdate = 5;
    static constexpr int kUpdateRowTimerInterval = 2;
    static constexpr float kDistanceToMoveInPixelToStopHandlingMouseEvents = 4.0F;

    explicit tyxQuickColumnView(QQuickItem* parent = nullptr);
    /// Also deletes the columns, the header and the drag handler.
    ~tyxQuickColumnView() override;

signals:
    void modelChanged();
    void selectionModelChanged();
    void rowHeightChanged(double height);
    void selectedRowHeightChanged(double height);
    void rowSpacingChanged();
    void rowDelegateChanged();
    void currentRowIndexChanged();
    void rowCountChanged(int rowCount);
    void headerChanged();
    void columnSpacingChanged();
    void columnsChanged();
    void preventNoVisibleColumnsChanged();
    void dragHandlerChanged();
    void dragStartTimeChanged();
    void dragRowDataChanged();
    void asynchronousChanged();
    void currentRowIndexSetPolicyChanged(QItemSelectionModel::SelectionFlag currentRowIndexSetPolicy);
    void rowPressed(int rowIndex, tyxQuickMouseEvent* mouse);
    void rowClicked(int rowIndex, tyxQuickMouseEvent* mouse);
    void rowDoubleClicked(int rowIndex, tyxQuickMouseEvent* mouse);

    // ---- Geometry and scrolling (tyxQuickColumnView.cpp)

public:
    double rowHeight() const { return m_rowHeight; }
    void setRowHeight(double height);
    /// The height of the current row; 0 or less means rowHeight().
    double selectedRowHeight() const { return m_selectedRowHeight; }
    void setSelectedRowHeight(double height);
    double rowSpacing() const { return m_rowSpacing; }
    void setRowSpacing(double spacing);
    tyxQuickColumnViewHeader* header() const { return m_header; }
    void setHeader(tyxQuickColumnViewHeader* header);

    /// Where the header ends.
    double headerHeight() const { return m_header ? m_header->y() + m_header->height() : 0; }
    double getHeightPositionForRowFromIndex(int index) const { return rowGeometry().heightOf(index); }
    double getYPositionForRowFromIndex(int index) const { return rowGeometry().yOf(index); }
    int lowestVisibleRowIndex() const;
    int highestVisibleRowIndex() const;
    /// Highest minus lowest, which is one less than there are rows.
    int visibleRowCount() const { return qMax(0, highestVisibleRowIndex() - lowestVisibleRowIndex()); }
    void updateZoomCurrentRow();

public slots:
    void positionViewAtIndex(int index);
    void scrollPage(bool up, bool updateRowIndex);
    tyxQuickColumnViewRow* rowForContentYPosition(double contentYPosition, bool strictBoundaries) const;

protected:
    void componentComplete() override;
    void viewportMoved(Qt::Orientations orientations) override;

protected slots:
    void updateContentHeight();

private:
    tyxColumnView::RowGeometry rowGeometry() const;
    void updateRowGeometry();
    void onHeaderReplaced();
    void scrollWithinContent(double y);

    // ---- Model and selection (tyxQuickColumnView_model.cpp)

public:
    QAbstractItemModel* model() const { return m_model; }
    /// No thread reads the old model once this has returned.
    virtual void setModel(QAbstractItemModel* model);
    int rowCount() const { return m_rowCount; }
    void updateRowCount();

    QItemSelectionModel* selectionModel() const { return m_selectionModel; }
    void setSelectionModel(QItemSelectionModel* selectionModel);
    int currentRowIndex() const { return m_selectionModel ? m_selectionModel->currentIndex().row() : -1; }
    /// Takes the nearest row if there is none of that index.
    virtual void setCurrentRowIndex(int index);
    bool isSelectedRow(int index) const;
    QItemSelectionModel::SelectionFlag currentRowIndexSetPolicy() const { return m_currentRowPolicy; }
    void setSurrentRowIndexSetPolicy(QItemSelectionModel::SelectionFlag policy);

    /// Narrows [top, bottom] to what lies within [first, last]. False, and no change, if nothing does.
    static bool intersectionExists(int first, int last, int& top, int& bottom);

protected:
    /// Catches up with a selection model that has changed without a signal.
    void followSelectionModel();

protected slots:
    void aboutToInsertRows(const QModelIndex&, int, int) {}
    void insertRows(const QModelIndex& parent, int start, int end);
    void removeRows(const QModelIndex& parent, int start, int end);
    void moveRows(const QModelIndex& sourceParent, int sourceStart, int sourceEnd,
                  const QModelIndex& destinationParent, int destinationRow);
    void updateModelData(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                         const QVector<int>& roles = {});
    void reloadData();

private:
    int modelRowCount() const { return m_model ? m_model->rowCount() : 0; }
    void onModelReplaced();
    void onLayoutChanged();
    void refetchRows(int top, int bottom);
    void followModelStructure();
    void followCurrentRow();

    // ---- Row items (tyxQuickColumnView_rows.cpp)

public:
    QQmlComponent* rowDelegate() const { return m_rowDelegate; }
    void setRowDelegate(QQmlComponent* delegate);
    bool asynchronous() const { return m_asynchronous; }
    void setAsynchronous(bool asynchronous);

    /// In ascending order.
    QList<tyxQuickColumnViewRow*> visibleRows() const { return m_rows.visible(); }
    void updateRow(tyxQuickColumnViewRow* row);
    void updateRowContent(int rowIndex, const QString& role);
    void updateRowsFromIndex(int index);
    /// Goes on with the pass that places and marks the rows, for kMaxMillisecondsPerUpdate at a time.
    void updateVisibleRowProperties();

    // The steps that the updates are made of.
    virtual tyxQuickColumnViewRow* createRowForIndex(int index);
    virtual void invalidateRow(tyxQuickColumnViewRow* row);
    virtual void clearVisibleRows();
    virtual void clearRowCache();
    tyxQuickColumnViewRow* getRowFromCache() { return m_rows.takeSpare(); }
    void cacheRow(tyxQuickColumnViewRow* row);
    void cacheAllRows();
    void cacheInvalidRows(int start, int end);
    void prependVisibleRows(int lowest);
    void appendVisibleRows(int lowest, int highest);

public slots:
    void updateVisibleRows();

protected:
    /// Makes a new row one of this view's. Throws what tyxQuickColumnViewRow::setModel() throws.
    void adoptRow(tyxQuickColumnViewRow* row);
    void showRow(tyxQuickColumnViewRow* row, int index);

protected slots:
    void updateRowCache(int minRowIndex, int maxRowIndex);
    void updateIsCurrentRow();
    void updateIsSelectedRow();
    void updateRowWidth();
    void onAsynchronousChanged() { rebuildRows(); }

private:
    tyxQuickColumnViewRow* createRow();
    bool fillViewport();
    void placeRow(tyxQuickColumnViewRow* row, int index);
    void markRow(tyxQuickColumnViewRow* row);
    void forEachVisibleRow(std::function<void(tyxQuickColumnViewRow*)> action);
    /// Wherever they are: shown, spare, on their way between the two, or waiting to be deleted.
    QList<tyxQuickColumnViewRow*> allRows() const;
    void finishFetches();
    void discardRows();
    void rebuildRows();

    // ---- Columns (tyxQuickColumnView_columns.cpp)

public:
    QQmlListProperty<tyxQuickColumnViewColumn> columnListProperty();
    const QList<tyxQuickColumnViewColumn*>& columns() const { return m_layout.columns(); }
    int columnCount() const { return columns().size(); }
    /// The view takes the column over.
    Q_INVOKABLE void insertColumn(int index, tyxQuickColumnViewColumn* object);
    void clearColumns();
    tyxQuickColumnViewColumn* getColumnForRole(const QString& role) const;

    double columnSpacing() const { return m_columnSpacing; }
    void setColumnSpacing(double spacing);
    double getXPositionForColumn(tyxQuickColumnViewColumn* column) const;
    /// Positions in columns(), in display order.
    QList<int> visibleColumnIndices() const { return m_layout.visibleIndices(); }
    QList<tyxQuickColumnViewColumn*> gatherVisibleColumns() const { return m_layout.gatherVisibleColumns(); }
    QList<int> gatherVisibleColumnIndices() const { return m_layout.gatherVisibleIndices(); }

    bool preventNoVisibleColumns() const { return m_preventNoVisibleColumns; }
    void setPreventNoVisibleColumns(bool prevent);
    /// Makes the column not hideable, and the one before it hideable again.
    void setLastVisibleColumn(tyxQuickColumnViewColumn* column);
    void updateLastVisibleColumn();

    void columnResizingStarted();
    void columnResizingEnded();
    /// Ignored while a column is being resized.
    void setContentX(qreal x) override;

public slots:
    // The numbers are display indexes.
    void moveColumn(int from, int to, bool positionViewAtColumn);
    void positionViewAtColumnIndex(int columnIndex);
    void updateVisibleColumnIndices();

protected slots:
    void updateColumnLayout();
    void updateColumnIsOnViewport();
    void updateContentWidth();
    void columnResizingChanged();
    void updateViewMovedHorizontally();

private:
    void appendColumn(tyxQuickColumnViewColumn* column);
    bool adoptColumn(int index, tyxQuickColumnViewColumn* column);
    void onColumnDestroyed(tyxQuickColumnViewColumn* column);
    void viewportMovedHorizontally();

    // ---- Mouse and row drag (tyxQuickColumnView_mouse.cpp). Positions are in the view's coordinates.

public:
    tyxQuickDragHandler* dragHandler() const { return m_dragHandler; }
    void setDragHandler(tyxQuickDragHandler* handler);
    int dragStartTime() const { return m_dragStartTime; }
    void setDragStartTime(int milliseconds);
    QVariant dragRowData() const { return m_dragRowData; }
    void updateDragRowData(int index);
    void startDragTimer();
    void stopDragTimer() { m_dragTimer.stop(); }

    tyxQuickColumnViewRow* getRowFromMousePosition(double x, double y) const;
    /// Also answers for the gap below a row; -1 outside the rows.
    int getRowIndexFromMousePosition(double x, double y) const;
    void setCurrentRowIndexFromMousePosition(double x, double y);
    /// A map from role name to value.
    QVariant getRowDataFromIndex(int index) const;

public slots:
    QVariant getRowDataForRowAtMousePosition(double posX, double posY) const;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;
    bool childMouseEventFilter(QQuickItem* item, QEvent* event) override;

    void onMousePressed(QMouseEvent* event, bool filtered);
    void onMouseMoved(QMouseEvent* event);
    void onMouseReleased(QMouseEvent* event);
    void onMouseDoubleClicked(QMouseEvent* event);
    /// Whether an event for `item` is the header's business.
    bool handleMouseEvent(QQuickItem* item, QMouseEvent* event) const;
    /// A child's event in the view's coordinates, owned by the caller; null if the view is to ignore it.
    QMouseEvent* translateEventToMouseEvent(QQuickItem* item, QEvent* event) const;

protected slots:
    virtual void initializeDrag();

private:
    struct Press
    {
        QPoint position;
        int rowIndex = -1;
        bool mayClick = false;
        /// Set while the press has been seen only on its way to a child, which may yet pass it on to the
        /// view.
        std::optional<ulong> filteredAt;
    };

    void abandonPress();
    bool canReportPressedRow(const QMouseEvent* event) const;

    QPointer<QAbstractItemModel> m_model;
    tyxColumnView::DeletionWatcher m_modelWatcher;
    int m_rowCount = 0;
    QPointer<QItemSelectionModel> m_selectionModel;
    int m_announcedCurrentRow = -1;
    QItemSelectionModel::SelectionFlag m_currentRowPolicy = QItemSelectionModel::Current;

    double m_rowHeight = 0;
    double m_selectedRowHeight = 0;
    double m_selectedRowExtra = 0;
    double m_rowSpacing = 0;
    QPointer<tyxQuickColumnViewHeader> m_header;

    QPointer<QQmlComponent> m_rowDelegate;
    bool m_asynchronous = false;
    tyxColumnView::RowPool m_rows;
    /// Everything that walks or changes m_rows goes through here.
    tyxColumnView::SerialQueue m_rowWork;
    bool m_updatePending = false;
    QTimer m_refreshTimer;
    int m_lastUpdatedRowIndex = -1;

    tyxColumnView::ColumnLayout m_layout;
    double m_columnSpacing = 0;
    bool m_preventNoVisibleColumns = false;
    QPointer<tyxQuickColumnViewColumn> m_lastVisibleColumn;
    /// Set while a column is being resized.
    std::optional<int> m_contentXAtResizeStart;
    // What lets the content shrink from under the viewport; see updateContentWidth().
    bool m_layoutPending = false;
    bool m_visibleColumnsChanged = false;
    bool m_movedHorizontally = false;

    Press m_press;
    QPointer<tyxQuickDragHandler> m_dragHandler;
    QTimer m_dragTimer;
    int m_dragStartTime = 400;
    QVariant m_dragRowData;
};
