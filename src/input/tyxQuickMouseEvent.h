#pragma once

#include <QObject>

class QMouseEvent;

/// TYXMouseEvent: what the mouse area and the views hand to QML. It lives on the sender's stack, so it is
/// valid only while the signal is delivered.
class tyxQuickMouseEvent : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int x READ x CONSTANT)
    Q_PROPERTY(int y READ y CONSTANT)
    Q_PROPERTY(int delta READ delta CONSTANT)
    Q_PROPERTY(int button READ button CONSTANT)
    Q_PROPERTY(int buttons READ buttons CONSTANT)
    Q_PROPERTY(int modifiers READ modifiers CONSTANT)
    Q_PROPERTY(bool accepted READ isAccepted WRITE setAccepted)

public:
    tyxQuickMouseEvent(int x, int y, Qt::MouseButton button, Qt::MouseButtons buttons,
                       Qt::KeyboardModifiers modifiers, int delta);
    /// Takes the event's local position, rounded to whole pixels; the delta is 0.
    explicit tyxQuickMouseEvent(const QMouseEvent* event);

    int x() const { return m_x; }
    int y() const { return m_y; }
    /// The distance that a relative drag reports; 0 for every other event.
    int delta() const { return m_delta; }
    Qt::MouseButton button() const { return m_button; }
    Qt::MouseButtons buttons() const { return m_buttons; }
    Qt::KeyboardModifiers modifiers() const { return m_modifiers; }

    bool isAccepted() const { return m_accepted; }
    void setAccepted(bool accepted) { m_accepted = accepted; }

private:
    const int m_x;
    const int m_y;
    const int m_delta;
    const Qt::MouseButton m_button;
    const Qt::MouseButtons m_buttons;
    const Qt::KeyboardModifiers m_modifiers;
    bool m_accepted = true;
};
