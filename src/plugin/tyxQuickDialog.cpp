#include "plugin/tyxQuickDialog.h"

#include <QQuickItem>

tyxQuickDialog::tyxQuickDialog(QQuickItem* content, Qt::WindowModality modality) : m_content(content)
{
    setColor(Qt::transparent);
    setModality(modality);
    setTransientParent(content->window());
    resize(static_cast<int>(content->width()), static_cast<int>(content->height()));
    content->setParentItem(contentItem());

    // By signature, because the signal is declared in QML.
    connect(content, SIGNAL(close()), this, SLOT(close()));
    connect(content, &QObject::destroyed, this, &tyxQuickDialog::contentDestroyed);
}

tyxQuickDialog::~tyxQuickDialog()
{
    delete m_content;
}

bool tyxQuickDialog::close()
{
    const bool closed = QQuickWindow::close();
    emit deleteRequest(this);
    return closed;
}

void tyxQuickDialog::contentDestroyed()
{
    m_content = nullptr;
}
