#pragma once

#include <QObject>
#include <QPointer>

namespace tyxColumnView {

/// Tells that an object is about to be deleted while it is still whole; its `destroyed()` comes only after
/// its class's destructor. Sees deleteLater(), which QML's destroy() and garbage collector use too, and the
/// end of the parent it had when the watch began. Nothing announces a plain `delete`.
class DeletionWatcher : public QObject
{
    Q_OBJECT

public:
    /// In place of the object watched so far. May be null.
    void watch(QObject* object);

signals:
    void aboutToBeDeleted();

private:
    bool eventFilter(QObject* object, QEvent* event) override;

    QPointer<QObject> m_object;
    QMetaObject::Connection m_parentLink;
};

} // namespace tyxColumnView
