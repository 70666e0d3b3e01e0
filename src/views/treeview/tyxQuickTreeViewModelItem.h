#pragma once

#include <QAbstractItemModel>
#include <QPointer>
#include <QQmlComponent>
#include <QQuickItem>

/// TYXTreeViewModelItem: one model, or one subtree of it, in the `models` of a tree view. It draws nothing.
class tyxQuickTreeViewModelItem : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(QAbstractItemModel* model READ model WRITE setModel NOTIFY modelChanged)
    Q_PROPERTY(QModelIndex rootIndex READ root WRITE setRoot NOTIFY rootChanged)
    Q_PROPERTY(QQmlComponent* delegate READ delegate WRITE setDelegate NOTIFY delegateChanged)
    Q_PROPERTY(bool hideRoot READ hideRoot WRITE setHideRoot NOTIFY hideRootChanged)
    Q_PROPERTY(
        bool propagateChanges READ propagateChanges WRITE setPropagateChanges NOTIFY propagateChangesChanged)

public:
    explicit tyxQuickTreeViewModelItem(QQuickItem* parent = nullptr, QAbstractItemModel* model = nullptr,
                                       QQmlComponent* delegate = nullptr);
    ~tyxQuickTreeViewModelItem() override;

    QAbstractItemModel* model() const { return m_model; }
    /// Also clears the root, without a signal.
    void setModel(QAbstractItemModel* model);
    QModelIndex root() const { return m_root; }
    /// Says whether the root changed.
    bool setRoot(const QModelIndex& root);
    QQmlComponent* delegate() const { return m_delegate; }
    void setDelegate(QQmlComponent* delegate);
    bool hideRoot() const { return m_hideRoot; }
    void setHideRoot(bool hide);
    /// Whether a new root is announced.
    bool propagateChanges() const { return m_propagateChanges; }
    void setPropagateChanges(bool propagate);

signals:
    void modelChanged();
    void rootChanged();
    void delegateChanged();
    void hideRootChanged();
    void propagateChangesChanged();
    /// For the views: destroyed() comes too late, after ~QQuickItem() has run handlers that may call them.
    void aboutToBeDestroyed(QPrivateSignal);

private:
    QPointer<QAbstractItemModel> m_model;
    QPersistentModelIndex m_root;
    /// Tells a root that was removed from its model from none at all.
    bool m_hasRoot = false;
    QPointer<QQmlComponent> m_delegate;
    bool m_hideRoot = false;
    bool m_propagateChanges = true;
};
