#include "plugin/tyxQuickRoot.h"

#include <QQmlEngine>
#include <QStandardPaths>
#include <private/qv4engine_p.h>

#include <utility>

tyxQuickRoot::tyxQuickRoot(QObject* parent) : QObject(parent) {}

tyxQuickRoot::~tyxQuickRoot()
{
    if (m_cache)
        m_cache->writeCache();
    while (!m_dialogs.isEmpty())
        delete m_dialogs.takeFirst();
    while (!m_closingDialogs.isEmpty())
        delete m_closingDialogs.takeFirst();
}

tyxSvgCache* tyxQuickRoot::svgTextureCache()
{
    if (!m_cache) {
        m_cache = new tyxSvgCache;
        m_cache->setCacheDirectory(QStandardPaths::writableLocation(QStandardPaths::CacheLocation));
    }
    return m_cache.get();
}

void tyxQuickRoot::openDialog(QQuickItem* content, Qt::WindowModality modality)
{
    if (!content) {
        qWarning("tyxQuickRoot::openDialog: there is no item to show");
        return;
    }
    auto* dialog = new tyxQuickDialog(content, modality);
    m_dialogs.append(dialog);
    // Guarded: by the time a request arrives, a new dialog may have the address of the one that sent it.
    const auto deleteIfAlive = [this, guard = QPointer(dialog)] { deleteDialog(guard); };
    connect(dialog, &tyxQuickDialog::deleteRequest, this, deleteIfAlive, Qt::QueuedConnection);
    dialog->show();
}

void tyxQuickRoot::closeDialogs()
{
    for (tyxQuickDialog* dialog : std::exchange(m_dialogs, {}))
        dispose(dialog);
}

void tyxQuickRoot::deleteDialog(tyxQuickDialog* dialog)
{
    if (m_dialogs.removeOne(dialog))
        dispose(dialog);
}

void tyxQuickRoot::dispose(tyxQuickDialog* dialog)
{
    // A running script may be a handler inside the dialog, or be called by one; deleting it then is fatal.
    if (!isScriptRunning() && !dialog->isHandlingEvent()) {
        delete dialog;
        return;
    }
    m_closingDialogs.removeAll(nullptr);
    m_closingDialogs.append(dialog);
    dialog->deleteLater();
    dialog->hide();
}

bool tyxQuickRoot::isScriptRunning() const
{
    const auto* engine = qobject_cast<QQmlEngine*>(parent());
    return engine && engine->handle()->currentStackFrame;
}
