#pragma once

#include "input/availability.h"
#include "input/tyxQuickMouseEvent.h"

#include <QPointer>
#include <private/qquickmousearea_p.h>

#include <optional>

/// TYXMouseArea: a MouseArea with a relative drag for knobs and sliders. While the left button is held, each
/// move reports how far the cursor went from the centre of the screen and puts it back there, so the drag
/// never meets an edge. Afterwards the cursor returns to where it was pressed, also when the area is
/// destroyed, hidden or disabled, or its window is hidden, in the middle of the drag.
///
/// For the controls, not for hosts: an item that a press reaches may mark the press for an area further down
/// its way. `_markPress()`, called while a press is delivered, marks it for this area; `_pressMarked` is true
/// from the marked press to its end, when its last button is let go, if the press reaches the area. A mark
/// that its press does not bring here goes when the area's window takes its next press: any press that
/// reaches the area comes through that window, and by then the marked one has reached every item it will
/// reach. A view that holds a press back sends a copy of it to the window later; when the mark was made in an
/// area of this kind taking the press, that copy is known by the press's time, button and place, and keeps
/// the mark.
class tyxQuickMouseArea : public QQuickMouseArea
{
    Q_OBJECT
    Q_PROPERTY(int dragAxis READ getDragAxis WRITE setDragAxis NOTIFY dragAxisChanged)
    Q_PROPERTY(HideCursor hideCursor READ hideCursor WRITE setHideCursor NOTIFY hideCursorChanged)
    Q_PROPERTY(bool _pressMarked READ isPressMarked)

public:
    enum DragAxis { XAxis, YAxis, XYAxis };
    Q_ENUM(DragAxis)

    /// When the relative drag takes the cursor over; with None there is no relative drag.
    enum HideCursor : int { None, OnMoved, OnPressed };
    Q_ENUM(HideCursor)

    explicit tyxQuickMouseArea(QQuickItem* parent = nullptr);
    ~tyxQuickMouseArea() override;

    int getDragAxis() const { return m_dragAxis; }
    void setDragAxis(int axis);
    HideCursor hideCursor() const { return m_hideCursor; }
    void setHideCursor(HideCursor mode);

    /// For the controls (see above); public only because QML calls no private method.
    Q_INVOKABLE void _markPress();

signals:
    void moved(tyxQuickMouseEvent* mouse);
    void dragAxisChanged();
    void hideCursorChanged();

protected:
    /// The distance that an offset of the cursor amounts to along the drag axis.
    virtual float getDistance(float dx, float dy);
    virtual void moveCursorToPosition(const QPoint& position);
    /// These two only note that the cursor has been given back or taken over; its shape stays.
    /// The destructor ends a running drag with this class's own versions of the three: a subclass that
    /// overrides them ends the drag in its own destructor, for example by disabling the area.
    virtual void showMouseCursor();
    virtual void hideMouseCursor();

    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    /// What the running relative drag measures.
    enum class Tracking { Nothing, Cursor, Finger };

    bool refuseButton(QMouseEvent* event) const;
    void beginRelativeDrag(const QMouseEvent* press);
    void continueRelativeDrag(const QMouseEvent* move);
    void endRelativeDrag();
    /// The window has been hidden: the release will never come.
    void abandonRelativeDrag();
    void takeCursor();
    void report(const QMouseEvent* move, const QPoint& offset);
    bool isPressMarked() const { return m_pressMarked; }
    /// Whether a press was marked for the area, which it no longer is.
    bool takeMark();
    bool isMarkedPress(const QEvent* event) const;

    int m_dragAxis = XAxis;
    HideCursor m_hideCursor = None;
    Tracking m_tracking = Tracking::Nothing;
    bool m_hidePending = false;
    bool m_cursorHidden = false;
    QPoint m_pressPosition;
    QPoint m_screenCentre;
    QPoint m_fingerPosition;
    tyxInput::WindowWatch m_windowWatch;
    /// While a mark waits for its press: the area's window, watched for the next press.
    QPointer<QQuickWindow> m_markWindow;
    /// What tells the marked press from the next: a copy of it keeps these.
    struct Press
    {
        ulong timestamp;
        Qt::MouseButton button;
        QPointF screenPosition;
    };
    std::optional<Press> m_markedPress;
    bool m_pressMarked = false;
};
