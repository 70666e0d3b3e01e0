#pragma once

#include <QQuickWindow>

/// A transparent top-level window around one item, which it owns. The item closes it by emitting close(), and
/// so does its destruction by another owner.
class tyxQuickDialog : public QQuickWindow
{
    Q_OBJECT

public:
    /// `content` must not be null. The dialog takes its size and is transient for its former window.
    tyxQuickDialog(QQuickItem* content, Qt::WindowModality modality);
    ~tyxQuickDialog() override;

    /// Whether the window is in the middle of an event, and so cannot be deleted.
    bool isHandlingEvent() const { return m_eventDepth > 0; }

public slots:
    /// Closes the window and asks its owner to delete it.
    bool close();

signals:
    void deleteRequest(tyxQuickDialog* dialog);

protected:
    bool event(QEvent* event) override;

protected slots:
    void contentDestroyed();

private:
    QQuickItem* m_content;
    int m_eventDepth = 0;
};
