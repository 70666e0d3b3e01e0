#pragma once

#include "input/tyxQuickTouchDragHandle.h"
#include "views/columnview/tyxQuickColumnView.h"

#include <memory>

class QQmlContext;
class tyxQuickTouchListDelegate;

namespace tyxColumnView {
class SwipeGesture;
}

/// TYXTouchList: the column view for fingers. Its rows have no cells; they can be tapped, held, swiped aside,
/// dragged and dropped on. Each section below has a source file of its own.
class tyxQuickTouchList : public tyxQuickColumnView, public tyxQuickTouchDrag::Listener
{
    Q_OBJECT
    Q_PROPERTY(bool movingVertically READ isMovingVertically NOTIFY movingVerticallyChanged)
    Q_PROPERTY(double autoScrollZoneHeight READ autoScrollZoneHeight WRITE setAutoScrollZoneHeight NOTIFY
                   autoScrollZoneHeightChanged)
    Q_PROPERTY(
        bool itemDragEnabled READ itemDragEnabled WRITE setItemDragEnabled NOTIFY itemDragEnabledChanged)
    Q_PROPERTY(
        bool itemDropEnabled READ itemDropEnabled WRITE setItemDropEnabled NOTIFY itemDropEnabledChanged)
    Q_PROPERTY(bool containsDrag READ containsDrag NOTIFY containsDragChanged)
    Q_PROPERTY(bool isDragSource READ isDragSource NOTIFY isDragSourceChanged)
    Q_PROPERTY(int pressDelay READ getPressDelay WRITE setPressDelay)
    Q_PROPERTY(
        QQmlComponent* dropIndicator READ dropIndicator WRITE setDropIndicator NOTIFY dropIndicatorChanged)
    Q_PROPERTY(double neighbourDropThreshold READ neighbourDropThreshold WRITE setNeighbourDropThreshold
                   NOTIFY neighbourDropThresholdChanged)
    Q_PROPERTY(
        tyxQuickTouchDragHandle* dragHandle READ dragHandle WRITE setDragHandle NOTIFY dragHandleChanged)
    Q_PROPERTY(QString dropTargetKey READ dropTargetKey WRITE setDropTargetKey NOTIFY dropTargetKeyChanged)
    Q_PROPERTY(
        int defaultRowIndex READ defaultRowIndex WRITE setDefaultRowIndex NOTIFY defaultRowIndexChanged)

public:
    enum DropType { None = 0, Inside = 1, Above = 2, Below = 4, Any = Inside | Above | Below };
    Q_ENUM(DropType)
    Q_DECLARE_FLAGS(DropTypes, DropType)
    Q_FLAG(DropTypes)

    enum SwipeDirection { SwipeLeft, SwipeRight };

    class ScrollSpring;

    static constexpr int kIndexNone = -1;
    static constexpr int kInvalidTouchId = -1;
    static constexpr int kPressAndHoldDelayMs = 500;
    static constexpr double kMouseUncertaintyThresholdPx = 4.0;
    static constexpr double kHorizontalSwipeToleranceDegrees = 30.0;

    static const QString kSwipeActionStateInactive;
    static const QString kSwipeActionStateActive;
    static const QString kSwipeActionStateShowsButton;
    static const QString kSwipeActionStateReadyToCommit;
    static const QString kSwipeActionStatePreCommit;
    static const QString kSwipeActionStateCommitted;

    /// Publishes the six states as context properties, named like the constants without their k.
    static void registerQmlConstants(QQmlContext* context);

    explicit tyxQuickTouchList(QQuickItem* parent = nullptr);
    ~tyxQuickTouchList() override;

signals:
    void movingVerticallyChanged();
    void autoScrollZoneHeightChanged();
    void itemDragEnabledChanged();
    void itemDropEnabledChanged();
    void containsDragChanged();
    void isDragSourceChanged();
    void dropIndicatorChanged();
    void neighbourDropThresholdChanged();
    void dragHandleChanged();
    void dropTargetKeyChanged();
    void defaultRowIndexChanged(int defaultRowIndex);

    // ---- Rows and the current row (tyxQuickTouchList.cpp)

public:
    /// Also makes defaultRowIndex() the current row.
    void setModel(QAbstractItemModel* model) override;
    /// kIndexNone clears the current row and the selection.
    void setCurrentRowIndex(int index) override;
    int defaultRowIndex() const { return m_defaultRowIndex; }
    void setDefaultRowIndex(int index);
    /// Makes the index's row current. False if the model has no such row.
    Q_INVOKABLE bool select(const QModelIndex& index, bool scrollToView = true);

    tyxQuickTouchListDelegate* getDelegateAt(const double& x, const double& y) const;
    tyxQuickColumnViewRow* createRowForIndex(int index) override;
    void invalidateRow(tyxQuickColumnViewRow* row) override;
    void clearVisibleRows() override;
    void clearRowCache() override;

private:
    bool ownSelectionIsNotOf(const QAbstractItemModel* model) const;
    tyxQuickTouchListDelegate* createDelegate();
    void followRecordsInQuestion();
    void withdrawPreCommitsOfMovedRecords();

    // ---- Tap, hold, swipe and the start of a drag (tyxQuickTouchList_gestures.cpp)

public:
    /// How long a press must last to be a hold; not the Flickable's delay of the same name.
    int getPressDelay() const { return m_pressAndHoldTimer.interval(); }
    void setPressDelay(int milliseconds) { m_pressAndHoldTimer.setInterval(qMax(0, milliseconds)); }
    bool itemDragEnabled() const { return m_itemDragEnabled; }
    /// Refused, with a warning, without a drag handle.
    void setItemDragEnabled(bool enabled);
    tyxQuickTouchDragHandle* dragHandle() const { return m_dragHandle; }
    void setDragHandle(tyxQuickTouchDragHandle* handle);
    bool isDragSource() const { return m_dragHandle && m_dragHandle->isDragged(); }

protected:
    void componentComplete() override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;
    void touchEvent(QTouchEvent* event) override;
    bool childMouseEventFilter(QQuickItem* item, QEvent* event) override;
    void initializeDrag() override;
    virtual void onRowClicked(int rowIndex, tyxQuickMouseEvent* mouse);

    bool shouldHandleMousePress(QMouseEvent* event, tyxQuickTouchListDelegate*& delegate) const;
    void registerMousePress(QMouseEvent* event, tyxQuickTouchListDelegate* delegate);
    /// Ends the list's interest in the press. With `replay`, the Flickable gets it, followed by `event`.
    void unhandleMousePress(QMouseEvent* event, bool replay);
    void onMouseReleased(QMouseEvent* event);
    QPointF moveDelta(const QMouseEvent* event) const;
    bool exceededUncertaintyThreshold(const QMouseEvent* event) const;
    bool detectSwipe(QMouseEvent* event);
    void handleSwipe(QMouseEvent* event);
    void endSwipe();

protected slots:
    void onPressAndHold();

private:
    /// Ends the press without a click, hold or swipe.
    void cancelPress();
    void cancelPressIfRecordMoved();
    void followDragHandle();

    // ---- The list as a drop target (tyxQuickTouchList_drop.cpp)

public:
    /// Also true during the auto-scroll.
    bool isMovingVertically() const;
    double autoScrollZoneHeight() const { return m_autoScrollZoneHeight; }
    void setAutoScrollZoneHeight(double height);
    bool itemDropEnabled() const { return m_itemDropEnabled; }
    void setItemDropEnabled(bool enabled);
    bool containsDrag() const { return m_containsDrag; }
    void setContainsDrag(bool contains);
    QQmlComponent* dropIndicator() const { return m_dropIndicator; }
    void setDropIndicator(QQmlComponent* component);
    double neighbourDropThreshold() const { return m_neighbourDropThreshold; }
    void setNeighbourDropThreshold(double threshold);
    QString dropTargetKey() const { return m_dropTargetKey; }
    void setDropTargetKey(const QString& key);

    static QStringList matchingKeys(const QStringList& dragKeys, const QStringList& dropKeys);

    bool capturesHorizontalSpan() const override { return true; }
    void onDragEntered(const tyxQuickTouchDrag::Info* info) override;
    void onDragMoved(const tyxQuickTouchDrag::Info* info) override;
    void onDragExited(const tyxQuickTouchDrag::Info* info) override;
    void onDragDropped(const tyxQuickTouchDrag::Info* info) override;

protected:
    void updateDropCandidate(const QPointF& position);
    void highlightDropCandidate(const tyxQuickTouchDrag::Info* info);
    void unhighlightDrop();

private:
    bool keepsDropCandidate(const QPointF& position) const;
    void announceDropPossible(const tyxQuickTouchDrag::Info* info, bool possible);
    void placeDropIndicator();

    bool m_selectionModelReplaced = false;
    int m_defaultRowIndex = 0;

    /// Set while the press belongs to the list rather than to the Flickable.
    std::unique_ptr<QMouseEvent> m_storedPress;
    QPointer<tyxQuickTouchListDelegate> m_pressedRow;
    QPersistentModelIndex m_pressedRecord;
    QTimer m_pressAndHoldTimer;
    /// Set while the press is a swipe.
    std::unique_ptr<tyxColumnView::SwipeGesture> m_swipe;
    int m_touchId = kInvalidTouchId;
    bool m_itemDragEnabled = false;
    bool m_itemDragAwaitsHandle = false;
    QPointer<tyxQuickTouchDragHandle> m_dragHandle;
    bool m_announcedDragSource = false;

    bool m_itemDropEnabled = false;
    bool m_containsDrag = false;
    double m_autoScrollZoneHeight = 100;
    double m_neighbourDropThreshold = 10;
    QString m_dropTargetKey;
    QPointer<QQmlComponent> m_dropIndicator;
    QPointer<QQuickItem> m_dropIndicatorItem;
    std::unique_ptr<ScrollSpring> m_scrollSpring;
    /// The drag that is over the list. Any signal may end it, which clears this and the candidate.
    const tyxQuickTouchDrag::Info* m_dragInfo = nullptr;
    QPointF m_dragPosition;
    QPointer<tyxQuickTouchListDelegate> m_dropCandidate;
    bool m_dropAllowed = false;
    DropType m_dropType = None;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(tyxQuickTouchList::DropTypes)
