#pragma once

#include "input/tyxDragHandlerEvent.h"

#include <QImage>
#include <QPointer>
#include <QQmlComponent>
#include <private/qquickshadereffectsource_p.h>

/// TYXDragHandler: runs a drag of the platform, with a picture of its delegate under the cursor.
///
/// The picture is taken with the frame that follows executeDrag(), and the drag starts after that frame.
/// Every dragStarted() is followed by one dragFinished(), unless the handler is destroyed in between.
class tyxQuickDragHandler : public QQuickShaderEffectSource
{
    Q_OBJECT
    Q_PROPERTY(QQmlComponent* delegate READ delegate WRITE setDelegate)
    Q_PROPERTY(QPointF hotSpot READ hotSpot WRITE setHotSpot NOTIFY hotSpotChanged)
    Q_PROPERTY(Qt::DropAction supportedActions READ supportedActions WRITE setSupportedActions)
    Q_PROPERTY(Qt::DropAction defaultAction READ defaultAction WRITE setDefaultAction)

public:
    explicit tyxQuickDragHandler(QQuickItem* parent = nullptr);
    ~tyxQuickDragHandler() override;

    QQmlComponent* delegate() const { return m_delegate; }
    /// Makes a new item, also from the same component.
    void setDelegate(QQmlComponent* delegate);
    /// The point of the delegate under the cursor. Until it is written, the bottom centre is used.
    QPointF hotSpot() const { return m_hotSpot; }
    void setHotSpot(const QPointF& hotSpot);
    Qt::DropAction supportedActions() const { return m_supportedActions; }
    void setSupportedActions(Qt::DropAction actions) { m_supportedActions = actions; }
    Qt::DropAction defaultAction() const { return m_defaultAction; }
    void setDefaultAction(Qt::DropAction action) { m_defaultAction = action; }

    /// True from executeDrag() until dragFinished() has been delivered.
    bool isDragging() const { return m_dragging; }
    /// Asks for a drag, unless one is under way, and returns at once.
    Q_INVOKABLE void executeDrag();
    /// Makes the drag under way finish without a drop, soon after this returns. Hiding or disabling the
    /// handler does the same.
    void cancelDrag();

public slots:
    /// Sets the text that drags offer under this type.
    void setMimeData(QString mimeType, QString mimeData);
    void clearMimeData();

signals:
    void dragStarted();
    void dragFinished(tyxDragHandlerEvent* event);
    /// The picture has been taken. Emitted in the render thread.
    void delegateUpdated();
    void hotSpotChanged();

protected:
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData* data) override;

private slots:
    void startDragEvent();

private:
    void createDelegateItem();
    QSizeF delegateSize() const;
    void grabDelegate();
    void skipGrab();
    QPoint pixmapHotSpot() const;
    Qt::DropAction runDrag(std::unique_ptr<QMimeData> mimeData);

    QPointer<QQmlComponent> m_delegate;
    QPointer<QQuickItem> m_delegateItem;
    QImage m_picture;
    QPointF m_hotSpot;
    bool m_hotSpotSet = false;
    QMap<QString, QString> m_mimeEntries;
    Qt::DropAction m_supportedActions = Qt::CopyAction;
    Qt::DropAction m_defaultAction = Qt::CopyAction;

    bool m_dragging = false;
    bool m_grabPending = false;
    bool m_cancelled = false;
    /// The window whose events tell that the press has ended; watched while dragging.
    QPointer<QQuickWindow> m_watchedWindow;
};
