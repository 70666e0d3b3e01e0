#pragma once

#include "input/availability.h"
#include "input/tyxQuickTouchDrag.h"

/// TYXTouchDragHandle: the item that follows the finger, or the mouse, during a touch drag and carries its
/// payload. A touch list starts the drag. Hiding, disabling or destroying the handle, or hiding its window,
/// aborts it.
class tyxQuickTouchDragHandle : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(QVariant payload READ payload WRITE setPayload NOTIFY payloadChanged)
    Q_PROPERTY(bool isDragged READ isDragged NOTIFY isDraggedChanged)
    Q_PROPERTY(bool isTouchInSourceItem READ isTouchInSourceItem NOTIFY isTouchInSourceItemChanged)
    Q_PROPERTY(QPointF hotSpot READ hotSpot WRITE setHotSpot NOTIFY hotSpotChanged)
    Q_PROPERTY(int dragAxis READ dragAxis WRITE setDragAxis NOTIFY dragAxisChanged)
    Q_PROPERTY(QQuickItem* origin READ origin WRITE setOrigin NOTIFY originChanged)
    Q_PROPERTY(QQuickItem* source READ source WRITE setSource NOTIFY sourceChanged)

public:
    explicit tyxQuickTouchDragHandle(QQuickItem* parent = nullptr);
    ~tyxQuickTouchDragHandle() override;

    QVariant payload() const { return m_payload; }
    /// An object that is destroyed while it is the payload becomes null.
    void setPayload(const QVariant& payload);
    bool isDragged() const { return m_handler != nullptr; }
    /// Whether the last move was over `origin` (not `source`).
    bool isTouchInSourceItem() const { return m_touchInSourceItem; }
    /// The point of the handle that stays under the finger.
    QPointF hotSpot() const { return m_hotSpot; }
    void setHotSpot(const QPointF& hotSpot);
    /// A value of QML's Drag.Axis, for the host's use: the handle itself always follows on both axes.
    int dragAxis() const { return m_dragAxis; }
    void setDragAxis(int axis);
    /// The item the drag came from: the list.
    QQuickItem* origin() const { return m_origin; }
    void setOrigin(QQuickItem* origin);
    /// The item that is dragged: the row.
    QQuickItem* source() const { return m_source; }
    void setSource(QQuickItem* source);

    /// Aborts a running drag and starts one that follows the touch point `touchId`, or the mouse if that is
    /// negative. A handle without a parent item or a window starts none, so ask isDragged() afterwards.
    void startFollowingDrag(QQuickItem* origin, QQuickItem* source, const QPointF& globalPos,
                            const int& touchId, const QStringList& dragKeys);
    /// Ends the drag without a drop.
    void abortDrag();
    /// The last step of every drag: lets go of the Handler and the grabs, and hides the handle. A target that
    /// has not heard of the end yet gets its exit.
    void deactivate();

    /// Moves the handle to the point and tells the target there.
    void handleDragMove(const QPointF& globalPos);
    void followTouch(const QPointF& globalPos);
    void updateIsTouchInInSourceItem(const QPointF& globalPos);

signals:
    void payloadChanged();
    void isDraggedChanged();
    void isTouchInSourceItemChanged();
    void hotSpotChanged();
    void dragAxisChanged();
    void originChanged();
    void sourceChanged();

    /// A touch list below the handle emits these two.
    void dropPossible(bool possible, QString targetKey);
    void dropMade();

protected:
    void touchEvent(QTouchEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void touchUngrabEvent() override;
    void mouseUngrabEvent() override;
    void releaseResources() override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    using Handler = tyxQuickTouchDrag::Handler;

    bool followsMouse() const { return m_touchId < 0; }
    void holdPointer(bool hold);
    /// Aborts the drag, and leaves an idle handle as it is.
    void interruptDrag();
    void endDrag(void (Handler::*tellTarget)());

    QVariant m_payload;
    QMetaObject::Connection m_payloadDestroyed;
    bool m_touchInSourceItem = false;
    int m_touchId = 0;
    QPointF m_hotSpot;
    int m_dragAxis;
    QPointer<QQuickItem> m_origin;
    QPointer<QQuickItem> m_source;
    std::shared_ptr<Handler> m_handler;
    tyxInput::WindowWatch m_windowWatch;
};
