#pragma once

#include "plugin/tyxQuickDialog.h"

#include <QPointer>
#include <QQuickItem>

/// The context property "tyxQuickRoot": one per engine, owned by it. Opens and owns dialog windows.
class tyxQuickRoot : public QObject
{
    Q_OBJECT

public:
    explicit tyxQuickRoot(QObject* parent);
    ~tyxQuickRoot() override;

public slots:
    /// Shows the item in a window of its own, which takes the item over.
    void openDialog(QQuickItem* content, Qt::WindowModality modality = Qt::NonModal);
    /// Deletes all dialogs. Called from a script or from a dialog's event, it hides them now and deletes them
    /// once the event loop is back.
    void closeDialogs();

protected slots:
    virtual void deleteDialog(tyxQuickDialog* dialog);

private:
    void dispose(tyxQuickDialog* dialog);
    bool isScriptRunning() const;

    QList<tyxQuickDialog*> m_dialogs;
    /// Hidden, and waiting for their deferred deletion.
    QList<QPointer<tyxQuickDialog>> m_closingDialogs;
};
