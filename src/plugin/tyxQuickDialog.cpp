#include "plugin/tyxQuickDialog.h"

#include <QPointer>
#include <QQuickItem>

tyxQuickDialog::tyxQuickDialog(QQuickItem* content, Qt::WindowModality modality) : m_content(content)
{
    setColor(Qt::transparent);
    setModality(modality);
    setTransientParent(content->window());
    resize(static_cast<int>(content->width()), static_cast<int>(content->height()));
    // In two steps, because the item's layer would hold it in its former window.
    content->setParentItem(nullptr);
    content->setParentItem(contentItem());
    // JavaScript collects an object without a parent, even one that is on screen.
    if (!content->parent())
        content->setParent(contentItem());

    // By signature, because the signal is declared in QML.
    connect(content, SIGNAL(close()), this, SLOT(close()));
    connect(content, &QObject::destroyed, this, &tyxQuickDialog::contentDestroyed);
}

tyxQuickDialog::~tyxQuickDialog()
{
    if (m_content)
        disconnect(m_content, &QObject::destroyed, this, &tyxQuickDialog::contentDestroyed);
    delete m_content;
}

bool tyxQuickDialog::close()
{
    const bool closed = QQuickWindow::close();
    emit deleteRequest(this);
    return closed;
}

bool tyxQuickDialog::event(QEvent* event)
{
    // A deferred deletion is an event too.
    const QPointer<tyxQuickDialog> self(this);
    ++m_eventDepth;
    const bool handled = QQuickWindow::event(event);
    if (self)
        --m_eventDepth;
    return handled;
}

void tyxQuickDialog::contentDestroyed()
{
    m_content = nullptr;
    // Nothing is left to close the window: it would lie empty over the one it came from and take its input.
    close();
}
