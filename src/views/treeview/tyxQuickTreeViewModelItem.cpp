/*
 * Keeps the settings of one model entry and announces changes to them by signals, which the view
 * listens to; taking a new model can also drop the root, since an index belongs to one model.
 */
#include "views/treeview/tyxQuickTreeViewModelItem.h"

#include "utils/properties.h"

using tyxUtils::setAndNotify;

tyxQuickTreeViewModelItem::tyxQuickTreeViewModelItem(QQuickItem* parent, QAbstractItemModel* model,
                                                     QQmlComponent* delegate)
    : QQuickItem(parent), m_delegate(delegate)
{
    setModel(model);
}

tyxQuickTreeViewModelItem::~tyxQuickTreeViewModelItem()
{
    emit aboutToBeDestroyed({});
}

void tyxQuickTreeViewModelItem::setModel(QAbstractItemModel* model)
{
    if (m_model == model)
        return;
    // Otherwise the later end of the old model would be announced as a change of the new one.
    if (m_model)
        disconnect(m_model, &QObject::destroyed, this, &tyxQuickTreeViewModelItem::modelChanged);
    m_model = model;
    // A QPointer is already null when destroyed() is emitted, so listeners find model() null, just
    // as after setModel(nullptr).
    if (m_model)
        connect(m_model, &QObject::destroyed, this, &tyxQuickTreeViewModelItem::modelChanged);

    // QML may well evaluate the binding of the root before that of its model.
    if (isComponentComplete() || m_root.model() != model) {
        m_root = QModelIndex();
        m_hasRoot = false;
    }
    emit modelChanged();
}

bool tyxQuickTreeViewModelItem::setRoot(const QModelIndex& root)
{
    // After the root's row was removed, m_root is invalid but m_hasRoot still true, so setting an
    // invalid root counts as a change here.
    if (m_root == root && m_hasRoot == root.isValid())
        return false;
    m_root = root;
    m_hasRoot = root.isValid();
    if (m_propagateChanges)
        emit rootChanged();
    return true;
}

void tyxQuickTreeViewModelItem::setDelegate(QQmlComponent* delegate)
{
    setAndNotify(this, m_delegate, delegate, &tyxQuickTreeViewModelItem::delegateChanged);
}

void tyxQuickTreeViewModelItem::setHideRoot(bool hide)
{
    setAndNotify(this, m_hideRoot, hide, &tyxQuickTreeViewModelItem::hideRootChanged);
}

void tyxQuickTreeViewModelItem::setPropagateChanges(bool propagate)
{
    setAndNotify(this, m_propagateChanges, propagate, &tyxQuickTreeViewModelItem::propagateChangesChanged);
}
