#include "plugin/tyxQuickRoot.h"

#include <utility>

tyxQuickRoot::tyxQuickRoot(QObject* parent) : QObject(parent) {}

tyxQuickRoot::~tyxQuickRoot()
{
    closeDialogs();
}

void tyxQuickRoot::openDialog(QQuickItem* content, Qt::WindowModality modality)
{
    if (!content) {
        qWarning("tyxQuickRoot::openDialog: there is no item to show");
        return;
    }
    auto* dialog = new tyxQuickDialog(content, modality);
    m_dialogs.append(dialog);
    connect(dialog, &tyxQuickDialog::deleteRequest, this, &tyxQuickRoot::deleteDialog, Qt::QueuedConnection);
    dialog->show();
}

void tyxQuickRoot::closeDialogs()
{
    qDeleteAll(std::exchange(m_dialogs, {}));
}

void tyxQuickRoot::deleteDialog(tyxQuickDialog* dialog)
{
    if (m_dialogs.removeOne(dialog))
        delete dialog;
}
