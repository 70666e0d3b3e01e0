/*
 * Holds the settings of one column together with its live layout state, and exposes nearly all of
 * it to QML as properties. Cells subscribe to the role, the geometry, the visibility, the moving
 * flag and the editable flag, and the column model to what it lists, filters and sorts by. There
 * are two positions, one at rest and one for dragging, and the moving flag decides whether cells
 * heed the first. Visibility is likewise split into the visible property and the viewport flag,
 * and a cell needs both.
 */
#pragma once

#include <QPointer>
#include <QQmlComponent>

/// TYXColumnViewColumn: shows one role of the model. The view owns it, numbers it and places it.
/// The title, the alignment and the sort and search settings are only kept, for the host's QML.
class tyxQuickColumnViewColumn : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString role READ role WRITE setRole NOTIFY roleChanged)
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY titleChanged)
    Q_PROPERTY(double width READ width WRITE setWidth NOTIFY widthChanged)
    Q_PROPERTY(double minimumWidth READ minimumWidth WRITE setMinimumWidth NOTIFY minimumWidthChanged)
    Q_PROPERTY(double maximumWidth READ maximumWidth WRITE setMaximumWidth NOTIFY maximumWidthChanged)
    Q_PROPERTY(QQmlComponent* delegate READ delegate WRITE setDelegate NOTIFY delegateChanged)
    Q_PROPERTY(bool visible READ visible WRITE setVisible NOTIFY visibleChanged)
    Q_PROPERTY(Qt::Alignment horizontalAlignment READ horizontalAlignment WRITE setHorizontalAlignment NOTIFY
                   horizontalAlignmentChanged)
    Q_PROPERTY(int index READ index WRITE setIndex NOTIFY indexChanged)
    Q_PROPERTY(double xPosition READ xPosition WRITE setXPosition NOTIFY xPositionChanged)
    Q_PROPERTY(double dragXPosition READ dragXPosition WRITE setDragXPosition NOTIFY dragXPositionChanged)
    Q_PROPERTY(bool moving READ moving WRITE setMoving NOTIFY movingChanged)
    Q_PROPERTY(bool sorted READ sorted WRITE setSorted NOTIFY sortedChanged)
    Q_PROPERTY(int sortIndex READ sortIndex WRITE setSortIndex NOTIFY sortIndexChanged)
    Q_PROPERTY(bool sortable READ sortable WRITE setSortable NOTIFY sortableChanged)
    Q_PROPERTY(Qt::SortOrder sortOrder READ sortOrder WRITE setSortOrder NOTIFY sortOrderChanged)
    Q_PROPERTY(Qt::SortOrder defaultSortOrder READ defaultSortOrder WRITE setDefaultSortOrder NOTIFY
                   defaultSortOrderChanged)
    Q_PROPERTY(bool searchable READ searchable WRITE setSearchable NOTIFY searchableChanged)
    Q_PROPERTY(bool search READ search WRITE setSearch NOTIFY searchChanged)
    Q_PROPERTY(bool hideable READ hideable WRITE setHideable NOTIFY hideableChanged)
    Q_PROPERTY(bool editable READ editable WRITE setEditable NOTIFY editableChanged)

public:
    explicit tyxQuickColumnViewColumn(QObject* parent = nullptr);

    // Cells ask their row for data under this name, so a change makes them fetch again.
    QString role() const { return m_role; }
    QString title() const { return m_title; }
    // Zero until setWidth() has been called, even though the default minimum is 50.
    double width() const { return m_width; }
    double minimumWidth() const { return m_minimumWidth; }
    double maximumWidth() const { return m_maximumWidth; }
    // Null if none was set or if the component has since been destroyed.
    QQmlComponent* delegate() const { return m_delegate; }
    bool visible() const { return m_visible; }
    Qt::Alignment horizontalAlignment() const { return m_horizontalAlignment; }
    /// The place in the display order, hidden columns included.
    int index() const { return m_index; }
    // The place at rest. Cells do not follow it while they are moving, and catch up when the move
    // ends.
    double xPosition() const { return m_xPosition; }
    // The place during a drag. It is separate from xPosition, so the column's place at rest
    // survives the drag.
    double dragXPosition() const { return m_dragXPosition; }
    bool moving() const { return m_moving; }
    bool sorted() const { return m_sorted; }
    int sortIndex() const { return m_sortIndex; }
    bool sortable() const { return m_sortable; }
    Qt::SortOrder sortOrder() const { return m_sortOrder; }
    // Independent of sortOrder: setting either one leaves the other alone.
    Qt::SortOrder defaultSortOrder() const { return m_defaultSortOrder; }
    bool searchable() const { return m_searchable; }
    bool search() const { return m_search; }
    bool hideable() const { return m_hideable; }
    bool editable() const { return m_editable; }
    // Not a property, so QML cannot bind to it; C++ callers pair it with onViewportChanged().
    bool isOnViewport() const { return m_isOnViewport; }

    void setRole(const QString& role);
    void setTitle(const QString& title);
    /// Keeps to the limits; where they cross, the minimum wins.
    void setWidth(double width);
    // Neither limit is checked against the other, and changing one does not resize the column.
    void setMinimumWidth(double minimumWidth);
    void setMaximumWidth(double maximumWidth);
    void setDelegate(QQmlComponent* delegate);
    void setVisible(bool visible);
    void setHorizontalAlignment(Qt::Alignment horizontalAlignment);
    void setIndex(int index);
    void setXPosition(double xPosition);
    void setDragXPosition(double dragXPosition);
    // Set this before the first drag position, or a change of xPosition can still pull the cells
    // back to their place at rest.
    void setMoving(bool moving);
    void setSorted(bool sorted);
    void setSortIndex(int sortIndex);
    void setSortable(bool sortable);
    void setSortOrder(Qt::SortOrder sortOrder);
    void setDefaultSortOrder(Qt::SortOrder defaultSortOrder);
    void setSearchable(bool searchable);
    void setSearch(bool search);
    void setHideable(bool hideable);
    void setEditable(bool editable);
    // Turning this off makes the cells hide and drop their values; turning it on makes them fetch
    // again.
    void setIsOnViewport(bool isOnViewport);

public slots:
    /// Goes back to the first width the column was given.
    void resetWidth();

signals:
    void roleChanged();
    void titleChanged();
    // Carries the width after clamping, which may differ from the one asked for.
    void widthChanged(double newWidth);
    void minimumWidthChanged();
    void maximumWidthChanged();
    void delegateChanged();
    // The argument covers this flag alone; a listener that wants to know if the column can be seen
    // must check isOnViewport() too.
    void visibleChanged(bool visible);
    void horizontalAlignmentChanged();
    void indexChanged();
    // Carries the position so that it can be connected straight to a cell's slot taking a double.
    void xPositionChanged(double xPosition);
    void dragXPositionChanged(double dragXPosition);
    void movingChanged();
    void sortedChanged();
    void sortIndexChanged();
    void sortableChanged();
    void sortOrderChanged();
    void defaultSortOrderChanged();
    void searchableChanged();
    void searchChanged();
    void hideableChanged();
    // Cells pass this on as their own signal, because they read the flag from the column.
    void editableChanged();
    void onViewportChanged(bool isOnViewport);

private:
    QString m_role;
    QString m_title;
    double m_width = 0;
    // Written once, by the first setWidth() that changes the width; zero marks it as still open.
    double m_initialWidth = 0;
    // The limits hold from the start, so a width set before them is clamped to 50 and 1000.
    double m_minimumWidth = 50;
    double m_maximumWidth = 1000;
    // A guarded pointer: the column does not own the component and sees null once it is gone.
    QPointer<QQmlComponent> m_delegate;
    bool m_visible = true;
    Qt::Alignment m_horizontalAlignment = Qt::AlignLeft;
    // Stays at -1 until a number is assigned.
    int m_index = -1;
    double m_xPosition = 0;
    double m_dragXPosition = 0;
    bool m_moving = false;
    bool m_sorted = false;
    int m_sortIndex = -1;
    bool m_sortable = true;
    Qt::SortOrder m_sortOrder = Qt::DescendingOrder;
    Qt::SortOrder m_defaultSortOrder = Qt::DescendingOrder;
    bool m_searchable = true;
    bool m_search = false;
    bool m_hideable = true;
    bool m_editable = false;
    // Starts as false, so cells attached to a new column stay hidden until it is reported to be on
    // the viewport.
    bool m_isOnViewport = false;
};
