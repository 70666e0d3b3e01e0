#pragma once

#include <QPointer>
#include <QQuickWindow>

/// A transparent top-level window around one item, which it owns. The item closes it by emitting close().
class tyxQuickDialog : public QQuickWindow
{
    Q_OBJECT

public:
    /// `content` must not be null. The dialog takes its size and is transient for its former window.
    tyxQuickDialog(QQuickItem* content, Qt::WindowModality modality);
    ~tyxQuickDialog() override;

public slots:
    /// Closes the window and asks its owner to delete it.
    bool close();

signals:
    void deleteRequest(tyxQuickDialog* dialog);

protected slots:
    void contentDestroyed();

private:
    QQuickItem* m_content;
};
