#pragma once

#include "input/availability.h"
#include "input/tyxQuickDragHandler.h"

#include <QTimer>
#include <private/qquickevents_p_p.h>

/// TYXDragZone: asks its handler for a drag when a press on it, or on one of its children, is held or moves.
/// A press on the zone itself that ends before then is a click.
class tyxQuickDragZone : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(
        tyxQuickDragHandler* dragHandler READ dragHandler WRITE setDragHandler NOTIFY dragHandlerChanged)
    Q_PROPERTY(QString mimeType READ mimeType WRITE setMimeType NOTIFY mimeTypeChanged)
    Q_PROPERTY(QVariant mimeData READ mimeData WRITE setMimeData NOTIFY mimeDataChanged)
    Q_PROPERTY(int startDragDelay READ startDragDelay WRITE setStartDragDelay NOTIFY startDragDelayChanged)
    Q_PROPERTY(Qt::MouseButtons acceptedMouseButtons READ acceptedMouseButtons WRITE setAcceptedMouseButtons
                   NOTIFY acceptedMouseButtonsChanged)

public:
    explicit tyxQuickDragZone(QQuickItem* parent = nullptr);
    /// Deletes the handler that the zone holds at that time.
    ~tyxQuickDragZone() override;

    tyxQuickDragHandler* dragHandler() const { return m_dragHandler; }
    void setDragHandler(tyxQuickDragHandler* handler);
    /// Each type that the zone has had stays with the handler, until its clearMimeData().
    QString mimeType() const { return m_mimeType; }
    void setMimeType(const QString& type);
    /// Travels as text.
    QVariant mimeData() const { return m_mimeData; }
    void setMimeData(const QVariant& data);
    /// In milliseconds.
    int startDragDelay() const { return m_startDragDelay; }
    void setStartDragDelay(int delay);
    void setAcceptedMouseButtons(Qt::MouseButtons buttons);

signals:
    void clicked(QQuickMouseEvent* mouse);
    void dragHandlerChanged();
    void mimeTypeChanged();
    void mimeDataChanged();
    void startDragDelayChanged();
    void acceptedMouseButtonsChanged();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;
    void hoverEnterEvent(QHoverEvent* event) override;
    void hoverLeaveEvent(QHoverEvent* event) override;
    bool childMouseEventFilter(QQuickItem* item, QEvent* event) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private slots:
    void startDrag();

private:
    void trackPress(const QMouseEvent* event);
    void trackMove(const QMouseEvent* event);
    /// Says whether the press had become a drag.
    bool trackRelease();
    void passMimeData();
    void overrideCursor(bool on);
    /// The zone can take no press now: what has begun is over.
    void loseInput();

    QPointer<tyxQuickDragHandler> m_dragHandler;
    QString m_mimeType;
    QVariant m_mimeData;
    int m_startDragDelay = 300;
    QTimer m_startTimer{this};
    QPoint m_pressPosition;
    bool m_dragStarted = false;
    bool m_overridesCursor = false;
    tyxInput::WindowWatch m_windowWatch;
};
