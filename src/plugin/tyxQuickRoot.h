#pragma once

#include "plugin/tyxQuickDialog.h"
#include "svgscene/cache/tyxSvgCache.h"
#include "svgscene/cache/tyxSvgCacheProvider.h"

#include <QPointer>
#include <QQuickItem>

/// The context property "tyxQuickRoot": one per engine, owned by it. Opens and owns dialog windows, and
/// keeps the engine's SVG texture cache, which it writes to disk when it goes.
class tyxQuickRoot : public QObject, public tyxSvgCacheProvider
{
    Q_OBJECT

public:
    explicit tyxQuickRoot(QObject* parent);
    ~tyxQuickRoot() override;

    /// Made on first request, with the application's writable cache location as its directory.
    tyxSvgCache* svgTextureCache() override;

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

    tyx::refptr<tyxSvgCache> m_cache;
    QList<tyxQuickDialog*> m_dialogs;
    /// Hidden, and waiting for their deferred deletion.
    QList<QPointer<tyxQuickDialog>> m_closingDialogs;
};
