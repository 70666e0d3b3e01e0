#pragma once

#include "plugin/tyxQuickDialog.h"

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
    void closeDialogs();

protected slots:
    virtual void deleteDialog(tyxQuickDialog* dialog);

private:
    QList<tyxQuickDialog*> m_dialogs;
};
