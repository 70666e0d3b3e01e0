// The view's properties, and how a change reaches the screen. Its operations on rows are in
// tyxQuickTreeViewRows.cpp.

#include "views/treeview/tyxQuickTreeView.h"

#include "utils/properties.h"

#include <QDebug>
#include <QQmlContext>
#include <QQmlEngine>

#include <algorithm>
#include <utility>

using tyxUtils::assign;
using tyxUtils::setAndNotify;

namespace {

tyxQuickTreeView* viewOf(tyxQuickTreeView::ModelList* list)
{
    return static_cast<tyxQuickTreeView*>(list->object);
}

/// While a QML scene is torn down, its models may die before the view, when delegates can no longer be made.
bool isBeingTornDown(const QObject* object)
{
    const QQmlContext* context = qmlContext(object);
    return context && !context->isValid();
}

} // namespace

tyxQuickTreeView::tyxQuickTreeView(QQuickItem* parent) : QQuickFlickable(parent)
{
    using View = tyxQuickTreeView;
    setFiltersChildMouseEvents(true);
    connect(this, &View::hideRootChanged, this, &View::onHideRootChanged);
    connect(&m_binding, &TreeModelBinding::hideRootChanged, this, &View::onHideRootChanged);
    connect(&m_binding, &TreeModelBinding::modelBound, this, &View::onModelBound);
    connect(&m_binding, &TreeModelBinding::modelUnbound, this, &View::onModelUnbound);
    connect(&m_binding, &TreeModelBinding::delegateChanged, this, &View::onDelegateChanged);
    connect(&m_binding, &TreeModelBinding::resetNeeded, this, &View::reset);
    connect(&m_binding, &TreeModelBinding::dataChanged, this, &View::onDataChanged);
    connect(&m_binding, &TreeModelBinding::rowsTaken, this, [this] { findAndUpdateCurrentIndex(true); });
    connect(&m_binding, &TreeModelBinding::mirrorChanged, this, [this] {
        findAndUpdateCurrentIndex(true);
        layoutVisibleItems();
    });
}

tyxQuickTreeView::~tyxQuickTreeView()
{
    // Whatever the handlers of the dying delegates do, they get no new ones.
    m_layingOut = true;
    m_binding.disconnectModels();
}

QAbstractItemModel* tyxQuickTreeView::getModel() const
{
    const ModelItem* modelItem = onlyModelItem();
    return modelItem ? modelItem->model() : nullptr;
}

void tyxQuickTreeView::setModel(QAbstractItemModel* model)
{
    discardDelegates();
    m_binding.disconnectModels();
    m_ownModelItem = new ModelItem(this, model, m_delegates.fallback());
    m_binding.append(m_ownModelItem);
    if (model)
        onModelBound();
    else
        showUnbinding();
}

tyxQuickTreeView::ModelList tyxQuickTreeView::modelListProperty()
{
    return {this, nullptr, models_append, models_count, models_at, models_clear};
}

void tyxQuickTreeView::models_append(ModelList* list, ModelItem* modelItem)
{
    if (viewOf(list)->m_binding.append(modelItem) && modelItem->model())
        viewOf(list)->onModelBound();
}

int tyxQuickTreeView::models_count(ModelList* list)
{
    return viewOf(list)->m_mirror.modelItems().size();
}

tyxQuickTreeView::ModelItem* tyxQuickTreeView::models_at(ModelList* list, int index)
{
    return viewOf(list)->m_mirror.modelItems().value(index);
}

void tyxQuickTreeView::models_clear(ModelList* list)
{
    tyxQuickTreeView* view = viewOf(list);
    view->discardDelegates();
    view->m_binding.disconnectModels();
    view->showUnbinding();
}

QModelIndex tyxQuickTreeView::getRootModelIndex() const
{
    if (m_mirror.modelItems().size() > 1)
        qWarning() << Q_FUNC_INFO << "Not supported for multiple models";
    const ModelItem* modelItem = onlyModelItem();
    return modelItem ? modelItem->root() : QModelIndex();
}

void tyxQuickTreeView::setRootModelIndex(const QModelIndex& index)
{
    if (m_mirror.modelItems().size() > 1) {
        qWarning() << Q_FUNC_INFO
                   << "Not supported for multiple models. Set root in TYXTreeViewModelItem instance instead.";
    }
    ModelItem* modelItem = onlyModelItem();
    if (!modelItem)
        return;

    const QPointer<tyxQuickTreeView> alive(this);
    const bool resetsByItself = modelItem->propagateChanges();
    if (!modelItem->setRoot(index))
        return;
    if (!resetsByItself)
        reset();
    if (alive)
        emit rootModelIndexChanged();
}

void tyxQuickTreeView::setHideRoot(bool hide)
{
    setAndNotify(this, m_settings.hideRoot, hide, &tyxQuickTreeView::hideRootChanged);
}

void tyxQuickTreeView::setCurrentIndex(int index, bool skipUnchanged)
{
    if (!isComponentComplete()) {
        m_current.request(std::max(index, 0));
    } else if (!skipUnchanged || m_current.clamp(index) != m_current.row()) {
        m_current.setCurrentIndex(index);
        emitPendingSignals();
    }
}

QQmlComponent* tyxQuickTreeView::getDelegate() const
{
    const ModelItem* modelItem = onlyModelItem();
    return modelItem ? modelItem->delegate() : m_delegates.fallback();
}

void tyxQuickTreeView::setDelegate(QQmlComponent* delegate)
{
    const QPointer<tyxQuickTreeView> alive(this);
    const bool changed = m_delegates.fallback() != delegate;
    m_delegates.setFallback(delegate);

    const QList<ModelItem*> bound = m_mirror.modelItems();
    for (ModelItem* modelItem : bound) {
        // Each runs handlers, which may unbind or destroy the next.
        if (alive && m_mirror.modelItems().contains(modelItem))
            modelItem->setDelegate(m_delegates.fallback());
    }
    // Last, because with one model item the property reads that item's delegate.
    if (alive && changed)
        emit delegateChanged();
}

void tyxQuickTreeView::setItemHeight(double height)
{
    setAndNotify(this, m_settings.itemHeight, height, &tyxQuickTreeView::itemHeightChanged);
}

void tyxQuickTreeView::setRootItemHeight(double height)
{
    setAndNotify(this, m_settings.rootItemHeight, height, &tyxQuickTreeView::rootItemHeightChanged);
}

void tyxQuickTreeView::reset()
{
    // QML sets the properties in any order, so the rows are built once, when it has set them all.
    if (!isComponentComplete())
        return;
    const QPointer<tyxQuickTreeView> alive(this);
    discardDelegates();
    m_binding.rebuild();
    if (alive)
        emit resetFinished();
}

void tyxQuickTreeView::layoutVisibleItems()
{
    if (!isComponentComplete() || isBeingTornDown(this))
        return;
    const QPointer<tyxQuickTreeView> alive(this);
    if (m_announcedRevision != m_mirror.revision())
        m_binding.followRoots();
    if (!alive)
        return;
    findAndUpdateCurrentIndex(false);

    // A handler that gets here during a layout only asks for another round.
    m_layoutWanted = true;
    if (std::exchange(m_layingOut, true))
        return;
    while (std::exchange(m_layoutWanted, false)) {
        updateContentHeight();
        const double margin = std::max(m_settings.itemHeight, m_settings.rootItemHeight);
        m_delegates.updateVisibleItems({contentY() - margin, contentY() + height(), width()});
    }
    m_layingOut = false;
    emitPendingSignals();
}

void tyxQuickTreeView::updateAndLayoutVisibleItems()
{
    m_mirror.updateVisibleTreeItems();
    layoutVisibleItems();
}

void tyxQuickTreeView::updateCurrentItemData()
{
    m_current.updateCurrentItemData();
    emitPendingSignals();
}

void tyxQuickTreeView::updateContextProperties(const QModelIndex& index, const QVector<int>& roles)
{
    m_delegates.updateContextProperties([&](const QModelIndex& row) { return row == index; }, roles);
    layoutVisibleItems();
}

void tyxQuickTreeView::componentComplete()
{
    QQuickFlickable::componentComplete();
    const QList<ModelItem*> bound = m_mirror.modelItems();
    if (std::any_of(bound.begin(), bound.end(), [](const ModelItem* item) { return item->model(); }))
        reset();
    else
        updateAndLayoutVisibleItems();
}

void tyxQuickTreeView::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    forceActiveFocus();
}

bool tyxQuickTreeView::childMouseEventFilter(QQuickItem*, QEvent* event)
{
    event->accept();
    return false;
}

void tyxQuickTreeView::geometryChanged(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickFlickable::geometryChanged(newGeometry, oldGeometry);
    if (newGeometry.width() != oldGeometry.width())
        m_delegates.updateWidthOfVisibleItems(std::max(contentWidth(), width()));
    if (newGeometry.size() != oldGeometry.size())
        layoutVisibleItems();
}

void tyxQuickTreeView::viewportMoved(Qt::Orientations orientations)
{
    QQuickFlickable::viewportMoved(orientations);
    if (orientations & Qt::Vertical)
        layoutVisibleItems();
}

void tyxQuickTreeView::onHideRootChanged()
{
    m_mirror.expandHiddenRoots();
    updateAndLayoutVisibleItems();
}

tyxQuickTreeView::ModelItem* tyxQuickTreeView::onlyModelItem() const
{
    const QList<ModelItem*> bound = m_mirror.modelItems();
    return bound.size() == 1 ? bound.first() : nullptr;
}

void tyxQuickTreeView::discardDelegates()
{
    for (const ModelItem* modelItem : m_mirror.modelItems())
        m_delegates.discard(modelItem);
}

void tyxQuickTreeView::onModelBound()
{
    const QPointer<tyxQuickTreeView> alive(this);
    if (isComponentComplete() || m_current.row() < 0)
        m_current.request(0);
    reset();
    if (alive)
        emit modelChanged();
}

void tyxQuickTreeView::onModelUnbound(const ModelItem* modelItem)
{
    m_delegates.discard(modelItem);
    showUnbinding();
}

void tyxQuickTreeView::showUnbinding()
{
    const QPointer<tyxQuickTreeView> alive(this);
    updateAndLayoutVisibleItems();
    if (alive)
        emit modelChanged();
}

void tyxQuickTreeView::onDelegateChanged(const ModelItem* modelItem)
{
    if (modelItem != m_ownModelItem) {
        reset();
        return;
    }
    m_delegates.discard(modelItem);
    updateAndLayoutVisibleItems();
}

void tyxQuickTreeView::onDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                                     const QVector<int>& roles)
{
    if (topLeft.column() != 0)
        return;
    // The corners are only compared: an earlier handler of the signal may have removed their rows.
    const auto isChanged = [&](const QModelIndex& index) {
        return index.model() == topLeft.model() && index.row() >= topLeft.row() &&
               index.row() <= bottomRight.row() && index.sibling(topLeft.row(), 0) == topLeft;
    };
    m_delegates.updateContextProperties(isChanged, roles);
    if (isChanged(m_current.modelIndex()))
        m_current.updateCurrentItemData();
    layoutVisibleItems();
}

void tyxQuickTreeView::findAndUpdateCurrentIndex(bool always)
{
    if (isComponentComplete() && !m_binding.isWaitingForModel() &&
        assign(m_followedRevision, m_mirror.revision()))
        m_current.findAndUpdateCurrentIndex(always);
}

void tyxQuickTreeView::updateContentHeight()
{
    // Rows that are away only until their model has finished must not cost the scroll position.
    if (m_binding.isWaitingForModel())
        return;
    setContentHeight(m_mirror.contentHeight());
    if (!isMoving() && !isFlicking() && contentHeight() < height() && contentY() != 0)
        setContentY(0);
}

void tyxQuickTreeView::emitPendingSignals()
{
    const QPointer<tyxQuickTreeView> alive(this);
    if (assign(m_announcedRevision, m_mirror.revision()))
        emit rowCountChanged();
    if (alive && m_current.takeDataChange())
        emit currentItemDataChanged();
    if (alive && m_current.takeRowChange())
        emit currentIndexChanged();
}
